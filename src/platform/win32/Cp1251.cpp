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

// Runs WideCharToMultiByte twice (size, then text); `usedDefault` is null for
// the lossy conversion.
std::string Narrow(std::wstring_view text, DWORD flags, BOOL* usedDefault) {
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  const char question = '?';
  const int size =
      ::WideCharToMultiByte(kCodePage, flags, text.data(), length, nullptr, 0, &question, usedDefault);
  if (size <= 0) throw std::runtime_error("WideCharToMultiByte failed");
  std::string result(static_cast<size_t>(size), '\0');
  if (::WideCharToMultiByte(kCodePage, flags, text.data(), length, result.data(), size, &question,
                            usedDefault) != size) {
    throw std::runtime_error("WideCharToMultiByte failed");
  }
  return result;
}

}  // namespace

std::wstring Widen(std::string_view text) {
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  const int size = ::MultiByteToWideChar(kCodePage, 0, text.data(), length, nullptr, 0);
  if (size <= 0) throw std::runtime_error("MultiByteToWideChar failed");
  std::wstring result(static_cast<size_t>(size), L'\0');
  if (::MultiByteToWideChar(kCodePage, 0, text.data(), length, result.data(), size) != size) {
    throw std::runtime_error("MultiByteToWideChar failed");
  }
  return result;
}

std::optional<std::string> NarrowExact(std::wstring_view text) {
  BOOL usedDefault = FALSE;
  std::string result = Narrow(text, WC_NO_BEST_FIT_CHARS, &usedDefault);
  if (usedDefault) return std::nullopt;
  return result;
}

std::string NarrowLossy(std::wstring_view text) { return Narrow(text, WC_NO_BEST_FIT_CHARS, nullptr); }
