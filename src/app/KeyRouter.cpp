#include "app/KeyRouter.h"

KeyRoute RouteKey(uint16_t virtualKey, WindowState state) {
  if (virtualKey == 0) return {};
  for (const CommandRow& row : CommandTable()) {
    for (const KeyBinding& key : row.keys) {
      if (key.virtualKey == virtualKey && ActsIn(key.acts, state)) return KeyRoute{true, row.id};
    }
  }
  return {};
}
