#include "Form1Menu.h"

#include <algorithm>
#include <array>

#include "texts/Texts.h"
#include "toolkit/WindowError.h"
#include "win32/ScopedWin.h"

namespace {

constexpr UINT kFirstMenuCommand = 101;

// The bar from left to right. The bar's own items (MenuId::Bar) stand where
// their slot is.
struct BarMenu {
  MenuId menu;
  const char* name;
  const wchar_t* caption;
};
constexpr std::array<BarMenu, 4> kBar{{
    {MenuId::File, "mmf", kMenuFile},
    {MenuId::List, "mmc2", kMenuList},
    {MenuId::Bar, nullptr, nullptr},
    {MenuId::Open, "mmo2", kMenuOpen},
}};

void Check(BOOL ok) {
  if (!ok) throw WindowError("AppendMenuW");
}

void AppendItems(HMENU menu, MenuId which, UINT enabledFlag) {
  for (const CommandRow& row : CommandTable()) {
    const MenuItem& item = row.menuItem;
    if (item.menu != which) continue;
    if (item.separatorAbove != nullptr) Check(::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr));
    Check(::AppendMenuW(menu, MF_STRING | enabledFlag, MenuCommandId(row.id), item.caption));
  }
}

// The items too, not only their menu: whatever reads the menu without
// opening it (an accessibility tool, another program) must not find them
// offered while the window is locked.
void EnableItems(HMENU menu, UINT enabledFlag) {
  const int count = ::GetMenuItemCount(menu);
  for (UINT position = 0; position < static_cast<UINT>(std::max(count, 0)); ++position) {
    if ((::GetMenuState(menu, position, MF_BYPOSITION) & MF_SEPARATOR) != 0) continue;
    // The previous state that EnableMenuItem returns is of no interest.
    ::EnableMenuItem(menu, position, MF_BYPOSITION | enabledFlag);
  }
}

UINT BarItemCount() {
  UINT count = 0;
  for (const CommandRow& row : CommandTable()) count += row.menuItem.menu == MenuId::Bar ? 1 : 0;
  return count;
}

}  // namespace

UINT MenuCommandId(CommandId command) { return kFirstMenuCommand + static_cast<UINT>(command); }

std::optional<CommandId> CommandOfMenuCommand(UINT id) {
  for (const CommandRow& row : CommandTable()) {
    if (row.menuItem.menu != MenuId::None && MenuCommandId(row.id) == id) return row.id;
  }
  return std::nullopt;
}

HMENU BuildMainMenu() {
  // Until the bar is handed to the window, it is ours to destroy on failure.
  ScopedMenu bar(::CreateMenu());
  if (bar.Get() == nullptr) throw WindowError("CreateMenu");
  for (const BarMenu& slot : kBar) {
    if (slot.menu == MenuId::Bar) {
      AppendItems(bar.Get(), MenuId::Bar, MF_ENABLED);
      continue;
    }
    ScopedMenu popup(::CreatePopupMenu());
    if (popup.Get() == nullptr) throw WindowError("CreatePopupMenu");
    AppendItems(popup.Get(), slot.menu, MF_GRAYED);
    Check(::AppendMenuW(bar.Get(), MF_POPUP | MF_STRING | MF_GRAYED, reinterpret_cast<UINT_PTR>(popup.Get()),
                        slot.caption));
    // Appended, the menu belongs to the bar.
    popup.Release();
  }
  return bar.Release();
}

void EnableLockedMenus(HMENU bar, bool enabled) {
  UINT position = 0;
  for (const BarMenu& slot : kBar) {
    if (slot.menu == MenuId::Bar) {
      position += BarItemCount();
      continue;
    }
    const UINT flag = enabled ? MF_ENABLED : MF_GRAYED;
    EnableItems(::GetSubMenu(bar, static_cast<int>(position)), flag);
    // The previous state that EnableMenuItem returns is of no interest.
    ::EnableMenuItem(bar, position++, MF_BYPOSITION | flag);
  }
}
