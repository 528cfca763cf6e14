#pragma once

#include <windows.h>

#include <optional>

// The windows are laid out in pixels at 96 dots per inch and scaled in
// proportion to the density of the monitor they stand on: the manifest
// declares per-monitor awareness, so a window moved to a monitor of another
// scale factor gets WM_DPICHANGED and builds itself again at the new density
// instead of being stretched as a bitmap.
inline constexpr int kDesignDpi = 96;

// The system's density, read from the screen.
int SystemDpi();

// The density `hwnd` is drawn at: its monitor's where the system can say
// (GetDpiForWindow, Windows 10 1607 on), the system's otherwise.
int WindowDpi(HWND hwnd);

inline int ScaleToDpi(int designPixels, int dpi) { return ::MulDiv(designPixels, dpi, kDesignDpi); }

// Each of left, top, width and height scaled by itself, so that a control's
// size never depends on where it stands.
RECT ScaleRectToDpi(const RECT& design, int dpi);
SIZE ScaleSizeToDpi(SIZE design, int dpi);

// The outer size of a window of these styles whose client area is `client`,
// with the frame it has at `dpi` where the system can say
// (AdjustWindowRectExForDpi), the system density's frame otherwise. Throws
// WindowError when the system refuses.
SIZE OuterSizeForClient(SIZE client, DWORD style, bool menu, DWORD exStyle, int dpi);

// What WM_DPICHANGED brings: the new density and the window rectangle, in
// screen coordinates, that the system suggests for it.
struct DpiChange {
  int dpi;
  RECT suggested;
};
// Nothing for a message without a readable rectangle, with an empty one, or
// with a density far outside the scale factors Windows offers (100 % to 500 %).
std::optional<DpiChange> ReadDpiChange(WPARAM wParam, LPARAM lParam);

// The system sends WM_DPICHANGED. One that comes through a message queue was
// posted by some program, and its rectangle is an address that means nothing
// here: a message loop drops it.
inline bool IsPostedDpiChange(const MSG& message) { return message.message == WM_DPICHANGED; }
