#pragma once

#include <string>

// Where the program runs, as the system gives them. Throw std::runtime_error
// when the system cannot say.
std::wstring CurrentDirectoryWide();
std::wstring ProgramFilePathWide();
