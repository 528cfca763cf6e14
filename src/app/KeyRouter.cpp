#include "app/KeyRouter.h"

KeyRoute RouteKey(uint16_t virtualKey, WindowState state) {
  if (virtualKey == 0) return {};
  for (const CommandRow& row : CommandTable()) {
    if (row.key.virtualKey == virtualKey && ActsIn(row.key.acts, state)) return KeyRoute{true, row.id};
  }
  return {};
}
