#include "app/CommandTable.h"

#include <stdexcept>

#include "texts/Texts.h"

namespace {

using H = Form1Handlers;

constexpr KeyBindings Key(uint16_t virtualKey, ActsWhile acts) { return {KeyBinding{virtualKey, acts}, KeyBinding{}}; }
constexpr KeyBindings kNoKey{};
constexpr MenuItem kNoMenuItem{};
constexpr std::optional<ControlId> kNoButton;

// The captions of the menu items are served by the keys of their rows only:
// no item has a shortcut key of its own. The buttons' captions and hints are
// in the window description.
constexpr CommandRow kCommands[] = {
    // id, the states it acts in, handler, menu item, button, keys
    {CommandId::Unlock, ActsWhile::Locked, &H::Panel3Click, kNoMenuItem, ControlId::Panel3,
     Key(vk::kReturn, ActsWhile::Locked)},
    {CommandId::AddFolder, ActsWhile::Open, &H::mmopClick, {MenuId::File, "mmop", kItemAddFolder}, kNoButton, kNoKey},
    {CommandId::AddFiles, ActsWhile::Open, &H::mmofClick, {MenuId::File, "mmof", kItemAddFiles}, kNoButton, kNoKey},
    {CommandId::Hide, ActsWhile::Open, &H::mmcClick, {MenuId::File, "mmc", kItemHide}, ControlId::Panel7,
     Key('X', ActsWhile::Open)},
    {CommandId::Show, ActsWhile::Open, &H::mmpClick, {MenuId::File, "mmp", kItemShow}, ControlId::Panel6,
     Key('Z', ActsWhile::Open)},
    {CommandId::Exit, ActsWhile::Open, &H::mmvClick, {MenuId::File, "mmv", kItemExit}, kNoButton, kNoKey},
    {CommandId::Save, ActsWhile::Open, &H::mmsClick, {MenuId::List, "mms", kItemSave}, ControlId::Panel4,
     Key(vk::kF5, ActsWhile::Open)},
    {CommandId::DeleteSelected, ActsWhile::Open, &H::mmuClick, {MenuId::List, "mmu", kItemDeleteSelected},
     ControlId::Panel5, Key(vk::kDelete, ActsWhile::Open)},
    {CommandId::DeleteAll, ActsWhile::Open, &H::mmuvClick, {MenuId::List, "mmuv", kItemDeleteAll}, kNoButton, kNoKey},
    {CommandId::Undo, ActsWhile::Open, &H::mmoClick, {MenuId::List, "mmo", kItemUndo}, ControlId::Panel8,
     kNoKey},
    {CommandId::ChangePassword, ActsWhile::Open, &H::mmiClick, {MenuId::List, "mmi", kItemChangePassword}, kNoButton,
     kNoKey},
    // Help can be read before the list is opened.
    {CommandId::Help, ActsWhile::Always, &H::mmc3Click, {MenuId::Bar, "mmc3", kItemHelp}, kNoButton, kNoKey},
    {CommandId::OpenSelected, ActsWhile::Open, &H::OpenSelected, kNoMenuItem, ControlId::Panel9,
     Key(vk::kReturn, ActsWhile::Open)},
    {CommandId::OpenFile, ActsWhile::Open, &H::mmb1Click, {MenuId::Open, "mmb1", kItemOpenFile},
     kNoButton, Key('B', ActsWhile::Open)},
    {CommandId::OpenContainingFolder, ActsWhile::Open, &H::mmn1Click,
     {MenuId::Open, "mmn1", kItemOpenContainingFolder}, kNoButton, Key('N', ActsWhile::Open)},
    {CommandId::OpenFolder, ActsWhile::Open, &H::mmm1Click, {MenuId::Open, "mmm1", kItemOpenFolder, "N4"},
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
    if (row.handler == nullptr) continue;
    for (const KeyBinding& key : row.keys) {
      if (key.virtualKey == 0) continue;
      for (WindowState state : {WindowState::Locked, WindowState::Open}) {
        if (ActsIn(key.acts, state) && !ActsIn(row.acts, state)) return false;
      }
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
