#pragma once

#include "app/ProgramState.h"
#include "platform/Platform.h"

// Every transfer of list text moves at most this many bytes.
inline constexpr int kIoBlockSize = 12288;

// Writes the list file when ListModified is set: a 4-byte little-endian
// WidestWidth, then every entry followed by CR LF. An empty list deletes the
// file. The old file stays whole until the new one is complete. Throws
// FileError naming the list file; otherwise withdraws the reason given to
// the system for holding up the session's end (Ui::UnblockShutdown).
void SaveList(ProgramState& state, Platform& platform);

// Fills the list view from the list file, if there is one. Reads the whole
// file before changing anything; throws FileError when it cannot. Lets the
// window answer between blocks and rows (Ui::StayResponsive).
void LoadList(ProgramState& state, Platform& platform);
