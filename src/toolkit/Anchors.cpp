/*
 * Works out a control's place one axis at a time: AnchorAxis turns the design position into a
 * start and a length, and AnchoredRect joins both axes into a rectangle.
 */
#include "toolkit/Anchors.h"

#include <algorithm>

namespace {

struct Span {
  long start;
  long length;
};

Span AnchorAxis(long start, long length, long designParent, long parent, bool nearEdge, bool farEdge) {
  const long farMargin = designParent - (start + length);
  // Start 10 and length 80 in a design of 100 leave a far margin of 10: a parent of 150 gives
  // length 130, one of 15 gives 0 instead of -5.
  if (nearEdge && farEdge) return {start, std::max(0L, parent - farMargin - start)};
  if (farEdge) return {parent - farMargin - length, length};
  // Anchored to the near edge, or to neither: the control stays where it was put.
  return {start, length};
}

}  // namespace

RECT AnchoredRect(const RECT& design, SIZE designParent, SIZE parent, unsigned anchors) {
  const Span x = AnchorAxis(design.left, design.right - design.left, designParent.cx, parent.cx,
                            (anchors & kAnchorLeft) != 0, (anchors & kAnchorRight) != 0);
  const Span y = AnchorAxis(design.top, design.bottom - design.top, designParent.cy, parent.cy,
                            (anchors & kAnchorTop) != 0, (anchors & kAnchorBottom) != 0);
  return RECT{x.start, y.start, x.start + x.length, y.start + y.length};
}
