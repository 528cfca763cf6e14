#pragma once

#include <windows.h>

#include "toolkit/WindowError.h"

// An object behind a window of its own: it passes itself as the creation
// parameter, is kept in GWLP_USERDATA from WM_NCCREATE on and handles every
// message in its HandleMessage. Attach and Detach tell it when its handle
// starts and stops being valid. A class keeps these three private and
// befriends this.
struct ObjectWindowAccess {
  template <typename T>
  static void Attach(T& object, HWND hwnd) {
    object.Attach(hwnd);
  }
  template <typename T>
  static void Detach(T& object) {
    object.Detach();
  }
  template <typename T>
  static LRESULT HandleMessage(T& object, UINT message, WPARAM wParam, LPARAM lParam) {
    return object.HandleMessage(message, wParam, lParam);
  }
};

// The window procedure of every window class of the program.
template <typename T>
LRESULT CALLBACK ObjectWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    ObjectWindowAccess::Attach(*self, hwnd);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<T*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The object may outlive its window; it must not reach it any more.
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    ObjectWindowAccess::Detach(*self);
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return ObjectWindowAccess::HandleMessage(*self, message, wParam, lParam);
}

// The class of an object window, besides its window procedure: every class
// of the program has the arrow cursor and paints its own background.
struct WindowClassLook {
  const wchar_t* name;
  UINT style = 0;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
};

// What CreateWindowExW takes for one window. For a top-level window `menu` is
// its menu bar (or none), for a child window its control id.
struct WindowPlacement {
  DWORD exStyle;
  DWORD style;
  const wchar_t* text;
  RECT rect;
  HWND parent;
  HMENU menu;
};

// Registers a class once in the run: a class that exists already is used as
// it is.
void RegisterWindowClass(HINSTANCE instance, const WindowClassLook& look, WNDPROC windowProc);

// The menu bar of a top-level window that could not be made.
void DestroyUnusedMenu(const WindowPlacement& placement);

// Takes down a window whose object could not finish building it: the object
// is detached first, so that no message of the teardown reaches it half-built.
template <typename T>
void DestroyHalfBuiltWindow(T& object, HWND hwnd) {
  ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  ObjectWindowAccess::Detach(object);
  ::DestroyWindow(hwnd);
}

// Creates the window of `object` (registering its class on first use), then
// runs `build` to give it its contents; a `build` that throws takes the
// window down again and the exception goes on. A top-level window's menu
// belongs to the window from this call on, also when the call fails. Throws
// WindowError when the system refuses the class or the window.
template <typename T, typename Build>
HWND CreateObjectWindow(T& object, HINSTANCE instance, const WindowClassLook& look, const WindowPlacement& placement,
                        Build&& build) {
  try {
    RegisterWindowClass(instance, look, &ObjectWindowProc<T>);
  } catch (...) {
    DestroyUnusedMenu(placement);
    throw;
  }
  const RECT& r = placement.rect;
  HWND hwnd = ::CreateWindowExW(placement.exStyle, look.name, placement.text, placement.style, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, placement.parent, placement.menu, instance,
                                &object);
  if (hwnd == nullptr) {
    const WindowError error("CreateWindowExW");
    DestroyUnusedMenu(placement);
    throw error;
  }
  try {
    build();
  } catch (...) {
    DestroyHalfBuiltWindow(object, hwnd);
    throw;
  }
  return hwnd;
}

// A child window of a standard class (an edit, a list box) with its control
// id. Throws WindowError when the system refuses it.
HWND CreateStandardChild(const wchar_t* className, DWORD exStyle, DWORD style, const RECT& rect, HWND parent, int id);
