// The list view adapter over a real list box in a hidden window.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../unit/list_view_cases.h"
#include "expected/DesignValues.h"
#include "support/RefusingListBox.h"
#include "win32/ScopedWin.h"
#include "win32/Win32ListView.h"

namespace {

namespace msg = design::messages;

using namespace std::string_literals;

// "C:\Фото" and the hidden-folder marker "  ПАПКА СКРЫТА", in Windows-1251.
const std::string kPath = "C:\\\xD4\xEE\xF2\xEE";
// Written wholly in escapes, so the bytes do not depend on the character set in which the compiler
// reads the source.
const std::string kHiddenFolderMarker = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2\xC0";

// Makes a font of the given size in points for the screen's density. The handle may be null if
// creation fails; the fixture checks its own font for that.
ScopedFont MakeFont(int points) {
  ScopedGetDC screen(nullptr);
  // A point is 1/72 inch: 10 points at 96 dpi give 960 / 72 = 13.3, rounded to 13. The minus sign
  // asks for that height for the characters themselves, without the space above them.
  const int height = -::MulDiv(points, ::GetDeviceCaps(screen.Get(), LOGPIXELSY), 72);
  return ScopedFont(::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif"));
}

// Owns a window handle and destroys the window at the end of its scope. It takes null as well, so
// a failed creation can be stored first and detected afterwards.
class WindowDestroyer {
 public:
  explicit WindowDestroyer(HWND hwnd) : hwnd_(hwnd) {}
  ~WindowDestroyer() {
    if (hwnd_ != nullptr) ::DestroyWindow(hwnd_);
  }
  // A copy would destroy the same window twice.
  WindowDestroyer(const WindowDestroyer&) = delete;
  WindowDestroyer& operator=(const WindowDestroyer&) = delete;
  HWND Get() const { return hwnd_; }

 private:
  HWND hwnd_;
};

// Gives each test a new list box in a parent that is never shown, with the adapter on top. The
// members are built in the order of their declaration, which matters here: the list box needs the
// parent, and the adapter needs the list box and the font.
class ListBoxTest : public ::testing::Test {
 protected:
  ListBoxTest()
      : parent_(::CreateWindowExW(0, L"STATIC", L"list box test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 400,
                                  300, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr)),
        listBox_(::CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                   WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                   0, 0, 380, 260, parent_.Get(), nullptr, ::GetModuleHandleW(nullptr), nullptr)),
        font_(MakeFont(10)),
        list_(listBox_.Get(), font_.Get()) {
    // A constructor cannot use ASSERT, which returns from the function, so it throws. The members
    // already built are still destroyed.
    if (parent_.Get() == nullptr || listBox_.Get() == nullptr || font_.Get() == nullptr) {
      throw std::runtime_error("the test window could not be made");
    }
  }

  // Clearing first also drops any selection, so each case starts with no row selected.
  void Fill(const std::vector<std::string>& lines) {
    list_.Clear();
    for (const std::string& line : lines) list_.Append(line);
  }
  // Reads the rows back through the adapter, so they pass through its conversion in both
  // directions.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < list_.Count(); ++i) lines.push_back(list_.Line(i));
    return lines;
  }

  WindowDestroyer parent_;
  WindowDestroyer listBox_;  // destroyed first: a child dies with its parent anyway
  ScopedFont font_;
  Win32ListView list_;
};

TEST_F(ListBoxTest, SetLineReplacesOneRowAndKeepsTheSelection) {
  struct Case {
    const char* label;
    int selected;
    int replaced;
  };
  const Case cases[] = {
      {"the selected row", 1, 1},
      {"a row above the selection", 2, 0},
      {"a row below the selection", 0, 2},
      {"no selection", -1, 1},
  };
  for (const Case& c : cases) {
    Fill({"a", "b", "c"});
    // -1 stands for no selection, both in the case and in what Selected returns.
    if (c.selected >= 0) list_.Select(c.selected);
    list_.SetLine(c.replaced, "new");

    std::vector<std::string> expected{"a", "b", "c"};
    expected[static_cast<size_t>(c.replaced)] = "new";
    EXPECT_EQ(Lines(), expected) << c.label;
    // A list box has no message to replace a row's text. It takes a removal and an insertion,
    // which would lose the selection or shift it by one unless the adapter makes up for it.
    EXPECT_EQ(list_.Selected(), c.selected) << c.label;
  }
}

