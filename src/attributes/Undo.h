#pragma once

#include "platform/Platform.h"
#include "state/ProgramState.h"

// Отменить изменения: back to the list as last loaded or saved, with the
// disk following it. A restore that fails half-way marks the list incomplete
// (ListIncomplete) and is thrown on.
void UndoChanges(ProgramState& state, Platform& platform);
