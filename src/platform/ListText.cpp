#include "platform/ListText.h"

std::vector<std::string> SplitListText(std::string_view text) {
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);

  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t lineEnd = text.find_first_of("\r\n", pos);
    if (lineEnd == std::string_view::npos) {
      lines.emplace_back(text.substr(pos));
      break;
    }
    lines.emplace_back(text.substr(pos, lineEnd - pos));
    pos = lineEnd + 1;
    if (text[lineEnd] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

std::string JoinListText(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}
