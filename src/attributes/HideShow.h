#pragma once

#include "platform/Platform.h"
#include "state/ProgramState.h"

// Скрыть: System + Hidden for the selected entry's item, hidden marker.
void HideSelected(ProgramState& state, Platform& platform);
// Показать: Archive alone for a hidden item, shown marker.
void ShowSelected(ProgramState& state, Platform& platform);
