#pragma once

#include <string>

#include "app/ProgramState.h"
#include "platform/ListView.h"

// After an entry was appended or replaced: grows WidestWidth and the
// horizontal extent when the entry is wider than WidestWidth.
void TrackEntryWidth(ProgramState& state, ListView& list, const std::string& entry);
// After entries were removed: WidestWidth from every entry, extent + 10; 0 and 0
// on an empty list.
void RecomputeWidestWidth(ProgramState& state, ListView& list);
