/*
 * Keeps the widest entry width and the list's scroll extent in step: additions can only raise
 * them, removals need a full re-measure.
 */
#include "list/ListWidth.h"

#include <limits>

namespace {

constexpr int32_t kExtentMargin = 10;

}  // namespace

int HorizontalExtentFor(int32_t widestWidth) {
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  // Compared before adding: 2147483640 is above 2147483637, so the largest int comes back, while
  // 100 gives 110.
  return widestWidth > kLargest - kExtentMargin ? kLargest : widestWidth + kExtentMargin;
}

void TrackEntryWidth(ProgramState& state, ListView& list, const std::string& entry) {
  const int width = list.TextWidth(entry);
  if (width <= state.WidestWidth) return;
  state.WidestWidth = width;
  list.SetHorizontalExtent(HorizontalExtentFor(width));
}

void RecomputeWidestWidth(ProgramState& state, ListView& list, const BetweenRows& betweenRows) {
  state.WidestWidth = 0;
  if (list.Count() == 0) {
    list.SetHorizontalExtent(0);
    return;
  }
  state.WidestWidth = list.WidestLineWidth(betweenRows);
  list.SetHorizontalExtent(HorizontalExtentFor(state.WidestWidth));
}
