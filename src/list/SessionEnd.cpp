/*
 * Lets the session end only after SaveList returns normally.
 */
#include "list/SessionEnd.h"

#include "list/ListFile.h"
#include "texts/Texts.h"

bool AnswerSessionEnd(ProgramState& state, Platform& platform, bool passRunning) {
  if (passRunning) {
    platform.ui.BlockShutdown(kListNotSavedReason);
    return false;
  }
  try {
    SaveList(state, platform);
  } catch (...) {
    // SaveList lifts the block only on success, so a failed save must set it here.
    platform.ui.BlockShutdown(kListNotSavedReason);
    throw;
  }
  return true;
}
