#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/CommandWorld.h"
#include "commands/Steps.h"
#include "state/ProgramState.h"

// What the invariants compare across one step.
struct Snapshot {
  bool locked = true;
  bool passwordFieldReady = false;
  std::vector<std::string> rows;
  int selected = -1;
  ProgramState state;
  std::optional<std::string> listFile;
  std::optional<std::string> passwordFile;
  size_t attributeWrites = 0;
  int struck = 0;
  bool emptiedListUnsaved = false;
  size_t messages = 0;
  size_t fileErrors = 0;
  int refusedRows = 0;
  // What else a command may show, ask or change.
  size_t dialogs = 0;
  size_t shellOpens = 0;
  size_t refusals = 0;
  size_t lockCalls = 0;
  std::vector<std::string> diskNames;
};

Snapshot TakeSnapshot(CommandWorld& world);

// Aborts, naming the broken invariant, unless the step kept every promise:
// the list file is one complete version, no entry is lost that no command
// removed, a replaced row's marker matches its item, only a right password
// (or none yet) opens the list, a command acts only in its states and
// does nothing at all in the others.
void CheckStep(CommandWorld& world, const Snapshot& before, const StepRecord& step);
