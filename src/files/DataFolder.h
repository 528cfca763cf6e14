#pragma once

#include <string>

#include "platform/Disk.h"

// The data folder holds the password file and the list file. It is kept
// System + Hidden: made so when it is missing, and given those attributes
// again unless it reads exactly Directory + System + Hidden (22).

// At every unlock. Throws FileError(FileOp::MakeFolder) when the folder
// cannot be made (a file of that name, say).
void PrepareDataFolder(Disk& disk, const std::string& folder);

// Before a save: a data folder that another program deleted while the list
// was open is made again, as the unlock makes it; one that is there is left
// as it is. A folder that cannot be made is not reported here: the save that
// follows fails on the list file and says so.
void RemakeMissingDataFolder(Disk& disk, const std::string& folder);
