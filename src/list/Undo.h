#pragma once

#include "app/ProgramState.h"
#include "platform/Platform.h"

// Отменить изменения: back to the list as last loaded or saved, with the
// disk following it.
void UndoChanges(ProgramState& state, Platform& platform);
