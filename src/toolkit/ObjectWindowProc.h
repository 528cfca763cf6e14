#pragma once

#include <windows.h>

// The window procedure of every window class of the program: the object that
// creates the window passes itself as the creation parameter, is kept in
// GWLP_USERDATA from WM_NCCREATE on and handles every message in its
// HandleMessage. Attach and Detach tell it when its handle starts and stops
// being valid. T declares this template a friend.
template <typename T>
LRESULT CALLBACK ObjectWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->Attach(hwnd);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<T*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The object may outlive its window; it must not reach it any more.
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->Detach();
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return self->HandleMessage(message, wParam, lParam);
}
