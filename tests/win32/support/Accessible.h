#pragma once

#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <string>

#include "win32/ComRef.h"

// What a screen reader reads of a window's client object, in-process through
// oleacc as a client does (AccessibleObjectFromWindow).
struct ReadAccessible {
  HRESULT found = E_FAIL;  // of AccessibleObjectFromWindow
  LONG role = 0;
  std::wstring name;
  std::wstring description;
  std::wstring defaultAction;
  LONG state = 0;
  RECT location{};  // screen pixels
};

// Screen readers reach a window's objects through COM, set up on the thread
// as the program sets it up on its own.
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

ComRef<IAccessible> AccessibleOf(HWND hwnd);
ReadAccessible ReadClientObject(HWND hwnd);
// The object's own child id (CHILDID_SELF) as a client passes it.
VARIANT Self();
// The state bits by name, for failure messages: "unavailable|invisible".
std::string StateNames(LONG state);
