// The floor of the start: a plain Win32 window of the main window's shape
// (Floors.h), shown up to its first complete paint. Prints that moment on
// the performance counter and ends. Started by start_bench.
#include <windows.h>

#include <cstdio>
#include <exception>

#include "BenchClock.h"
#include "Floors.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  try {
    FloorWindow window(instance);
    window.Show(showCommand);
    char line[32];
    std::snprintf(line, sizeof line, "%.3f", NowMs());
    WriteOut(line);
    return 0;
  } catch (const std::exception&) {
    return 1;
  }
}
