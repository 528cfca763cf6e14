/*
 * Writes and reads the list format in the simplest way, without sharing code with the program.
 * Rows of a file go through RowsOfText, which splits the normalised text from SavedFormOfText, so
 * the line-break rules live in one place.
 */
#include "support/ReferenceList.h"

namespace reference {

std::string HeaderBytes(int32_t width) {
  // Shifting the unsigned value keeps negative widths exact: -2 becomes FE FF FF FF.
  const auto value = static_cast<uint32_t>(width);
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
          static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
}

int32_t HeaderValue(std::string_view fileBytes) {
  uint32_t value = 0;
  // Starts at the highest byte; at() throws std::out_of_range for fewer than 4 bytes.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(fileBytes.at(static_cast<size_t>(i)));
  return static_cast<int32_t>(value);
}

std::string ListFile(int32_t width, const std::vector<std::string>& rows) {
  std::string file = HeaderBytes(width);
  for (const std::string& row : rows) file += row + "\r\n";
  return file;
}

std::string SavedFormOfText(std::string_view text) {
  std::string saved;
  // True while the current line has characters but no break: "a\rb\n\nc" gives a, b, an empty line
  // and c, each ended by CR LF.
  bool lineOpen = false;
  for (size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      saved += "\r\n";
      lineOpen = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      saved += c;
      lineOpen = true;
    }
  }
  if (lineOpen) saved += "\r\n";
  return saved;
}

std::vector<std::string> RowsOfText(std::string_view text) {
  std::vector<std::string> rows;
  const std::string saved = SavedFormOfText(text);
  for (size_t pos = 0; pos < saved.size();) {
    // Always found, since non-empty saved text ends in CR LF.
    const size_t end = saved.find("\r\n", pos);
    rows.push_back(saved.substr(pos, end - pos));
    pos = end + 2;
  }
  return rows;
}

std::vector<std::string> RowsOfFile(std::string_view fileBytes) {
  if (fileBytes.size() <= 4) return {};
  return RowsOfText(fileBytes.substr(4));
}

}  // namespace reference
