#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "win32/ComRef.h"

// What a screen reader is told about a button that the program draws itself,
// which the system cannot read from a standard control.
struct AccessibleButtonFacts {
  HWND button = nullptr;
  std::wstring name;         // the caption
  std::wstring description;  // the hint; empty: none
  // False while the button cannot act (covered, say): then it is unavailable.
  std::function<bool()> actsNow;
};

// The button's accessible object (IAccessible), as the button window hands it
// out for WM_GETOBJECT: role push button, its name, description and screen
// rectangle, unavailable while it cannot act, never focusable (the button is
// pressed with the mouse only), and the default action kPressActionName. The
// action posts BM_CLICK to the button, so that it runs exactly what a click
// runs, from the button's own message, after the caller has been answered: a
// command may open a box, and a screen reader must not wait for it.
//
// The object is counted by COM: a client may hold it after the button has
// gone. This handle is the button's own reference; its end disconnects the
// object, whose every call then fails with RPC_E_DISCONNECTED.
class ButtonAccessible {
 public:
  explicit ButtonAccessible(AccessibleButtonFacts facts);
  ~ButtonAccessible();
  ButtonAccessible(const ButtonAccessible&) = delete;
  ButtonAccessible& operator=(const ButtonAccessible&) = delete;

  // The answer to WM_GETOBJECT for OBJID_CLIENT (LresultFromObject); 0 when
  // the system cannot hand the object out.
  LRESULT Answer(WPARAM wParam) const;

 private:
  class Object;
  ComRef<Object> object_;
};
