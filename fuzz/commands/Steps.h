#pragma once

#include <string>
#include <vector>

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
  // The text the unlock read, and the names a dialog or a drop offered.
  std::string typed;
  std::vector<std::string> offered;
};

const char* StepName(StepKind kind);

// Reads one step from the input and runs it as the window would: keys
// through the key router, menu items and buttons through the command table
// and only while the window lets them be used, each command behind the
// program's event boundary.
StepRecord RunStep(CommandWorld& world, ByteReader& input);
