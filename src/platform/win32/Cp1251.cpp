/*
 * Converts text between UTF-16 and two byte encodings, Windows-1251 and UTF-8. Each conversion
 * goes through Narrow or WidenFrom, which ask the system for the size, allocate exactly that and
 * then convert. A failed call throws; a character that Windows-1251 lacks does not: NarrowExact
 * answers it with nullopt, NarrowLossy with a question mark.
 */
#include "platform/win32/Cp1251.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace {

constexpr UINT kCodePage = 1251;

int CheckedLength(size_t length) {
  // The system calls take the length as an int; a larger size_t would be cut to a wrong or
  // negative one.
  if (length > static_cast<size_t>(INT_MAX)) throw std::length_error("text too long to convert");
  return static_cast<int>(length);
}

// Runs WideCharToMultiByte twice (size, then text). UTF-8 takes neither a
// default character nor the flag that reports its use.
std::string Narrow(UINT codePage, std::wstring_view text, DWORD flags, BOOL* usedDefault) {
  // The system call treats a length of zero as an error, so empty text is answered here.
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  const char question = '?';
  const char* defaultChar = codePage == CP_UTF8 ? nullptr : &question;
  const int size = ::WideCharToMultiByte(codePage, flags, text.data(), length, nullptr, 0, defaultChar, usedDefault);
  if (size <= 0) throw std::runtime_error("WideCharToMultiByte failed");
  std::string result(static_cast<size_t>(size), '\0');
  if (::WideCharToMultiByte(codePage, flags, text.data(), length, result.data(), size, defaultChar, usedDefault) !=
      size) {
    throw std::runtime_error("WideCharToMultiByte failed");
  }
  return result;
}

std::wstring WidenFrom(UINT codePage, std::string_view text) {
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  const int size = ::MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  if (size <= 0) throw std::runtime_error("MultiByteToWideChar failed");
  std::wstring result(static_cast<size_t>(size), L'\0');
  if (::MultiByteToWideChar(codePage, 0, text.data(), length, result.data(), size) != size) {
    throw std::runtime_error("MultiByteToWideChar failed");
  }
  return result;
}

}  // namespace

std::wstring Widen(std::string_view text) { return WidenFrom(kCodePage, text); }

std::optional<std::string> NarrowExact(std::wstring_view text) {
  // Empty text returns from Narrow before the flag is written; starting at FALSE makes it an empty
  // string, not nullopt.
  BOOL usedDefault = FALSE;
  // Without best-fit mapping, a character that merely resembles a Windows-1251 one counts as
  // missing instead of silently becoming a different name.
  std::string result = Narrow(kCodePage, text, WC_NO_BEST_FIT_CHARS, &usedDefault);
  if (usedDefault) return std::nullopt;
  return result;
}

std::string NarrowLossy(std::wstring_view text) { return Narrow(kCodePage, text, WC_NO_BEST_FIT_CHARS, nullptr); }

std::string ToUtf8(std::wstring_view text) { return Narrow(CP_UTF8, text, 0, nullptr); }

std::wstring FromUtf8(std::string_view text) { return WidenFrom(CP_UTF8, text); }
