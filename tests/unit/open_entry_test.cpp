/*
 * Checks the four commands that open the selected entry through the shell. Each takes the path
 * from the selected row, looks at what is on disk under it, and then either asks the shell to open
 * one target or shows one message. A table runs the commands against a file, a folder and nothing
 * at all, and requires that the list and the disk stay unchanged. The last tests cover the guards
 * that come first and the cutting of a path down to its folder.
 */
#include <gtest/gtest.h>

#include "expected/DesignValues.h"
#include "fakes/TestWorld.h"
#include "open/OpenEntry.h"

namespace {

namespace msg = design::messages;

using Strings = std::vector<std::string>;

enum class OnDisk { File, Folder, Nothing };

// Pairs a command with a name, so that the tables can run it through the pointer and a failure can
// say which one it was.
struct Command {
  const char* name;
  void (*run)(Platform&);
};
const Command kEnter{"Enter", OpenSelected};
const Command kB{"B", OpenSelectedFile};
const Command kN{"N", OpenContainingFolder};
const Command kM{"M", OpenSelectedFolder};

// Exactly one of target and message is set in each row, since a command either opens something or
// explains why not.
struct OpenCase {
  const char* label;
  std::string marker;
  OnDisk onDisk;
  Command command;
  const char* target;   // what the shell is asked to open, or null
  const char* message;  // what is shown instead, or null
};

class OpenTable : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenTable, OpensByWhatIsOnDiskAndTouchesNothing) {
  const OpenCase& c = GetParam();
  TestWorld w;
  const std::string path = "D:\\Архив\\Фото";
  w.disk.AddDrive("D:\\");
  w.disk.AddFolder("D:\\Архив", 22);
  if (c.onDisk == OnDisk::File) w.disk.AddFile(path, "x", 6);
  if (c.onDisk == OnDisk::Folder) w.disk.AddFolder(path, 22);
  // The entry under test is row 1, behind another one, so a command that took the first row
  // instead of the selected one would fail.
  const Strings lines{"C:\\first" + marker::kFileShown, path + c.marker};
  w.list.lines = lines;
  w.list.selected = 1;
  // Also read when nothing is on disk, so the comparison at the end shows that no item was created
  // under the path.
  const uint32_t attributesBefore = w.disk.Attributes(path);

  c.command.run(w.platform);

  // The whole lists are compared, so a second open, or a message shown beside an open, fails too.
  EXPECT_EQ(w.ui.shellOpens, c.target ? Strings{c.target} : Strings{});
  EXPECT_EQ(w.ui.messages, c.message ? Strings{c.message} : Strings{});
  EXPECT_EQ(w.list.lines, lines);
  EXPECT_EQ(w.list.selected, 1);
  EXPECT_TRUE(w.disk.attributeWrites.empty());
  EXPECT_EQ(w.disk.Attributes(path), attributesBefore);
}

// The marker plays no part: a file entry whose path now names a folder opens
// as a folder.
INSTANTIATE_TEST_SUITE_P(
    All, OpenTable,
    testing::Values(
        OpenCase{"FolderEnter", marker::kFolderHidden, OnDisk::Folder, kEnter, "D:\\Архив\\Фото", nullptr},
        OpenCase{"FolderM", marker::kFolderHidden, OnDisk::Folder, kM, "D:\\Архив\\Фото", nullptr},
        OpenCase{"FolderB", marker::kFolderHidden, OnDisk::Folder, kB, nullptr, msg::kNoSuchFile.bytes},
        OpenCase{"FolderN", marker::kFolderShown, OnDisk::Folder, kN, nullptr, msg::kNoSuchFile.bytes},
        OpenCase{"FileEnter", marker::kFileHidden, OnDisk::File, kEnter, "D:\\Архив\\Фото", nullptr},
        OpenCase{"FileB", marker::kFileHidden, OnDisk::File, kB, "D:\\Архив\\Фото", nullptr},
        OpenCase{"FileN", marker::kFileHidden, OnDisk::File, kN, "D:\\Архив", nullptr},
        OpenCase{"FileM", marker::kFileShown, OnDisk::File, kM, nullptr, msg::kNoSuchFolderWithStop.bytes},
        OpenCase{"GoneEnter", marker::kFileHidden, OnDisk::Nothing, kEnter, nullptr, msg::kNothingThere.bytes},
        OpenCase{"GoneB", marker::kFileHidden, OnDisk::Nothing, kB, nullptr, msg::kNoSuchFile.bytes},
        OpenCase{"GoneN", marker::kFileHidden, OnDisk::Nothing, kN, nullptr, msg::kNoSuchFile.bytes},
        OpenCase{"GoneM", marker::kFolderHidden, OnDisk::Nothing, kM, nullptr, msg::kNoSuchFolderWithStop.bytes},
        OpenCase{"FileEntryNamingFolderEnter", marker::kFileHidden, OnDisk::Folder, kEnter, "D:\\Архив\\Фото",
                 nullptr},
        OpenCase{"FileEntryNamingFolderM", marker::kFileHidden, OnDisk::Folder, kM, "D:\\Архив\\Фото", nullptr},
        OpenCase{"FileEntryNamingFolderB", marker::kFileHidden, OnDisk::Folder, kB, nullptr, msg::kNoSuchFile.bytes},
        OpenCase{"NeitherKindFileB", marker::kNeither, OnDisk::File, kB, "D:\\Архив\\Фото", nullptr}),
    [](const testing::TestParamInfo<OpenCase>& info) { return info.param.label; });

