#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The text of a list view (ListView::Text and SetText), the same for every
// implementation: lines split at CR LF, a lone CR or a lone LF, ending at the
// first NUL; a final line break adds no empty line.

// Calls `onLine` with each line of `text` in order, without copying any.
template <typename OnLine>
void ForEachListLine(std::string_view text, OnLine&& onLine) {
  text = text.substr(0, text.find('\0'));
  // The next CR and the next LF are each looked for by memchr and kept until
  // passed, so every byte is looked at about once whichever breaks the text uses.
  size_t nextCr = text.find('\r');
  size_t nextLf = text.find('\n');
  size_t pos = 0;
  while (pos < text.size()) {
    if (nextCr < pos) nextCr = text.find('\r', pos);
    if (nextLf < pos) nextLf = text.find('\n', pos);
    const size_t lineEnd = std::min(nextCr, nextLf);
    if (lineEnd == std::string_view::npos) {
      onLine(text.substr(pos));
      return;
    }
    onLine(text.substr(pos, lineEnd - pos));
    pos = lineEnd + 1;
    if (text[lineEnd] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
}

std::vector<std::string> SplitListText(std::string_view text);
// Every line followed by CR LF.
std::string JoinListText(const std::vector<std::string>& lines);
