/*
 * Rewrites a full path into the extended-length form by text work alone, without asking the disk.
 * ExtendedForm takes a drive or a UNC branch, and ReadsAlikeExtended rejects paths whose meaning
 * would change; those come back as given. Length plays no part there: NeedsExtendedForm tests it
 * separately.
 */
#include "files/ExtendedPath.h"

#include <vector>

namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kExtendedUncPrefix = L"\\\\?\\UNC\\";

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

bool HasSystemPrefix(std::wstring_view path) {
  return path.starts_with(kExtendedPrefix) || path.starts_with(kDevicePrefix);
}

// Empty parts are kept, so doubled and trailing separators stay visible: "a\\b" gives "a", "",
// "b".
std::vector<std::wstring_view> Components(std::wstring_view path) {
  std::vector<std::wstring_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = path.find(L'\\', start);
    parts.push_back(path.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
    if (end == std::wstring_view::npos) return parts;
    start = end + 1;
  }
}

// What follows the root ("C:\" or "\\server\share\") reads the same with and
// without the prefix: no component that Windows would resolve or trim.
bool ReadsAlikeExtended(std::wstring_view rest) {
  if (rest.find(L'/') != std::wstring_view::npos) return false;
  if (rest.empty()) return true;
  const std::vector<std::wstring_view> parts = Components(rest);
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::wstring_view part = parts[i];
    const bool last = i + 1 == parts.size();
    // A trailing separator leaves one empty last component: "C:\dir\".
    if (part.empty()) {
      if (!last) return false;
      continue;
    }
    if (part == L"." || part == L"..") return false;
    // A trailing dot is refused in every component, a trailing space only in the last: "a \b"
    // passes, "a.\b" does not.
    if (part.back() == L'.' || (last && part.back() == L' ')) return false;
  }
  return true;
}

}  // namespace

bool NeedsExtendedForm(std::wstring_view path) {
  return path.size() >= kExtendedPathFrom && !HasSystemPrefix(path);
}

std::wstring ExtendedForm(std::wstring_view fullPath) {
  const std::wstring unchanged(fullPath);
  // Must come before the UNC branch: "\\?\C:\x" also starts with two backslashes and would pass
  // there as server "?", share "C:".
  if (HasSystemPrefix(fullPath)) return unchanged;

  if (fullPath.size() >= 3 && IsDriveLetter(fullPath[0]) && fullPath[1] == L':' && fullPath[2] == L'\\') {
    if (!ReadsAlikeExtended(fullPath.substr(3))) return unchanged;
    return std::wstring(kExtendedPrefix) + unchanged;
  }

  if (fullPath.starts_with(L"\\\\")) {
    const std::wstring_view unc = fullPath.substr(2);  // server\share\...
    const std::vector<std::wstring_view> parts = Components(unc);
    // Server and share must both be present, and the check covers them too, so a server name
    // ending in a dot is refused.
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty() || !ReadsAlikeExtended(unc)) return unchanged;
    return std::wstring(kExtendedUncPrefix) + std::wstring(unc);
  }
  return unchanged;
}
