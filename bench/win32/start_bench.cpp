// Prints how long the program takes from its start to the first complete
// paint of its main window, against a plain Win32 window of the same shape
// (start_floor.exe): each run a new process, timed from just before it is
// started to the moment it reports its window painted.
//   start_bench.exe
#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "BenchKit.h"

namespace {

constexpr int kPairs = 9;

double StartToPaint(const wchar_t* program) {
  double started = 0;
  const std::string output = RunChild(BesideThisProgram(program), L"", &started);
  const double painted = std::stod(output);
  return painted - started;
}

}  // namespace

int wmain() {
  try {
    PrintHeader("Start to the first complete paint: the real main window against a plain window of its shape");
    // The first start after the server came up pays for what later ones find ready.
    StartToPaint(L"start_program.exe");
    StartToPaint(L"start_floor.exe");
    const PairedRuns runs = RunPairs(
        kPairs, [] { return StartToPaint(L"start_program.exe"); }, [] { return StartToPaint(L"start_floor.exe"); });
    PrintRow("start to first paint", runs, "ms");
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "start_bench: %s\n", error.what());
    return 1;
  }
}
