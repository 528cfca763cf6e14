/*
 * Builds and resets the simulated machine that fuzzed commands run against. The constructor lays
 * out the volumes and the program's folder, calls Restart for the state and fakes, and may then
 * add a user's data. Later calls plant stray files or limit the list box, while Reachable and
 * MayDrop answer from the current disk and plug flags which rows a pass may lose.
 */
#include "commands/CommandWorld.h"

#include <iterator>

#include "fakes/TestWorld.h"
#include "gate/PasswordFile.h"
#include "list/Entry.h"
#include "support/ReferenceList.h"

namespace {

// Folds ASCII letters only, so "d:\x" matches "D:\"; an empty prefix matches every path.
bool StartsWithFolded(const std::string& path, const std::string& prefix) {
  if (path.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(path[i]) != lower(prefix[i])) return false;
  }
  return true;
}

}  // namespace

CommandWorld::CommandWorld(bool established) {
  disk.AddDrive(kSecondDrive);
  disk.AddDrive(kShare);
  disk.AddFolder(kProgramDir);
  disk.AddFile(kExeName, "MZ");
  // Must come before the files below are written, since it sets the state's password and list file
  // paths.
  Restart();
  if (!established) return;

  disk.AddFolder(DataFolder(), 0x16);
  StorePassword(disk, state.PasswordFilePath, MakeKeyStream(ScrambleKey()), "pw");
  disk.AddFolder("C:\\A");
  disk.AddFile("C:\\A\\b.txt", "b", 0x06);
  disk.AddFolder("D:\\d", 0x16);
  disk.AddFolder("\\\\srv\\share\\g");
  disk.AddFile("\\\\srv\\share\\g\\h.txt", "h");
  const std::vector<std::string> rows = {
      "C:\\A" + marker::kFolderShown,
      "C:\\A\\b.txt" + marker::kFileHidden,
      "D:\\d" + marker::kFolderHidden,
      "\\\\srv\\share\\g\\h.txt" + marker::kFileShown,
      "C:\\gone.txt" + marker::kFileShown,
      // Edited by hand: an entry of neither kind and a line too short for a marker.
      "C:\\A\\b.txt" + marker::kNeither,
      "ab",
  };
  disk.AddFile(state.ListFilePath, reference::ListFile(150, rows));
}

void CommandWorld::Restart() {
  state = MakeProgramState(kProgramDir, kExeName);
  // Replacing the whole fake also empties `replaced`; the disk, plug flags, foreignFiles and
  // refusedRows carry over.
  list = RecordingListView{};
  ui = FakeUi{};
  lock = FakeLockView{};
  lock.ready = false;
  emptiedListUnsaved = false;
}

void CommandWorld::LimitListBox(int rows) {
  list.FailAtRow(rows, [this] {
    // Counted before the throw, so a check comparing snapshots can tell a planned refusal from a
    // fault of the program.
    ++refusedRows;
    throw ListBoxFull();
  });
}

std::string CommandWorld::DataFolder() const { return DataFolderPath(kProgramDir); }

void CommandWorld::MakeForeignFile(uint8_t pick) {
  struct Foreign {
    const char* name;
    bool leftOfKilledSave;
  };
  // The false entries include near misses: 4294967295 is the largest 32-bit unsigned number,
  // 4294967296 one too many.
  static constexpr Foreign kForeign[] = {
      {"Latent list OX.ini.12-3.tmp", true},     {"Password OX.ini.4294967295-1.tmp", true},
      {"notes.txt", false},                      {"Latent list OX.ini.bak", false},
      {"Latent list OX.ini.0-1.tmp", false},     {"Latent list OX.ini.12-3.tmp.txt", false},
      {"Latent list OX.ini.12.tmp", false},      {"latent list ox.ini.5-6.tmp", false},
      {"Password OX.ini.4294967296-1.tmp", false}, {"Latent list OX.ini.-3.tmp", false},
  };
  // Every pick is valid: 23 % 10 gives index 3, the .bak file.
  const Foreign& file = kForeign[pick % std::size(kForeign)];
  const std::string path = DataFolder() + "\\" + file.name;
  if (!disk.DirectoryExists(DataFolder()) || disk.Exists(path)) return;
  disk.AddFile(path, "foreign");
  foreignFiles[file.name] = file.leftOfKilledSave;
}

bool CommandWorld::Reachable(const std::string& path) const {
  if (StartsWithFolded(path, kSecondDrive)) return secondDrivePlugged;
  // The prefix ends in a backslash, so a share named "share2" does not match.
  if (StartsWithFolded(path, kShare)) return sharePlugged;
  return true;
}

bool CommandWorld::MayDrop(const std::string& row) {
  const std::string path = PathOf(row);
  switch (KindOf(row)) {
    case EntryKind::File:
      // With D: unplugged its rows must stay, while the missing C:\gone.txt may go.
      return !disk.FileExists(path) && Reachable(path);
    case EntryKind::Folder:
      return !disk.DirectoryExists(path) && Reachable(path);
    case EntryKind::Neither:
      break;
  }
  return false;
}
