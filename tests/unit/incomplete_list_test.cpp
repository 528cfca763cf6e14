// A change of many rows at once that fails half-way leaves the list view
// short of entries: from then on no save may write it over the list file,
// until a load has filled the list view again.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/EventBoundary.h"
#include "attributes/HideShow.h"
#include "attributes/Reconcile.h"
#include "attributes/Undo.h"
#include "expected/DesignValues.h"
#include "fakes/TestWorld.h"
#include "list/AddRemove.h"
#include "list/ListFile.h"
#include "platform/ListText.h"

namespace {

namespace msg = design::messages;

using Lines = std::vector<std::string>;
using Messages = std::vector<std::string>;

const std::string kAborted = msg::kCommandAborted.bytes;
const std::string kIncomplete = msg::kListIncomplete.bytes;
const std::string kRefusedRow = msg::kListBoxFull.bytes;

const Lines kEntries = {"C:\\A" + marker::kFolderHidden, "C:\\B" + marker::kFolderHidden,
                        "C:\\C.txt" + marker::kFileHidden, "C:\\D" + marker::kFolderShown};
const std::string kListFile = std::string("\x96\x00\x00\x00", 4) + JoinListText(kEntries);

struct IncompleteList : testing::Test {
  IncompleteList() {
    w.state = MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe");
    w.disk.AddFolder("C:\\Ombrix");
    w.disk.AddFolder("C:\\Ombrix\\Latent list", 0x16);
    w.disk.AddFolder("C:\\A", 0x16);
    w.disk.AddFolder("C:\\B", 0x16);
    w.disk.AddFile("C:\\C.txt", "c", 0x06);
    w.disk.AddFolder("C:\\D");
    w.disk.AddFile(w.state.ListFilePath, kListFile);
    view.locked = false;
    view.password = "secret";
    LoadList(w.state, w.platform);
  }

  // The command as the window runs it, at the event boundary.
  bool Run(const std::function<void()>& command) { return RunWindowCommand(w.state, w.platform, view, command); }
  std::string ListFile() const { return w.disk.Content(w.state.ListFilePath); }

  // Every way the list is saved leaves the file as it was: Сохранить says
  // so, closing (and the session's end) says nothing and writes nothing.
  void ExpectNoSaveWritesTheList() {
    ASSERT_TRUE(w.state.ListModified) << "a save would be due";
    w.ui.messages.clear();
    EXPECT_TRUE(Run([&] { SaveListCommand(w.state, w.platform); }));
    EXPECT_EQ(w.ui.messages, Messages{kIncomplete});
    EXPECT_TRUE(Run([&] { SaveList(w.state, w.platform); })) << "the window can still close";
    EXPECT_EQ(ListFile(), kListFile);
  }

  // A load that succeeds makes the list whole again, and saving works.
  void ExpectTheNextLoadEndsIt() {
    w.list = FakeListView();
    LoadList(w.state, w.platform);
    EXPECT_FALSE(w.state.ListIncomplete);
    EXPECT_EQ(w.list.lines, kEntries);
    w.list.Select(3);
    HideSelected(w.state, w.platform);
    SaveListCommand(w.state, w.platform);
    Lines saved = kEntries;
    saved[3] = "C:\\D" + marker::kFolderHidden;
    EXPECT_EQ(ListFile().substr(4), JoinListText(saved));
  }

  // The window went back to the locked state with nothing of the partial list
  // left in it, the typed password kept.
  void ExpectTheWindowLockedWithTheListEmptied() {
    EXPECT_TRUE(view.locked);
    EXPECT_EQ(view.calls, (Messages{"locked", "focus"}));
    EXPECT_TRUE(w.list.lines.empty());
    EXPECT_EQ(view.password, "secret");
  }

  TestWorld w;
  FakeLockView view;
};

struct RowFailure {
  const char* label;
  std::function<void()> thrower;
  std::string detail;  // the exception's text in the message
};

class UndoThatFails : public IncompleteList, public testing::WithParamInterface<RowFailure> {};

TEST_P(UndoThatFails, HalfWayIsNeverSaved) {
  w.list.Select(0);
  DeleteSelected(w.state, w.platform);
  w.list.FailAtRow(2, GetParam().thrower);

  EXPECT_FALSE(Run([&] { UndoChanges(w.state, w.platform); }));

  EXPECT_TRUE(w.state.ListIncomplete);
  EXPECT_EQ(w.ui.messages, Messages{kAborted + "\n" + kIncomplete + "\n" + GetParam().detail});
  ExpectTheWindowLockedWithTheListEmptied();
  ExpectNoSaveWritesTheList();
  ExpectTheNextLoadEndsIt();
}

INSTANTIATE_TEST_SUITE_P(
    All, UndoThatFails,
    testing::Values(RowFailure{"RefusedRow", [] { throw std::runtime_error(kRefusedRow); }, kRefusedRow},
                    RowFailure{"OutOfMemory", [] { throw std::bad_alloc(); }, msg::kOutOfMemory.bytes}),
    [](const testing::TestParamInfo<RowFailure>& info) { return info.param.label; });

TEST_F(IncompleteList, PassWhoseRemovalFailsHalfWayIsNeverSaved) {
  // A change before the pass makes a save due.
  w.list.Select(3);
  HideSelected(w.state, w.platform);
  w.disk.Remove("C:\\A");
  w.list.FailAtRow(1, [] { throw std::bad_alloc(); });

  EXPECT_FALSE(Run([&] { ReconcileEntries(w.state, w.platform, FocusList::Yes); }));

  EXPECT_TRUE(w.state.ListIncomplete);
  EXPECT_EQ(w.ui.messages, Messages{kAborted + "\n" + kIncomplete + "\n" + std::string(msg::kOutOfMemory.bytes)});
  ExpectTheWindowLockedWithTheListEmptied();
  w.list.FailAtRow(-1, nullptr);
  ExpectNoSaveWritesTheList();

  w.disk.AddFolder("C:\\A", 0x16);
  ExpectTheNextLoadEndsIt();
}

// A failure that leaves the list whole keeps the window open: only a list
// view short of entries is taken away from the user.
TEST_F(IncompleteList, OtherFailuresLeaveTheWindowOpen) {
  EXPECT_FALSE(Run([] { throw std::runtime_error("no help window"); }));

  EXPECT_FALSE(view.locked);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(w.list.lines, kEntries);
  EXPECT_FALSE(w.state.ListIncomplete);
}

}  // namespace
