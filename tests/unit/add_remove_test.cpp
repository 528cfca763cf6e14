/*
 * Runs the commands that add and delete list rows against a fake disk, list view and user
 * interface. A test sets up rows, queues the answer a dialog is to give or passes a drop directly,
 * and calls the command with the shared state and platform. It then reads the result from both
 * sides: the rows, selection and scroll extent in the fake list, and the modified flag, widest
 * width and pending drop in the state. Messages and refusals are recorded by the fake interface,
 * so silence can be checked as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "expected/DesignValues.h"
#include "fakes/FakeDisk.h"
#include "fakes/FakeListView.h"
#include "fakes/FakeUi.h"
#include "list/AddRemove.h"
#include "platform/ShellNames.h"
#include "state/ProgramState.h"

namespace {

namespace msg = design::messages;

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

// The markers that follow the path in a row. They are written as byte escapes, so they do not
// depend on the encoding of the sources, and both are 14 bytes long, so rows differ in width only
// by their paths.
const std::string kFolderShown = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\x20\x20\x20\x20\x20\x20";
const std::string kFileShown = "\x20\x20\xD4\xC0\xC9\xCB\x20\x20\x20\x20\x20\x20\x20\x20";
const std::string kExe = "C:\\Ombrix\\Ombrix.exe";
const std::string kRefusedLine = msg::kRefusedNames.bytes;

// Names as the shell gives them: Windows-1251 paths, and the refused ones.
ShellNames Chosen(const Names& paths, const Names& refused = {}) { return ShellNames{paths, refused}; }

// A refused name as the Ui hands it over (UTF-8); the sources' literals
// become Windows-1251, which cannot hold these.
// Kept out of the test macros, whose text of the expression is a narrow
// Windows-1251 string too.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
const std::string kChineseFolder = Utf8(u8"C:\\中文文件夹");
const std::string kChineseFile = Utf8(u8"C:\\中文文件.txt");

// The fake list measures 7 px per byte.
int Width(const std::string& entry) { return 7 * static_cast<int>(entry.size()); }

// Each test gets a new fixture, so no rows, queued answers or flags carry over from one test to
// the next.
class AddRemove : public testing::Test {
 protected:
  AddRemove() : state(MakeProgramState("C:\\Ombrix", kExe)) {
    disk.AddFolder("C:\\Ombrix");
    disk.AddFile(kExe);
    disk.AddFolder("C:\\Фото", 0x16);  // already hidden: the entry still says shown
    disk.AddFile("C:\\a.txt");
    disk.AddFile("C:\\Фото\\b.doc");
  }

  // Rows that were there before, with the widest one tracked.
  void GivenRows(const Lines& rows, int selected) {
    // Writes the fake and the state directly, not through a command, so ListModified stays as it
    // was and a test can see whether the command sets it.
    list.lines = rows;
    list.selected = selected;
    // For "C:\\a.txt" with its marker this is 8 + 14 = 22 bytes, so 154 px, and the extent below
    // becomes 164.
    for (const auto& row : rows) state.WidestWidth = std::max(state.WidestWidth, Width(row));
    list.extent = state.WidestWidth + 10;
  }

  // Leaves out the widest width and the extent; tests that care about those check them on their
  // own. It relies on a list that was not marked modified before the command.
  void ExpectUnchanged(const Lines& rows, int selected) {
    EXPECT_EQ(list.lines, rows);
    EXPECT_EQ(list.selected, selected);
    EXPECT_FALSE(state.ListModified);
    EXPECT_EQ(state.DropKind, 0);
  }

  // Drops one path that Windows-1251 can hold; tests of refused names call DropItem themselves.
  void Drop(const std::string& path, bool locked = false) { DropItem(state, platform, Chosen({path}), locked); }

  FakeDisk disk;
  FakeListView list;
  FakeUi ui;
  // Declared after the three fakes, because members are built in the order of declaration and this
  // one is built from them.
  Platform platform{disk, list, ui};
  ProgramState state;
};

struct DropCase {
  const char* label;
  std::string path;
  // The marker expected after the path, which tells whether the item was taken as a folder or as a
  // file.
  std::string marker;
};

// AddRemove is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class DroppedItem : public AddRemove, public testing::WithParamInterface<DropCase> {};

TEST_P(DroppedItem, IsAppendedAsShownAndSelected) {
  const DropCase& c = GetParam();
  // A narrower row before it, so the new entry becomes the widest.
  GivenRows({"C:\\A" + kFolderShown}, 0);
  Drop(c.path);

  const std::string entry = c.path + c.marker;
  EXPECT_EQ(list.lines, (Lines{"C:\\A" + kFolderShown, entry}));
  EXPECT_EQ(list.selected, 1);
  EXPECT_TRUE(state.ListModified);
  EXPECT_EQ(state.DropKind, 0) << "the add command clears the pending drop";
  // The row given first is 4 + 14 = 18 bytes, or 126 px. The shortest entry dropped here, the
  // folder, has 7 + 14 = 21 bytes, or 147 px, so the width must grow in every case.
  EXPECT_EQ(state.WidestWidth, Width(entry));
  EXPECT_EQ(list.extent, Width(entry) + 10);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.browseCaptions.empty()) << "a drop opens no dialog";
  EXPECT_EQ(ui.fileDialogs, 0);
  EXPECT_TRUE(disk.attributeWrites.empty());
}

INSTANTIATE_TEST_SUITE_P(
    All, DroppedItem,
    testing::Values(DropCase{"HiddenFolder", "C:\\Фото", kFolderShown}, DropCase{"File", "C:\\a.txt", kFileShown},
                    DropCase{"FileInsideAFolder", "C:\\Фото\\b.doc", kFileShown},
                    // Another spelling of the program's own file is another name.
                    DropCase{"OwnFileInOtherLetterCase", "C:\\Ombrix\\OMBRIX.EXE", kFileShown}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.label; });

// 3 + 997 = 1000 bytes is the longest name accepted. The limit is on the path alone: with its
// marker the row has 1014 bytes.
TEST_F(AddRemove, DroppedNameOfExactlyThousandBytesIsAdded) {
  const std::string path = "C:\\" + std::string(997, 'd');
  disk.AddFile(path);
  Drop(path);
  EXPECT_EQ(list.lines, Lines{path + kFileShown});
}

// Duplicates are not filtered out, so each drop gives a row of its own.
TEST_F(AddRemove, DroppingTheSamePathTwiceListsItTwice) {
  Drop("C:\\a.txt");
  Drop("C:\\a.txt");
  EXPECT_EQ(list.lines, (Lines{"C:\\a.txt" + kFileShown, "C:\\a.txt" + kFileShown}));
}

struct IgnoredDropCase {
  const char* label;
  // "<long>" stands for the path of 1001 bytes that the test builds itself.
  std::string path;
  bool locked;
};

class IgnoredDrop : public AddRemove, public testing::WithParamInterface<IgnoredDropCase> {};

TEST_P(IgnoredDrop, ChangesNothing) {
  const std::string longPath = "C:\\" + std::string(998, 'd');
  // The long file exists on the disk, so its length is the only reason left to ignore it.
  disk.AddFile(longPath);
  const IgnoredDropCase& c = GetParam();
  const std::string path = c.path == "<long>" ? longPath : c.path;
  // No row is selected at first, so a command that selects the last row without adding one would
  // be noticed.
  GivenRows({"C:\\Ombrix" + kFolderShown}, -1);
  Drop(path, c.locked);

  ExpectUnchanged({"C:\\Ombrix" + kFolderShown}, -1);
  EXPECT_EQ(state.WidestWidth, Width("C:\\Ombrix" + kFolderShown));
  EXPECT_TRUE(ui.messages.empty());
}

// The items dropped on the locked window are the ones that DroppedItem sees added, so here the
// lock alone makes the difference.
INSTANTIATE_TEST_SUITE_P(
    All, IgnoredDrop,
    testing::Values(IgnoredDropCase{"OwnFile", kExe, false}, IgnoredDropCase{"Missing", "C:\\nothing", false},
                    IgnoredDropCase{"EmptyName", "", false},
                    // 1001 bytes: too long to take whole, and a cut name could
                    // name another item.
                    IgnoredDropCase{"LongerThanThousandBytes", "<long>", false},
                    IgnoredDropCase{"FolderOntoLockedWindow", "C:\\Фото", true},
                    IgnoredDropCase{"FileOntoLockedWindow", "C:\\a.txt", true}),
    [](const testing::TestParamInfo<IgnoredDropCase>& info) { return info.param.label; });

// The drop must be turned away before its path is stored, or a path from a locked window would be
// left pending in the state.
TEST_F(AddRemove, DropOntoTheLockedWindowLeavesTheDropStateAlone) {
  Drop("C:\\a.txt", true);
  EXPECT_TRUE(state.DroppedPath.empty());
  EXPECT_EQ(state.DropKind, 0);
  EXPECT_TRUE(list.lines.empty());
}

TEST_F(AddRemove, FolderFromTheBrowserIsAppendedAsShown) {
  // The answer has to be queued before the command runs, since the command asks for it while
  // running.
  ui.folderAnswers.push_back(Chosen({"C:\\Фото"}));
  AddFolder(state, platform);

  EXPECT_EQ(ui.browseCaptions, Names{msg::kChooseAFolder.bytes});
  EXPECT_EQ(list.lines, Lines{"C:\\Фото" + kFolderShown});
  EXPECT_EQ(list.selected, 0);
  EXPECT_TRUE(state.ListModified);
  EXPECT_EQ(list.extent, Width("C:\\Фото" + kFolderShown) + 10);
  // Adding a row leaves the attributes of the folder as the fixture set them.
  EXPECT_EQ(disk.Attributes("C:\\Фото"), 0x16u);
}

struct BrowserCase {
  const char* label;
  // nullopt is a cancelled dialog; a ShellNames without any name is an answer, and it gets a
  // message.
  std::optional<ShellNames> answer;
  Names messages;
};

class RefusedBrowserAnswer : public AddRemove, public testing::WithParamInterface<BrowserCase> {};

// The messages are compared as a whole list, so the cancelled case also proves that nothing was
// shown.
TEST_P(RefusedBrowserAnswer, AddsNothing) {
  GivenRows({"C:\\a.txt" + kFileShown}, 0);
  ui.folderAnswers.push_back(GetParam().answer);
  AddFolder(state, platform);
  ExpectUnchanged({"C:\\a.txt" + kFileShown}, 0);
  EXPECT_EQ(ui.messages, GetParam().messages);
  EXPECT_TRUE(ui.refusals.empty());
}

// An existing file gets the same message as a missing folder, because a folder was asked for.
INSTANTIATE_TEST_SUITE_P(
    All, RefusedBrowserAnswer,
    testing::Values(BrowserCase{"Cancelled", std::nullopt, {}},
                    BrowserCase{"MissingFolder", Chosen({"C:\\Удалена"}), {msg::kNoSuchFolderWithStop.bytes}},
                    BrowserCase{"FileNotFolder", Chosen({"C:\\a.txt"}), {msg::kNoSuchFolderWithStop.bytes}},
                    // A folder of the shell's own, with no file-system path.
                    BrowserCase{"EmptyPath", Chosen({""}), {msg::kNoSuchFolderWithStop.bytes}},
                    BrowserCase{"NoName", Chosen({}), {msg::kNoSuchFolderWithStop.bytes}}),
    [](const testing::TestParamInfo<BrowserCase>& info) { return info.param.label; });

// Of the six names, three are skipped: the missing file, the folder and the program's own file in
// its exact spelling. The other three follow the given row in the dialog's order, so the last one
// is row 3. It is also the widest, with 20 + 14 = 34 bytes, or 238 px.
TEST_F(AddRemove, DialogAppendsTheExistingFilesInItsOrder) {
  GivenRows({"C:\\Ombrix" + kFolderShown}, 0);
  ui.fileAnswers.push_back(
      Chosen({"C:\\Фото\\b.doc", "C:\\missing.txt", "C:\\Фото", kExe, "C:\\a.txt", "C:\\Ombrix\\ombrix.exe"}));
  disk.AddFile("C:\\Ombrix\\ombrix.exe");  // same file on NTFS, other spelling
  AddFiles(state, platform);

  EXPECT_EQ(list.lines, (Lines{"C:\\Ombrix" + kFolderShown, "C:\\Фото\\b.doc" + kFileShown,
                               "C:\\a.txt" + kFileShown, "C:\\Ombrix\\ombrix.exe" + kFileShown}));
  EXPECT_EQ(list.selected, 3);
  EXPECT_TRUE(state.ListModified);
  EXPECT_EQ(state.WidestWidth, Width("C:\\Ombrix\\ombrix.exe" + kFileShown));
  EXPECT_TRUE(ui.messages.empty());
}

// With no rows there is nothing to select, so the list is not marked either; the next test shows
// the other outcome.
TEST_F(AddRemove, DialogWithOnlySkippedNamesOnAnEmptyListChangesNothing) {
  ui.fileAnswers.push_back(Chosen({"C:\\missing.txt", kExe, "C:\\Фото"}));
  AddFiles(state, platform);
  ExpectUnchanged({}, -1);
  EXPECT_EQ(state.WidestWidth, 0);
}

// Nothing is added here, yet the selection moves to the last row and the list counts as modified.
// That holds only for a list that already has rows.
TEST_F(AddRemove, DialogWithOnlySkippedNamesSelectsTheLastRowAndMarksTheList) {
  GivenRows({"C:\\Ombrix" + kFolderShown, "C:\\a.txt" + kFileShown}, -1);
  ui.fileAnswers.push_back(Chosen({kExe, "C:\\missing.txt"}));
  AddFiles(state, platform);
  EXPECT_EQ(list.lines.size(), 2u);
  EXPECT_EQ(list.selected, 1);
  EXPECT_TRUE(state.ListModified);
}

// The list box may refuse a row half-way through the chosen files: the rows
// already added are in view, so they must not be dropped at the close.
TEST_F(AddRemove, DialogThatFailsHalfWayMarksTheRowsItAdded) {
  GivenRows({"C:\\Ombrix" + kFolderShown}, 0);
  ui.fileAnswers.push_back(Chosen({"C:\\a.txt", "C:\\Фото\\b.doc"}));
  // Rows count from 0: the given row is 0, the first file becomes row 1, and the second file fails
  // at row 2. The exception passes through AddFiles, so the mark must be set even when the command
  // does not finish.
  list.FailAtRow(2, [] { throw std::runtime_error(msg::kListBoxFull.bytes); });

  EXPECT_THROW(AddFiles(state, platform), std::runtime_error);

  EXPECT_EQ(list.lines, (Lines{"C:\\Ombrix" + kFolderShown, "C:\\a.txt" + kFileShown}));
  EXPECT_TRUE(state.ListModified);
  EXPECT_FALSE(state.ListIncomplete) << "every entry of the list is still in view";
}

// No answer is queued, which stands for a cancelled dialog; the count shows that the dialog was
// opened all the same.
TEST_F(AddRemove, CancelledDialogChangesNothing) {
  GivenRows({"C:\\a.txt" + kFileShown}, -1);
  AddFiles(state, platform);
  EXPECT_EQ(ui.fileDialogs, 1);
  ExpectUnchanged({"C:\\a.txt" + kFileShown}, -1);
}

// The answer holds no path but one refused name. It must not be treated like the NoName answer
// above, where both lists are empty and the message about a missing folder is right.
TEST_F(AddRemove, BrowserFolderThatWindows1251CannotHoldIsRefusedByName) {
  GivenRows({"C:\\a.txt" + kFileShown}, 0);
  ui.folderAnswers.push_back(Chosen({}, {kChineseFolder}));
  AddFolder(state, platform);

  ExpectUnchanged({"C:\\a.txt" + kFileShown}, 0);
  EXPECT_EQ(ui.refusals, (std::vector<FakeUi::Refusal>{{kRefusedLine, {kChineseFolder}}}));
  EXPECT_TRUE(ui.messages.empty()) << "not \"Этой папки нет.\": the folder exists";
  EXPECT_EQ(disk.existenceTests, 0) << "nothing is looked up under a name the disk cannot be asked";
}

// Three kinds of names meet in one answer: one file to add, two to skip in silence and three to
// refuse. The refused ones must not keep the good one out.
TEST_F(AddRemove, DialogAddsTheOtherNamesAndListsTheRefusedOnesInOneBox) {
  GivenRows({"C:\\Ombrix" + kFolderShown}, 0);
  const Names refused{kChineseFile, Utf8(u8"C:\\Café.txt"), Utf8(u8"C:\\emoji 😀.txt")};
  ui.fileAnswers.push_back(Chosen({"C:\\a.txt", "C:\\missing.txt", kExe}, refused));
  AddFiles(state, platform);

  EXPECT_EQ(list.lines, (Lines{"C:\\Ombrix" + kFolderShown, "C:\\a.txt" + kFileShown}));
  EXPECT_EQ(list.selected, 1);
  EXPECT_TRUE(state.ListModified);
  EXPECT_EQ(ui.refusals, (std::vector<FakeUi::Refusal>{{kRefusedLine, refused}})) << "one box, in the dialog's order";
  EXPECT_TRUE(ui.messages.empty()) << "missing files and the program's own file are still skipped silently";
}

// Showing the refusal must not mark the list or select anything.
TEST_F(AddRemove, DialogWithOnlyRefusedNamesOnAnEmptyListShowsTheRefusalAndChangesNothingElse) {
  ui.fileAnswers.push_back(Chosen({}, {kChineseFile}));
  AddFiles(state, platform);
  ExpectUnchanged({}, -1);
  EXPECT_EQ(ui.refusals, (std::vector<FakeUi::Refusal>{{kRefusedLine, {kChineseFile}}}));
}

// The same names are dropped twice, first locked and then open, so only the lock can explain why
// the first drop shows nothing.
TEST_F(AddRemove, DropThatWindows1251CannotHoldIsRefusedByNameOnlyOnceTheListIsOpen) {
  const ShellNames dropped = Chosen({}, {kChineseFile});
  GivenRows({"C:\\a.txt" + kFileShown}, 0);
  DropItem(state, platform, dropped, true);
  EXPECT_TRUE(ui.refusals.empty()) << "a drop on the locked window stays silent";

  DropItem(state, platform, dropped, false);
  ExpectUnchanged({"C:\\a.txt" + kFileShown}, 0);
  EXPECT_EQ(ui.refusals, (std::vector<FakeUi::Refusal>{{kRefusedLine, {kChineseFile}}}));
  EXPECT_TRUE(ui.messages.empty());
}

// The widest row is the one deleted, so the old width cannot stay: 27 bytes, or 189 px, give way
// to the 22 bytes, or 154 px, of the widest row left, and the extent becomes 164.
TEST_F(AddRemove, DeleteRemovesTheSelectedRowAndRecomputesTheWidth) {
  const std::string wide = "C:\\Фото\\b.doc" + kFileShown;
  const std::string narrow = "C:\\a.txt" + kFileShown;
  GivenRows({narrow, wide, "C:\\Фото" + kFolderShown}, 1);
  DeleteSelected(state, platform);

  EXPECT_EQ(list.lines, (Lines{narrow, "C:\\Фото" + kFolderShown}));
  EXPECT_EQ(list.selected, -1) << "no other row is selected";
  EXPECT_EQ(state.WidestWidth, Width(narrow));
  EXPECT_EQ(list.extent, Width(narrow) + 10);
  EXPECT_TRUE(state.ListModified);
  EXPECT_EQ(disk.Attributes("C:\\Фото"), 0x16u) << "the item stays hidden";
}

// An empty list has an extent of 0, without the 10 px that are added when there are rows.
TEST_F(AddRemove, DeletingTheOnlyEntryZeroesTheWidths) {
  GivenRows({"C:\\a.txt" + kFileShown}, 0);
  DeleteSelected(state, platform);
  EXPECT_TRUE(list.lines.empty());
  EXPECT_EQ(state.WidestWidth, 0);
  EXPECT_EQ(list.extent, 0);
  EXPECT_TRUE(state.ListModified);
}

struct GuardCase {
  const char* label;
  Lines rows;
  std::string message;
};

class DeleteGuard : public AddRemove, public testing::WithParamInterface<GuardCase> {};

// No row is selected in either case. The empty list must still get its own message, so emptiness
// has to be tested before the selection.
TEST_P(DeleteGuard, StopsWithItsMessage) {
  GivenRows(GetParam().rows, -1);
  DeleteSelected(state, platform);
  EXPECT_EQ(ui.messages, Names{GetParam().message});
  ExpectUnchanged(GetParam().rows, -1);
}

INSTANTIATE_TEST_SUITE_P(All, DeleteGuard,
                         testing::Values(GuardCase{"EmptyList", {}, msg::kNoList.bytes},
                                         GuardCase{"NoSelection", {"C:\\a.txt" + kFileShown}, msg::kChooseARow.bytes}),
                         [](const testing::TestParamInfo<GuardCase>& info) { return info.param.label; });

// Unlike DeleteSelected, this does not depend on the selected row. The folder keeps its
// attributes, as only the list is emptied.
TEST_F(AddRemove, DeleteAllEmptiesTheListAndZeroesTheWidths) {
  GivenRows({"C:\\a.txt" + kFileShown, "C:\\Фото" + kFolderShown}, 1);
  DeleteAll(state, platform);
  EXPECT_TRUE(list.lines.empty());
  EXPECT_TRUE(state.ListModified);
  EXPECT_EQ(state.WidestWidth, 0);
  EXPECT_EQ(list.extent, 0);
  EXPECT_EQ(disk.Attributes("C:\\Фото"), 0x16u);
}

// There is no guard for an empty list here, unlike in DeleteSelected. The record of writes shows
// that the extent was set exactly once, to 0.
TEST_F(AddRemove, DeleteAllOnAnEmptyListStillMarksTheList) {
  DeleteAll(state, platform);
  EXPECT_TRUE(state.ListModified);
  EXPECT_EQ(list.extentWrites, std::vector<int>{0});
}

}  // namespace
