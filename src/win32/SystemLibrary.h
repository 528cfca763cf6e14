#pragma once

#include <windows.h>

#include <string>
#include <utility>

// A DLL of the system folder that is loaded when one of its functions is
// first asked for, and kept until this object goes. A DLL that the program
// imports is loaded, with everything it imports in turn, before the window
// can show: one that only a rare command needs is cheaper loaded here.
class SystemLibrary {
 public:
  explicit SystemLibrary(std::wstring fileName) : fileName_(std::move(fileName)) {}
  ~SystemLibrary();
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  // The function `name`, of the type the caller names. Throws
  // std::runtime_error when the DLL cannot be loaded or lacks the function.
  template <typename Function>
  Function Find(const char* name) {
    // GetProcAddress gives every function one type; the caller's type is
    // the function's own.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(Address(name)));
  }

 private:
  FARPROC Address(const char* name);

  std::wstring fileName_;
  HMODULE module_ = nullptr;
};
