#pragma once

#include <windows.h>

// True when the test runs under Wine, whose ntdll exports wine_get_version.
// Checks where Wine is known to differ from Windows use it to test the
// Windows value on Windows only, so the same program stays valid on both.
inline bool RunningUnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
