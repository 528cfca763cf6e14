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
    // id, handler, menu item, button, keys
    {CommandId::Unlock, &H::Panel3Click, kNoMenuItem, ControlId::Panel3, Key(vk::kReturn, ActsWhile::Locked)},
    {CommandId::AddFolder, &H::mmopClick, {MenuId::File, "mmop", kItemAddFolder}, kNoButton, kNoKey},
    {CommandId::AddFiles, &H::mmofClick, {MenuId::File, "mmof", kItemAddFiles}, kNoButton, kNoKey},
    {CommandId::Hide, &H::mmcClick, {MenuId::File, "mmc", kItemHide}, ControlId::Panel7, Key('X', ActsWhile::Open)},
    {CommandId::Show, &H::mmpClick, {MenuId::File, "mmp", kItemShow}, ControlId::Panel6,
     Key('Z', ActsWhile::Open)},
    {CommandId::Exit, &H::mmvClick, {MenuId::File, "mmv", kItemExit}, kNoButton, kNoKey},
    {CommandId::Save, &H::mmsClick, {MenuId::List, "mms", kItemSave}, ControlId::Panel4,
     Key(vk::kF5, ActsWhile::Open)},
    {CommandId::DeleteSelected, &H::mmuClick, {MenuId::List, "mmu", kItemDeleteSelected}, ControlId::Panel5,
     Key(vk::kDelete, ActsWhile::Open)},
    {CommandId::DeleteAll, &H::mmuvClick, {MenuId::List, "mmuv", kItemDeleteAll}, kNoButton, kNoKey},
    {CommandId::Undo, &H::mmoClick, {MenuId::List, "mmo", kItemUndo}, ControlId::Panel8, kNoKey},
    {CommandId::ChangePassword, &H::mmiClick, {MenuId::List, "mmi", kItemChangePassword}, kNoButton, kNoKey},
    {CommandId::Help, &H::mmc3Click, {MenuId::Bar, "mmc3", kItemHelp}, kNoButton, kNoKey},
    {CommandId::OpenSelected, &H::OpenSelected, kNoMenuItem, ControlId::Panel9, Key(vk::kReturn, ActsWhile::Open)},
    {CommandId::OpenFile, &H::mmb1Click, {MenuId::Open, "mmb1", kItemOpenFile}, kNoButton,
     Key('B', ActsWhile::Open)},
    {CommandId::OpenContainingFolder, &H::mmn1Click, {MenuId::Open, "mmn1", kItemOpenContainingFolder}, kNoButton,
     Key('N', ActsWhile::Open)},
    {CommandId::OpenFolder, &H::mmm1Click, {MenuId::Open, "mmm1", kItemOpenFolder, "N4"}, kNoButton,
     Key('M', ActsWhile::Open)},
    // Space never reaches the password field and never opens the system menu.
    {CommandId::None, nullptr, kNoMenuItem, kNoButton, Key(vk::kSpace, ActsWhile::Always)},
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
