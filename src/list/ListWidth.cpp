#include "list/ListWidth.h"

namespace {

// Room beyond the widest entry, so its last character is not cut off.
constexpr int kExtentMargin = 10;

}  // namespace

void TrackEntryWidth(ProgramState& state, ListView& list, const std::string& entry) {
  const int width = list.TextWidth(entry);
  if (width <= state.WidestWidth) return;
  state.WidestWidth = width;
  list.SetHorizontalExtent(width + kExtentMargin);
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
  list.SetHorizontalExtent(state.WidestWidth + kExtentMargin);
}
