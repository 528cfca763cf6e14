#include "win32/Cp1251.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

#include "texts/Texts.h"

namespace {

constexpr UINT kCodePage = 1251;

int CheckedLength(size_t length) {
  if (length > static_cast<size_t>(INT_MAX)) throw std::length_error(kTextTooLong);
  return static_cast<int>(length);
}

// Windows-1251 is a single-byte code page: each byte becomes one UTF-16 unit
// and each UTF-16 unit at most one byte, so room for the text's own length is
// enough and one call converts it; UTF-8 is asked for the size first. Should
// a conversion ever need more room, the call fails and says so instead of
// cutting the text short.

// Appends the converted text to `out`. `usedDefault` is null for a lossy
// conversion; UTF-8 takes neither a default character nor that flag.
void AppendNarrow(UINT codePage, std::wstring_view text, DWORD flags, BOOL* usedDefault, std::string& out) {
  if (text.empty()) return;
  const int length = CheckedLength(text.size());
  const char question = '?';
  const char* defaultChar = codePage == CP_UTF8 ? nullptr : &question;
  const int room = codePage == kCodePage
                       ? length
                       : ::WideCharToMultiByte(codePage, flags, text.data(), length, nullptr, 0, defaultChar, usedDefault);
  if (room <= 0) throw std::runtime_error(CallFailedText("WideCharToMultiByte"));
  const size_t at = out.size();
  out.resize(at + static_cast<size_t>(room));
  const int size =
      ::WideCharToMultiByte(codePage, flags, text.data(), length, out.data() + at, room, defaultChar, usedDefault);
  if (size <= 0) throw std::runtime_error(CallFailedText("WideCharToMultiByte"));
  out.resize(at + static_cast<size_t>(size));
}

void WidenFromInto(UINT codePage, std::string_view text, std::wstring& out) {
  out.clear();
  if (text.empty()) return;
  const int length = CheckedLength(text.size());
  const int room =
      codePage == kCodePage ? length : ::MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  if (room <= 0) throw std::runtime_error(CallFailedText("MultiByteToWideChar"));
  out.resize(static_cast<size_t>(room));
  const int size = ::MultiByteToWideChar(codePage, 0, text.data(), length, out.data(), room);
  if (size <= 0) throw std::runtime_error(CallFailedText("MultiByteToWideChar"));
  out.resize(static_cast<size_t>(size));
}

}  // namespace

void WidenInto(std::string_view text, std::wstring& out) { WidenFromInto(kCodePage, text, out); }

std::wstring Widen(std::string_view text) {
  std::wstring result;
  WidenInto(text, result);
  return result;
}

std::optional<std::string> NarrowExact(std::wstring_view text) {
  BOOL usedDefault = FALSE;
  std::string result;
  AppendNarrow(kCodePage, text, WC_NO_BEST_FIT_CHARS, &usedDefault, result);
  if (usedDefault) return std::nullopt;
  return result;
}

std::string NarrowLossy(std::wstring_view text) {
  std::string result;
  AppendNarrowLossy(text, result);
  return result;
}

void AppendNarrowLossy(std::wstring_view text, std::string& out) {
  AppendNarrow(kCodePage, text, WC_NO_BEST_FIT_CHARS, nullptr, out);
}

std::string ToUtf8(std::wstring_view text) {
  std::string result;
  AppendNarrow(CP_UTF8, text, 0, nullptr, result);
  return result;
}

std::wstring FromUtf8(std::string_view text) {
  std::wstring result;
  WidenFromInto(CP_UTF8, text, result);
  return result;
}
