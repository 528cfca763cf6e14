#pragma once

#include <windows.h>
#include <ole2.h>

// COM set up on the test's thread as the program sets it up on its own: the
// shell's dialogs and screen readers' objects need it.
class ComApartment {
 public:
  ComApartment() : result_(::OleInitialize(nullptr)) {}
  ~ComApartment() {
    if (SUCCEEDED(result_)) ::OleUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  HRESULT result_;
};
