#include "platform/win32/OpenFileNames.h"

namespace {

// The next NUL-terminated piece from `position`; an unterminated tail at the
// end of the buffer counts as a piece too, so nothing is read past the end.
std::wstring_view NextPiece(std::wstring_view buffer, size_t& position) {
  const size_t end = buffer.find(L'\0', position);
  const size_t stop = end == std::wstring_view::npos ? buffer.size() : end;
  const std::wstring_view piece = buffer.substr(position, stop - position);
  position = stop == buffer.size() ? stop : stop + 1;
  return piece;
}

}  // namespace

std::vector<std::wstring> SplitOpenFileNames(std::wstring_view buffer) {
  size_t position = 0;
  const std::wstring_view first = NextPiece(buffer, position);
  if (first.empty()) return {};

  std::vector<std::wstring> paths;
  for (std::wstring_view name = NextPiece(buffer, position); !name.empty(); name = NextPiece(buffer, position)) {
    std::wstring path(first);
    // A folder at a drive's root ("C:\") already ends in its separator.
    if (path.back() != L'\\') path += L'\\';
    path += name;
    paths.push_back(std::move(path));
  }
  if (paths.empty()) paths.emplace_back(first);
  return paths;
}
