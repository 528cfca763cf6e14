#pragma once

#include <string>

#include "gate/Scramble.h"
#include "platform/Disk.h"

enum class PasswordCheck { Accepted, Wrong, Damaged };

// Writes the first min(L, 100) bytes of `typed`, scrambled, as the password
// file, replacing any file of that name. Throws FileError.
void StorePassword(Disk& disk, const std::string& path, const KeyStream& keys, const std::string& typed);

// Compares `typed` with the password in the existing file: Damaged for a file
// of 0 or more than 100 bytes; Wrong when the sizes or the bytes differ.
// Throws FileError when the file cannot be opened or read.
PasswordCheck CheckPassword(Disk& disk, const std::string& path, const KeyStream& keys, const std::string& typed);