TEST_F(ListBoxTest, SetLineKeepsTheFirstRowInView) {
  std::vector<std::string> lines;
  for (int i = 0; i < 100; ++i) lines.push_back("row " + std::to_string(i));
  // The row just above the first one in view, that row itself, and the one below it.
  for (int replaced : {49, 50, 51}) {
    Fill(lines);
    // Selecting may scroll the row into view, so it comes before the top row is set.
    list_.Select(50);
    ::SendMessageW(listBox_.Get(), LB_SETTOPINDEX, 50, 0);
    // A precondition: the box must be small enough to scroll that far, or the check after SetLine
    // would prove nothing.
    ASSERT_EQ(::SendMessageW(listBox_.Get(), LB_GETTOPINDEX, 0, 0), 50);
    list_.SetLine(replaced, "new");
    EXPECT_EQ(::SendMessageW(listBox_.Get(), LB_GETTOPINDEX, 0, 0), 50) << replaced;
    EXPECT_EQ(list_.Selected(), 50) << replaced;
    EXPECT_EQ(list_.Line(replaced), "new");
    EXPECT_EQ(list_.Count(), 100);
  }
}

// A list box out of room refuses the new row: the old one, and with it the
// entry, must still be there (a hide or show would otherwise lose it).
TEST_F(ListBoxTest, SetLineThatTheListBoxRefusesKeepsTheOldRow) {
  // The refusal is tried with the replaced row selected and with none, as both states have to
  // survive it.
  for (int selected : {1, -1}) {
    Fill({"a", "b", "c"});
    if (selected >= 0) list_.Select(selected);
    // Out of room: every row it is given is refused.
    RefusingListBox refusing(listBox_.Get(), 2);
    EXPECT_THROW(list_.SetLine(1, "new"), std::runtime_error);
    // A single attempt, after which the old row is still there: the new row has to be accepted
    // before the old one may go.
    EXPECT_EQ(refusing.Refused(), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b", "c"})) << selected;
    EXPECT_EQ(list_.Selected(), selected);
  }
}

TEST_F(ListBoxTest, DeletingTheSelectedRowLeavesNoneSelected) {
  Fill({"a", "b", "c"});
  list_.Select(1);
  list_.Delete(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(list_.Selected(), -1);

  // Selects "c", now row 1. Removing row 0 moves it up, so the selection must be reported as 0.
  list_.Select(1);
  list_.Delete(0);
  EXPECT_EQ(list_.Selected(), 0) << "the selection follows its row";
  EXPECT_EQ(list_.Line(0), "c");
  // One row is left, so 1 is the first index past the end.
  EXPECT_THROW(list_.Line(1), std::out_of_range);
  EXPECT_THROW(list_.Delete(1), std::out_of_range);
}

TEST_F(ListBoxTest, SetTextSplitsAtEveryLineBreakAndStopsAtNul) {
  Fill({"old"});
  list_.Select(0);
  // The s suffix keeps the whole literal, where a plain C string would end at the NUL. Each of
  // \r\n, \r and \n is one break, the final break adds no empty row, and "e" after the NUL is
  // dropped.
  list_.SetText("a\r\nb\rc\nd\r\n\0e\r\n"s, {});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(list_.Selected(), -1);
  // Text ends each row with \r\n, so the single \r and \n of the input do not come back as they
  // were.
  EXPECT_EQ(list_.Text(), "a\r\nb\r\nc\r\nd\r\n");

  list_.SetText("\0a\r\n"s, {});
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(list_.Text(), "");
}

// A list box out of memory answers LB_ERRSPACE; the adapter must say so
// rather than hand back fewer rows than it was given.
TEST_F(ListBoxTest, ARowTheListBoxRefusesIsAnError) {
  // Two rows are accepted and the third is refused. It stays in force to the end of the test,
  // which the last Append relies on.
  RefusingListBox refusing(listBox_.Get(), 2);
  // Caught by hand and not with EXPECT_THROW, because the message is compared too.
  try {
    list_.SetText("a\r\nb\r\nc\r\nd\r\n", {});
    ADD_FAILURE() << "the refused row went unnoticed";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), msg::kListBoxFull.bytes);
  }
  EXPECT_EQ(refusing.Refused(), 1) << "no row after the refused one is tried";
  // The rows accepted before the refusal stay; SetText does not roll back.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b"}));
  EXPECT_THROW(list_.Append("c"), std::runtime_error);
}

// Rows go in and come out through code page 1251, whatever the system's
// ANSI code page: every byte but NUL must come back unchanged.
TEST_F(ListBoxTest, RowsKeepEveryByte) {
  std::string all;
  // Carriage return and line feed are among these bytes, so this also shows that Append takes its
  // text as one row and does not split it as SetText does.
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string entry = kPath + kHiddenFolderMarker;
  Fill({entry, all});
  list_.SetLine(0, entry + "x");

  EXPECT_EQ(list_.Line(0), entry + "x");
  EXPECT_EQ(list_.Line(1), all);
  EXPECT_EQ(list_.Text(), entry + "x\r\n" + all + "\r\n");
}

TEST_F(ListBoxTest, HorizontalExtentIsSetOnTheListBox) {
  // The 0 in the middle shows that an extent can be taken back as well as raised.
  for (const int extent : {160, 0, 1234}) {
    list_.SetHorizontalExtent(extent);
    EXPECT_EQ(::SendMessageW(listBox_.Get(), LB_GETHORIZONTALEXTENT, 0, 0), extent);
  }
}

