// The list file's bytes through load, save and load again.
//
// Input: one byte of options, then the file's bytes. Options & 3 is the size
// the disk reports for the file: 0 its own; 1 its own + 2 GiB and 2 its own
// + 4 GiB (a file that large must be refused without reading or allocating
// it); 3 its own + 1 to 64 bytes (a file that shrank while it was read).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "fakes/FakeListView.h"
#include "fakes/FakeUi.h"
#include "list/ListFile.h"
#include "platform/FileError.h"
#include "state/ProgramState.h"
#include "support/FuzzDisk.h"
#include "support/ReferenceList.h"
#include "support/Require.h"

namespace {

const std::string kProgramDir = "C:\\P";

struct World {
  FuzzDisk disk;
  FakeListView list;
  FakeUi ui;
  ProgramState state = MakeProgramState(kProgramDir, kProgramDir + "\\Ombrix.exe");
  Platform platform{disk, list, ui};

  World() {
    disk.AddFolder(kProgramDir);
    disk.AddFolder(DataFolder(), 0x16);
  }
  std::string DataFolder() const { return kProgramDir + "\\" + kDataFolderName; }
  // Every item in the data folder, the list file included.
  size_t ItemsInDataFolder() const {
    size_t count = 0;
    for (const std::string& name : disk.Names())
      if (name.rfind(DataFolder() + "\\", 0) == 0) ++count;
    return count;
  }
};

bool TransfersFitTheBlock(const std::vector<size_t>& sizes) {
  for (const size_t size : sizes)
    if (size > static_cast<size_t>(kIoBlockSize)) return false;
  return true;
}

int ExpectedExtent(int32_t width) {
  const int64_t extent = static_cast<int64_t>(width) + 10;
  return static_cast<int>(std::min<int64_t>(extent, std::numeric_limits<int32_t>::max()));
}

// What an unlock before this one left behind: a failed or empty load must
// not change it.
void GiveEarlierState(ProgramState& state) {
  state.SavedWidth = 33;
  state.WidestWidth = 44;
  state.SavedListText = "earlier\r\n";
}

void CheckRefusedLoad(World& world, const std::string& bytes) {
  REQUIRE(world.state.ListIncomplete);
  REQUIRE(world.list.lines.empty());
  REQUIRE(world.list.extentWrites.empty());
  REQUIRE(world.state.SavedWidth == 33 && world.state.WidestWidth == 44);
  REQUIRE(world.state.SavedListText == "earlier\r\n");
  // The unread file holds entries nobody has seen: no save may touch it.
  world.state.ListModified = true;
  world.list.lines = {"C:\\added  NOT A MARKER"};
  try {
    SaveList(world.state, world.platform);
  } catch (const FileError&) {
  }
  REQUIRE(world.disk.Exists(world.state.ListFilePath));
  REQUIRE(world.disk.Content(world.state.ListFilePath) == bytes);
}

void CheckLoaded(World& world, const std::string& bytes) {
  const ProgramState& state = world.state;
  REQUIRE(!state.ListIncomplete);
  REQUIRE(TransfersFitTheBlock(world.disk.readSizes));
  const std::vector<std::string> rows = reference::RowsOfFile(bytes);
  REQUIRE(world.list.lines == rows);
  for (const std::string& row : rows) REQUIRE(row.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
  REQUIRE(world.list.selected == (rows.empty() ? -1 : 0));
  if (bytes.size() <= 4) {
    REQUIRE(state.SavedWidth == 33 && state.WidestWidth == 44 && state.SavedListText == "earlier\r\n");
    REQUIRE(world.list.extentWrites.empty());
    return;
  }
  const int32_t header = reference::HeaderValue(bytes);
  REQUIRE(state.SavedWidth == header && state.WidestWidth == header);
  REQUIRE(state.SavedListText == bytes.substr(4));
  REQUIRE(world.list.extent == ExpectedExtent(header));
}

// Saved as loaded: the same header, the text in its saved form, every
// transfer within the block, nothing left beside the file.
void CheckSavedAndReloaded(World& world, const std::string& bytes) {
  const std::vector<std::string> rows = world.list.lines;
  const int32_t width = world.state.WidestWidth;
  world.state.ListModified = true;
  SaveList(world.state, world.platform);
  const std::string& path = world.state.ListFilePath;
  if (rows.empty()) {
    REQUIRE(!world.disk.Exists(path));
    REQUIRE(world.ItemsInDataFolder() == 0);
    return;
  }
  const std::string saved = world.disk.Content(path);
  REQUIRE(saved == reference::ListFile(width, rows));
  if (bytes.size() > 4) REQUIRE(saved == bytes.substr(0, 4) + reference::SavedFormOfText(bytes.substr(4)));
  REQUIRE(TransfersFitTheBlock(world.disk.writeSizes));
  REQUIRE(world.ItemsInDataFolder() == 1);
  REQUIRE(!world.state.ListModified);
  REQUIRE(world.state.SavedListText == saved.substr(4));
  REQUIRE(world.state.SavedWidth == width);

  World again;
  again.disk.AddFile(again.state.ListFilePath, saved);
  LoadList(again.state, again.platform);
  REQUIRE(again.list.lines == rows);
  REQUIRE(again.state.SavedWidth == width);
  REQUIRE(again.state.SavedListText == saved.substr(4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t options = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto own = static_cast<int64_t>(bytes.size());
  int64_t reported = own;
  switch (options & 3) {
    case 1: reported = own + (int64_t{1} << 31); break;
    case 2: reported = own + (int64_t{1} << 32); break;
    case 3: reported = own + 1 + (options >> 2); break;
    default: break;
  }

  World world;
  world.disk.AddFile(world.state.ListFilePath, bytes);
  world.disk.ReportSize(world.state.ListFilePath, reported);
  GiveEarlierState(world.state);
  bool refused = false;
  try {
    LoadList(world.state, world.platform);
  } catch (const FileError&) {
    refused = true;
  }
  // A file that cannot be read whole is refused; one that can is loaded.
  REQUIRE(refused == (reported != own && reported > 4));
  if (refused) {
    CheckRefusedLoad(world, bytes);
    return 0;
  }
  CheckLoaded(world, bytes);
  CheckSavedAndReloaded(world, bytes);
  return 0;
}
