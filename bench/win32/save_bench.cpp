// Prints how long Сохранить takes on a large list, through the real list
// box, disk and save (SaveList), against a plain Win32 floor that reads the
// rows back from a list box, writes them in 12288-byte blocks, flushes and
// renames.
//   save_bench.exe WORKFOLDER
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <stdexcept>

#include "BenchKit.h"
#include "Floors.h"
#include "list/Entry.h"
#include "list/ListFile.h"
#include "platform/Platform.h"
#include "win32/Cp1251.h"
#include "win32/Win32Disk.h"
#include "win32/Win32ListView.h"
#include "win32/Win32Ui.h"

namespace {

// An odd number, so each median is a figure from an actual pair and not an average of two.
constexpr int kPairs = 9;

// Builds only the text of the list; the files it names are not created. Item 1501 becomes
// "\d001\item 001501.txt" under the folder and, being odd, is marked hidden.
std::string Entries(const std::string& folder, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    char name[48];
    std::snprintf(name, sizeof name, "\\d%03d\\item %06d.txt", i / 1000, i);
    text += MakeEntry(folder + name, EntryKind::File, i % 2 ? EntryState::Hidden : EntryState::Shown) + "\r\n";
  }
  return text;
}


// Times both saves for one list size and prints a row. The lists are filled and painted before the
// first pair, so neither cost enters a figure. The windows live until the function ends, as the
// list view and the lambdas use their list boxes.
void RunShape(const std::wstring& root, int count) {
  const std::wstring folder = root + L"\\save-" + std::to_wstring(count);
  const std::wstring data = folder + L"\\Latent list";
  ::CreateDirectoryW(folder.c_str(), nullptr);
  ::CreateDirectoryW(data.c_str(), nullptr);
  const std::optional<std::string> narrowFolder = NarrowExact(folder);
  if (!narrowFolder) throw std::runtime_error("the work folder must be Windows-1251");

  // Each side has a list box of its own, filled with the same rows.
  FloorWindow programWindow(::GetModuleHandleW(nullptr));
  FloorWindow floorWindow(::GetModuleHandleW(nullptr));
  programWindow.Show(SW_SHOWNORMAL);
  floorWindow.Show(SW_SHOWNORMAL);
  Win32Disk disk;
  // The program's side also uses a FloorWindow, so both sides read from list boxes made in the
  // same way and differ only in the code that saves.
  Win32ListView list(programWindow.List(), programWindow.ListFont());
  Win32Ui ui(programWindow.Window());
  Platform platform{disk, list, ui};
  ProgramState state = MakeProgramState(*narrowFolder, *narrowFolder + "\\Ombrix.exe");
  const std::string text = Entries(*narrowFolder, count);
  list.SetText(text, {});
  Win32ListView(floorWindow.List(), floorWindow.ListFont()).SetText(text, {});
  // The same width that FloorSave writes into its header; with another value the comparison after
  // the runs would fail.
  state.WidestWidth = 300;
  PaintAll();

  const std::wstring floorTarget = data + L"\\Floor OX.ini";
  const PairedRuns runs = RunPairs(
      kPairs,
      [&] {
        // Set again for each run and before the clock starts, so each save begins with the list
        // marked as modified.
        state.ListModified = true;
        const double start = NowMs();
        SaveList(state, platform);
        return NowMs() - start;
      },
      [&] {
        const double start = NowMs();
        FloorSave(floorWindow.List(), floorTarget);
        return NowMs() - start;
      });
  // The figures are comparable only if both sides did the same work, so the files left by the last
  // runs must match in every byte before a row is printed.
  if (ReadWholeFile(data + L"\\Latent list OX.ini") != ReadWholeFile(floorTarget))
    throw std::runtime_error("program and floor wrote different files");
  PrintRow("save, " + std::to_string(count) + " entries", runs, "ms");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // The exit code is 2 when the work folder is missing from the command line, 1 when a run throws
  // and 0 otherwise. An exception in the first size also skips the second.
  try {
    if (argc < 2) {
      std::fprintf(stderr, "usage: save_bench.exe WORKFOLDER\n");
      return 2;
    }
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    PrintHeader("Save: SaveList through the real list box and disk against a plain Win32 floor");
    for (int count : {10000, 100000}) RunShape(argv[1], count);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "save_bench: %s\n", error.what());
    return 1;
  }
}