// Pixel widths differ between systems and fonts; only their order is fixed.
TEST_F(ListBoxTest, WidthsGrowWithTheTextInTheMeasuringFont) {
  const std::string entry = kPath + kHiddenFolderMarker;
  EXPECT_EQ(list_.TextWidth(""), 0);
  int previous = 0;
  for (size_t length = 1; length <= entry.size(); ++length) {
    const int width = list_.TextWidth(entry.substr(0, length));
    // Not strictly greater, since one more character need not widen the text in every font.
    EXPECT_GE(width, previous) << "prefix of " << length << " bytes";
    previous = width;
  }
  EXPECT_GT(list_.TextWidth(entry), list_.TextWidth(kPath));
  EXPECT_GT(list_.TextWidth(kPath), 0);

  const ScopedFont large = MakeFont(24);
  // A second adapter on the same list box, differing only in the measuring font, so a larger width
  // can come from nothing else.
  Win32ListView largeList(listBox_.Get(), large.Get());
  EXPECT_GT(largeList.TextWidth(entry), list_.TextWidth(entry));

  // The list box's own font does not change what the measuring font gives.
  const int before = list_.TextWidth(entry);
  ::SendMessageW(listBox_.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(large.Get()), FALSE);
  // After this the list box gets the default font back. It outlives `large`, and must not be left
  // holding a deleted font.
  EXPECT_EQ(list_.TextWidth(entry), before);
  ::SendMessageW(listBox_.Get(), WM_SETFONT, 0, FALSE);
}

class ListBoxDeleteRows : public ListBoxTest, public testing::WithParamInterface<DeleteRowsCase> {};

// The same cases as the fake's (tests/unit/list_view_fake_test.cpp).
TEST_P(ListBoxDeleteRows, KeepTheOtherRowsAndTheSelectedEntry) {
  const DeleteRowsCase& c = GetParam();
  Fill(c.before);
  if (c.selected >= 0) list_.Select(c.selected);
  int between = 0;
  // The callback only counts. How often it runs is left open, beyond at least once when there are
  // rows to delete.
  list_.DeleteRows(c.rows, [&between] { ++between; });
  EXPECT_EQ(Lines(), c.after);
  EXPECT_EQ(list_.Selected(), c.selectedAfter);
  if (!c.rows.empty()) {
    EXPECT_GT(between, 0) << "a long delete lets the window answer";
  }
}

// The label becomes part of the test's name, so labels must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, ListBoxDeleteRows, testing::ValuesIn(kDeleteRowsCases),
                         [](const testing::TestParamInfo<DeleteRowsCase>& info) { return info.param.label; });

TEST_F(ListBoxTest, DeleteRowsRefusesRowsOutOfOrderOrOutOfTheList) {
  for (const std::vector<int>& rows : kBadRowsToDelete) {
    Fill({"a", "b", "c"});
    EXPECT_THROW(list_.DeleteRows(rows, {}), std::out_of_range);
    // Still three rows: the whole list of indices is judged before the first row goes, so a bad
    // one at the end does no partial damage.
    EXPECT_EQ(list_.Count(), 3);
  }
}

TEST_F(ListBoxTest, DeleteRowsKeepsTheFirstRowInViewAndTheExtent) {
  std::vector<std::string> lines;
  for (int i = 0; i < 100; ++i) lines.push_back("row " + std::to_string(i));
  Fill(lines);
  list_.SetHorizontalExtent(777);
  ::SendMessageW(listBox_.Get(), LB_SETTOPINDEX, 50, 0);
  ASSERT_EQ(::SendMessageW(listBox_.Get(), LB_GETTOPINDEX, 0, 0), 50);

  // Two rows above the one in view go, and the one in view itself.
  list_.DeleteRows({10, 20, 50, 60}, {});

  EXPECT_EQ(list_.Count(), 96);
  // Rows 10 and 20 lay above the top row, so it moves from 50 to 48. Row 50 itself is gone and
  // "row 51" takes its place, as 51 - 3 = 48. Row 60 lies below and has no effect.
  EXPECT_EQ(::SendMessageW(listBox_.Get(), LB_GETTOPINDEX, 0, 0), 48);
  EXPECT_EQ(list_.Line(48), "row 51");
  EXPECT_EQ(::SendMessageW(listBox_.Get(), LB_GETHORIZONTALEXTENT, 0, 0), 777);
}

TEST_F(ListBoxTest, WidestLineWidthIsTheLargestTextWidth) {
  EXPECT_EQ(list_.WidestLineWidth({}), 0);
  const std::string wide = kPath + kHiddenFolderMarker;
  // The widest row is neither first nor last, so a result that merely kept one end of the list
  // would fail.
  Fill({"a", wide, "", kPath});
  int between = 0;
  EXPECT_EQ(list_.WidestLineWidth([&between] { ++between; }), list_.TextWidth(wide));
  // The callback runs between rows, not after each: four rows leave three gaps.
  EXPECT_EQ(between, 3);
}

}  // namespace
