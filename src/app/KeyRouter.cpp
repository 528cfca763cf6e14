#include "app/KeyRouter.h"

namespace {

bool ActsIn(ActsWhile acts, WindowState state) {
  switch (acts) {
    case ActsWhile::Always:
      return true;
    case ActsWhile::Locked:
      return state == WindowState::Locked;
    case ActsWhile::Open:
      return state == WindowState::Open;
  }
  return false;
}

}  // namespace

KeyRoute RouteKey(uint16_t virtualKey, WindowState state) {
  if (virtualKey == 0) return {};
  for (const CommandRow& row : CommandTable()) {
    for (const KeyBinding& key : row.keys) {
      if (key.virtualKey == virtualKey && ActsIn(key.acts, state)) return KeyRoute{true, row.id};
    }
  }
  return {};
}
