#pragma once

#include <windows.h>

// The window is laid out in pixels at 96 dots per inch and scaled in
// proportion to the system's density (the manifest declares system DPI
// awareness, so that density holds for the whole run).
inline constexpr int kDesignDpi = 96;

// The system's density, read once from the screen.
int SystemDpi();

inline int ScaleToDpi(int designPixels, int dpi) { return ::MulDiv(designPixels, dpi, kDesignDpi); }

// Each of left, top, width and height scaled by itself, so that a control's
// size never depends on where it stands.
RECT ScaleRectToDpi(const RECT& design, int dpi);
SIZE ScaleSizeToDpi(SIZE design, int dpi);
