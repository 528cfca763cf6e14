#include "app/CommandTable.h"

#include <stdexcept>

#include "texts/Texts.h"

namespace {

constexpr uint16_t kNoKey = 0;
constexpr MenuItem kNoMenuItem{};
constexpr std::optional<ControlId> kNoButton;

// The captions of the menu items are served by the keys of their rows only:
// no item has a shortcut key of its own. The buttons' captions and hints are
// in the window description.
constexpr CommandRow kCommands[] = {
    // id, the states it acts in, handler, menu item, button, key
    {CommandId::Unlock, ActsWhile::Locked, &Panel3Click, kNoMenuItem, ControlId::Panel3, vk::kReturn},
    {CommandId::AddFolder, ActsWhile::Open, &mmopClick, {MenuId::File, "mmop", kItemAddFolder}, kNoButton, kNoKey},
    {CommandId::AddFiles, ActsWhile::Open, &mmofClick, {MenuId::File, "mmof", kItemAddFiles}, kNoButton, kNoKey},
    {CommandId::Hide, ActsWhile::Open, &mmcClick, {MenuId::File, "mmc", kItemHide}, ControlId::Panel7, 'X'},
    {CommandId::Show, ActsWhile::Open, &mmpClick, {MenuId::File, "mmp", kItemShow}, ControlId::Panel6, 'Z'},
    {CommandId::Exit, ActsWhile::Open, &mmvClick, {MenuId::File, "mmv", kItemExit}, kNoButton, kNoKey},
    {CommandId::Save, ActsWhile::Open, &mmsClick, {MenuId::List, "mms", kItemSave}, ControlId::Panel4, vk::kF5},
    {CommandId::DeleteSelected, ActsWhile::Open, &mmuClick, {MenuId::List, "mmu", kItemDeleteSelected},
     ControlId::Panel5, vk::kDelete},
    {CommandId::DeleteAll, ActsWhile::Open, &mmuvClick, {MenuId::List, "mmuv", kItemDeleteAll}, kNoButton, kNoKey},
    {CommandId::Undo, ActsWhile::Open, &mmoClick, {MenuId::List, "mmo", kItemUndo}, ControlId::Panel8, kNoKey},
    {CommandId::ChangePassword, ActsWhile::Open, &mmiClick, {MenuId::List, "mmi", kItemChangePassword}, kNoButton,
     kNoKey},
    // Help can be read before the list is opened.
    {CommandId::Help, ActsWhile::Always, &mmc3Click, {MenuId::Bar, "mmc3", kItemHelp}, kNoButton, kNoKey},
    {CommandId::OpenSelected, ActsWhile::Open, &OpenSelected, kNoMenuItem, ControlId::Panel9, vk::kReturn},
    {CommandId::OpenFile, ActsWhile::Open, &mmb1Click, {MenuId::Open, "mmb1", kItemOpenFile},
     kNoButton, 'B'},
    {CommandId::OpenContainingFolder, ActsWhile::Open, &mmn1Click,
     {MenuId::Open, "mmn1", kItemOpenContainingFolder}, kNoButton, 'N'},
    {CommandId::OpenFolder, ActsWhile::Open, &mmm1Click, {MenuId::Open, "mmm1", kItemOpenFolder, "N4"},
     kNoButton, 'M'},
    // Space never reaches the password field and never opens the system menu.
    {CommandId::None, ActsWhile::Always, nullptr, kNoMenuItem, kNoButton, vk::kSpace},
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
