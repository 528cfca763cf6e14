// The main window moved to a monitor of another density: WM_DPICHANGED builds
// every size again from the window description, as a start at that density
// would have built it, and a move back gives the start's sizes again. Wine
// sends no WM_DPICHANGED, so the test sends it as Windows does, with the
// rectangle that gives the window the client area of a start at 144 dpi
// (846 x 558) in its frame.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/DesignChecks.h"
#include "support/FormHarness.h"
#include "support/PanelProbe.h"

namespace {

namespace expected = design::main_window;

// Each control at one density: its place in its parent, its font's character
// height, and the width of its bevel rings (0: none).
struct Scaled {
  long left, top, width, height;
  long fontHeight;
  int bevel;
};

Scaled At96(const char* name) {
  const expected::Control& control = expected::ControlNamed(name);
  const int bevel = control.kind == expected::Kind::Button ? expected::kButtonFrame.width
                    : control.kind == expected::Kind::Bar  ? expected::kBarFrame.width
                                                           : 0;
  return {control.box.left, control.box.top, control.box.width, control.box.height, control.font.pixels, bevel};
}

// At 144 dpi each figure of the design is half as large again, rounded as
// Windows rounds (MulDiv: halves away from zero).
struct ControlCase {
  const char* name;
  Scaled at144;
};
const ControlCase kControls[] = {
    {"ListBox1", {6, 6, 846, 495, 20, 0}},
    {"Panel1", {-144, 510, 996, 50, 17, 2}},
    {"Panel6", {168, 6, 120, 38, 17, 3}},
    {"Panel7", {300, 6, 120, 38, 17, 3}},
    {"Panel9", {447, 6, 120, 38, 17, 3}},
    {"Panel5", {594, 6, 120, 38, 17, 3}},
    {"Panel8", {726, 6, 120, 38, 17, 3}},
    {"Panel4", {858, 6, 120, 38, 17, 3}},
    {"Panel2", {6, 510, 846, 50, 20, 2}},
    {"Edit1", {6, 6, 686, 36, 20, 0}},
    {"Panel3", {702, 6, 135, 38, 20, 3}},
};

struct Density {
  int dpi;
  SIZE client;
  int itemHeight;
  long passwordFontHeight;  // once the prompt has gone
};
const Density k96{96,
                  {expected::kClientSize.width, expected::kClientSize.height},
                  expected::kListItemHeight,
                  expected::kPasswordFont.pixels};
const Density k144{144, {846, 558}, 24, 36};

// The widest line of the list box in the font it draws with.
int WidestLineInItsFont(HWND list, const std::vector<std::wstring>& lines) {
  ScopedGetDC dc(list);
  ScopedSelect font(dc.Get(), reinterpret_cast<HFONT>(::SendMessageW(list, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (const std::wstring& line : lines) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc.Get(), line.c_str(), static_cast<int>(line.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  return widest;
}

class Form1Dpi : public testing::Test {
 protected:
  void SetUp() override {
    if (harness.Form().Dpi() != 96) GTEST_SKIP() << "the figures are those of a start at 96 dpi";
    ::GetWindowRect(harness.Window(), &startRect);
    startMinimum = MinimumSize();
  }

  SIZE MinimumSize() {
    MINMAXINFO info{};
    ::SendMessageW(harness.Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return SIZE{info.ptMinTrackSize.x, info.ptMinTrackSize.y};
  }

  // The window's rectangle, where it stands, that holds `client` in its frame.
  RECT RectHolding(SIZE client) {
    RECT window{}, inside{};
    ::GetWindowRect(harness.Window(), &window);
    ::GetClientRect(harness.Window(), &inside);
    return RECT{window.left, window.top, window.right - inside.right + client.cx,
                window.bottom - inside.bottom + client.cy};
  }

  // Shrunk as far as it goes, the window holds the client area of a start at
  // its density, whatever its frame.
  void ExpectSmallestWindowHolds(SIZE client) {
    RECT before{};
    ::GetWindowRect(harness.Window(), &before);
    ::SetWindowPos(harness.Window(), nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    harness.Pump();
    EXPECT_EQ(Describe(ClientSize(harness.Window())), Describe(client)) << "the smallest window";
    ::SetWindowPos(harness.Window(), nullptr, before.left, before.top, before.right - before.left,
                   before.bottom - before.top, SWP_NOZORDER | SWP_NOACTIVATE);
    harness.Pump();
  }

  void ChangeDpi(int dpi, RECT suggested) {
    ::SendMessageW(harness.Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    harness.Pump();
    RECT now{};
    ::GetWindowRect(harness.Window(), &now);
    EXPECT_EQ(Describe(now), Describe(suggested)) << "the window takes the suggested rectangle";
  }

  void ExpectBuiltAt(const Density& density, bool promptGone) {
    SCOPED_TRACE(std::to_string(density.dpi) + " dpi");
    TForm1& form = harness.Form();
    EXPECT_EQ(form.Dpi(), density.dpi);
    EXPECT_EQ(Describe(ClientSize(harness.Window())), Describe(density.client));
    for (const ControlCase& c : kControls) {
      SCOPED_TRACE(c.name);
      const Scaled want = density.dpi == 96 ? At96(c.name) : c.at144;
      const ControlId id = ControlIdOf(c.name);
      HWND control = harness.Control(id);
      EXPECT_EQ(Describe(RectInParent(control)),
                Describe(RECT{want.left, want.top, want.left + want.width,
                              want.top + want.height}));
      const long fontHeight =
          id == ControlId::Edit1 && promptGone ? density.passwordFontHeight : want.fontHeight;
      EXPECT_EQ(FontDrawnBy(control).asked.lfHeight, -fontHeight);
      if (want.bevel > 0) {
        // Every ring is light at its top left; inside them the face begins.
        const panel_probe::ClientImage image(control);
        const int rings = id == ControlId::Panel1 || id == ControlId::Panel2 ? 1 : 2;
        const int inside = rings * want.bevel;
        EXPECT_EQ(image.At(inside - 1, inside - 1), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << "last ring pixel";
        EXPECT_EQ(image.At(inside, inside), image.At(inside + 1, inside + 1)) << "the face begins";
        EXPECT_NE(image.At(inside, inside), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << "the face begins";
      }
    }
    EXPECT_EQ(::SendMessageW(harness.Control(ControlId::ListBox1), LB_GETITEMHEIGHT, 0, 0), density.itemHeight);
  }

  FormHarness harness;
  RECT startRect{};
  SIZE startMinimum{};
};

TEST_F(Form1Dpi, AChangeTo144GivesTheSizesOfAStartAt144AndBackTo96ThoseOfTheStart) {
  ExpectBuiltAt(k96, false);

  ChangeDpi(144, RectHolding(k144.client));
  ExpectBuiltAt(k144, false);
  ExpectSmallestWindowHolds(k144.client);
  harness.FirePromptTimer();
  EXPECT_EQ(FontDrawnBy(harness.Control(ControlId::Edit1)).asked.lfHeight, -k144.passwordFontHeight)
      << "the password field's font of the new density once the prompt goes";

  ChangeDpi(96, startRect);
  ExpectBuiltAt(k96, true);
  EXPECT_EQ(Describe(MinimumSize()), Describe(startMinimum));
  ExpectSmallestWindowHolds(k96.client);
}

TEST_F(Form1Dpi, TheListScrollsAsFarAsItsWidestEntryInTheFontOfTheNewDensity) {
  harness.Unlock("secret7");
  harness.Folder().MakeFolder(L"Photos");
  harness.Folder().MakeFolder(L"A folder with a longer name");
  harness.Folder().WriteFile(L"Notes, the longest name of the three entries by far.txt", "x");
  harness.Drop({harness.Folder() / L"Photos"});
  harness.Drop({harness.Folder() / L"A folder with a longer name"});
  HWND list = harness.Control(ControlId::ListBox1);
  auto extent = [&] { return static_cast<int>(::SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0)); };
  const int startExtent = extent();
  ASSERT_EQ(startExtent, WidestLineInItsFont(list, harness.ListLines()) + 10);

  ChangeDpi(144, RectHolding(k144.client));
  EXPECT_EQ(extent(), WidestLineInItsFont(list, harness.ListLines()) + 10);
  EXPECT_GT(extent(), startExtent);
  // An entry added now is measured in the new font too.
  harness.Drop({harness.Folder() / L"Notes, the longest name of the three entries by far.txt"});
  ASSERT_EQ(harness.ListLines().size(), 3u);
  EXPECT_EQ(extent(), WidestLineInItsFont(list, harness.ListLines()) + 10);

  ChangeDpi(96, startRect);
  EXPECT_EQ(extent(), WidestLineInItsFont(list, harness.ListLines()) + 10);
}

// Any program can post any message to the window, and send it one: a
// rectangle that came through the queue, or with a message that another
// process sent, is an address of another process; no monitor has a density
// of 0 or 5000 dpi.
TEST_F(Form1Dpi, ADensityChangeThatTheSystemCannotHaveSentChangesNothing) {
  RECT valid = RectHolding(k144.client);
  RECT empty{valid.left, valid.top, valid.left, valid.top};
  const struct {
    const char* name;
    bool posted;
    int dpi;
    LPARAM rect;
  } cases[] = {
      {"posted, with an address of nothing", true, 144, 1},
      {"posted, with an address that is valid here", true, 144, reinterpret_cast<LPARAM>(&valid)},
      {"sent without a rectangle", false, 144, 0},
      {"sent with an address of nothing", false, 144, 1},
      {"sent with an empty rectangle", false, 144, reinterpret_cast<LPARAM>(&empty)},
      {"sent for 0 dpi", false, 0, reinterpret_cast<LPARAM>(&valid)},
      {"sent for 5000 dpi", false, 5000, reinterpret_cast<LPARAM>(&valid)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WPARAM dpi = MAKEWPARAM(c.dpi, c.dpi);
    if (c.posted) {
      ::PostMessageW(harness.Window(), WM_DPICHANGED, dpi, c.rect);
    } else {
      ::SendMessageW(harness.Window(), WM_DPICHANGED, dpi, c.rect);
    }
    harness.Pump();
    RECT now{};
    ::GetWindowRect(harness.Window(), &now);
    EXPECT_EQ(Describe(now), Describe(startRect));
    ExpectBuiltAt(k96, false);
  }
}

}  // namespace
