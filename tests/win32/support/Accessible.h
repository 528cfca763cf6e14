#pragma once

#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <string>

#include "support/ComApartment.h"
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

ComRef<IAccessible> AccessibleOf(HWND hwnd);
ReadAccessible ReadClientObject(HWND hwnd);
// The object's own child id (CHILDID_SELF) as a client passes it.
VARIANT Self();
// The state bits by name, for failure messages: "unavailable|invisible".
std::string StateNames(LONG state);
