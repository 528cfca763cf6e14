#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "app/ControlId.h"
#include "app/Form1Commands.h"

// Every command of the main window, with the one handler that runs it and
// every way to reach it: its menu item, its button and its key. The key
// router, the menu and the buttons all find a command here, and nowhere else.

enum class CommandId {
  None,  // a key that is consumed and runs nothing
  Unlock,
  AddFolder,
  AddFiles,
  Hide,
  Show,
  Exit,
  Save,
  DeleteSelected,
  DeleteAll,
  Undo,
  ChangePassword,
  Help,
  OpenSelected,
  OpenFile,
  OpenContainingFolder,
  OpenFolder,
};

// The two states of the main window: locked while the entry panel shows.
enum class WindowState { Locked, Open };

// The states in which a command acts, by whichever route.
enum class ActsWhile { Locked, Open, Always };

constexpr bool ActsIn(ActsWhile acts, WindowState state) {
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

namespace vk {
inline constexpr uint16_t kReturn = 0x0D;
inline constexpr uint16_t kSpace = 0x20;
inline constexpr uint16_t kDelete = 0x2E;
inline constexpr uint16_t kF5 = 0x74;
}  // namespace vk

// Where a menu item stands: in one of the bar's menus, or on the bar itself.
enum class MenuId { None, File, List, Bar, Open };

struct MenuItem {
  MenuId menu = MenuId::None;  // None: the command has no menu item
  const char* name = nullptr;
  const wchar_t* caption = nullptr;
  const char* separatorAbove = nullptr;  // the name of a separator line just above the item
};

struct CommandRow {
  CommandId id;
  // Whatever route brings the command, it runs only in these states.
  ActsWhile acts;
  CommandHandler handler;  // null for None
  MenuItem menuItem;
  std::optional<ControlId> button;
  // The key by its virtual-key code, acting in the command's states;
  // modifiers never count. 0: no key.
  uint16_t key = 0;
};

// In the order of the menus' items.
std::span<const CommandRow> CommandTable();

const CommandRow& RowOf(CommandId id);

// The command of a button, if it has one.
std::optional<CommandId> CommandOfButton(ControlId button);
