/*
 * Holds the parts of window creation that do not depend on the object's type: CreateObjectWindow
 * registers the class here first, and gives up the menu here when registration or creation fails.
 */
#include "toolkit/ObjectWindow.h"

#include "texts/Texts.h"

void RegisterWindowClass(HINSTANCE instance, const WindowClassLook& look, WNDPROC windowProc) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (::GetClassInfoExW(instance, look.name, &windowClass)) return;
  // Starts from zeros again, so that nothing the failed lookup left behind gets registered.
  windowClass = WNDCLASSEXW{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = look.style;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = look.icon;
  windowClass.hIconSm = look.smallIcon;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  // Each window paints its own background (WM_ERASEBKGND or WM_PAINT).
  windowClass.hbrBackground = nullptr;
  windowClass.lpszClassName = look.name;
  // A class registered under this name since the lookup counts as success.
  if (::RegisterClassExW(&windowClass) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw WindowError("RegisterClassExW");
  }
}

void DestroyUnusedMenu(const WindowPlacement& placement) {
  // In a child window this field carries a control id, not a menu handle.
  if ((placement.style & WS_CHILD) == 0 && placement.menu != nullptr) ::DestroyMenu(placement.menu);
}

HWND CreateStandardChild(const wchar_t* className, DWORD exStyle, DWORD style, const RECT& rect, HWND parent, int id) {
  // With WS_CHILD set, the system takes the menu argument as the control id.
  HWND hwnd = ::CreateWindowExW(exStyle, className, L"", style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                                rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                ::GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) throw WindowError(kCallControl);
  return hwnd;
}
