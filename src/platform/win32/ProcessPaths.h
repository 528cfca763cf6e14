#pragma once

#include <optional>
#include <string>

// Where the program runs, as Windows-1251 bytes. nullopt when the path holds
// a character that Windows-1251 cannot: the program's files could not be
// named through it, and the caller decides what to do.
std::optional<std::string> CurrentDirectoryPath();
std::optional<std::string> ProgramFilePath();

// The same, as the system gives them.
std::wstring CurrentDirectoryWide();
std::wstring ProgramFilePathWide();
