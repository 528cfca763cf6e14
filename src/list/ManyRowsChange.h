#pragma once

#include <utility>

#include "state/ProgramState.h"

// Runs a change of many rows at once (ListView::SetText, DeleteRows), which
// can fail half-way and leave the list view without entries it stood for.
// Such a failure marks the list incomplete, so that no save writes what is
// left over the list file, and is thrown on.
template <typename Change>
void ChangeManyRows(ProgramState& state, Change&& change) {
  try {
    std::forward<Change>(change)();
  } catch (...) {
    state.ListIncomplete = true;
    throw;
  }
}
