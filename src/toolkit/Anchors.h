#pragma once

#include <windows.h>

// The parent's edges whose distance a control keeps when the parent is
// resized. Anchored to both opposite edges, the control stretches.
enum Anchor : unsigned {
  kAnchorLeft = 1,
  kAnchorTop = 2,
  kAnchorRight = 4,
  kAnchorBottom = 8,
  kAnchorAll = kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom,
};

// Where a control placed at `design` inside a parent of `designParent` stands
// once the parent measures `parent`. Computed from the design every time, so
// repeated resizing never accumulates rounding. A stretched size never goes
// below zero.
RECT AnchoredRect(const RECT& design, SIZE designParent, SIZE parent, unsigned anchors);
