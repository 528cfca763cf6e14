/*
 * Checks how the widest entry of the list is tracked, and how a command is stopped when no row is
 * selected. The width is held twice, in the program state and as the extent of the list, and the
 * tests require both to move together. Adding an entry can only raise the width, while a recompute
 * starts afresh from the remaining lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeListView.h"
#include "fakes/FakeUi.h"
#include "list/ListWidth.h"
#include "list/SelectionGuard.h"
#include "state/ProgramState.h"

namespace {

using Extents = std::vector<int>;

class Widths : public testing::Test {
 protected:
  Widths() {
    list.SetWidth("narrow", 40);
    list.SetWidth("same", 100);
    list.SetWidth("wide", 130);
    list.SetWidth("widest", 150);
  }

  // A list whose widest entry was tracked at 100 px.
  void GivenWidest100() {
    // The extent is the widest width plus 10 px, so 100 goes with 110. It is set directly here, so
    // that extentWrites records only what the tested code does.
    state.WidestWidth = 100;
    list.extent = 110;
  }

  ProgramState state;
  FakeListView list;
};

TEST_F(Widths, TrackGrowsOnlyOnAStrictlyWiderEntry) {
  struct Case {
    const char* entry;
    int widest;
    Extents writes;
  };
  // An equal width must cause no write: 130 gives one write of 140, while 100 and 40 give none.
  const Case cases[] = {{"wide", 130, {140}}, {"same", 100, {}}, {"narrow", 100, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    list.extentWrites.clear();
    GivenWidest100();
    TrackEntryWidth(state, list, c.entry);
    EXPECT_EQ(state.WidestWidth, c.widest);
    EXPECT_EQ(list.extentWrites, c.writes);
  }
}

TEST_F(Widths, RecomputeTakesTheWidestOfTheRemainingEntries) {
  // A stale, larger WidestWidth (an entry shown again got narrower) is
  // forgotten.
  state.WidestWidth = 500;
  list.lines = {"narrow", "widest", "wide", "same"};
  RecomputeWidestWidth(state, list);
  EXPECT_EQ(state.WidestWidth, 150);
  EXPECT_EQ(list.extentWrites, Extents{160});
}

TEST_F(Widths, RecomputeOnAnEmptyListClearsBothAndTheNextEntrySetsThem) {
  GivenWidest100();
  RecomputeWidestWidth(state, list);
  EXPECT_EQ(state.WidestWidth, 0);
  EXPECT_EQ(list.extent, 0);

  list.lines = {"narrow"};
  TrackEntryWidth(state, list, "narrow");
  EXPECT_EQ(state.WidestWidth, 40);
  // The recompute wrote 0 for the empty list. Had it left 100 behind, the entry of 40 px would not
  // have counted as wider and 50 would never be written.
  EXPECT_EQ(list.extentWrites, (Extents{0, 50}));
}

class Guard : public testing::Test {
 protected:
  FakeListView list;
  FakeUi ui;
};

// The empty list is reported before the selection is looked at, so the user is not asked to choose
// a row that cannot exist.
TEST_F(Guard, EmptyListSaysThereIsNoList) {
  EXPECT_EQ(GuardSelection(list, ui), std::nullopt);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"\xCD\xE5\xF2\x20\xF1\xEF\xE8\xF1\xEA\xE0"});
}

TEST_F(Guard, NoSelectedRowAsksForOne) {
  list.lines = {"a", "b"};
  EXPECT_EQ(GuardSelection(list, ui), std::nullopt);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5\x20\xF1\xF2\xF0\xEE\xEA\xF3"
                                                  "\x20\xF1\xEF\xE8\xF1\xEA\xE0"});
}

TEST_F(Guard, SelectedRowPassesWithoutAMessage) {
  list.lines = {"a", "b", "c"};
  list.selected = 2;
  EXPECT_EQ(GuardSelection(list, ui), 2);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
