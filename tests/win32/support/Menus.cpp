/*
 * Looks up captions and enabled states by position in a window's menu bar, one level of menus
 * deep.
 */
#include "support/Menus.h"

std::wstring MenuText(HMENU menu, int position) {
  wchar_t text[256] = {};
  ::GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return text;
}

// A position that does not exist gives -1, which has both flags set and so reads as not enabled.
bool MenuEnabled(HMENU menu, int position) {
  return (::GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
}

std::optional<FoundMenuItem> FindMenuItem(HWND window, const std::wstring& caption) {
  HMENU bar = ::GetMenu(window);
  for (int m = 0; m < ::GetMenuItemCount(bar); ++m) {
    HMENU menu = ::GetSubMenu(bar, m);
    // No submenu means a command on the bar itself, with only its own state to check.
    if (menu == nullptr) {
      if (MenuText(bar, m) == caption) return FoundMenuItem{::GetMenuItemID(bar, m), MenuEnabled(bar, m)};
      continue;
    }
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      if (MenuText(menu, i) == caption) {
        return FoundMenuItem{::GetMenuItemID(menu, i), MenuEnabled(bar, m) && MenuEnabled(menu, i)};
      }
    }
  }
  return std::nullopt;
}
