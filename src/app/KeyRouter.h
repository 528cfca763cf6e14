#pragma once

#include <cstdint>

enum class KeyCommand {
  None,  // consumed (Space) or left unhandled
  Unlock,
  OpenSelected,
  Hide,
  Show,
  Save,
  OpenFile,
  OpenContainingFolder,
  OpenFolder,
  DeleteSelected,
};

struct KeyRoute {
  bool handled = false;
  KeyCommand command = KeyCommand::None;
};

// Decides what one key-down of the main window does, before the focused
// control sees it. Only the virtual-key code counts, never the modifiers.
KeyRoute RouteKey(uint16_t virtualKey, bool entryPanelVisible);
