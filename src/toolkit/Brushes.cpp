/*
 * Turns a failed brush creation into an exception, so callers never receive a null brush.
 */
#include "toolkit/Brushes.h"

#include "toolkit/WindowError.h"

ScopedBrush MakeSolidBrush(COLORREF colour) {
  ScopedBrush brush(::CreateSolidBrush(colour));
  if (brush.Get() == nullptr) throw WindowError("CreateSolidBrush");
  return brush;
}
