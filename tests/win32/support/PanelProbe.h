#pragma once

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "win32/ScopedWin.h"

// Small probes for the tests of painted controls: pixels, the screen's scale,
// real mouse input and a message pump.
namespace panel_probe {

inline int ScreenDpi() {
  ScopedGetDC screen(nullptr);
  return ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

inline int Scaled(int pixelsAt96) { return ::MulDiv(pixelsAt96, ScreenDpi(), 96); }

// A bitmap of the size of a window's client area, read pixel by pixel: the
// images below fill it from what the window paints or what the screen shows.
class ClientBitmap {
 public:
  int Width() const { return rect_.right - rect_.left; }
  int Height() const { return rect_.bottom - rect_.top; }
  COLORREF At(int x, int y) const {
    const DWORD pixel = bits_[y * Width() + x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }
  // How many pixels of `area` have exactly `colour`.
  int Count(const RECT& area, COLORREF colour) const {
    int count = 0;
    for (int y = std::max(0L, area.top); y < std::min<long>(Height(), area.bottom); ++y) {
      for (int x = std::max(0L, area.left); x < std::min<long>(Width(), area.right); ++x) count += At(x, y) == colour;
    }
    return count;
  }
  ClientBitmap(const ClientBitmap&) = delete;
  ClientBitmap& operator=(const ClientBitmap&) = delete;

 protected:
  // Fills the bitmap with `draw`, given a memory device context that holds it
  // and the bitmap's size.
  template <typename Draw>
  ClientBitmap(HWND hwnd, Draw&& draw) {
    ::GetClientRect(hwnd, &rect_);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Width();
    info.bmiHeader.biHeight = -Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<const DWORD*>(bits);
    HDC memory = ::CreateCompatibleDC(nullptr);
    HGDIOBJ previous = ::SelectObject(memory, bitmap_.Get());
    draw(memory, Width(), Height());
    ::GdiFlush();
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
  }
  ~ClientBitmap() = default;

 private:
  RECT rect_{};
  ScopedGdiObject<HBITMAP> bitmap_;
  const DWORD* bits_ = nullptr;
};

// Pixels of the window's client area as it paints them into a memory bitmap
// (WM_PRINTCLIENT): what it draws, whatever covers it on the screen.
class ClientImage : public ClientBitmap {
 public:
  explicit ClientImage(HWND hwnd)
      : ClientBitmap(hwnd, [hwnd](HDC memory, int, int) {
          ::SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
        }) {}
};

// Pixels of the window's client area as they stand on the screen now: what
// its last paint left there.
class ScreenImage : public ClientBitmap {
 public:
  explicit ScreenImage(HWND hwnd)
      : ClientBitmap(hwnd, [hwnd](HDC memory, int width, int height) {
          ScopedGetDC window(hwnd);
          ::BitBlt(memory, 0, 0, width, height, window.Get(), 0, 0, SRCCOPY);
        }) {}
};

// A pixel of the window as it stands on the screen now.
inline COLORREF ScreenPixel(HWND hwnd, int x, int y) {
  ScopedGetDC dc(hwnd);
  return ::GetPixel(dc.Get(), x, y);
}

inline void Pump() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

// Pumps until `done` holds or the time is up; returns `done()`.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(3)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < end) {
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Pump();
  return done();
}

inline void PumpFor(std::chrono::milliseconds time) {
  PumpUntil([] { return false; }, time);
}

// The screen position of a client point of `hwnd`.
inline POINT OnScreen(HWND hwnd, int x, int y) {
  POINT point{x, y};
  ::ClientToScreen(hwnd, &point);
  return point;
}

// Real mouse input: the pointer moves to `where` (screen), then the button
// events in `buttonFlags` (MOUSEEVENTF_LEFTDOWN, ...) follow, in order. Each
// event carries the position itself, so that none can land where the pointer
// was a moment before.
inline void MouseAt(POINT where, std::initializer_list<DWORD> buttonFlags) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  auto event = [&](DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((static_cast<long long>(where.x) * 65536 + width - 1) / width);
    input.mi.dy = static_cast<LONG>((static_cast<long long>(where.y) * 65536 + height - 1) / height);
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof input);
  };
  event(0);
  for (DWORD flags : buttonFlags) event(flags);
}

// The tooltip of this thread that holds a hint for `tool`, or nullptr.
inline HWND FindTooltipOf(HWND tool) {
  struct Search {
    HWND tool;
    HWND found = nullptr;
  } search{tool};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* search = reinterpret_cast<Search*>(data);
        wchar_t className[64] = {};
        ::GetClassNameW(hwnd, className, 64);
        if (std::wstring(className) != TOOLTIPS_CLASSW) return TRUE;
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = search->tool;
        tool.uId = reinterpret_cast<UINT_PTR>(search->tool);
        if (::SendMessageW(hwnd, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
          search->found = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The hint that `tooltip` holds for `tool`.
inline std::wstring HintOf(HWND tooltip, HWND tool) {
  wchar_t shown[128] = {};
  TTTOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = tool;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = shown;
  ::SendMessageW(tooltip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&info));
  return shown;
}

// Moves the mouse from `away` onto `inside` and rests it there, as a user
// does to see a hint; true once `tooltip` shows.
inline bool TooltipShowsOnRest(HWND tooltip, POINT away, POINT inside) {
  MouseAt(away, {});
  PumpFor(std::chrono::milliseconds(50));
  MouseAt(inside, {});
  MouseAt({inside.x + 1, inside.y}, {});
  return PumpUntil([&] { return ::IsWindowVisible(tooltip) != FALSE; }, std::chrono::seconds(5));
}

}  // namespace panel_probe
