/*
 * Collects paired timings, reduces them to medians and prints them as table rows, and starts child
 * programs whose printed output becomes a figure. RunPairs fills three vectors in step, one slot
 * per pair, and PrintRow later takes the median of each. RunChild needs a strict order of steps:
 * create the pipe, start the child, drop the parent's write end, read to the end, then wait for
 * the exit code.
 */
#include "BenchKit.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "win32/ScopedWin.h"

PairedRuns RunPairs(int pairs, const std::function<double()>& program, const std::function<double()>& floor) {
  PairedRuns runs;
  for (int pair = 0; pair < pairs; ++pair) {
    double programFigure = 0;
    double floorFigure = 0;
    if (pair % 2 == 0) {
      programFigure = program();
      floorFigure = floor();
    } else {
      floorFigure = floor();
      programFigure = program();
    }
    runs.program.push_back(programFigure);
    runs.floor.push_back(floorFigure);
    // A floor figure of zero or less yields the ratio 0 rather than a division by zero, and the
    // three vectors keep the same length.
    runs.ratio.push_back(floorFigure > 0 ? programFigure / floorFigure : 0);
  }
  return runs;
}

// Sorts its own copy, so the caller's run order survives. An even count averages the two middle
// values: 1, 2, 4, 10 gives 3. An empty vector gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Longest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void PrintHeader(const char* title) {
  std::printf("\n%s\n%-52s %12s %12s %7s\n", title, "shape", "program", "floor", "ratio");
  std::fflush(stdout);
}

// The ratio column is not the quotient of the two medians beside it. Pairs 10/10, 20/5 and 30/20
// have ratios 1, 4 and 1.5, so it shows 1.50, although the medians 20 and 10 would give 2.
void PrintRow(const std::string& shape, const PairedRuns& runs, const char* unit) {
  std::printf("%-52s %9.1f %-2s %9.1f %-2s %7.2f   (median of %zu pairs)\n", shape.c_str(), Median(runs.program), unit,
              Median(runs.floor), unit, Median(runs.ratio), runs.ratio.size());
  std::fflush(stdout);
}

std::wstring ThisProgram() {
  std::wstring buffer(32768, L'\0');
  const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  // A path that doesn't fit is cut and reported with the buffer's full size, so that length counts
  // as a failure too.
  if (length == 0 || length >= buffer.size()) throw std::runtime_error("GetModuleFileNameW failed");
  buffer.resize(length);
  return buffer;
}

std::wstring BesideThisProgram(const std::wstring& name) {
  const std::wstring self = ThisProgram();
  return self.substr(0, self.find_last_of(L'\\') + 1) + name;
}

std::string RunChild(const std::wstring& program, const std::wstring& arguments, double* started) {
  SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) throw std::runtime_error("CreatePipe failed");
  ScopedHandle reader(readEnd);
  ScopedHandle writer(writeEnd);
  // Only the child's end is inherited.
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  // The quotes keep a path with spaces together as one argument. CreateProcessW may write into the
  // command line, so it has to be a modifiable buffer.
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  PROCESS_INFORMATION process{};
  if (started != nullptr) *started = NowMs();
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
    throw std::runtime_error("CreateProcessW failed");
  }
  ScopedHandle processHandle(process.hProcess);
  ScopedHandle threadHandle(process.hThread);
  // The parent's copy of the write end must go, or the pipe never ends.
  writer.Close();

  // Reading comes before waiting: a child that fills the pipe blocks until someone reads, and a
  // parent already waiting for its exit would wait forever.
  std::string output;
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) output.append(buffer, got);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  // Starts as a failure, so an exit code that can't be fetched is not taken for success.
  DWORD code = 1;
  ::GetExitCodeProcess(process.hProcess, &code);
  if (code != 0) throw std::runtime_error("a bench child failed: " + output);
  return output;
}

double PeakWorkingSetMb() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters))) return 0;
  return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}
