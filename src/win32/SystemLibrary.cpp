#include "win32/SystemLibrary.h"

#include <stdexcept>

#include "texts/Texts.h"
#include "win32/Cp1251.h"

namespace {

// What failed, naming the DLL and, when given, the function.
[[noreturn]] void Fail(const char* what, const std::wstring& fileName, const char* name = nullptr) {
  std::string message = what;
  message += NarrowLossy(fileName);
  if (name != nullptr) (message += kNoSuchFunction) += name;
  throw std::runtime_error(message);
}

}  // namespace

SystemLibrary::~SystemLibrary() {
  // The program is done with the DLL; there is nothing to do if it refuses.
  if (module_ != nullptr) ::FreeLibrary(module_);
}

FARPROC SystemLibrary::Address(const char* name) {
  if (module_ == nullptr) {
    // By its full path: a DLL of that name in the program's folder or the
    // current one is never loaded instead. The system folder's path is
    // always short.
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) Fail(kNoSystemFolderFor, fileName_);
    std::wstring path(folder, length);
    (path += L'\\') += fileName_;
    module_ = ::LoadLibraryW(path.c_str());
    if (module_ == nullptr) Fail(kCannotLoadLibrary, fileName_);
  }
  const FARPROC address = ::GetProcAddress(module_, name);
  if (address == nullptr) Fail("", fileName_, name);
  return address;
}
