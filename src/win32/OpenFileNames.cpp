#include "win32/OpenFileNames.h"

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

// Names typed as full paths come back whole after the folder, at least from
// some versions of the dialog; joining them to the folder would name nothing.
bool IsFullPath(std::wstring_view name) {
  const bool drive = name.size() >= 3 && name[1] == L':' && (name[2] == L'\\' || name[2] == L'/');
  const bool network = name.size() >= 2 && name[0] == L'\\' && name[1] == L'\\';
  return drive || network;
}

}  // namespace

std::vector<std::wstring> SplitOpenFileNames(std::wstring_view buffer) {
  size_t position = 0;
  const std::wstring_view first = NextPiece(buffer, position);
  if (first.empty()) return {};

  std::vector<std::wstring> paths;
  for (std::wstring_view name = NextPiece(buffer, position); !name.empty(); name = NextPiece(buffer, position)) {
    if (IsFullPath(name)) {
      paths.emplace_back(name);
      continue;
    }
    std::wstring path(first);
    // A folder at a drive's root ("C:\") already ends in its separator.
    if (path.back() != L'\\') path += L'\\';
    path += name;
    paths.push_back(std::move(path));
  }
  if (paths.empty()) paths.emplace_back(first);
  return paths;
}
