#pragma once

#include <cstdint>

#include "app/CommandTable.h"

struct KeyRoute {
  bool handled = false;
  CommandId command = CommandId::None;
};

// Decides what one key-down of the main window does, before the focused
// control sees it, from the keys of the command table: a key that acts in the
// window's state is consumed and runs its command; any other goes on to the
// focused control. Only the virtual-key code counts, never the modifiers.
KeyRoute RouteKey(uint16_t virtualKey, WindowState state);
