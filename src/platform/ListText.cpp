/*
 * Turns list text into separate lines and back; joining ends each line with CR LF, which splitting
 * drops again.
 */
#include "platform/ListText.h"

std::vector<std::string> SplitListText(std::string_view text) {
  // A first pass only counts, so the vector is allocated once.
  size_t count = 0;
  ForEachListLine(text, [&count](std::string_view) { ++count; });
  std::vector<std::string> lines;
  lines.reserve(count);
  ForEachListLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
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
