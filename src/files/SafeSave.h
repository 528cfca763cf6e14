#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Disk.h"

// Writes `transfers` one after another (one Write each) into a new file beside
// `target`, flushes it, and only then puts it in place of `target`. Until that
// last step the old file stays whole; on any failure the new file is deleted
// and a FileError naming `target` (never the temporary file) is thrown.
void SaveFileSafely(Disk& disk, const std::string& target, const std::vector<std::string_view>& transfers);

// Opens `path` for reading, retrying for about a second while another program
// (an antivirus or an indexer) briefly holds it. Throws FileError.
std::unique_ptr<InputFile> OpenReadRetrying(Disk& disk, const std::string& path);
