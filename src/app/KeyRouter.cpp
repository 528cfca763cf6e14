/*
 * Returns the first command-table row matching key and state; key 0 matches none.
 */
#include "app/KeyRouter.h"

KeyRoute RouteKey(uint16_t virtualKey, WindowState state) {
  if (virtualKey == 0) return {};
  for (const CommandRow& row : CommandTable()) {
    if (row.key == virtualKey && ActsIn(row.acts, state)) return KeyRoute{true, row.id};
  }
  return {};
}
