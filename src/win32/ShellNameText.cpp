/*
 * Sorts shell names by whether NarrowExact can hold them, and builds the refusal text from the
 * UTF-8 ones.
 */
#include "win32/ShellNameText.h"

#include <optional>

#include "win32/Cp1251.h"

ShellNames ToShellNames(const std::vector<std::wstring>& names) {
  ShellNames sorted;
  for (const std::wstring& name : names) {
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
  std::wstring text = Widen(line);
  // The break comes before each name, so an empty list leaves `line` alone.
  for (const std::string& name : names) text += L"\n" + FromUtf8(name);
  return text;
}
