/*
 * Tests saving and loading the list file against a fake disk, list view and user interface. The
 * file is a four-byte little-endian width followed by the entries as text lines. SaveList writes
 * it from the list view and the widths in ProgramState, and does so only while ListModified is set
 * and ListIncomplete is not. LoadList goes the other way and reports an unreadable file as a
 * FileError. Such a failure sets ListIncomplete, which blocks saving until a later load clears it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/FakeDisk.h"
#include "fakes/FakeListView.h"
#include "fakes/FakeUi.h"
#include "list/ListFile.h"
#include "list/ListWidth.h"
#include "platform/FileError.h"
#include "platform/ListText.h"
#include "state/ProgramState.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using Sizes = std::vector<size_t>;

// Each marker is 14 bytes long, padding included. Spelling it in hex keeps the expected file
// content independent of the encoding of this source.
const std::string kFolderShown = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\x20\x20\x20\x20\x20\x20";
const std::string kFileHidden = "\x20\x20\xD4\xC0\xC9\xCB\x20\xD1\xCA\xD0\xDB\xD2\x20\x20";
const std::string kDataFolder = "C:\\Ombrix\\Latent list";

// The expected header bytes, lowest first: 150 gives 96 00 00 00. The braces build the string from
// four single characters, so zero bytes are kept, where a C string would end at the first one.
std::string Header(uint32_t width) {
  return {static_cast<char>(width & 0xFF), static_cast<char>((width >> 8) & 0xFF),
          static_cast<char>((width >> 16) & 0xFF), static_cast<char>((width >> 24) & 0xFF)};
}

std::string CrLfText(const Lines& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// One line that makes a list text of exactly `size` bytes.
Lines LinesOfTextSize(size_t size) { return {std::string(size - 2, 'a')}; }

class ListFileTest : public testing::Test {
 protected:
  // 0x16 is Directory + System + Hidden, the attributes the data folder normally carries.
  ListFileTest() : state(MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe")) {
    disk.AddFolder("C:\\Ombrix");
    disk.AddFolder(kDataFolder, 0x16);
  }

  void GivenFile(const std::string& content) { disk.AddFile(state.ListFilePath, content); }

  // A list that changed since it was loaded from a file of width 80.
  void GivenModifiedList(const Lines& lines, int32_t widest) {
    // The old width and text differ from what the tests save, so a save that forgets to update
    // SavedWidth or SavedListText shows up.
    list.lines = lines;
    state.WidestWidth = widest;
    state.SavedWidth = 80;
    state.SavedListText = "old\r\n";
    state.ListModified = true;
  }

  // State that a load must leave alone when it loads nothing.
  void GivenEarlierState() {
    // Every value differs from what a file in these tests would load, so a partial load is
    // noticed. The extent is 44 + 10 and is set directly, which does not count as an extent write.
    state.SavedWidth = 33;
    state.WidestWidth = 44;
    state.SavedListText = "earlier\r\n";
    list.lines = {"earlier"};
    list.selected = 0;
    list.extent = 54;
  }

  void ExpectEarlierState() {
    EXPECT_EQ(state.SavedWidth, 33);
    EXPECT_EQ(state.WidestWidth, 44);
    EXPECT_EQ(state.SavedListText, "earlier\r\n");
    EXPECT_EQ(list.lines, Lines{"earlier"});
    EXPECT_EQ(list.selected, 0);
    EXPECT_TRUE(list.extentWrites.empty());
  }

  void Save() { SaveList(state, platform); }
  // True means a list was loaded and false that there was nothing to load; a file that cannot be
  // read throws instead.
  bool Load() { return LoadList(state, platform); }
  // The rows that the pass after a load reads from the loaded text.
  Lines RowsOfSavedText() const {
    // The views point into SavedListText, so they are copied into strings before the state can
    // change.
    const std::vector<std::string_view> rows = ListLines(state.SavedListText);
    return Lines(rows.begin(), rows.end());
  }
  std::string FileContent() const { return disk.Content(state.ListFilePath); }

  FakeDisk disk;
  FakeListView list;
  FakeUi ui;
  Platform platform{disk, list, ui};
  ProgramState state;
};

// The 24 bytes are 4 for the header, 4 for the path, 14 for the marker and 2 for the line end. The
// header goes out in a write of its own, hence sizes 4 and 20.
TEST_F(ListFileTest, SavesOneFolderAsTheTwentyFourBytes) {
  GivenModifiedList({"C:\\A" + kFolderShown}, 150);
  Save();
  EXPECT_EQ(FileContent(), "\x96\x00\x00\x00"s
                           "\x43\x3A\x5C\x41"
                           "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\x20\x20\x20\x20\x20\x20"
                           "\x0D\x0A");
  EXPECT_EQ(disk.writeSizes, (Sizes{4, 20}));
  EXPECT_EQ(state.SavedListText, "C:\\A" + kFolderShown + "\r\n");
  EXPECT_EQ(state.SavedWidth, 150);
  EXPECT_FALSE(state.ListModified);
  EXPECT_EQ(list.extentWrites, std::vector<int>{}) << "saving leaves the extent alone";
}

TEST_F(ListFileTest, HeaderIsTheWidthInLittleEndianAndLoadsBack) {
  // 0x01020304 has four different bytes, so a wrong order cannot pass. The negative widths must
  // come back unchanged, neither clamped nor read as unsigned.
  for (const int32_t width : {0, 150, 0x01020304, -2, INT32_MIN}) {
    SCOPED_TRACE(width);
    GivenModifiedList({"C:\\A" + kFileHidden}, width);
    Save();
    EXPECT_EQ(FileContent().substr(0, 4), Header(static_cast<uint32_t>(width)));

    // A fresh state makes sure the widths checked below come from the file and not from the save.
    state = MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe");
    list.lines.clear();
    Load();
    EXPECT_EQ(state.SavedWidth, width);
    EXPECT_EQ(state.WidestWidth, width);
    EXPECT_EQ(list.lines, Lines{"C:\\A" + kFileHidden});
  }
}

// The block limit applies to the text alone: 24581 bytes go out as 12288, 12288 and 5 after the
// header. A text that fills a block exactly must not be followed by an empty write.
TEST_F(ListFileTest, TextIsWrittenInBlocksOfAtMost12288Bytes) {
  struct Case {
    size_t textSize;
    Sizes writes;
  };
  for (const Case& c : {Case{12288, {4, 12288}}, Case{12289, {4, 12288, 1}}, Case{24576 + 5, {4, 12288, 12288, 5}}}) {
    SCOPED_TRACE(c.textSize);
    disk.writeSizes.clear();
    const Lines lines = LinesOfTextSize(c.textSize);
    GivenModifiedList(lines, 7);
    Save();
    EXPECT_EQ(disk.writeSizes, c.writes);
    EXPECT_EQ(FileContent(), Header(7) + CrLfText(lines));
  }
}

TEST_F(ListFileTest, NothingIsSavedWhileTheListIsUnmodified) {
  list.lines = {"C:\\A" + kFolderShown};
  state.WidestWidth = 150;
  Save();
  EXPECT_FALSE(disk.Exists(state.ListFilePath));

  GivenFile(Header(80) + "old\r\n");
  Save();
  EXPECT_EQ(FileContent(), Header(80) + "old\r\n");
  // An unmodified list leaves the disk entirely alone, so the save does not even look for the
  // file.
  EXPECT_EQ(disk.OperationCount(), 0);
  EXPECT_EQ(state.SavedListText, "");
  EXPECT_EQ(state.SavedWidth, 0);
}

// An empty list is stored as the absence of the file. The flag and the saved text stay as they
// were, so the next save takes the same path again and must cope with the file being gone.
TEST_F(ListFileTest, SavingAnEmptyListDeletesTheFileAndStaysModified) {
  GivenFile(Header(80) + "old\r\n");
  GivenModifiedList({}, 0);
  Save();
  EXPECT_FALSE(disk.Exists(state.ListFilePath));
  EXPECT_TRUE(state.ListModified);
  EXPECT_EQ(state.SavedListText, "old\r\n");
  EXPECT_EQ(state.SavedWidth, 80);

  // Again with no file left: nothing to report.
  EXPECT_NO_THROW(Save());
}

TEST_F(ListFileTest, AFileThatCannotBeDeletedForAnEmptyListIsNotReported) {
  GivenFile(Header(80) + "old\r\n");
  disk.FailDelete(state.ListFilePath, error_code::kAccessDenied);
  GivenModifiedList({}, 0);
  EXPECT_NO_THROW(Save());
  EXPECT_TRUE(disk.Exists(state.ListFilePath));
  EXPECT_TRUE(state.ListModified);
}

// Another program deleted the data folder, with both files, while the list
// was open: the save makes it again as the unlock does, and writes the list
// file into it; the password file stays gone (deleting it is how a forgotten
// password is reset).
TEST_F(ListFileTest, ADataFolderDeletedWhileOpenIsMadeAgainByTheSave) {
  GivenFile(Header(80) + "old\r\n");
  disk.AddFile(state.PasswordFilePath, "pw");
  // Removing the folder takes the list file and the password file with it.
  disk.Remove(kDataFolder);
  GivenModifiedList({"C:\\A" + kFolderShown}, 150);
  Save();
  EXPECT_EQ(disk.Attributes(kDataFolder), 0x16u);
  EXPECT_EQ(FileContent(), Header(150) + "C:\\A" + kFolderShown + "\r\n");
  EXPECT_FALSE(disk.Exists(state.PasswordFilePath));
  EXPECT_FALSE(state.ListModified);
}

TEST_F(ListFileTest, LoadFillsTheListAndTheWidthsFromTheFile) {
  const Lines lines = {"C:\\A" + kFolderShown, "C:\\B.txt" + kFileHidden};
  GivenFile(Header(150) + CrLfText(lines));
  // Both flags are set beforehand to tell them apart: a load clears ListIncomplete but has no say
  // over ListModified.
  state.ListModified = true;
  state.ListIncomplete = true;
  EXPECT_TRUE(Load());
  EXPECT_EQ(list.lines, lines);
  EXPECT_EQ(list.selected, 0);
  // The extent is the header width plus 10, written once although two rows were added.
  EXPECT_EQ(list.extentWrites, std::vector<int>{160});
  EXPECT_EQ(state.SavedWidth, 150);
  EXPECT_EQ(state.WidestWidth, 150);
  EXPECT_EQ(state.SavedListText, CrLfText(lines));
  EXPECT_TRUE(state.ListModified) << "loading leaves ListModified as it was";
  EXPECT_FALSE(state.ListIncomplete);
  EXPECT_TRUE(disk.Exists(state.ListFilePath));
}

TEST_F(ListFileTest, TextIsReadInBlocksOfAtMost12288BytesAfterTheHeader) {
  struct Case {
    size_t textSize;
    Sizes reads;
  };
  for (const Case& c : {Case{1, {4, 1}}, Case{12288, {4, 12288}}, Case{12289, {4, 12288, 1}}}) {
    SCOPED_TRACE(c.textSize);
    disk.readSizes.clear();
    const std::string text(c.textSize, 'a');
    GivenFile(Header(9) + text);
    Load();
    EXPECT_EQ(disk.readSizes, c.reads);
    EXPECT_EQ(state.SavedListText, text);
  }
}

// Four bytes are a header with no text, so there is nothing to show. The earlier state stays, but
// ListIncomplete is cleared, since nothing was left unread that a later save could destroy.
TEST_F(ListFileTest, AFileOfFourBytesOrFewerLoadsNothingAndStays) {
  for (const std::string& content : {""s, "\x96"s, "\x96\x00\x00\x00"s}) {
    SCOPED_TRACE(content.size());
    GivenFile(content);
    GivenEarlierState();
    state.ListIncomplete = true;
    EXPECT_FALSE(Load());
    ExpectEarlierState();
    EXPECT_FALSE(state.ListIncomplete);
    EXPECT_EQ(FileContent(), content);
  }
}

TEST_F(ListFileTest, NoListFileLoadsNothing) {
  GivenEarlierState();
  state.ListIncomplete = true;
  EXPECT_FALSE(Load());
  ExpectEarlierState();
  EXPECT_FALSE(state.ListIncomplete);
}

// The smallest file that loads: header plus one byte. The row is kept although it cannot hold a
// marker.
TEST_F(ListFileTest, FiveByteFileLoadsOneLineTooShortForAMarker) {
  GivenFile(Header(3) + "Z");
  Load();
  EXPECT_EQ(list.lines, Lines{"Z"});
  EXPECT_EQ(list.selected, 0);
  EXPECT_EQ(state.SavedListText, "Z");
}

// Loading accepts LF, CR and CRLF, and a last line without an end. SavedListText keeps the bytes
// as read; only the next save turns the line ends into CRLF.
TEST_F(ListFileTest, LoneLineBreaksAndAnUnterminatedLastLineLoadTheSameAndSaveWithCrLf) {
  const Lines lines = {"C:\\A" + kFolderShown, "C:\\B.txt" + kFileHidden};
  for (const std::string& text : {lines[0] + "\n" + lines[1] + "\n", lines[0] + "\r" + lines[1],
                                  lines[0] + "\r\n" + lines[1]}) {
    GivenFile(Header(150) + text);
    list.lines.clear();
    Load();
    EXPECT_EQ(list.lines, lines);
    EXPECT_EQ(state.SavedListText, text);
    EXPECT_EQ(RowsOfSavedText(), lines);

    // Loading does not mark the list as modified, and without the flag the save would write
    // nothing.
    state.ListModified = true;
    Save();
    EXPECT_EQ(FileContent(), Header(150) + CrLfText(lines));
  }
}

TEST_F(ListFileTest, NulEndsTheLoadedListButTheSavedTextKeepsEveryByte) {
  // The s suffix is needed to carry the zero byte into the string; a plain literal would be cut
  // off there.
  const std::string text = "C:\\A" + kFolderShown + "\r\n\0C:\\B"s + kFolderShown + "\r\n";
  GivenFile(Header(150) + text);
  Load();
  EXPECT_EQ(list.lines, Lines{"C:\\A" + kFolderShown});
  EXPECT_EQ(state.SavedListText, text);
  // The row splitter has to stop at the zero byte as the list view does, or the pass after a load
  // would see rows the user does not.
  EXPECT_EQ(RowsOfSavedText(), list.lines);
}

TEST_F(ListFileTest, TextThatBeginsWithNulLeavesTheListEmptyAndNothingSelected) {
  GivenFile(Header(150) + "\0C:\\A"s + kFolderShown + "\r\n");
  Load();
  EXPECT_TRUE(list.lines.empty());
  // With no rows there is nothing to select, but the width from the header is still taken over.
  EXPECT_EQ(list.selected, -1);
  EXPECT_EQ(state.WidestWidth, 150);
}

// The saved width never shrinks to fit the rows: an entry of 120 leaves 150 in place, and 150 is
// written back.
TEST_F(ListFileTest, HeaderIsKeptThroughNarrowerEntriesAndSavedAgain) {
  GivenFile(Header(150) + CrLfText({"C:\\A" + kFolderShown}));
  Load();
  EXPECT_EQ(list.extent, 160);

  const std::string added = "C:\\B" + kFolderShown;
  list.SetWidth(added, 120);
  list.Append(added);
  TrackEntryWidth(state, list, added);
  state.ListModified = true;
  EXPECT_EQ(list.extent, 160);
  EXPECT_EQ(state.WidestWidth, 150);

  Save();
  EXPECT_EQ(FileContent().substr(0, 4), Header(150));
}

// Adding the usual 10 to the largest width would overflow, so the extent stops at INT32_MAX.
TEST_F(ListFileTest, LargestHeaderGivesTheLargestExtentRatherThanOverflowing) {
  GivenFile(Header(0x7FFFFFFF) + "Z");
  Load();
  EXPECT_EQ(state.WidestWidth, INT32_MAX);
  EXPECT_EQ(list.extent, INT32_MAX);
}

// An unread list file must cost the user nothing: no state changes, and no
// later save may replace it.
class UnreadListFile : public ListFileTest {
 protected:
  UnreadListFile() {
    // kContent is declared further down but is ready here, because members are initialised before
    // the constructor body runs.
    GivenFile(kContent);
    GivenEarlierState();
  }

  void ExpectLoadFails(FileOp op, uint32_t code) {
    try {
      Load();
      ADD_FAILURE() << "the load went through";
    } catch (const FileError& error) {
      EXPECT_EQ(error.Op(), op);
      EXPECT_EQ(error.Path(), state.ListFilePath);
      EXPECT_EQ(error.Code(), code);
    }
    // The failure must be noticed before anything is replaced; ListIncomplete is the one thing
    // that changes.
    ExpectEarlierState();
    EXPECT_TRUE(state.ListIncomplete);
  }

  // The list view as the relocked window leaves it, modified or not: no save
  // may touch the file.
  void ExpectNoSaveTouchesTheFile() {
    disk.FailOperation(0);  // counts the saves' operations only
    // An empty list would delete the file and a filled one would overwrite it, so both ways of
    // losing it are tried.
    for (const Lines& lines : {Lines{}, Lines{"C:\\New" + kFolderShown}}) {
      list.lines = lines;
      state.ListModified = true;
      Save();
      EXPECT_EQ(FileContent(), kContent);
      EXPECT_TRUE(state.ListModified);
      EXPECT_EQ(state.SavedListText, "earlier\r\n");
    }
    EXPECT_EQ(disk.OperationCount(), 0);
  }

  const std::string kContent = Header(80) + CrLfText({"C:\\Old" + kFolderShown});
};

TEST_F(UnreadListFile, OpenRefusedChangesNothingAndBlocksSaving) {
  disk.FailOpen(state.ListFilePath, error_code::kAccessDenied);
  ExpectLoadFails(FileOp::Open, error_code::kAccessDenied);
  EXPECT_TRUE(disk.readSizes.empty());
  ExpectNoSaveTouchesTheFile();
}

TEST_F(UnreadListFile, ReadFailureChangesNothingAndBlocksSaving) {
  disk.FailRead(state.ListFilePath, 23);
  ExpectLoadFails(FileOp::Read, 23);
  ExpectNoSaveTouchesTheFile();
}

// Ten pauses growing in steps of 25 mean eleven attempts to open the file before the sharing
// violation is passed on.
TEST_F(UnreadListFile, StaysBusyForGood) {
  disk.Busy(state.ListFilePath, 1000);
  ExpectLoadFails(FileOp::Open, error_code::kSharingViolation);
  EXPECT_EQ(disk.pauses, (std::vector<int>{25, 50, 75, 100, 125, 150, 175, 200, 225, 250}));
}

TEST_F(UnreadListFile, ALaterLoadThatSucceedsAllowsSavingAgain) {
  // Busy for longer than the first load keeps trying, free for the second.
  disk.Busy(state.ListFilePath, 11);
  // The eleven attempts of this load use up the eleven busy answers, so the next one opens the
  // file at once.
  ExpectLoadFails(FileOp::Open, error_code::kSharingViolation);

  Load();
  EXPECT_FALSE(state.ListIncomplete);
  EXPECT_EQ(list.lines, Lines{"C:\\Old" + kFolderShown});

  list.Append("C:\\New" + kFolderShown);
  state.ListModified = true;
  Save();
  EXPECT_EQ(FileContent(), Header(80) + CrLfText(list.lines));
}

TEST_F(ListFileTest, BriefHoldOnTheFileIsWaitedOut) {
  GivenFile(Header(150) + CrLfText({"C:\\A" + kFolderShown}));
  // Three busy answers cost the first three pauses, and the fourth attempt succeeds.
  disk.Busy(state.ListFilePath, 3);
  Load();
  EXPECT_EQ(list.lines, Lines{"C:\\A" + kFolderShown});
  EXPECT_EQ(disk.pauses, (std::vector<int>{25, 50, 75}));
}

// A disk whose list file reports a size beyond 2 GiB.
class HugeFileDisk : public FakeDisk {
 public:
  std::unique_ptr<InputFile> OpenRead(const std::string& path) override {
    class Huge : public InputFile {
     public:
      explicit Huge(HugeFileDisk& disk) : disk_(disk) {}
      // The cast comes before the addition, which would overflow in 32 bits.
      int64_t Size() override { return int64_t{INT32_MAX} + 1; }
      // Only records the request, so a load that read before checking the size would be seen in
      // readSizes.
      void Read(char*, size_t n) override { disk_.readSizes.push_back(n); }

     private:
      HugeFileDisk& disk_;
    };
    (void)FakeDisk::OpenRead(path);  // the usual failures first
    return std::make_unique<Huge>(*this);
  }
};

TEST_F(ListFileTest, ALongLoadIsDrawnOnceAndLetsTheWindowAnswerBetweenBlocksAndRows) {
  Lines lines;
  // Starting at 10000 keeps each number at five digits. Every row then takes 23 bytes with its
  // line end, 46000 in all, which is four blocks of 12288 bytes.
  for (int i = 0; i < 2000; ++i) lines.push_back(std::string(16, 'a') + std::to_string(10000 + i));
  const std::string text = CrLfText(lines);
  const size_t blocks = (text.size() + kIoBlockSize - 1) / kIoBlockSize;
  ASSERT_GT(blocks, 2u);
  GivenFile(Header(80) + text);
  Load();
  ASSERT_EQ(list.lines, lines);
  EXPECT_EQ(list.changesWhileDrawing, 0) << "rows, selection and extent drawn once";
  // Drawing has been switched on again as often as it was held back; otherwise the list view would
  // stay frozen.
  EXPECT_EQ(list.updateDepth, 0);
  EXPECT_EQ(list.betweenRowsCalls, 1999);
  // Calls fall between blocks and between rows, not after the last: 3 + 1999 = 2002.
  EXPECT_EQ(ui.stayResponsiveCalls, static_cast<int>(blocks - 1) + list.betweenRowsCalls);
}

// Even a save with nothing to write withdraws the reason, because nothing then holds up the
// shutdown. A save that fails must leave it standing, and the successful retry adds the second
// call.
TEST_F(ListFileTest, EverySaveThatEndsWellWithdrawsAShutdownReason) {
  using Calls = std::vector<std::string>;
  Save();  // nothing to write
  EXPECT_EQ(ui.shutdownCalls, Calls{"unblock"});

  GivenModifiedList({"C:\\A" + kFolderShown}, 150);
  disk.FailCreate(error_code::kAccessDenied);
  EXPECT_THROW(Save(), FileError);
  EXPECT_EQ(ui.shutdownCalls, Calls{"unblock"});

  disk.FailCreate(0);
  Save();
  EXPECT_EQ(ui.shutdownCalls, (Calls{"unblock", "unblock"}));
  EXPECT_FALSE(state.ListModified);
}

TEST_F(ListFileTest, FileOfMoreThan2GiBIsUnreadable) {
  HugeFileDisk huge;
  huge.AddFolder("C:\\Ombrix");
  huge.AddFolder(kDataFolder, 0x16);
  huge.AddFile(state.ListFilePath, "x");
  Platform withHugeFile{huge, list, ui};
  GivenEarlierState();
  try {
    LoadList(state, withHugeFile);
    ADD_FAILURE() << "the load went through";
  } catch (const FileError& error) {
    // The file opens normally, so the refusal over its size is reported as a failed read, although
    // no read was attempted.
    EXPECT_EQ(error.Op(), FileOp::Read);
    EXPECT_EQ(error.Path(), state.ListFilePath);
  }
  EXPECT_TRUE(huge.readSizes.empty());
  ExpectEarlierState();
  EXPECT_TRUE(state.ListIncomplete);
}

}  // namespace
