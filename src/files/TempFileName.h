#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The safe save writes into "<file>.<process id>-<n>.tmp" beside <file>: the
// process id keeps runs apart, n the saves of one run.
std::string TempFileName(const std::string& target, uint32_t processId, uint32_t number);

// True when `name` (a name without its folder) is a temporary file of the
// file named `fileName`, exactly as TempFileName makes them.
bool IsTempFileNameOf(std::string_view name, std::string_view fileName);
