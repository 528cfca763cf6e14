#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Reading the main window's menu bar as a user sees it.
std::wstring MenuText(HMENU menu, int position);
bool MenuEnabled(HMENU menu, int position);

struct FoundMenuItem {
  UINT id;
  bool reachable;  // its menu and the item itself are enabled: a user can choose it now
};

// The item with `caption` in `window`'s menu bar, in one of its menus or on
// the bar itself.
std::optional<FoundMenuItem> FindMenuItem(HWND window, const std::wstring& caption);
