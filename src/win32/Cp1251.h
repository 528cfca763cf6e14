#pragma once

#include <optional>
#include <string>
#include <string_view>

// The logic holds every text as Windows-1251 bytes; Windows takes UTF-16.
// These convert with code page 1251 itself, never the system's ANSI code page,
// so the program behaves the same on a system set to another language.

std::wstring Widen(std::string_view text);
// The same into a buffer the caller keeps, so that converting many texts in a
// row allocates once.
void WidenInto(std::string_view text, std::wstring& out);

// Exact or nothing: a character that Windows-1251 cannot hold gives nullopt
// instead of a look-alike, because "Café" turned into "Cafe" would name
// another file, which may exist.
std::optional<std::string> NarrowExact(std::wstring_view text);

// For texts where a stand-in is harmless (what the user typed as a password):
// every character that Windows-1251 cannot hold becomes '?'.
std::string NarrowLossy(std::wstring_view text);
// The same, appended to `out`.
void AppendNarrowLossy(std::wstring_view text, std::string& out);

// UTF-8, for names that Windows-1251 cannot hold, which the program only
// shows back to the user. A character that is not valid UTF-16 (a lone
// surrogate) becomes the replacement character.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
