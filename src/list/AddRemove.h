#pragma once

#include <cstddef>
#include <string>

#include "platform/Platform.h"
#include "state/ProgramState.h"

// The longest name a drop may carry; a longer one is ignored rather than cut,
// since a cut name could name another item.
inline constexpr size_t kMaxDroppedPathLength = 1000;

// Открыть папку: a folder from the folder browser, or the dropped one.
void AddFolder(ProgramState& state, Platform& platform);
// Открыть файл: files from the file dialog, or the dropped one.
void AddFiles(ProgramState& state, Platform& platform);
// The first name of a drop on the window, the only one taken. Ignored while
// the window is locked and for names that are neither a folder nor a file.
void DropItem(ProgramState& state, Platform& platform, const ShellNames& dropped, bool windowLocked);
// Удалить: the selected entry, behind the selection guard.
void DeleteSelected(ProgramState& state, Platform& platform);
// Удалить всё.
void DeleteAll(ProgramState& state, Platform& platform);
