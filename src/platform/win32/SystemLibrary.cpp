#include "platform/win32/SystemLibrary.h"

#include <stdexcept>

#include "platform/win32/Cp1251.h"

namespace {

std::wstring SystemFolder() {
  // Asked with no room, it gives the room needed, terminator included.
  const UINT room = ::GetSystemDirectoryW(nullptr, 0);
  std::wstring path(room, L'\0');
  const UINT length = room == 0 ? 0 : ::GetSystemDirectoryW(path.data(), room);
  if (length == 0 || length >= room) throw std::runtime_error("GetSystemDirectoryW failed");
  path.resize(length);
  return path;
}

}  // namespace

SystemLibrary::~SystemLibrary() {
  // The program is done with the DLL; there is nothing to do if it refuses.
  if (module_ != nullptr) ::FreeLibrary(module_);
}

FARPROC SystemLibrary::Address(const char* name) {
  if (module_ == nullptr) {
    // By its full path: a DLL of that name in the program's folder or the
    // current one is never loaded instead.
    module_ = ::LoadLibraryW((SystemFolder() + L"\\" + fileName_).c_str());
    if (module_ == nullptr) throw std::runtime_error("cannot load " + NarrowLossy(fileName_));
  }
  const FARPROC address = ::GetProcAddress(module_, name);
  if (address == nullptr) throw std::runtime_error(NarrowLossy(fileName_) + " has no function " + name);
  return address;
}
