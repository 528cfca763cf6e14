#pragma once

#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <string>
#include <utility>
#include <vector>

#include "win32/ComRef.h"

// Names standard controls (an edit field, say) for screen readers, where the
// platform lets a program do so: through its annotation service
// (IAccPropServices). Where there is no such service, or it refuses, the
// control keeps the name the system gives it and nothing else changes. The
// names are taken back when this goes, so that a later window with a
// recycled handle does not inherit them.
class AccessibleNames {
 public:
  // The system's annotation service; empty where it is missing (or COM is
  // not set up on this thread).
  static ComRef<IAccPropServices> SystemService();

  explicit AccessibleNames(ComRef<IAccPropServices> service) : service_(std::move(service)) {}
  ~AccessibleNames();
  AccessibleNames(const AccessibleNames&) = delete;
  AccessibleNames& operator=(const AccessibleNames&) = delete;

  // Gives the client area of `control` the name `name` and the help text
  // `help`. False when the platform took neither.
  bool Name(HWND control, const std::wstring& name, const std::wstring& help);

 private:
  ComRef<IAccPropServices> service_;
  std::vector<HWND> named_;
};
