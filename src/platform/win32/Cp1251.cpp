#include "platform/win32/Cp1251.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace {

constexpr UINT kCodePage = 1251;

int CheckedLength(size_t length) {
  if (length > static_cast<size_t>(INT_MAX)) throw std::length_error("text too long to convert");
  return static_cast<int>(length);
}

// Windows-1251 is a single-byte code page: each byte becomes one UTF-16 unit
// and each UTF-16 unit at most one byte, so room for the text's own length is
// enough and one call converts it. Should a conversion ever need more, the
// call fails and says so instead of cutting the text short.

// Appends the narrowed text to `out`; `usedDefault` is null for the lossy
// conversion.
void AppendNarrow(std::wstring_view text, DWORD flags, BOOL* usedDefault, std::string& out) {
  if (text.empty()) return;
  const int length = CheckedLength(text.size());
  const char question = '?';
  const size_t at = out.size();
  out.resize(at + text.size());
  const int size =
      ::WideCharToMultiByte(kCodePage, flags, text.data(), length, out.data() + at, length, &question, usedDefault);
  if (size <= 0) throw std::runtime_error("WideCharToMultiByte failed");
  out.resize(at + static_cast<size_t>(size));
}

}  // namespace

void WidenInto(std::string_view text, std::wstring& out) {
  out.resize(text.size());
  if (text.empty()) return;
  const int length = CheckedLength(text.size());
  const int size = ::MultiByteToWideChar(kCodePage, 0, text.data(), length, out.data(), length);
  if (size <= 0) throw std::runtime_error("MultiByteToWideChar failed");
  out.resize(static_cast<size_t>(size));
}

std::wstring Widen(std::string_view text) {
  std::wstring result;
  WidenInto(text, result);
  return result;
}

std::optional<std::string> NarrowExact(std::wstring_view text) {
  BOOL usedDefault = FALSE;
  std::string result;
  AppendNarrow(text, WC_NO_BEST_FIT_CHARS, &usedDefault, result);
  if (usedDefault) return std::nullopt;
  return result;
}

std::string NarrowLossy(std::wstring_view text) {
  std::string result;
  AppendNarrowLossy(text, result);
  return result;
}

void AppendNarrowLossy(std::wstring_view text, std::string& out) { AppendNarrow(text, WC_NO_BEST_FIT_CHARS, nullptr, out); }
