#include "list/ListWidth.h"

#include <limits>

namespace {

constexpr int32_t kExtentMargin = 10;

}  // namespace

int HorizontalExtentFor(int32_t widestWidth) {
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  return widestWidth > kLargest - kExtentMargin ? kLargest : widestWidth + kExtentMargin;
}

void TrackEntryWidth(ProgramState& state, ListView& list, const std::string& entry) {
  const int width = list.TextWidth(entry);
  if (width <= state.WidestWidth) return;
  state.WidestWidth = width;
  list.SetHorizontalExtent(HorizontalExtentFor(width));
}

void RecomputeWidestWidth(ProgramState& state, ListView& list) {
  const int count = list.Count();
  state.WidestWidth = 0;
  if (count == 0) {
    list.SetHorizontalExtent(0);
    return;
  }
  for (int i = 0; i < count; ++i) {
    const int width = list.TextWidth(list.Line(i));
    if (width > state.WidestWidth) state.WidestWidth = width;
  }
  list.SetHorizontalExtent(HorizontalExtentFor(state.WidestWidth));
}