// One world goes through three runs of a command, and each run gets one step further: no list,
// then a list without a selected row, then a selected row with an empty path. The messages pile up
// in that order.
TEST(OpenEntry, GuardAndEmptyPathComeBeforeAnyOpen) {
  struct Case {
    Command command;
    const char* missing;
  } cases[] = {{kEnter, msg::kNothingThere.bytes},
               {kB, msg::kNoSuchFile.bytes},
               {kN, msg::kNoSuchFile.bytes},
               {kM, msg::kNoSuchFolderWithStop.bytes}};
  for (const Case& c : cases) {
    TestWorld w;
    c.command.run(w.platform);
    // The selection is not set yet, so this run must stop at the request to choose a row.
    w.list.lines = {marker::kFolderShown};  // 14 bytes: an empty path, which names nothing
    c.command.run(w.platform);
    w.list.selected = 0;
    c.command.run(w.platform);
    EXPECT_EQ(w.ui.messages, (Strings{msg::kNoList.bytes, msg::kChooseARow.bytes, c.missing})) << c.command.name;
    EXPECT_TRUE(w.ui.shellOpens.empty()) << c.command.name;
  }
}

// "D:" without the backslash would mean the current directory of that drive, not its root, so the
// cut must leave "D:\" whole.
TEST(OpenEntry, ContainingFolderOfAFileInADriveRootKeepsTheBackslash) {
  TestWorld w;
  w.disk.AddDrive("D:\\");
  w.disk.AddFile("D:\\readme.txt");
  w.list.lines = {"D:\\readme.txt" + marker::kFileHidden};
  w.list.selected = 0;
  OpenContainingFolder(w.platform);
  EXPECT_EQ(w.ui.shellOpens, Strings{"D:\\"});
}

// The backslash at the cut is dropped, unless it stands first or follows a colon or another
// backslash. So "C:\a.txt" gives "C:\", and a doubled backslash stays doubled. A colon is always
// kept. A path that ends in a backslash loses just that, and a bare name gives an empty folder.
TEST(ExtractFileDir, CutsAtTheLastBackslashOrColon) {
  struct Case {
    const char* path;
    const char* dir;
  } cases[] = {
      {"C:\\a.txt", "C:\\"},
      {"C:\\Папка\\a.txt", "C:\\Папка"},
      {"C:\\Папка\\Вложенная\\a.txt", "C:\\Папка\\Вложенная"},
      {"\\\\server\\share\\a.txt", "\\\\server\\share"},
      {"C:a.txt", "C:"},
      {"a.txt", ""},
      {"", ""},
      {"\\a.txt", "\\"},
      {"C:\\Папка\\\\a.txt", "C:\\Папка\\\\"},
      {"C:\\Папка\\", "C:\\Папка"},
      {"имя с пробелом \\a.txt", "имя с пробелом "},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtractFileDir(c.path), c.dir) << c.path;
}

}  // namespace
