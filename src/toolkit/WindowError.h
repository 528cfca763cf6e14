#pragma once

#include <windows.h>

#include <stdexcept>

// A failure of the window system while a window, or something it draws with,
// is being made. The code is the system's error at the time of the failure.
class WindowError : public std::runtime_error {
 public:
  // With the thread's last error.
  explicit WindowError(const char* what);
  WindowError(const char* what, DWORD code);
  DWORD Code() const { return code_; }

 private:
  DWORD code_;
};
