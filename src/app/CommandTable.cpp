#include "app/CommandTable.h"

#include <stdexcept>

#include "texts/Texts.h"

namespace {

constexpr KeyBinding Key(uint16_t virtualKey, ActsWhile acts) { return {virtualKey, acts}; }
constexpr KeyBinding kNoKey{};
constexpr MenuItem kNoMenuItem{};
constexpr std::optional<ControlId> kNoButton;

// The captions of the menu items are served by the keys of their rows only:
// no item has a shortcut key of its own. The buttons' captions and hints are
// in the window description.
constexpr CommandRow kCommands[] = {
    // id, the states it acts in, handler, menu item, button, key
    {CommandId::Unlock, ActsWhile::Locked, &Panel3Click, kNoMenuItem, ControlId::Panel3,
     Key(vk::kReturn, ActsWhile::Locked)},
    {CommandId::AddFolder, ActsWhile::Open, &mmopClick, {MenuId::File, "mmop", kItemAddFolder}, kNoButton, kNoKey},
    {CommandId::AddFiles, ActsWhile::Open, &mmofClick, {MenuId::File, "mmof", kItemAddFiles}, kNoButton, kNoKey},
    {CommandId::Hide, ActsWhile::Open, &mmcClick, {MenuId::File, "mmc", kItemHide}, ControlId::Panel7,
     Key('X', ActsWhile::Open)},
    {CommandId::Show, ActsWhile::Open, &mmpClick, {MenuId::File, "mmp", kItemShow}, ControlId::Panel6,
     Key('Z', ActsWhile::Open)},
    {CommandId::Exit, ActsWhile::Open, &mmvClick, {MenuId::File, "mmv", kItemExit}, kNoButton, kNoKey},
    {CommandId::Save, ActsWhile::Open, &mmsClick, {MenuId::List, "mms", kItemSave}, ControlId::Panel4,
     Key(vk::kF5, ActsWhile::Open)},
    {CommandId::DeleteSelected, ActsWhile::Open, &mmuClick, {MenuId::List, "mmu", kItemDeleteSelected},
     ControlId::Panel5, Key(vk::kDelete, ActsWhile::Open)},
    {CommandId::DeleteAll, ActsWhile::Open, &mmuvClick, {MenuId::List, "mmuv", kItemDeleteAll}, kNoButton, kNoKey},
    {CommandId::Undo, ActsWhile::Open, &mmoClick, {MenuId::List, "mmo", kItemUndo}, ControlId::Panel8, kNoKey},
    {CommandId::ChangePassword, ActsWhile::Open, &mmiClick, {MenuId::List, "mmi", kItemChangePassword}, kNoButton,
     kNoKey},
    // Help can be read before the list is opened.
    {CommandId::Help, ActsWhile::Always, &mmc3Click, {MenuId::Bar, "mmc3", kItemHelp}, kNoButton, kNoKey},
    {CommandId::OpenSelected, ActsWhile::Open, &OpenSelected, kNoMenuItem, ControlId::Panel9,
     Key(vk::kReturn, ActsWhile::Open)},
    {CommandId::OpenFile, ActsWhile::Open, &mmb1Click, {MenuId::Open, "mmb1", kItemOpenFile},
     kNoButton, Key('B', ActsWhile::Open)},
    {CommandId::OpenContainingFolder, ActsWhile::Open, &mmn1Click,
     {MenuId::Open, "mmn1", kItemOpenContainingFolder}, kNoButton, Key('N', ActsWhile::Open)},
    {CommandId::OpenFolder, ActsWhile::Open, &mmm1Click, {MenuId::Open, "mmm1", kItemOpenFolder, "N4"},
     kNoButton, Key('M', ActsWhile::Open)},
    // Space never reaches the password field and never opens the system menu.
    {CommandId::None, ActsWhile::Always, nullptr, kNoMenuItem, kNoButton, Key(vk::kSpace, ActsWhile::Always)},
};

constexpr bool NoCommandHasTwoRows() {
  for (const CommandRow& row : kCommands) {
    int rows = 0;
    for (const CommandRow& other : kCommands) rows += other.id == row.id ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(NoCommandHasTwoRows(), "a command has one row");

// A key that acted where its command does not would be consumed and then
// refused: the user would lose the key to nothing.
constexpr bool NoKeyActsBeyondItsCommand() {
  for (const CommandRow& row : kCommands) {
    if (row.id == CommandId::None || row.key.virtualKey == 0) continue;
    for (WindowState state : {WindowState::Locked, WindowState::Open}) {
      if (ActsIn(row.key.acts, state) && !ActsIn(row.acts, state)) return false;
    }
  }
  return true;
}
static_assert(NoKeyActsBeyondItsCommand(), "a key acts only where its command does");

}  // namespace

std::span<const CommandRow> CommandTable() { return kCommands; }

const CommandRow& RowOf(CommandId id) {
  for (const CommandRow& row : kCommands) {
    if (row.id == id) return row;
  }
  throw std::logic_error(kCommandWithoutRow);
}

std::optional<CommandId> CommandOfButton(ControlId button) {
  for (const CommandRow& row : kCommands) {
    if (row.button == button) return row.id;
  }
  return std::nullopt;
}
