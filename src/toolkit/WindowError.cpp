#include "toolkit/WindowError.h"

#include <string>

namespace {

std::string WithCode(const char* what, DWORD code) {
  std::string text = std::string(what) + " failed";
  if (code != 0) text += " (error " + std::to_string(code) + ")";
  return text;
}

}  // namespace

WindowError::WindowError(const char* what) : WindowError(what, ::GetLastError()) {}

WindowError::WindowError(const char* what, DWORD code) : std::runtime_error(WithCode(what, code)), code_(code) {}
