#include "app/KeyRouter.h"

namespace {

constexpr uint16_t kVkReturn = 0x0D;
constexpr uint16_t kVkSpace = 0x20;
constexpr uint16_t kVkDelete = 0x2E;
constexpr uint16_t kVkF5 = 0x74;

KeyRoute Handled(KeyCommand command) { return KeyRoute{true, command}; }

}  // namespace

KeyRoute RouteKey(uint16_t virtualKey, bool entryPanelVisible) {
  // Space is swallowed everywhere: it must never reach the password field or
  // open the system menu with Alt.
  if (virtualKey == kVkSpace) return Handled(KeyCommand::None);
  if (virtualKey == kVkReturn)
    return Handled(entryPanelVisible ? KeyCommand::Unlock : KeyCommand::OpenSelected);
  // In the locked window the letters belong to the password field.
  if (entryPanelVisible) return {};

  switch (virtualKey) {
    case 'X': return Handled(KeyCommand::Hide);
    case 'Z': return Handled(KeyCommand::Show);
    case kVkF5: return Handled(KeyCommand::Save);
    case 'B': return Handled(KeyCommand::OpenFile);
    case 'N': return Handled(KeyCommand::OpenContainingFolder);
    case 'M': return Handled(KeyCommand::OpenFolder);
    case kVkDelete: return Handled(KeyCommand::DeleteSelected);
    default: return {};
  }
}
