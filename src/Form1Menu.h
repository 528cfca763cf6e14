#pragma once

#include <windows.h>

#include <span>

// The main menu as data. No item has a shortcut key: the key names in some
// captions are served by the window's key router alone.

enum MenuCommand : UINT {
  kMenuNone = 0,
  kCmdOpenFolder = 101,  // mmop
  kCmdOpenFiles,         // mmof
  kCmdHide,              // mmc
  kCmdShow,              // mmp
  kCmdExit,              // mmv
  kCmdSave,              // mms
  kCmdDelete,            // mmu
  kCmdDeleteAll,         // mmuv
  kCmdUndo,              // mmo
  kCmdChangePassword,    // mmi
  kCmdHelp,              // mmc3
  kCmdOpenFile,          // mmb1
  kCmdOpenContaining,    // mmn1
  kCmdOpenFolderEntry,   // mmm1
};

enum class MenuEntryKind {
  Menu,       // a menu of the bar, holding the items after it
  Item,       // an item of the menu above it
  Separator,  // a line in the menu above it
  BarItem,    // an item of the bar itself, with no menu
};

struct MenuEntry {
  const char* name;
  MenuEntryKind kind;
  const wchar_t* caption;
  UINT command;
  bool enabled;
};

// The menus of the bar that only the open window enables, by their position
// on the bar: "Файл", "Список", "Открыть".
std::span<const int> LockedMenuPositions();

// Builds the bar with its menus; the window that gets it owns it. Throws
// WindowError when the system refuses.
HMENU BuildMainMenu();
