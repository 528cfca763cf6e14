#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names that the multi-select file dialog (OFN_EXPLORER) returns in its
// buffer: "dir\0name\0name\0\0" for several files, "fullpath\0\0" for one;
// a name typed as a full path may stand whole in place of a name.
// Gives full paths in the dialog's order. Reads no further than `buffer`.
std::vector<std::wstring> SplitOpenFileNames(std::wstring_view buffer);
