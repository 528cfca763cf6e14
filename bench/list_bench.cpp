// Prints how long the list's heavy operations take on large lists, through
// the in-memory disk and list view: saving, loading, and the pass that makes
// the disk follow the list. A figure to watch, not a test.
#include <chrono>
#include <cstdio>
#include <string>

#include "attributes/Reconcile.h"
#include "fakes/FakeDisk.h"
#include "fakes/FakeListView.h"
#include "fakes/FakeUi.h"
#include "list/Entry.h"
#include "list/ListFile.h"

namespace {

template <typename F>
double Milliseconds(F&& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Run(int entries) {
  FakeDisk disk;
  FakeListView list;
  FakeUi ui;
  Platform platform{disk, list, ui};
  disk.AddFolder("C:\\Ombrix");
  disk.AddFolder("C:\\Ombrix\\Latent list");
  disk.AddFolder("C:\\Data");
  ProgramState state = MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe");
  for (int i = 0; i < entries; ++i) {
    std::string path = "C:\\Data\\Folder number " + std::to_string(i);
    // Every third item is gone, so the pass removes a third of the list.
    if (i % 3 != 0) disk.AddFolder(path, 0x10);
    list.Append(MakeEntry(path, EntryKind::Folder, i % 2 ? EntryState::Hidden : EntryState::Shown));
  }
  state.WidestWidth = 400;
  state.ListModified = true;

  double save = Milliseconds([&] { SaveList(state, platform); });
  size_t bytes = disk.Content(state.ListFilePath).size();
  size_t writes = disk.writeSizes.size();
  list.Clear();
  double load = Milliseconds([&] { LoadList(state, platform); });
  double pass = Milliseconds([&] { ReconcileEntries(state, platform, FocusList::Yes); });
  std::printf("%7d entries  %9zu bytes  save %8.2f ms (%zu writes)  load %8.2f ms  pass %8.2f ms (%d left)\n", entries,
              bytes, save, writes, load, pass, list.Count());
}

}  // namespace

int main() {
  for (int entries : {100, 1000, 10000, 50000}) Run(entries);
  return 0;
}
