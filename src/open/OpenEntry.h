#pragma once

#include <string>

#include "platform/Platform.h"

// Enter and ОТКРЫТЬ: the selected file, or else the selected folder.
void OpenSelected(Platform& platform);
// B: the selected file.
void OpenSelectedFile(Platform& platform);
// N: the folder that holds the selected file.
void OpenContainingFolder(Platform& platform);
// M: the selected folder.
void OpenSelectedFolder(Platform& platform);

// Cut at the last backslash or colon; the backslash at the cut is dropped
// unless the byte before it is a backslash or a colon ("C:\a.txt" -> "C:\").
std::string ExtractFileDir(const std::string& path);
