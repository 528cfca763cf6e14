#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ShellNames.h"

// Names from the shell sorted for the logic: those that Windows-1251 holds as
// its bytes, the others as UTF-8, each kind in the given order.
ShellNames ToShellNames(const std::vector<std::wstring>& names);

// The text of the box that refuses names: `line` (Windows-1251), then each
// of `names` (UTF-8) on a line of its own.
std::wstring RefusalText(std::string_view line, const std::vector<std::string>& names);
