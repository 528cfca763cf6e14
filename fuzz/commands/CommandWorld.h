#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "fakes/FakeListView.h"
#include "fakes/FakeUi.h"
#include "platform/Platform.h"
#include "state/ProgramState.h"
#include "support/FuzzDisk.h"

// The list box, also telling which rows a command replaced.
class RecordingListView : public FakeListView {
 public:
  std::vector<int> replaced;
  void SetLine(int index, const std::string& text) override {
    FakeListView::SetLine(index, text);
    replaced.push_back(index);
  }
};

// What the list box throws when it has no room for another row.
class ListBoxFull : public std::runtime_error {
 public:
  ListBoxFull() : std::runtime_error("the list box cannot take another row") {}
};

// One run of the program on a disk that outlives it: the program's state, its
// window as fakes, and the volumes the user can unplug.
struct CommandWorld {
  FuzzDisk disk;
  RecordingListView list;
  FakeUi ui;
  FakeLockView lock;
  ProgramState state;
  Platform platform{disk, list, ui};
  bool secondDrivePlugged = true;
  bool sharePlugged = true;
  // The program locked with an emptied list it could not save yet: deleting
  // the list file later is what the user asked for.
  bool emptiedListUnsaved = false;
  // Files in the data folder that are not the program's: by name, whether
  // their name is one of a killed save's temporary files, which the program
  // removes, or anything else, which it must leave alone.
  std::map<std::string, bool> foreignFiles;
  // How often the list box has refused a row.
  int refusedRows = 0;

  // A first run (nothing on disk but the program's folder), or a user's
  // machine with a password "pw", a saved list (with an item gone and two
  // lines edited by hand) and the items it names.
  explicit CommandWorld(bool established);

  // A new run of the program on the same disk, window locked, before the
  // start-up prompt has turned into the password field.
  void Restart();
  std::string DataFolder() const;
  // Puts one of a few files into the data folder, when it is there.
  void MakeForeignFile(uint8_t pick);
  // From now on the list box takes no row beyond `rows` (none: no limit).
  void LimitListBox(int rows);
  // False for a path on a volume that is unplugged now.
  bool Reachable(const std::string& path) const;
  // Whether the pass at unlock or undo may drop this row: an entry of a kind
  // whose item is gone from a volume that answers.
  bool MayDrop(const std::string& row);
};

inline const std::string kProgramDir = "C:\\P";
inline const std::string kExeName = "C:\\P\\Ombrix.exe";
inline const std::string kSecondDrive = "D:\\";
inline const std::string kShare = "\\\\srv\\share\\";
