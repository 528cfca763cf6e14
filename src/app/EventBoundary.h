#pragma once

#include <utility>

#include "platform/FailureReport.h"
#include "platform/LockView.h"
#include "platform/Platform.h"
#include "platform/Ui.h"
#include "state/ProgramState.h"
#include "texts/Texts.h"

// Runs one command at the window's event boundary. Whatever it throws stops
// it where it was and is reported; nothing escapes, so the window goes on to
// the next command and can still close. A failure that left the list view
// incomplete (the command set state.ListIncomplete) also says that the list
// will not be saved. True when the command ran to its end.
template <typename Command>
bool RunGuarded(Ui& ui, const ProgramState& state, Command&& command) noexcept {
  const bool wasIncomplete = state.ListIncomplete;
  try {
    std::forward<Command>(command)();
    return true;
  } catch (...) {
    const bool leftIncomplete = state.ListIncomplete && !wasIncomplete;
    ReportCurrentFailure(ui, kCommandAbortedLine, leftIncomplete ? kListIncompleteLine : nullptr);
    return false;
  }
}

// The list view lost entries it stood for: back to the locked window with the
// list view emptied, the typed password kept in its field. Nothing more can
// be done on the partial list then (an item hidden on it would stay hidden
// with no entry that any save could write), and the next unlock loads the
// list file again. Never throws: if the window cannot be switched, the list
// stays marked incomplete and no save writes it all the same.
void LockPartialList(Platform& platform, LockView& view) noexcept;

// A command of the main window at its event boundary: RunGuarded, and when
// the command's failure left the list view incomplete, LockPartialList.
template <typename Command>
bool RunWindowCommand(const ProgramState& state, Platform& platform, LockView& view, Command&& command) noexcept {
  const bool wasIncomplete = state.ListIncomplete;
  const bool ok = RunGuarded(platform.ui, state, std::forward<Command>(command));
  if (!ok && !wasIncomplete && state.ListIncomplete) LockPartialList(platform, view);
  return ok;
}
