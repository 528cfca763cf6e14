#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "commands/CommandWorld.h"
#include "support/ByteReader.h"

// What one step of a session was, as the invariants need to know it.
enum class StepKind {
  Nothing,  // a key the router leaves alone or swallows, a disabled menu item, help
  Unlock,
  Hide,
  Show,
  Save,
  Open,  // the four open commands: they change nothing
  DeleteSelected,
  DeleteAll,
  Undo,
  ChangePassword,
  Close,
  Kill,
  AddFolder,
  AddFiles,
  Drop,
  UserAction,  // selecting a row, typing, the start-up timer
  World,       // something done to the disk outside the program
};

struct StepRecord {
  StepKind kind = StepKind::Nothing;
  // The command ended with a failure, reported at the event boundary.
  bool failed = false;
  // A new run of the program started (after a close, the session's end or a
  // kill).
  bool restarted = false;
  // The command that a key, a menu item's id or a button's click sent (none
  // for other steps), and whether its handler was reached.
  std::optional<CommandId> command;
  bool reachedHandler = false;
  // The text the unlock read, and the names a dialog or a drop offered.
  std::string typed;
  std::vector<std::string> offered;
};

const char* StepName(StepKind kind);

// Reads one step from the input and runs it as the window would: keys
// through the key router, menu items' ids and buttons' clicks in any state,
// as another program can send them, each command through the program's
// dispatch and behind its event boundary.
StepRecord RunStep(CommandWorld& world, ByteReader& input);
