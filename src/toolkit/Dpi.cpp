#include "toolkit/Dpi.h"

#include "win32/ScopedWin.h"

int SystemDpi() {
  ScopedGetDC screen(nullptr);
  if (screen.Get() == nullptr) return kDesignDpi;
  const int dpi = ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
  return dpi > 0 ? dpi : kDesignDpi;
}

RECT ScaleRectToDpi(const RECT& design, int dpi) {
  const int left = ScaleToDpi(design.left, dpi);
  const int top = ScaleToDpi(design.top, dpi);
  const int width = ScaleToDpi(design.right - design.left, dpi);
  const int height = ScaleToDpi(design.bottom - design.top, dpi);
  return RECT{left, top, left + width, top + height};
}

SIZE ScaleSizeToDpi(SIZE design, int dpi) { return SIZE{ScaleToDpi(design.cx, dpi), ScaleToDpi(design.cy, dpi)}; }
