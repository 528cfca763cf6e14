#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "app/ControlId.h"
#include "expected/DesignValues.h"

// The design's values in Win32 terms, and what a control shows of them.

inline COLORREF ColourOf(design::Rgb rgb) { return static_cast<COLORREF>(rgb.ColorRef()); }

inline RECT ScaledBox(const design::Box& box, int dpi) {
  return RECT{::MulDiv(box.left, dpi, 96), ::MulDiv(box.top, dpi, 96), ::MulDiv(box.left + box.width, dpi, 96),
              ::MulDiv(box.top + box.height, dpi, 96)};
}

// The program's handle of the main window's control that the design names;
// throws std::invalid_argument for a name no control has.
ControlId ControlIdOf(std::string_view designName);

// "left,top widthxheight" and "widthxheight", for failure messages that
// compare rectangles and sizes.
std::string Describe(const RECT& rect);
inline std::string Describe(SIZE size) { return std::to_string(size.cx) + "x" + std::to_string(size.cy); }

// The font a control draws with (WM_GETFONT) as it asked for it, and as the
// system made it: the face it really draws and its character height.
struct DrawnFont {
  LOGFONTW asked{};
  std::wstring face;
  int characterHeight = 0;  // cell height less internal leading
};

DrawnFont FontDrawnBy(HWND control);

// Face and character height of `control`'s font against the design's font at
// `dpi`, in gtest's non-fatal expectations.
void ExpectFont(HWND control, const design::Font& expected, int dpi);
