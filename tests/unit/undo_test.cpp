/*
 * Checks that undoing takes the list back to the last saved text and makes the attributes on disk
 * follow the saved markers. Each test sets up the fake disk, the saved text and the state, calls
 * UndoChanges and compares the results. Undo puts the saved rows back, unhides their items, then
 * runs a pass that hides those marked hidden and drops entries whose items are gone. ListModified
 * must be set for any of this to happen, and it stays set afterwards.
 */
#include <gtest/gtest.h>

#include <limits>

#include "attributes/Undo.h"
#include "fakes/TestWorld.h"

namespace {

using Lines = std::vector<std::string>;

// Builds text in the form SavedListText holds: a line end after each entry, the last one too, and
// no width header.
std::string Text(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const std::vector<MouseCursor> kTwoHourglasses{MouseCursor::Hourglass, MouseCursor::Default, MouseCursor::Hourglass,
                                               MouseCursor::Default};

// Every kind of change since the last save, undone at once.
TEST(Undo, RestoresTheSavedListAndTheDiskFollowsIt) {
  TestWorld w;
  FakeDisk& d = w.disk;
  // The attributes are sums of hidden 2, system 4, folder 16 and archive 32: 22 is a hidden
  // folder, 6 a hidden file, and 48 a visible folder with the archive bit.
  d.AddFolder("C:\\added", 22);            // added and hidden since the save
  d.AddFolder("C:\\deleted", 48);          // saved hidden, shown and deleted since
  d.AddFile("C:\\hidden since.txt", "", 6);  // saved shown, hidden since
  d.AddFile("C:\\shown since.txt", "", 32);  // saved hidden, shown since
  d.AddFolder("C:\\untouched", 22);        // saved hidden, left alone
  d.AddFile("C:\\odd.txt", "", 6);         // an entry of neither kind whose item is hidden
  const std::string deleted = "C:\\deleted" + marker::kFolderHidden;
  const std::string hiddenSince = "C:\\hidden since.txt" + marker::kFileShown;
  const std::string shownSince = "C:\\shown since.txt" + marker::kFileHidden;
  const std::string untouched = "C:\\untouched" + marker::kFolderHidden;
  const std::string odd = "C:\\odd.txt" + marker::kNeither;
  const std::string gone = "C:\\gone" + marker::kFolderHidden;  // deleted since, and its item too
  w.state.SavedListText = Text({deleted, gone, hiddenSince, shownSince, untouched, odd});
  w.state.SavedWidth = 400;
  w.state.WidestWidth = 450;
  w.state.ListModified = true;
  w.list.lines = {"C:\\hidden since.txt" + marker::kFileHidden, "C:\\shown since.txt" + marker::kFileShown,
                  untouched, odd, "C:\\added" + marker::kFolderHidden};
  w.list.selected = 4;
  // The gone entry gets no width here. The largest among the entries that stay is 120, and that,
  // not the saved 400 or the current 450, must become the width.
  for (const std::string& line : {deleted, hiddenSince, shownSince, odd}) w.list.SetWidth(line, 100);
  w.list.SetWidth(untouched, 120);

  UndoChanges(w.state, w.platform);

  EXPECT_EQ(w.list.lines, (Lines{deleted, hiddenSince, shownSince, untouched, odd}));
  // The added entry leaves the list, but its folder is not touched and stays hidden.
  EXPECT_EQ(d.Attributes("C:\\added"), 22u);
  // 48 becomes 22 and not 54, so hiding does not keep the archive bit.
  EXPECT_EQ(d.Attributes("C:\\deleted"), 22u);
  EXPECT_EQ(d.Attributes("C:\\hidden since.txt"), 32u);
  EXPECT_EQ(d.Attributes("C:\\shown since.txt"), 6u);
  EXPECT_EQ(d.Attributes("C:\\untouched"), 22u);
  EXPECT_EQ(d.Attributes("C:\\odd.txt"), 32u);
  // The pass removed the gone entry, so the width comes from what is left.
  EXPECT_EQ(w.state.WidestWidth, 120);
  EXPECT_EQ(w.list.extent, 130);
  EXPECT_EQ(w.list.selected, 0);
  EXPECT_TRUE(w.state.ListModified);
  EXPECT_EQ(w.ui.cursors, kTwoHourglasses);
  EXPECT_EQ(w.list.focusCount, 0);
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST(Undo, WithoutChangesDoesNothing) {
  TestWorld w;
  w.disk.AddFolder("C:\\a", 16);
  const Lines lines{"C:\\a" + marker::kFolderShown};
  w.list.lines = lines;
  // The saved text differs from the row, yet nothing changes: ListModified is still false, and
  // undo goes by that flag.
  w.state.SavedListText = Text({"C:\\a" + marker::kFolderHidden});
  w.state.SavedWidth = 70;
  w.state.WidestWidth = 90;

  UndoChanges(w.state, w.platform);

  EXPECT_EQ(w.list.lines, lines);
  EXPECT_EQ(w.disk.Attributes("C:\\a"), 16u);
  EXPECT_TRUE(w.disk.attributeWrites.empty());
  EXPECT_EQ(w.state.WidestWidth, 90);
  EXPECT_TRUE(w.ui.cursors.empty());
  EXPECT_FALSE(w.state.ListModified);
}

TEST(Undo, EmptySavedListEmptiesTheViewAndStops) {
  TestWorld w;
  w.disk.AddFolder("C:\\a", 22);
  w.list.lines = {"C:\\a" + marker::kFolderHidden};
  w.list.selected = 0;
  // SavedListText is left empty. Undo clears the rows and stops before the later steps, so the
  // folder stays hidden and the width stays 90 instead of becoming the saved 40.
  w.state.ListModified = true;
  w.state.WidestWidth = 90;
  w.state.SavedWidth = 40;

  UndoChanges(w.state, w.platform);

  EXPECT_TRUE(w.list.lines.empty());
  EXPECT_EQ(w.disk.Attributes("C:\\a"), 22u);
  EXPECT_TRUE(w.disk.attributeWrites.empty());
  EXPECT_EQ(w.state.WidestWidth, 90);
  EXPECT_TRUE(w.list.extentWrites.empty());
  EXPECT_TRUE(w.state.ListModified);
  EXPECT_TRUE(w.ui.cursors.empty());
}

TEST(Undo, WidthsComeFromTheSavedHeaderWhenNothingIsRemoved) {
  TestWorld w;
  w.disk.AddFolder("C:\\a", 16);
  w.state.SavedListText = Text({"C:\\a" + marker::kFolderShown});
  w.state.SavedWidth = 70;
  w.state.WidestWidth = 300;
  w.state.ListModified = true;

  UndoChanges(w.state, w.platform);

  // No entry was dropped, so the width is the saved 70, and the extent is 70 plus a margin of 10.
  EXPECT_EQ(w.state.WidestWidth, 70);
  EXPECT_EQ(w.list.extentWrites, std::vector<int>{80});
}

TEST(Undo, ExtentOfAnOutsizedSavedWidthDoesNotOverflow) {
  TestWorld w;
  w.disk.AddFolder("C:\\a", 16);
  w.state.SavedListText = Text({"C:\\a" + marker::kFolderShown});
  // Adding the margin of 10 to the largest int32_t would overflow, which is undefined for signed
  // integers, so the extent must stop at the maximum.
  w.state.SavedWidth = std::numeric_limits<int32_t>::max();
  w.state.ListModified = true;
  UndoChanges(w.state, w.platform);
  EXPECT_EQ(w.list.extent, std::numeric_limits<int32_t>::max());
}

TEST(Undo, TwiceInARowGivesTheSameResult) {
  TestWorld w;
  w.disk.AddFolder("C:\\a", 16);
  w.disk.AddFile("C:\\b.txt", "", 6);
  const Lines saved{"C:\\a" + marker::kFolderHidden, "C:\\gone" + marker::kFolderShown,
                    "C:\\b.txt" + marker::kFileShown};
  w.state.SavedListText = Text(saved);
  w.state.SavedWidth = 50;
  w.state.ListModified = true;

  UndoChanges(w.state, w.platform);
  const Lines firstLines = w.list.lines;
  const int firstWidth = w.state.WidestWidth;
  const int firstExtent = w.list.extent;
  // The second call starts again from the same saved text: the gone entry comes back and is
  // dropped once more. It gets that far because the first call left ListModified set.
  UndoChanges(w.state, w.platform);

  EXPECT_EQ(firstLines, (Lines{saved[0], saved[2]}));
  EXPECT_EQ(w.list.lines, firstLines);
  EXPECT_EQ(w.state.WidestWidth, firstWidth);
  EXPECT_EQ(w.list.extent, firstExtent);
  EXPECT_EQ(w.disk.Attributes("C:\\a"), 22u);
  EXPECT_EQ(w.disk.Attributes("C:\\b.txt"), 32u);
  EXPECT_TRUE(w.state.ListModified);
}

// A hidden file opened in place and saved reads 38: it still has to be
// unhidden when its saved marker says shown.
TEST(Undo, EditedHiddenFileIsUnhidden) {
  TestWorld w;
  // 38 is 32 + 4 + 2, so a check for exactly 6 would miss it.
  w.disk.AddFile("C:\\letter.txt", "", 38);
  w.state.SavedListText = Text({"C:\\letter.txt" + marker::kFileShown});
  w.state.ListModified = true;
  w.list.lines = {"C:\\letter.txt" + marker::kFileHidden};

  UndoChanges(w.state, w.platform);

  EXPECT_EQ(w.disk.Attributes("C:\\letter.txt"), 32u);
  EXPECT_EQ(w.list.lines, Lines{"C:\\letter.txt" + marker::kFileShown});
}

TEST(Undo, RefusedWritesLeaveTheRestoredEntries) {
  TestWorld w;
  w.disk.AddFile("C:\\locked.txt", "", 6);
  w.disk.RefuseAttributeWrites("C:\\locked.txt");
  const Lines saved{"C:\\locked.txt" + marker::kFileShown};
  w.state.SavedListText = Text(saved);
  w.state.ListModified = true;

  UndoChanges(w.state, w.platform);

  // The row shows the saved marker although the file is still hidden, and no message tells of the
  // refused write.
  EXPECT_EQ(w.list.lines, saved);
  EXPECT_EQ(w.disk.Attributes("C:\\locked.txt"), 6u);
  EXPECT_TRUE(w.ui.messages.empty());
}

// Undo's pass is the unlock's: an item that cannot be read now keeps its
// entry, one that is not there loses it.
TEST(Undo, AnItemThatCannotBeReadKeepsItsEntry) {
  TestWorld w;
  w.disk.AddFolder("C:\\locked", 22);
  w.disk.FailAttributeRead("C:\\locked", 5);
  const std::string locked = "C:\\locked" + marker::kFolderHidden;
  w.state.SavedListText = Text({locked, "C:\\gone" + marker::kFolderHidden});
  w.state.ListModified = true;

  UndoChanges(w.state, w.platform);

  EXPECT_EQ(w.list.lines, Lines{locked});
  EXPECT_EQ(w.disk.Attributes("C:\\locked"), 22u);
  EXPECT_TRUE(w.disk.attributeWrites.empty());
}

TEST(Undo, TheWindowMayAnswerThroughoutItsSteps) {
  TestWorld w;
  Lines saved;
  for (const char* name : {"C:\\1", "C:\\2", "C:\\3", "C:\\4"}) {
    // Each folder is hidden while its saved marker says shown, so the unhiding step has work to do
    // for all four.
    w.disk.AddFolder(name, 22);
    saved.push_back(name + marker::kFolderShown);
  }
  w.state.SavedListText = Text(saved);
  w.state.ListModified = true;

  UndoChanges(w.state, w.platform);

  // Restoring the rows, unhiding every item and the pass each call between
  // every two of the four entries.
  EXPECT_EQ(w.ui.stayResponsiveCalls, 3 * 3);
  EXPECT_EQ(w.list.lines, saved);
}

}  // namespace
