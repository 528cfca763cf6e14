#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Windows refuses long paths unless they come in the extended-length form
// ("\\?\C:\...", "\\?\UNC\server\share\..."), whatever its long-path setting
// says. That form reaches the file system as it stands: nothing in it is
// resolved, so it must only ever be made from a path the system has already
// made full (GetFullPathNameW).

// From this length on a path takes the extended form. Making a folder is
// limited to MAX_PATH - 12 (248) characters, the other calls to MAX_PATH (260);
// one limit for every call keeps the rule single, and the form names the same
// item below MAX_PATH as well.
inline constexpr std::size_t kExtendedPathFrom = 248;

// True for a path of kExtendedPathFrom characters or more that is not in an
// extended-length or device form ("\\?\", "\\.\") already.
bool NeedsExtendedForm(std::wstring_view path);

// The extended-length form of a full, normalised path: "C:\x" becomes
// "\\?\C:\x" and "\\server\share\x" becomes "\\?\UNC\server\share\x". Anything
// the form would read otherwise than Windows reads it (a relative or
// drive-relative path, "/", "." or ".." components, doubled separators, a
// trailing dot or space) comes back unchanged, as does a path in an
// extended-length or device form already.
std::wstring ExtendedForm(std::wstring_view fullPath);
