#pragma once

#include <string>
#include <vector>

#include "platform/Disk.h"

// Deletes the temporary files that saves of `targets` (full paths) left
// behind when they were killed, and nothing else: only files whose names
// IsTempFileNameOf matches, in each target's own folder. Only one copy of the
// program runs per data folder, so no save is writing them now. Failures are
// not reported: the save or unlock that calls this has succeeded, and a
// leftover harms nothing but space; the next call tries again.
void RemoveStaleTempFiles(Disk& disk, const std::vector<std::string>& targets);
