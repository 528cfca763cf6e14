#pragma once

#include "platform/Platform.h"
#include "state/ProgramState.h"

// Every transfer of list text moves at most this many bytes.
inline constexpr int kIoBlockSize = 12288;

// Writes the list file when ListModified is set: a 4-byte little-endian
// WidestWidth, then every entry followed by CR LF. An empty list deletes the
// file. The old file stays whole until the new one is complete; a data
// folder that has gone is made again first (RemakeMissingDataFolder). Writes
// nothing while ListIncomplete is set. Throws FileError naming the list file;
// otherwise withdraws the reason given to the system for holding up the
// session's end (Ui::UnblockShutdown).
void SaveList(ProgramState& state, Platform& platform);

// Сохранить: SaveList, or, while ListIncomplete is set, the message that the
// list will not be saved.
void SaveListCommand(ProgramState& state, Platform& platform);

// Fills the list view from the list file, if there is one: all of its rows
// or none. Reads the whole file before changing anything. Whatever fails (a
// FileError, std::bad_alloc, the list view refusing a row, ...) is thrown on
// with the list view left without the file's rows, the rest of the state as
// it was and ListIncomplete set, which blocks every save until a load
// succeeds. Lets the window answer between blocks and rows
// (Ui::StayResponsive). True when it filled the list view from the file:
// the list view then holds the lines of SavedListText.
bool LoadList(ProgramState& state, Platform& platform);
