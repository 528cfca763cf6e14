/*
 * Tests the commands that hide and show the selected list entry, together with the attribute check
 * for hidden items, against fakes for the disk, the list view and the messages. The command tests
 * put items on the fake disk and rows in the list, select a row and call HideSelected or
 * ShowSelected. They then compare the attributes on the disk, the row text, ListModified and the
 * messages. The row and the flag follow the disk: where the attribute write is refused or not
 * made, the entry text stays and ListModified stays false.
 */
#include <gtest/gtest.h>

#include "attributes/Attributes.h"
#include "attributes/HideShow.h"
#include "expected/DesignValues.h"
#include "fakes/TestWorld.h"

namespace {

namespace msg = design::messages;

// The Windows attribute bit for compression, which setting attributes cannot change. Used as a
// sticky bit, it has to survive the write: hiding a compressed file ends at 0x800 + 6, not at 6.
constexpr uint32_t kCompressed = 0x800;

// Hidden (2) and System (4) must both be set, and other bits make no difference: 38 is 32 + 4 + 2
// and counts, while 2 or 4 alone does not. The value -1 needs a check of its own, because a plain
// test for the two bits would accept it.
TEST(IsHiddenOnDisk, NeedsSystemAndHiddenAndAReadableItem) {
  struct Case {
    int32_t attributes;
    bool hidden;
  } cases[] = {
      {6, true},      {22, true},   {7, true},    {38, true},  {0x806, true}, {0x2006, true},
      {2, false},     {4, false},   {16, false},  {32, false}, {48, false},   {0x820, false},
      {-1, false},  // a failed read has every bit set
  };
  for (const Case& c : cases) EXPECT_EQ(IsHiddenOnDisk(c.attributes), c.hidden) << c.attributes;
}

enum class Command { Hide, Show };

struct HideShowCase {
  const char* label;
  Command command;
  bool folder;
  // What the row says before the command. It may contradict the attributes, because the disk
  // decides whether there is anything to show.
  bool markedHidden;
  uint32_t attributes;
  // Bits the fake disk keeps on the item whatever value is written, so they turn up again in
  // attributesAfter.
  uint32_t sticky;
  bool refuseWrite;
  // Expected afterwards.
  uint32_t attributesAfter;
  bool rowChanged;  // the row now holds the command's marker and ListModified is set
};

class HideShowTable : public testing::TestWithParam<HideShowCase> {};

// The commands replace the attribute value instead of switching single bits. Hiding a file with 33
// (Read-only + Archive) leaves 6, and showing a folder with 22 leaves 48, which is Directory +
// Archive.
TEST_P(HideShowTable, WritesTheWholeValueAndFollowsWithTheMarker) {
  const HideShowCase& c = GetParam();
  TestWorld w;
  const std::string path = c.folder ? "C:\\Фото" : "C:\\Фото.jpg";
  w.AddItem(path, c.folder, c.attributes, c.sticky);
  if (c.refuseWrite) w.disk.RefuseAttributeWrites(path);
  const std::string shown = path + (c.folder ? marker::kFolderShown : marker::kFileShown);
  const std::string hidden = path + (c.folder ? marker::kFolderHidden : marker::kFileHidden);
  const std::string before = c.markedHidden ? hidden : shown;
  // Row 0 is a bystander: the command must act on the selected row 1 and leave the other text as
  // it is.
  w.list.lines = {"C:\\other" + marker::kFileShown, before};
  w.list.selected = 1;

  if (c.command == Command::Hide)
    HideSelected(w.state, w.platform);
  else
    ShowSelected(w.state, w.platform);

  EXPECT_EQ(w.disk.Attributes(path), c.attributesAfter);
  // Without a successful write the row has to keep the text it started with, even when that marker
  // disagrees with the disk.
  const std::string expectedRow = c.rowChanged ? (c.command == Command::Hide ? hidden : shown) : before;
  EXPECT_EQ(w.list.lines.at(1), expectedRow);
  EXPECT_EQ(w.list.lines.at(0), "C:\\other" + marker::kFileShown);
  EXPECT_EQ(w.list.selected, 1);
  EXPECT_EQ(w.state.ListModified, c.rowChanged);
  // A refused attribute write is passed over silently, unlike a missing item, which gets a
  // message.
  EXPECT_TRUE(w.ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Hide, HideShowTable,
    testing::Values(HideShowCase{"ShownFolder", Command::Hide, true, false, 16, 0, false, 22, true},
                    HideShowCase{"ReadOnlyArchiveFile", Command::Hide, false, false, 33, 0, false, 6, true},
                    // Hiding again rewrites the same value and the same text.
                    HideShowCase{"HiddenFolderMarkedHidden", Command::Hide, true, true, 22, 0, false, 22, true},
                    HideShowCase{"HiddenFileMarkedShown", Command::Hide, false, false, 6, 0, false, 6, true},
                    HideShowCase{"EditedHiddenFile", Command::Hide, false, false, 38, 0, false, 6, true},
                    HideShowCase{"CompressedFile", Command::Hide, false, false, 32, kCompressed, false,
                                 kCompressed | 6, true},
                    HideShowCase{"RefusedWrite", Command::Hide, false, false, 32, 0, true, 32, false}),
    [](const testing::TestParamInfo<HideShowCase>& info) { return info.param.label; });

INSTANTIATE_TEST_SUITE_P(
    Show, HideShowTable,
    testing::Values(HideShowCase{"HiddenFolder", Command::Show, true, true, 22, 0, false, 48, true},
                    HideShowCase{"HiddenFile", Command::Show, false, true, 6, 0, false, 32, true},
                    // Read-only and Archive beside System + Hidden still count as hidden.
                    HideShowCase{"ReadOnlyHiddenFile", Command::Show, false, true, 7, 0, false, 32, true},
                    HideShowCase{"EditedHiddenFile", Command::Show, false, true, 38, 0, false, 32, true},
                    HideShowCase{"HiddenFileMarkedShown", Command::Show, false, false, 6, 0, false, 32, true},
                    HideShowCase{"CompressedHiddenFolder", Command::Show, true, true, 22, kCompressed, false,
                                 kCompressed | 48, true},
                    // Not hidden on disk: nothing happens, whatever the marker says.
                    HideShowCase{"ShownFolderMarkedHidden", Command::Show, true, true, 16, 0, false, 16, false},
                    HideShowCase{"HiddenOnlyFile", Command::Show, false, true, 2, 0, false, 2, false},
                    HideShowCase{"ReadOnlyArchiveFile", Command::Show, false, false, 33, 0, false, 33, false},
                    HideShowCase{"RefusedWrite", Command::Show, false, true, 6, 0, true, 6, false}),
    [](const testing::TestParamInfo<HideShowCase>& info) { return info.param.label; });

// The path now names the other kind of item than the marker says. The attributes follow the item
// on disk (6 for the file, 22 for the folder), while the new marker stays in the family of the old
// one, so a folder entry remains a folder entry.
TEST(HideShow, MarkerFollowsTheEntryKindNotTheItemKind) {
  TestWorld w;
  w.disk.AddFile("C:\\was a folder", "", 32);
  w.disk.AddFolder("C:\\was a file");
  w.list.lines = {"C:\\was a folder" + marker::kFolderShown, "C:\\was a file" + marker::kFileShown};

  w.list.selected = 0;
  HideSelected(w.state, w.platform);
  w.list.selected = 1;
  HideSelected(w.state, w.platform);
  EXPECT_EQ(w.disk.Attributes("C:\\was a folder"), 6u);
  EXPECT_EQ(w.disk.Attributes("C:\\was a file"), 22u);
  EXPECT_EQ(w.list.lines[0], "C:\\was a folder" + marker::kFolderHidden);
  EXPECT_EQ(w.list.lines[1], "C:\\was a file" + marker::kFileHidden);

  w.list.selected = 0;
  ShowSelected(w.state, w.platform);
  EXPECT_EQ(w.disk.Attributes("C:\\was a folder"), 32u);
  EXPECT_EQ(w.list.lines[0], "C:\\was a folder" + marker::kFolderShown);
}

TEST(HideShow, MissingItemIsReportedByTheEntryKindAndNothingChanges) {
  struct Case {
    std::string entry;
    const char* message;
  } cases[] = {
      {"C:\\gone" + marker::kFolderHidden, msg::kNoSuchFolder.bytes},
      {"C:\\gone.txt" + marker::kFileShown, msg::kNoSuchFile.bytes},
  };
  for (const Case& c : cases) {
    // Both functions have the same signature, so the list holds plain function pointers and one
    // body covers the two commands.
    for (auto command : {HideSelected, ShowSelected}) {
      TestWorld w;
      w.list.lines = {c.entry};
      w.list.selected = 0;
      command(w.state, w.platform);
      EXPECT_EQ(w.ui.messages, std::vector<std::string>{c.message}) << c.entry;
      EXPECT_EQ(w.list.lines, std::vector<std::string>{c.entry});
      EXPECT_TRUE(w.disk.attributeWrites.empty());
      EXPECT_FALSE(w.state.ListModified);
    }
  }
}

// Rewriting such a row without a marker would let its path's last 14 bytes
// pass for one, and a later hide would then act on another item.
TEST(HideShow, EntryOfNeitherKindIsLeftAlone) {
  // With the item present, its attributes of 6 would give either command something to write. With
  // it absent, a command that got as far as the disk would report it missing. Neither may happen.
  for (bool present : {true, false}) {
    for (auto command : {HideSelected, ShowSelected}) {
      TestWorld w;
      if (present) w.disk.AddFile("C:\\notes.txt", "", 6);
      const std::string entry = "C:\\notes.txt" + marker::kNeither;
      w.list.lines = {entry, "short"};
      // Row 1 has five bytes, fewer than a marker's 14, so cutting a marker off its end would
      // reach before the start of the text.
      for (int row : {0, 1}) {
        w.list.selected = row;
        command(w.state, w.platform);
      }
      EXPECT_EQ(w.list.lines, (std::vector<std::string>{entry, "short"}));
      EXPECT_TRUE(w.disk.attributeWrites.empty());
      EXPECT_TRUE(w.ui.messages.empty());
      EXPECT_FALSE(w.state.ListModified);
    }
  }
}

// The first call meets an empty list and the second a list with no row selected, and each adds its
// own message. The folder is hidden on disk, so a command that slipped past the guard would leave
// a write behind.
TEST(HideShow, GuardStopsBothCommands) {
  for (auto command : {HideSelected, ShowSelected}) {
    TestWorld w;
    w.disk.AddFolder("C:\\a", 22);
    command(w.state, w.platform);
    w.list.lines = {"C:\\a" + marker::kFolderHidden};
    command(w.state, w.platform);
    EXPECT_EQ(w.ui.messages, (std::vector<std::string>{msg::kNoList.bytes, msg::kChooseARow.bytes}));
    EXPECT_TRUE(w.disk.attributeWrites.empty());
    EXPECT_FALSE(w.state.ListModified);
  }
}

TEST(HideShow, HidingTracksTheWidthAndShowingLeavesIt) {
  TestWorld w;
  w.disk.AddFolder("C:\\a");
  const std::string shown = "C:\\a" + marker::kFolderShown;
  const std::string hidden = "C:\\a" + marker::kFolderHidden;
  w.list.SetWidth(shown, 100);
  w.list.SetWidth(hidden, 140);
  w.list.lines = {shown};
  w.list.selected = 0;
  // 120 lies between the two text widths, so hiding has to raise it to 140 and set the extent to
  // 140 + 10 = 150.
  w.state.WidestWidth = 120;

  HideSelected(w.state, w.platform);
  EXPECT_EQ(w.state.WidestWidth, 140);
  EXPECT_EQ(w.list.extent, 150);

  ShowSelected(w.state, w.platform);
  EXPECT_EQ(w.list.lines[0], shown);
  EXPECT_EQ(w.state.WidestWidth, 140);
  // The shown text is narrower, yet the widest width is not lowered and the extent is not even
  // written again.
  EXPECT_EQ(w.list.extentWrites, std::vector<int>{150});
}

}  // namespace
