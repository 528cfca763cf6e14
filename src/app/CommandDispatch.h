#pragma once

#include "app/CommandTable.h"

enum class CommandRun {
  Refused,    // not in this state: nothing was done
  Completed,  // the handler ran to its end
  Failed,     // the handler ran and its failure was reported at the boundary
};

// The one place that runs a command of the main window, whatever brought it:
// a menu item's id, a button's click (also one posted to a button that the
// entry panel covers), a key, an accessibility action. Any program on the
// desktop can post each of these in any state, so the state is checked here
// and nowhere else: a command acts only in the states of its row of the
// command table. A refused command does nothing at all: `boundary` (which
// runs what it is given and returns true when that ran to its end) is not
// even entered, so no message, box or guard of the command shows. Inside it,
// `run` is given the row's handler and calls it on what the command acts on.
// Whether `command` would run in `state`; what screen readers are told of a
// button's availability too.
inline bool CommandActs(WindowState state, CommandId command) {
  const CommandRow& row = RowOf(command);
  return row.handler != nullptr && ActsIn(row.acts, state);
}

template <typename Run, typename Boundary>
CommandRun DispatchCommand(WindowState state, CommandId command, Run&& run, Boundary&& boundary) {
  if (!CommandActs(state, command)) return CommandRun::Refused;
  const CommandRow& row = RowOf(command);
  const CommandHandler handler = row.handler;
  const bool completed = boundary([&run, handler] { run(handler); });
  return completed ? CommandRun::Completed : CommandRun::Failed;
}
