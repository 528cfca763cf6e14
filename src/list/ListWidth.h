#pragma once

#include <cstdint>
#include <string>

#include "platform/ListView.h"
#include "state/ProgramState.h"

// After an entry was appended or replaced: grows WidestWidth and the
// horizontal extent when the entry is wider than WidestWidth.
void TrackEntryWidth(ProgramState& state, ListView& list, const std::string& entry);
// The horizontal extent for a widest width: 10 px of room beyond it, so its
// last character is not cut off. A hand-edited list file's header may hold any
// value, so the sum stops at the largest int instead of overflowing.
int HorizontalExtentFor(int32_t widestWidth);
// After entries were removed: WidestWidth from every entry, extent + 10; 0 and 0
// on an empty list.
void RecomputeWidestWidth(ProgramState& state, ListView& list, const BetweenRows& betweenRows = {});
