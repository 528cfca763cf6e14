/*
 * Runs the list save against fakes and makes it fail at one step after another. SaveWorld sets up
 * a disk with an old list file and a view with a newer list, and TrySave turns a thrown FileError
 * into a value the tests can compare. They then read the disk's content, its recorded pauses and
 * the program state, which must agree on whether the old or the new list is in place. The last two
 * tests call the helpers for saving and for opening a file directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/FakeDisk.h"
#include "fakes/FakeListView.h"
#include "fakes/FakeUi.h"
#include "files/SafeSave.h"
#include "list/ListFile.h"
#include "platform/FileError.h"
#include "state/ProgramState.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using Pauses = std::vector<int>;

const std::string kDataFolder = "C:\\Ombrix\\Latent list";
// The four header bytes hold the width, lowest byte first: 0x50 is 80, the SavedWidth set below.
// The s suffix is needed because a plain literal would end at the first zero byte.
const std::string kOldFile = "\x50\x00\x00\x00old entry\r\n"s;
// Each pause is 25 longer than the one before. Ten pauses mean eleven tries: the first one and one
// after each pause.
const Pauses kEveryRetry = {25, 50, 75, 100, 125, 150, 175, 200, 225, 250};

// Saving a list file must leave either the old file or the new one, whole,
// whatever step fails, and the state must say which.
struct SaveWorld {
  SaveWorld() : state(MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe")) {
    disk.AddFolder("C:\\Ombrix");
    disk.AddFolder(kDataFolder, 0x16);
    disk.AddFile(state.ListFilePath, kOldFile);
    // Two blocks of text, so a failure can fall between them.
    list.lines = {std::string(12288, 'a'), "C:\\B"};
    // This goes into the new file's header (0x96 in NewFile). It differs from SavedWidth, so a
    // test can tell which width the state holds afterwards.
    state.WidestWidth = 150;
    state.SavedWidth = 80;
    state.SavedListText = "old entry\r\n";
    state.ListModified = true;
  }

  std::string NewFile() { return "\x96\x00\x00\x00"s + list.Text(); }

  // Everything in the data folder but the list file.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> left;
    for (const auto& name : disk.Names())
      if (name.rfind(kDataFolder + "\\", 0) == 0 && name != state.ListFilePath) left.push_back(name);
    return left;
  }

  std::optional<FileError> TrySave() {
    try {
      SaveList(state, platform);
    } catch (const FileError& error) {
      return error;
    }
    return std::nullopt;
  }

  void ExpectOldListKept() {
    EXPECT_EQ(disk.Content(state.ListFilePath), kOldFile);
    EXPECT_TRUE(state.ListModified);
    EXPECT_EQ(state.SavedListText, "old entry\r\n");
    EXPECT_EQ(state.SavedWidth, 80);
    EXPECT_TRUE(Leftovers().empty());
  }

  void ExpectFailure(const std::optional<FileError>& error, FileOp op, uint32_t code) {
    // ASSERT returns from this helper when there is no error, so the dereferences below are
    // reached only with a value.
    ASSERT_TRUE(error.has_value()) << "the save went through";
    EXPECT_EQ(error->Op(), op);
    EXPECT_EQ(error->Path(), state.ListFilePath) << "the user must hear about the list file";
    EXPECT_EQ(error->Code(), code);
  }

  FakeDisk disk;
  FakeListView list;
  FakeUi ui;
  // Members are initialised in declaration order, so the three fakes must stay above this line.
  Platform platform{disk, list, ui};
  ProgramState state;
};

TEST(SafeSave, EveryFailingStepLeavesTheOldFileOrTheNewOneWhole) {
  for (const bool oldFileThere : {true, false}) {
    int steps = 0;
    {
      SaveWorld clean;
      if (!oldFileThere) clean.disk.Remove(clean.state.ListFilePath);
      // 0 makes no step fail. This run just counts the steps, 8 in all, for the loop below.
      clean.disk.FailOperation(0);
      ASSERT_FALSE(clean.TrySave().has_value());
      steps = clean.disk.OperationCount();
    }
    EXPECT_EQ(steps, 1 + 1 + 3 + 1 + 1 + 1)
        << "the data folder's check, create, the header and two blocks, close, replace, the leftovers' listing";

    for (int n = 1; n <= steps; ++n) {
      SCOPED_TRACE(testing::Message() << "step " << n << (oldFileThere ? " over the old file" : " with no file"));
      SaveWorld run;
      if (!oldFileThere) run.disk.Remove(run.state.ListFilePath);
      run.disk.FailOperation(n);
      const std::optional<FileError> error = run.TrySave();
      const std::string content = run.disk.Content(run.state.ListFilePath);
      const bool newInPlace = run.disk.Exists(run.state.ListFilePath) && content == run.NewFile();
      // With no file at the start, the old state is that there is still none.
      const bool oldInPlace =
          oldFileThere ? content == kOldFile : !run.disk.Exists(run.state.ListFilePath);

      EXPECT_TRUE(newInPlace || oldInPlace) << "the list file holds " << content.size() << " bytes";
      EXPECT_TRUE(run.Leftovers().empty());
      // Both outcomes are allowed, but they must match the disk: once the new file is in place, a
      // later failure, such as that of the leftovers' listing, must not come out as an error.
      if (error) {
        EXPECT_TRUE(oldInPlace);
        EXPECT_EQ(error->Path(), run.state.ListFilePath);
        EXPECT_TRUE(run.state.ListModified);
        EXPECT_EQ(run.state.SavedListText, "old entry\r\n");
        EXPECT_EQ(run.state.SavedWidth, 80);
      } else {
        EXPECT_TRUE(newInPlace);
        EXPECT_FALSE(run.state.ListModified);
        EXPECT_EQ(run.state.SavedListText, run.list.Text());
        EXPECT_EQ(run.state.SavedWidth, 150);
      }
    }
  }
}

TEST(SafeSave, ShortWriteIsAFullDiskAndKeepsTheOldFile) {
  SaveWorld w;
  // The 4-byte header fits in 100 bytes but the text of 12296 does not, so it is a text write that
  // falls short.
  w.disk.LimitWrites(100);
  w.ExpectFailure(w.TrySave(), FileOp::Write, error_code::kDiskFull);
  w.ExpectOldListKept();
}

TEST(SafeSave, FileThatCannotBeCreatedKeepsTheOldFile) {
  SaveWorld w;
  w.disk.FailCreate(error_code::kAccessDenied);
  w.ExpectFailure(w.TrySave(), FileOp::Create, error_code::kAccessDenied);
  w.ExpectOldListKept();
}

TEST(SafeSave, DataFolderThatIsGoneAndCannotBeMadeAgainIsReportedForTheListFile) {
  SaveWorld w;
  // The list file goes with the folder, so ExpectOldListKept cannot be used here. The refused
  // folder creation is not reported itself; the error is the missing path met by the create that
  // follows.
  w.disk.Remove(kDataFolder);
  w.disk.FailMkDir(error_code::kAccessDenied);
  w.ExpectFailure(w.TrySave(), FileOp::Create, error_code::kPathNotFound);
  EXPECT_TRUE(w.state.ListModified);
  EXPECT_TRUE(w.disk.Names() == std::vector<std::string>{"C:\\Ombrix"});
}

TEST(SafeSave, TargetBusyForThreeTriesIsWaitedOut) {
  SaveWorld w;
  w.disk.Busy(w.state.ListFilePath, 3);
  EXPECT_FALSE(w.TrySave().has_value());
  EXPECT_EQ(w.disk.Content(w.state.ListFilePath), w.NewFile());
  EXPECT_EQ(w.disk.pauses, (Pauses{25, 50, 75}));
  EXPECT_FALSE(w.state.ListModified);
  EXPECT_TRUE(w.Leftovers().empty());
}

TEST(SafeSave, TargetThatStaysBusyIsGivenUpAfterTheLastRetry) {
  SaveWorld w;
  w.disk.Busy(w.state.ListFilePath, 1000);
  w.ExpectFailure(w.TrySave(), FileOp::Replace, error_code::kSharingViolation);
  EXPECT_EQ(w.disk.pauses, kEveryRetry);
  w.ExpectOldListKept();
}

// Access denied on the replace can be an antivirus as well as a read-only
// file, so it is retried too.
TEST(SafeSave, ReadOnlyTargetIsRetriedThenKept) {
  SaveWorld w;
  // 0x21 is read-only (0x01) plus archive (0x20).
  w.disk.AddFile(w.state.ListFilePath, kOldFile, 0x21);
  w.ExpectFailure(w.TrySave(), FileOp::Replace, error_code::kAccessDenied);
  EXPECT_EQ(w.disk.pauses, kEveryRetry);
  w.ExpectOldListKept();
}

TEST(SafeSave, OtherReplaceFailuresAreNotRetried) {
  SaveWorld w;
  w.disk.FailReplace(w.state.ListFilePath, error_code::kDiskFull);
  w.ExpectFailure(w.TrySave(), FileOp::Replace, error_code::kDiskFull);
  EXPECT_TRUE(w.disk.pauses.empty());
  w.ExpectOldListKept();
}

TEST(SaveFileSafely, WritesEachTransferInOneWrite) {
  FakeDisk disk;
  disk.AddFolder("C:\\Data");
  // The empty transfer still makes a write of its own, of size 0, and no temporary file is left
  // beside the result.
  SaveFileSafely(disk, "C:\\Data\\f.bin", {"ab", "", "cde"});
  EXPECT_EQ(disk.writeSizes, (std::vector<size_t>{2, 0, 3}));
  EXPECT_EQ(disk.Content("C:\\Data\\f.bin"), "abcde");
  EXPECT_EQ(disk.Names(), (std::vector<std::string>{"C:\\Data", "C:\\Data\\f.bin"}));
}

TEST(OpenReadRetrying, RetriesOnlyABriefHold) {
  FakeDisk disk;
  disk.AddFile("C:\\f.bin", "x");
  disk.Busy("C:\\f.bin", 2);
  EXPECT_EQ(OpenReadRetrying(disk, "C:\\f.bin")->Size(), 1);
  EXPECT_EQ(disk.pauses, (Pauses{25, 50}));

  disk.pauses.clear();
  // On the replace this same code is retried; on opening it must be thrown at the first try,
  // without a pause.
  disk.FailOpen("C:\\f.bin", error_code::kAccessDenied);
  EXPECT_THROW(OpenReadRetrying(disk, "C:\\f.bin"), FileError);
  EXPECT_TRUE(disk.pauses.empty()) << "access denied on opening is not a brief hold";
}

}  // namespace
