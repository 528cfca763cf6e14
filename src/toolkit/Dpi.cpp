#include "toolkit/Dpi.h"

#include "toolkit/WindowError.h"
#include "win32/ScopedWin.h"

namespace {

// A function of user32 that older systems lack, or nullptr there. user32 is
// loaded in every process with a window, so nothing is loaded here.
template <typename Function>
Function OptionalUser32Function(const char* name) {
  HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // GetProcAddress gives every function one type; the caller's type is the
  // function's own.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(user32, name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

}  // namespace

int SystemDpi() {
  ScopedGetDC screen(nullptr);
  if (screen.Get() == nullptr) return kDesignDpi;
  const int dpi = ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
  return dpi > 0 ? dpi : kDesignDpi;
}

int WindowDpi(HWND hwnd) {
  if (const auto getDpiForWindow = OptionalUser32Function<GetDpiForWindowFunction>("GetDpiForWindow")) {
    const UINT dpi = getDpiForWindow(hwnd);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

RECT ScaleRectToDpi(const RECT& design, int dpi) {
  const int left = ScaleToDpi(design.left, dpi);
  const int top = ScaleToDpi(design.top, dpi);
  const int width = ScaleToDpi(design.right - design.left, dpi);
  const int height = ScaleToDpi(design.bottom - design.top, dpi);
  return RECT{left, top, left + width, top + height};
}

SIZE ScaleSizeToDpi(SIZE design, int dpi) { return SIZE{ScaleToDpi(design.cx, dpi), ScaleToDpi(design.cy, dpi)}; }

SIZE OuterSizeForClient(SIZE client, DWORD style, bool menu, DWORD exStyle, int dpi) {
  RECT outer{0, 0, client.cx, client.cy};
  const auto adjustForDpi = OptionalUser32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
  const BOOL adjusted = adjustForDpi != nullptr
                            ? adjustForDpi(&outer, style, menu, exStyle, static_cast<UINT>(dpi))
                            : ::AdjustWindowRectEx(&outer, style, menu, exStyle);
  if (!adjusted) throw WindowError("AdjustWindowRectEx");
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

std::optional<DpiChange> ReadDpiChange(WPARAM wParam, LPARAM lParam) {
  // Both words carry the same density; the low word is the horizontal one.
  const int dpi = LOWORD(wParam);
  if (lParam == 0 || dpi < kDesignDpi / 2 || dpi > kDesignDpi * 10) return std::nullopt;
  // A message that another program sent, or posted while a box's own loop
  // dispatches, may carry any number as the address: it is copied as the
  // system copies it, which refuses what cannot be read, and never read
  // directly.
  RECT suggested{};
  SIZE_T copied = 0;
  if (!::ReadProcessMemory(::GetCurrentProcess(), reinterpret_cast<LPCVOID>(lParam), &suggested, sizeof suggested,
                           &copied) ||
      copied != sizeof suggested) {
    return std::nullopt;
  }
  if (suggested.right <= suggested.left || suggested.bottom <= suggested.top) return std::nullopt;
  return DpiChange{dpi, suggested};
}
