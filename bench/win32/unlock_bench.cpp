// Prints how long the unlock takes (password, list file, the pass that makes
// the disk follow the list, the first paint of the result) in the real main
// window, against a plain Win32 floor doing the same essential work, on real
// files; and the peak memory of both, and how long the window took at most
// to answer while a large unlock ran.
//   unlock_bench.exe WORKFOLDER [SHAPE...]
// Every run is a process of its own (this program, started again as a
// child), so that each peak is its own.
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "BenchKit.h"
#include "Floors.h"
#include "MessageLoop.h"
#include "Unit1.h"
#include "UnlockFixture.h"
#include "platform/ListText.h"
#include "win32/Cp1251.h"

namespace {

struct ChildFigures {
  double ms = 0;
  double peakMb = 0;
  int rows = 0;
  double longestAnswerMs = 0;
  int answers = 0;
  // Of a watched run: rows right after the pass and once the Delete pressed
  // during it has run, and whether the rows after the pass were those of the
  // list file, one for one.
  int rowsAfterPass = 0;
  int rowsAfterKey = 0;
  int rowsAsInTheFile = 0;
};

// Asks the window a WM_NULL from another thread, as Windows does to tell
// whether a program still answers, every 10 ms, and keeps the longest wait.
// Half a second in, it presses Delete in `keyTarget` (if any), as a user who
// does not wait for the hourglass to go.
class AnswerWatch {
 public:
  AnswerWatch(HWND window, HWND keyTarget)
      : thread_([this, window, keyTarget] {
          const double started = NowMs();
          bool pressed = false;
          while (!stop_) {
            if (!pressed && keyTarget != nullptr && NowMs() - started >= 500) {
              ::PostMessageW(keyTarget, WM_KEYDOWN, VK_DELETE, 0x01530001);
              ::PostMessageW(keyTarget, WM_KEYUP, VK_DELETE, 0xC1530001);
              pressed = true;
            }
            const double asked = NowMs();
            DWORD_PTR result = 0;
            ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
            const double waited = NowMs() - asked;
            if (waited > longest_) longest_ = waited;
            ++answers_;
            ::Sleep(10);
          }
        }) {}
  ~AnswerWatch() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  double Longest() const { return longest_; }
  int Answers() const { return answers_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<double> longest_{0};
  std::atomic<int> answers_{0};
  std::thread thread_;
};

void Drain(TForm1& form) {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ProcessMessage(form, message);
}

std::wstring RowText(HWND listBox, int row) {
  const LRESULT length = ::SendMessageW(listBox, LB_GETTEXTLEN, row, 0);
  if (length == LB_ERR) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::SendMessageW(listBox, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// Whether the list box holds the lines of the folder's list file, one for
// one, from row `from` on.
bool RowsAreTheListFiles(HWND listBox, const std::wstring& folder, int from) {
  const std::string file = ReadWholeFile(folder + L"\\Latent list\\Latent list OX.ini");
  // After the 4-byte header of the widest entry's width.
  const std::vector<std::string_view> lines = ListLines(std::string_view(file).substr(4));
  const int count = static_cast<int>(::SendMessageW(listBox, LB_GETCOUNT, 0, 0));
  if (count != static_cast<int>(lines.size()) - from) return false;
  for (int row = 0; row < count; ++row) {
    if (RowText(listBox, row) != Widen(lines[static_cast<size_t>(row + from)])) return false;
  }
  return true;
}

ChildFigures RunProgram(const std::wstring& folder, bool watch) {
  if (!::SetCurrentDirectoryW(folder.c_str())) throw std::runtime_error("no program folder");
  TForm1 form(::GetModuleHandleW(nullptr));
  form.Show(SW_SHOWNORMAL);
  Drain(form);
  ::PostMessageW(form.Handle(), WM_TIMER, TForm1::kTimer1, 0);
  Drain(form);
  ::SetWindowTextW(form.ControlHandle(ControlId::Edit1), L"bench");

  ChildFigures figures;
  std::unique_ptr<AnswerWatch> watcher;
  HWND listBox = form.ControlHandle(ControlId::ListBox1);
  if (watch) watcher = std::make_unique<AnswerWatch>(form.Handle(), listBox);
  const double start = NowMs();
  // Enter, as the user unlocks: through the key router and the event boundary.
  form.FormShortCut(VK_RETURN);
  PaintAll();
  figures.ms = NowMs() - start;
  if (watcher) {
    watcher->Stop();
    figures.longestAnswerMs = watcher->Longest();
    figures.answers = watcher->Answers();
  }
  figures.peakMb = PeakWorkingSetMb();
  figures.rows = static_cast<int>(::SendMessageW(listBox, LB_GETCOUNT, 0, 0));
  if (watcher) {
    figures.rowsAfterPass = figures.rows;
    figures.rowsAsInTheFile = RowsAreTheListFiles(listBox, folder, 0) ? 1 : 0;
    // The Delete pressed during the pass waited in the queue; now it runs,
    // on the first row, which the pass selected.
    Drain(form);
    figures.rowsAfterKey = static_cast<int>(::SendMessageW(listBox, LB_GETCOUNT, 0, 0));
    if (figures.rowsAsInTheFile == 1 && !RowsAreTheListFiles(listBox, folder, 1)) figures.rowsAsInTheFile = 0;
  }
  return figures;
}

ChildFigures RunFloor(const std::wstring& folder, bool watch) {
  FloorWindow window(::GetModuleHandleW(nullptr));
  window.Show(SW_SHOWNORMAL);

  ChildFigures figures;
  std::unique_ptr<AnswerWatch> watcher;
  if (watch) watcher = std::make_unique<AnswerWatch>(window.Window(), nullptr);
  const double start = NowMs();
  figures.rows = FloorUnlock(window, folder);
  PaintAll();
  figures.ms = NowMs() - start;
  if (watcher) {
    // The floor never looks at its messages during the work: the watch's
    // last question is answered here.
    MSG pending{};
    while (::PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&pending);
    watcher->Stop();
    figures.longestAnswerMs = watcher->Longest();
    figures.answers = watcher->Answers();
  }
  figures.peakMb = PeakWorkingSetMb();
  return figures;
}

int ChildMain(const std::wstring& side, const std::wstring& folder, bool watch) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  const ChildFigures figures = side == L"program" ? RunProgram(folder, watch) : RunFloor(folder, watch);
  char line[200];
  std::snprintf(line, sizeof line, "%.3f %.3f %d %.3f %d %d %d %d", figures.ms, figures.peakMb, figures.rows,
                figures.longestAnswerMs, figures.answers, figures.rowsAfterPass, figures.rowsAfterKey,
                figures.rowsAsInTheFile);
  WriteOut(line);
  return 0;
}

ChildFigures RunSide(const wchar_t* side, const std::wstring& folder, bool watch) {
  const std::string output =
      RunChild(ThisProgram(), std::wstring(L"child ") + side + L" \"" + folder + L"\"" + (watch ? L" watch" : L""));
  ChildFigures figures;
  std::istringstream in(output);
  if (!(in >> figures.ms >> figures.peakMb >> figures.rows >> figures.longestAnswerMs >> figures.answers >>
        figures.rowsAfterPass >> figures.rowsAfterKey >> figures.rowsAsInTheFile))
    throw std::runtime_error("a child printed no figures: " + output);
  return figures;
}

struct Plan {
  UnlockShape shape;
  enum Kind { Time, Memory, Answering } kind;
};

const std::vector<Plan>& Plans() {
  static const std::vector<Plan> plans{
      {{"present-1000", 1000, false, 2}, Plan::Time},
      {{"present-10000", 10000, false, 2}, Plan::Time},
      {{"present-100000", 100000, false, 2}, Plan::Time},
      {{"gone-1000", 1000, true, 2}, Plan::Time},
      {{"gone-10000", 10000, true, 2}, Plan::Time},
      {{"memory-50000", 50000, false, 2}, Plan::Memory},
      {{"answering-100000", 100000, false, 1}, Plan::Answering},
  };
  return plans;
}

// Pairs of runs per shape: more where a run is short and the machine's
// noise weighs more. Always an even number: the side that runs first in a
// pair hides items and the other shows them again, and an even number gives
// each side as many of each.
int PairsFor(const UnlockShape& shape) {
  if (shape.entries <= 1000) return 16;
  return shape.entries <= 10000 ? 8 : 6;
}

void RunPlan(const std::wstring& root, const Plan& plan) {
  UnlockFixture fixture(root, plan.shape);
  const UnlockShape& shape = plan.shape;
  if (plan.kind == Plan::Answering) {
    // The program only: the floor never answers during its work.
    std::vector<double> longest;
    for (int run = 0; run < 2; ++run) {
      const ChildFigures figures = RunSide(L"program", fixture.NextFolder(), true);
      longest.push_back(figures.longestAnswerMs);
      std::printf("%-52s unlock %.0f ms, %d WM_NULL answered, longest wait %.1f ms\n", shape.name.c_str(), figures.ms,
                  figures.answers, figures.longestAnswerMs);
      // Delete, pressed half a second in, must wait for the pass and then
      // take the first row only; the rows must be the list file's before it.
      if (figures.rowsAsInTheFile != 1 || figures.rowsAfterPass != shape.entries ||
          figures.rowsAfterKey != shape.entries - 1)
        throw std::runtime_error("the pass or the key pressed during it left other rows: " +
                                 std::to_string(figures.rowsAfterPass) + " after the pass, " +
                                 std::to_string(figures.rowsAfterKey) + " after the key");
      std::printf("%-52s Delete pressed 0.5 s in ran after the pass: %d rows, then %d; the rows as in the list file\n",
                  shape.name.c_str(), figures.rowsAfterPass, figures.rowsAfterKey);
    }
    std::printf("%-52s longest wait for an answer over all runs: %.1f ms\n", shape.name.c_str(), Longest(longest));
    std::fflush(stdout);
    return;
  }

  if (shape.entries <= 10000) {
    // One run of each first, so that the first pair does not pay for the
    // file system's first look at the fixture.
    RunSide(L"program", fixture.NextFolder(), false);
    RunSide(L"floor", fixture.NextFolder(), false);
  }
  std::vector<ChildFigures> programRuns;
  std::vector<ChildFigures> floorRuns;
  const PairedRuns times = RunPairs(
      PairsFor(shape),
      [&] {
        programRuns.push_back(RunSide(L"program", fixture.NextFolder(), false));
        return programRuns.back().ms;
      },
      [&] {
        floorRuns.push_back(RunSide(L"floor", fixture.NextFolder(), false));
        return floorRuns.back().ms;
      });
  for (size_t i = 0; i < programRuns.size(); ++i) {
    if (programRuns[i].rows != floorRuns[i].rows)
      throw std::runtime_error("program and floor left different rows: " + std::to_string(programRuns[i].rows) +
                               " and " + std::to_string(floorRuns[i].rows));
  }
  PrintRow("unlock, " + shape.name, times, "ms");
  if (plan.kind == Plan::Memory) {
    PairedRuns memory;
    for (size_t i = 0; i < programRuns.size(); ++i) {
      memory.program.push_back(programRuns[i].peakMb);
      memory.floor.push_back(floorRuns[i].peakMb);
      memory.ratio.push_back(programRuns[i].peakMb / floorRuns[i].peakMb);
    }
    PrintRow("peak working set, " + shape.name, memory, "MB");
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  try {
    if (argc >= 4 && std::wcscmp(argv[1], L"child") == 0)
      return ChildMain(argv[2], argv[3], argc >= 5 && std::wcscmp(argv[4], L"watch") == 0);
    if (argc < 2) {
      std::fprintf(stderr, "usage: unlock_bench.exe WORKFOLDER [SHAPE...]\n");
      return 2;
    }
    const std::wstring root = argv[1];
    PrintHeader("Unlock: the real main window against a plain Win32 floor");
    for (const Plan& plan : Plans()) {
      bool wanted = argc == 2;
      for (int i = 2; i < argc; ++i) wanted |= std::wstring(plan.shape.name.begin(), plan.shape.name.end()) == argv[i];
      if (wanted) RunPlan(root, plan);
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "unlock_bench: %s\n", error.what());
    return 1;
  }
}
