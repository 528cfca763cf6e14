#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The list file's format written out plainly, as the targets' yardstick:
// a 4-byte little-endian width, then every entry followed by CR LF.
namespace reference {

std::string HeaderBytes(int32_t width);
int32_t HeaderValue(std::string_view fileBytes);  // the first 4 bytes
std::string ListFile(int32_t width, const std::vector<std::string>& rows);

// What a list text holds once loaded and saved again: cut at the first NUL,
// every line break (CR LF, lone CR, lone LF) made CR LF, and a last line
// without one given one.
std::string SavedFormOfText(std::string_view text);
// The rows a list text loads as.
std::vector<std::string> RowsOfText(std::string_view text);
// The rows a list file loads as: none for 4 bytes or fewer.
std::vector<std::string> RowsOfFile(std::string_view fileBytes);

}  // namespace reference
