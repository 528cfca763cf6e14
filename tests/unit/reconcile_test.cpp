/*
 * Checks ReconcileEntries, which goes through the list once and brings the disk in line with it.
 * For each entry it reads the item's attributes, writes new ones where they disagree with the
 * hidden or shown marker, and notes entries whose item is gone. Those leave together at the end,
 * after which the width is measured again and the first row is selected. An entry stays when its
 * volume does not answer or its read fails for a reason other than absence. The tests count reads,
 * writes, cursor changes and redraws, so extra work fails as well as a wrong result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "attributes/Reconcile.h"
#include "fakes/TestWorld.h"

namespace {

using Lines = std::vector<std::string>;
using Cursors = std::vector<MouseCursor>;
// Compared as a whole, so the cursor must be changed once and put back once per pass.
const Cursors kHourglassThenDefault{MouseCursor::Hourglass, MouseCursor::Default};

// Rows 0 and 1 are gone and the survivor moves from row 2 to row 0. The width falls from 300 to
// the 90 px of the remaining entry, and the extent to 100.
TEST(Reconcile, RemovesGoneEntriesWhileTheRowsMoveUp) {
  TestWorld w;
  w.disk.AddFile("C:\\c.txt", "", 6);
  const std::string c = "C:\\c.txt" + marker::kFileHidden;
  w.list.lines = {"C:\\a.txt" + marker::kFileHidden, "C:\\b" + marker::kFolderShown, c};
  w.list.SetWidth(c, 90);
  w.state.WidestWidth = 300;

  ReconcileEntries(w.state, w.platform, FocusList::Yes);

  EXPECT_EQ(w.list.lines, Lines{c});
  EXPECT_EQ(w.list.selected, 0);
  EXPECT_TRUE(w.state.ListModified);
  EXPECT_EQ(w.state.WidestWidth, 90);
  EXPECT_EQ(w.list.extent, 100);
  EXPECT_TRUE(w.disk.attributeWrites.empty());
  EXPECT_EQ(w.ui.cursors, kHourglassThenDefault);
  EXPECT_EQ(w.list.focusCount, 1);
}

// With no row left the selection has to be -1, and width and extent both return to 0. Focus is
// still given, because the list was not empty when the pass began.
TEST(Reconcile, EveryItemGoneEmptiesTheListAndStillFocusesIt) {
  TestWorld w;
  w.list.lines = {"C:\\a" + marker::kFolderHidden, "C:\\b.txt" + marker::kFileShown};
  w.list.selected = 1;
  w.state.WidestWidth = 200;
  w.list.extent = 210;

  ReconcileEntries(w.state, w.platform, FocusList::Yes);

  EXPECT_TRUE(w.list.lines.empty());
  EXPECT_EQ(w.list.selected, -1);
  EXPECT_EQ(w.state.WidestWidth, 0);
  EXPECT_EQ(w.list.extent, 0);
  EXPECT_TRUE(w.state.ListModified);
  EXPECT_EQ(w.list.focusCount, 1);
  EXPECT_EQ(w.ui.cursors, kHourglassThenDefault);
}

// A pass that removes nothing must not mark the list as modified, or the user would have a change
// to save without having made one. The selection still goes to row 0.
TEST(Reconcile, ListInLineWritesNothingAndKeepsTheState) {
  TestWorld w;
  w.disk.AddFolder("C:\\a", 22);
  w.disk.AddFile("C:\\b.txt", "", 32);
  w.disk.AddFile("C:\\c.txt", "", 38);  // hidden, edited since
  const Lines lines{"C:\\a" + marker::kFolderHidden, "C:\\b.txt" + marker::kFileShown,
                    "C:\\c.txt" + marker::kFileHidden};
  w.list.lines = lines;
  w.list.selected = 2;
  // Deliberately not the real width: it would change if the pass measured the list without having
  // removed anything.
  w.state.WidestWidth = 500;

  ReconcileEntries(w.state, w.platform, FocusList::No);

  EXPECT_EQ(w.list.lines, lines);
  EXPECT_TRUE(w.disk.attributeWrites.empty());
  EXPECT_FALSE(w.state.ListModified);
  EXPECT_EQ(w.state.WidestWidth, 500);
  EXPECT_TRUE(w.list.extentWrites.empty());
  EXPECT_EQ(w.list.selected, 0);
  EXPECT_EQ(w.list.focusCount, 0);
  EXPECT_EQ(w.ui.cursors, kHourglassThenDefault);
}

// The empty list returns before anything else, so even FocusList::Yes has no effect and the cursor
// does not flicker.
TEST(Reconcile, EmptyListTouchesNothing) {
  TestWorld w;
  ReconcileEntries(w.state, w.platform, FocusList::Yes);
  EXPECT_TRUE(w.ui.cursors.empty());
  EXPECT_EQ(w.list.focusCount, 0);
  EXPECT_EQ(w.disk.existenceTests, 0);
  EXPECT_FALSE(w.state.ListModified);
  EXPECT_TRUE(w.list.extentWrites.empty());
}

struct DecisionCase {
  const char* label;
  bool folder;
  bool markedHidden;
  uint32_t attributes;
  // Bits that stay set on the item whatever is written: writing 6 or 32 to an item with 0x800 here
  // leaves 0x800 in place.
  uint32_t sticky;
  // Signed, unlike the attributes, so that -1 can mean that no write is expected.
  int written;  // the value written, or -1 for none
  uint32_t attributesAfter;
};

class ReconcileDecision : public testing::TestWithParam<DecisionCase> {};

// One item and one entry per case. The value written and the attributes afterwards are checked
// apart, because a folder keeps its bit 16 whatever is written: 32 leaves 48, and 6 leaves 22.
TEST_P(ReconcileDecision, DiskFollowsTheMarker) {
  const DecisionCase& c = GetParam();
  TestWorld w;
  const std::string path = c.folder ? "C:\\Фото" : "C:\\Фото.jpg";
  w.AddItem(path, c.folder, c.attributes, c.sticky);
  const std::string entry =
      path + (c.folder ? (c.markedHidden ? marker::kFolderHidden : marker::kFolderShown)
                       : (c.markedHidden ? marker::kFileHidden : marker::kFileShown));
  w.list.lines = {entry};

  ReconcileEntries(w.state, w.platform, FocusList::No);

  using Writes = std::vector<std::pair<std::string, uint32_t>>;
  const Writes expected = c.written < 0 ? Writes{} : Writes{{path, static_cast<uint32_t>(c.written)}};
  EXPECT_EQ(w.disk.attributeWrites, expected);
  EXPECT_EQ(w.disk.Attributes(path), c.attributesAfter);
  EXPECT_EQ(w.list.lines, Lines{entry});
  EXPECT_FALSE(w.state.ListModified);
}

// An item counts as hidden when both bits of 6 are set, whatever else is: 7 and 38 need no write,
// while 2 alone is written again as 6. A write replaces the other bits, so 33 becomes 6 and not
// 39. Comparing for equality with 22 would fail on 0x816, which holds the same two bits.
INSTANTIATE_TEST_SUITE_P(
    All, ReconcileDecision,
    testing::Values(DecisionCase{"ShownFolderHiddenOnDisk", true, false, 22, 0, 32, 48},
                    DecisionCase{"ShownFolderShownOnDisk", true, false, 16, 0, -1, 16},
                    DecisionCase{"HiddenFolderShownOnDisk", true, true, 48, 0, 6, 22},
                    DecisionCase{"HiddenFolderHiddenOnDisk", true, true, 22, 0, -1, 22},
                    DecisionCase{"ShownFileHiddenOnDisk", false, false, 6, 0, 32, 32},
                    DecisionCase{"HiddenFileShownOnDisk", false, true, 33, 0, 6, 6},
                    // Extra bits beside System + Hidden still count as hidden.
                    DecisionCase{"HiddenFileReadOnly", false, true, 7, 0, -1, 7},
                    DecisionCase{"HiddenFileEdited", false, true, 38, 0, -1, 38},
                    DecisionCase{"ShownFileReadOnlyHidden", false, false, 7, 0, 32, 32},
                    DecisionCase{"ShownFileEditedHidden", false, false, 38, 0, 32, 32},
                    DecisionCase{"HiddenFileHiddenOnly", false, true, 2, 0, 6, 6},
                    // A bit that no write can clear must not make every pass rewrite the item.
                    DecisionCase{"HiddenCompressedFolder", true, true, 22, 0x800, -1, 0x816},
                    DecisionCase{"ShownCompressedFile", false, false, 32, 0x800, -1, 0x820}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return info.param.label; });

// Something exists under both paths, but a file entry does not match a folder, nor a folder entry
// a file. The entries go and the items are left alone.
TEST(Reconcile, EntryWhoseItemChangedKindIsRemoved) {
  TestWorld w;
  w.disk.AddFolder("C:\\x");
  w.disk.AddFile("C:\\y", "", 32);
  w.list.lines = {"C:\\x" + marker::kFileShown, "C:\\y" + marker::kFolderShown};
  ReconcileEntries(w.state, w.platform, FocusList::No);
  EXPECT_TRUE(w.list.lines.empty());
  EXPECT_TRUE(w.disk.attributeWrites.empty());
}

// Attributes must be read when an entry's turn comes, not all in advance. In the second case the
// first entry turns 16 into 22 and the second one sees that and writes 32, giving 48. With the old
// value of 16 it would have found nothing to do.
TEST(Reconcile, LaterEntryForTheSameItemDecides) {
  struct Case {
    std::string first, second;
    uint32_t attributesAfter;
  } cases[] = {
      {marker::kFolderShown, marker::kFolderHidden, 22},
      {marker::kFolderHidden, marker::kFolderShown, 48},
  };
  for (const Case& c : cases) {
    TestWorld w;
    w.disk.AddFolder("C:\\twice", 16);
    w.list.lines = {"C:\\twice" + c.first, "C:\\twice" + c.second};
    ReconcileEntries(w.state, w.platform, FocusList::No);
    EXPECT_EQ(w.disk.Attributes("C:\\twice"), c.attributesAfter);
    EXPECT_EQ(w.list.lines.size(), 2u);
  }
}

// Covers an unknown marker as well as lines too short to hold one. Such a line stays even if its
// path names nothing, because it is never looked up.
TEST(Reconcile, EntryOfNeitherKindIsNeitherTestedNorTouched) {
  TestWorld w;
  w.disk.AddFile("C:\\notes.txt", "", 6);
  const Lines lines{"C:\\notes.txt" + marker::kNeither, "C:\\gone" + marker::kNeither, "short", ""};
  w.list.lines = lines;
  ReconcileEntries(w.state, w.platform, FocusList::No);
  EXPECT_EQ(w.list.lines, lines);
  EXPECT_EQ(w.disk.existenceTests, 0);
  EXPECT_TRUE(w.disk.attributeWrites.empty());
  EXPECT_EQ(w.disk.Attributes("C:\\notes.txt"), 6u);
  EXPECT_FALSE(w.state.ListModified);
  EXPECT_EQ(w.list.selected, 0);
}

// The entry keeps its marker although the disk does not follow it, so a later pass can try again.
// No message is shown, and the next row is still handled.
TEST(Reconcile, RefusedWriteIsPassedOverAndThePassGoesOn) {
  TestWorld w;
  w.disk.AddFile("C:\\locked.txt", "", 32);
  w.disk.RefuseAttributeWrites("C:\\locked.txt");
  w.disk.AddFolder("C:\\next");
  w.list.lines = {"C:\\locked.txt" + marker::kFileHidden, "C:\\next" + marker::kFolderHidden};
  ReconcileEntries(w.state, w.platform, FocusList::No);
  EXPECT_EQ(w.disk.Attributes("C:\\locked.txt"), 32u);
  EXPECT_EQ(w.disk.Attributes("C:\\next"), 22u);
  EXPECT_EQ(w.list.lines.size(), 2u);
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST(Reconcile, UnreachableVolumeKeepsItsEntriesAndIsAskedOnce) {
  TestWorld w;
  w.disk.AddDrive("D:\\");
  w.disk.AddFile("D:\\a.txt", "", 32);
  w.disk.AddFolder("D:\\b", 16);
  // The items stay recorded in the fake, so their attributes can still be checked below after the
  // drive has stopped answering.
  w.disk.RemoveDrive("D:\\");
  w.disk.AddFolder("C:\\here", 16);
  const std::string a = "D:\\a.txt" + marker::kFileHidden;
  // The drive letter is in lower case on purpose: the answer for the root of D: must serve this
  // entry too, without a second question.
  const std::string b = "d:\\b" + marker::kFolderHidden;
  const std::string here = "C:\\here" + marker::kFolderShown;
  w.list.lines = {a, b, "C:\\gone.txt" + marker::kFileShown, here};

  ReconcileEntries(w.state, w.platform, FocusList::No);

  EXPECT_EQ(w.list.lines, (Lines{a, b, here}));
  EXPECT_TRUE(w.disk.attributeWrites.empty());
  EXPECT_EQ(w.disk.Attributes("D:\\a.txt"), 32u);
  EXPECT_TRUE(w.state.ListModified);
  // One test per entry, one for the root of D: for both of its entries, and
  // one for the root of C: because C:\gone.txt was not found; C:\here exists
  // and needs none.
  EXPECT_EQ(w.disk.existenceTests, 4 + 1 + 1);
}

// The two shares sit on one server but count as separate volumes, so the silence of one must not
// protect entries of the other.
TEST(Reconcile, OfflineShareKeepsItsEntriesAnOnlineShareLosesGoneOnes) {
  TestWorld w;
  w.disk.AddDrive("\\\\nas\\photos\\");
  w.disk.AddFolder("\\\\nas\\photos\\2020", 22);
  w.disk.RemoveDrive("\\\\nas\\photos\\");
  w.disk.AddDrive("\\\\nas\\docs\\");
  const std::string offline = "\\\\nas\\photos\\2020" + marker::kFolderHidden;
  w.list.lines = {offline, "\\\\nas\\docs\\gone.txt" + marker::kFileHidden};

  ReconcileEntries(w.state, w.platform, FocusList::No);

  EXPECT_EQ(w.list.lines, Lines{offline});
  EXPECT_TRUE(w.disk.attributeWrites.empty());
}

// An entry leaves only when the system says that its item is not there; a
// read that fails for another reason says nothing of an item that may well
// be hidden there, so its entry and the item stay as they are.
struct ReadFailureCase {
  const char* label;
  // Called once for each of the two paths, so a case may break the read of that path or take away
  // the whole drive.
  std::function<void(FakeDisk&, const std::string& path)> fail;
  bool removed;
  bool rootAsked;  // whether the pass had to ask if D: answers
};

class ReconcileReadFailure : public testing::TestWithParam<ReadFailureCase> {};

TEST_P(ReconcileReadFailure, RemovesTheEntryOnlyWhenTheItemIsNotThere) {
  const ReadFailureCase& c = GetParam();
  TestWorld w;
  w.disk.AddDrive("D:\\");
  w.disk.AddFolder("D:\\Фото", 16);
  w.disk.AddFile("D:\\a.txt", "", 32);
  // Both items are marked hidden but shown on disk, so a pass that judged them in spite of the
  // failed read would write to them and be caught.
  const Lines lines{"D:\\Фото" + marker::kFolderHidden, "D:\\a.txt" + marker::kFileHidden};
  w.list.lines = lines;
  for (const char* path : {"D:\\Фото", "D:\\a.txt"}) c.fail(w.disk, path);

  ReconcileEntries(w.state, w.platform, FocusList::No);

  EXPECT_EQ(w.list.lines, c.removed ? Lines{} : lines);
  EXPECT_EQ(w.state.ListModified, c.removed);
  EXPECT_TRUE(w.disk.attributeWrites.empty());
  // Still one read per entry, and the root of D: asked once at most.
  EXPECT_EQ(w.disk.existenceTests, 2 + (c.rootAsked ? 1 : 0));
}

// The flag serves for both removed and rootAsked: the root is asked only after the system has said
// that the item is not there, and D: answers in these cases. Any other code settles the matter
// without that question. The code is captured by value because the function object outlives this
// call.
ReadFailureCase FailingWith(const char* label, uint32_t code, bool removed) {
  return {label, [code](FakeDisk& disk, const std::string& path) { disk.FailAttributeRead(path, code); }, removed,
          removed};
}

// The last case is the one where the two flags differ: the root is asked, does not answer, and so
// the entries stay.
INSTANTIATE_TEST_SUITE_P(
    All, ReconcileReadFailure,
    testing::Values(FailingWith("FileNotFound", 2, true), FailingWith("PathNotFound", 3, true),
                    FailingWith("AccessDenied", 5, false), FailingWith("SharingViolation", 32, false),
                    FailingWith("DeviceNotReady", 21, false),
                    ReadFailureCase{"VolumeUnreachable",
                                    [](FakeDisk& disk, const std::string&) { disk.RemoveDrive("D:\\"); }, false,
                                    true}),
    [](const testing::TestParamInfo<ReadFailureCase>& info) { return info.param.label; });

// With no root there is no volume to ask, so the absence of the item is enough to remove the
// entry.
TEST(Reconcile, PathWithoutAVolumeRootIsJudgedByItsItem) {
  TestWorld w;
  w.list.lines = {"notes.txt" + marker::kFileShown, "C:folder" + marker::kFolderShown};
  ReconcileEntries(w.state, w.platform, FocusList::No);
  EXPECT_TRUE(w.list.lines.empty());
  EXPECT_TRUE(w.state.ListModified);
}

TEST(VolumeRoot, OfDrivePathsAndShares) {
  struct Case {
    const char* path;
    const char* root;  // null for none
  } cases[] = {
      {"C:\\x\\y", "C:\\"},
      {"d:\\", "d:\\"},
      {"\\\\server\\share\\x\\y.txt", "\\\\server\\share\\"},
      {"\\\\server\\share", "\\\\server\\share\\"},
      {"", nullptr},
      {"x\\y", nullptr},
      {"\\x", nullptr},
      {"C:", nullptr},
      {"C:x", nullptr},
      {"1:\\x", nullptr},
      {"\\\\server", nullptr},
      {"\\\\server\\", nullptr},
      {"\\\\\\share", nullptr},
      {"\\\\server\\\\x", nullptr},
      {"\\\\?\\C:\\x", nullptr},
      {"\\\\.\\pipe\\x", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> root = VolumeRoot(c.path);
    if (c.root == nullptr)
      EXPECT_FALSE(root.has_value()) << c.path << " gave " << root.value_or("");
    else
      EXPECT_EQ(root.value_or("<none>"), c.root) << c.path;
  }
}

// Rows 0, 2 and 4 are gone and must leave in a single DeleteRows call. Of the two that stay only
// the folder differs from its marker, so there is one write.
TEST(ReconcileLargeLists, OneLookPerEntryAndTheGoneLeaveTogether) {
  TestWorld w;
  w.disk.AddFolder("C:\\kept", 16);
  w.disk.AddFile("C:\\kept.txt", "", 32);
  const std::string kept = "C:\\kept" + marker::kFolderHidden;
  const std::string keptFile = "C:\\kept.txt" + marker::kFileShown;
  w.list.lines = {"C:\\a.txt" + marker::kFileShown, kept, "C:\\b" + marker::kFolderShown, keptFile,
                  "C:\\c" + marker::kFolderHidden};
  w.list.selected = 3;

  ReconcileEntries(w.state, w.platform, FocusList::No);

  EXPECT_EQ(w.list.lines, (Lines{kept, keptFile}));
  EXPECT_EQ(w.list.deleteCalls, 1);
  EXPECT_EQ(w.list.selected, 0);
  EXPECT_EQ(w.list.changesWhileDrawing, 0) << "removal, width and selection drawn once";
  // Each begin of an update must be matched by an end, or the list would stay undrawn.
  EXPECT_EQ(w.list.updateDepth, 0);
  using Writes = std::vector<std::pair<std::string, uint32_t>>;
  EXPECT_EQ(w.disk.attributeWrites, (Writes{{"C:\\kept", 6}}));
  // One read for each of the five entries, and one for the root of C: once
  // the first gone item was met.
  EXPECT_EQ(w.disk.existenceTests, 5 + 1);
}

TEST(ReconcileLargeLists, TheWindowMayAnswerBetweenEveryTwoEntries) {
  TestWorld w;
  for (const char* name : {"C:\\1", "C:\\2", "C:\\3", "C:\\4"}) {
    w.disk.AddFolder(name, 16);
    w.list.lines.push_back(name + marker::kFolderHidden);
  }
  ReconcileEntries(w.state, w.platform, FocusList::Yes);
  // Four entries have three gaps between them, and since nothing is removed, no calls come from
  // the list view.
  EXPECT_EQ(w.ui.stayResponsiveCalls, 3);
  EXPECT_EQ(w.disk.attributeWrites.size(), 4u);
}

// The three entries account for two calls. The others come from the callback that the list view
// runs between rows while it deletes and measures. The count must be above 0 first, or the sum
// would hold even if no callback had been passed on.
TEST(ReconcileLargeLists, RemovingAndMeasuringAlsoLetTheWindowAnswer) {
  TestWorld w;
  w.disk.AddFolder("C:\\1", 16);
  w.disk.AddFolder("C:\\2", 16);
  w.list.lines = {"C:\\1" + marker::kFolderShown, "C:\\gone" + marker::kFolderShown, "C:\\2" + marker::kFolderShown};
  ReconcileEntries(w.state, w.platform, FocusList::Yes);
  EXPECT_EQ(w.list.lines.size(), 2u);
  // Every call the list view made between two rows reached the window.
  EXPECT_GT(w.list.betweenRowsCalls, 0);
  EXPECT_EQ(w.ui.stayResponsiveCalls, 2 + w.list.betweenRowsCalls);
}

}  // namespace
