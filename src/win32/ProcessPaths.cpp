#include "win32/ProcessPaths.h"

#include <windows.h>

#include <stdexcept>

#include "texts/Texts.h"

std::wstring CurrentDirectoryWide() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0) throw std::runtime_error(CallFailedText("GetCurrentDirectoryW"));
    // Too small a buffer gives the size needed, terminator included.
    if (length < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
    buffer.resize(length);
  }
}

std::wstring ProgramFilePathWide() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) throw std::runtime_error(CallFailedText("GetModuleFileNameW"));
    // A name that filled the whole buffer may have been cut short.
    if (length < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}
