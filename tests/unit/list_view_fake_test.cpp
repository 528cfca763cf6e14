// The fake list view keeps the rules of the real list box for the operations
// over many rows; tests/win32/list_box_test.cpp runs the same cases on the
// real one.
#include <gtest/gtest.h>

#include "fakes/FakeListView.h"
#include "list_view_cases.h"

namespace {

class FakeDeleteRows : public testing::TestWithParam<DeleteRowsCase> {};

TEST_P(FakeDeleteRows, KeepTheOtherRowsAndTheSelectedEntry) {
  const DeleteRowsCase& c = GetParam();
  FakeListView list;
  list.lines = c.before;
  list.selected = c.selected;
  int between = 0;
  list.DeleteRows(c.rows, [&between] { ++between; });
  EXPECT_EQ(list.lines, c.after);
  EXPECT_EQ(list.selected, c.selectedAfter);
  EXPECT_EQ(between, list.betweenRowsCalls);
}

INSTANTIATE_TEST_SUITE_P(All, FakeDeleteRows, testing::ValuesIn(kDeleteRowsCases),
                         [](const testing::TestParamInfo<DeleteRowsCase>& info) { return info.param.label; });

TEST(FakeListView, DeleteRowsRefusesRowsOutOfOrderOrOutOfTheList) {
  for (const std::vector<int>& rows : kBadRowsToDelete) {
    FakeListView list;
    list.lines = {"a", "b", "c"};
    EXPECT_THROW(list.DeleteRows(rows, {}), std::out_of_range);
    EXPECT_EQ(list.lines.size(), 3u);
  }
}

TEST(FakeListView, WidestLineWidthIsTheLargestTextWidth) {
  FakeListView list;
  EXPECT_EQ(list.WidestLineWidth({}), 0);
  list.lines = {"narrow", "wide", ""};
  list.SetWidth("wide", 300);
  EXPECT_EQ(list.WidestLineWidth({}), 300);
}

}  // namespace
