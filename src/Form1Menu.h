#pragma once

#include <windows.h>

#include <optional>

#include "app/CommandTable.h"

// The main window's menu bar: its menus by position, each holding the menu
// items of the command table that name it, in the table's order. No item has
// a shortcut key: the key names in some captions are served by the key
// router alone.

// The WM_COMMAND id of a command's menu item.
UINT MenuCommandId(CommandId command);
// The command of a WM_COMMAND id, if it is a menu item's.
std::optional<CommandId> CommandOfMenuCommand(UINT id);

// Builds the bar with its menus, the menus and their items disabled as in the
// locked window; the window that gets it owns it. Throws WindowError when the system refuses.
HMENU BuildMainMenu();

// Enables or disables the menus that only the open window may use ("Файл",
// "Список", "Открыть") with all their items; the bar's own items stay enabled.
void EnableLockedMenus(HMENU bar, bool enabled);
