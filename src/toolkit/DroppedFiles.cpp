/*
 * Asks the shell for the count, the length and then the text of the first name, giving up when one
 * falls short.
 */
#include "toolkit/DroppedFiles.h"

#include <vector>

std::optional<std::wstring> DroppedFiles::FirstName(std::size_t maxLength) const {
  if (drop_ == nullptr || ::DragQueryFileW(drop_, 0xFFFFFFFF, nullptr, 0) == 0) return std::nullopt;
  const UINT length = ::DragQueryFileW(drop_, 0, nullptr, 0);
  if (length == 0 || length > maxLength) return std::nullopt;
  // One extra element for the terminating null, which the returned lengths leave out.
  std::vector<wchar_t> buffer(length + 1, L'\0');
  const UINT copied = ::DragQueryFileW(drop_, 0, buffer.data(), length + 1);
  if (copied != length) return std::nullopt;
  return std::wstring(buffer.data(), copied);
}
