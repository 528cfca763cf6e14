#pragma once

#include <windows.h>

#include <string>

// Milliseconds on the performance counter, which is one clock for every
// process of the machine: a child's moment can be set against its parent's.
inline double NowMs() {
  LARGE_INTEGER counter{}, frequency{};
  ::QueryPerformanceCounter(&counter);
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Writes a line to this process's standard output (also for a program
// without a console, whose output a parent has redirected).
inline void WriteOut(const std::string& line) {
  const std::string text = line + "\n";
  DWORD written = 0;
  // A parent that stopped reading has nothing left to learn from us.
  (void)::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
                    nullptr);
}

// Dispatches every paint waiting on this thread's windows: what is on the
// screen is then complete.
inline void PaintAll() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) ::DispatchMessageW(&message);
}
