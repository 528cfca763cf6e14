/*
 * Sorts wide names by whether Windows-1251 can hold them, and builds the message that lists those
 * it cannot. ToShellNames keeps exact bytes for the first kind and UTF-8 for the second;
 * RefusalText widens that UTF-8 again, so a refused name shows its own characters rather than
 * question marks.
 */
#include "platform/win32/ShellNameText.h"

#include <windows.h>

#include <climits>
#include <optional>
#include <stdexcept>

#include "platform/win32/Cp1251.h"

namespace {

int CheckedLength(size_t length) {
  if (length > static_cast<size_t>(INT_MAX)) throw std::length_error("text too long to convert");
  return static_cast<int>(length);
}

// A name that is not valid UTF-16 (a lone surrogate) still shows, with the
// replacement character in its place.
std::string ToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  // Given an explicit length, the call counts no terminator, so the string is sized to the text
  // alone.
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) throw std::runtime_error("WideCharToMultiByte failed");
  std::string result(static_cast<size_t>(size), '\0');
  if (::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), size, nullptr, nullptr) != size) {
    throw std::runtime_error("WideCharToMultiByte failed");
  }
  return result;
}

std::wstring FromUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  if (size <= 0) throw std::runtime_error("MultiByteToWideChar failed");
  std::wstring result(static_cast<size_t>(size), L'\0');
  if (::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), size) != size) {
    throw std::runtime_error("MultiByteToWideChar failed");
  }
  return result;
}

}  // namespace

ShellNames ToShellNames(const std::vector<std::wstring>& names) {
  ShellNames sorted;
  for (const std::wstring& name : names) {
    // One character outside Windows-1251 is enough to refuse the whole name; a name in Cyrillic
    // letters alone passes.
    std::optional<std::string> bytes = NarrowExact(name);
    if (bytes) {
      sorted.paths.push_back(std::move(*bytes));
    } else {
      sorted.refused.push_back(ToUtf8(name));
    }
  }
  return sorted;
}

std::wstring RefusalText(std::string_view line, const std::vector<std::string>& names) {
  // The line is Windows-1251 and the names are UTF-8, so each takes its own conversion; without
  // names the line stands alone.
  std::wstring text = Widen(line);
  for (const std::string& name : names) text += L"\n" + FromUtf8(name);
  return text;
}
