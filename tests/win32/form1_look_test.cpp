// The main window as it starts, checked on screen against the design's own
// values: its controls, their places, colours, fonts, captions and hints, the
// menu tree, the locked state, and how the layout follows a resize.
#include <gtest/gtest.h>

#include <windows.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Form1Menu.h"
#include "expected/DesignValues.h"
#include "support/DesignChecks.h"
#include "support/FormHarness.h"
#include "support/Menus.h"
#include "support/PanelProbe.h"
#include "support/Text.h"

namespace {

namespace look = design::main_window;

// Turns the design's bevel value into the panel's own type, so that the frame test can compare it
// directly with what Outer() and Inner() return. The switch has no default, which lets a compiler
// warn when the design gains a fifth kind that is not mapped here.
BevelKind BevelOf(design::Bevel bevel) {
  switch (bevel) {
    case design::Bevel::None:
      return BevelKind::None;
    case design::Bevel::Lowered:
      return BevelKind::Lowered;
    case design::Bevel::Raised:
      return BevelKind::Raised;
    case design::Bevel::Space:
      return BevelKind::Space;
  }
  // Reached for a value outside the four enumerators; without it the function would run off its
  // end with no result.
  return BevelKind::None;
}

// googletest builds a new fixture for every test, so each one starts from a freshly constructed
// harness, and a resize or a fired timer in one test does not reach the next.
class Form1Look : public testing::Test {
 protected:
  FormHarness harness;
  // Bound from `harness`, so it has to stay declared after it: members are initialised in the
  // order of their declaration.
  TForm1& form = harness.Form();

  HWND Control(const look::Control& control) const { return harness.Control(ControlIdOf(control.name)); }
  // MulDiv rounds to the nearest whole number: at 144 dpi, 2 design pixels give 3 and 15 give 23,
  // while at 96 dpi the figure comes back unchanged.
  int Scaled(int pixels) const { return ::MulDiv(pixels, form.Dpi(), 96); }
  // Tests that compare raw design pixels ask this first and skip otherwise; the others pass their
  // figures through Scaled() or form.Dpi() and run at any density.
  bool AtDesignDensity() const { return form.Dpi() == 96; }
};

// Looks at the window with no timer fired and no key typed, so it sees the prompt still in the
// field. TheMaskedFieldFollowsThePrompt covers the same field one step later.
TEST_F(Form1Look, StartsLockedWithThePromptAndOnlyHelpUsable) {
  EXPECT_EQ(ClassNameOf(harness.Window()), look::kClassName.wide);
  EXPECT_EQ(WindowText(harness.Window()), look::kCaption.wide);
  EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  EXPECT_TRUE(harness.ListLines().empty());

  HWND edit = harness.Control(ControlId::Edit1);
  EXPECT_EQ(WindowText(edit), look::kPrompt.wide);
  EXPECT_EQ(WindowText(edit).size(), static_cast<size_t>(look::kPromptLength));
  EXPECT_NE(::GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY, 0);
  // EM_GETPASSWORDCHAR answers 0 when the edit has no mask character, which is how plain text is
  // told from masked text.
  EXPECT_EQ(::SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0), 0) << "the prompt shows unmasked";
  // GetFocus sees the calling thread's focus alone, so this holds only while the window lives on
  // the test's own thread.
  EXPECT_EQ(::GetFocus(), edit);
  EXPECT_NE(::GetWindowLongPtrW(harness.Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0)
      << "drops are accepted from the first showing";

  HMENU bar = ::GetMenu(harness.Window());
  // An ASSERT, because the loop below uses the design's positions to index the real bar.
  ASSERT_EQ(::GetMenuItemCount(bar), static_cast<int>(look::kMenuBar.size()));
  for (size_t m = 0; m < look::kMenuBar.size(); ++m) {
    EXPECT_EQ(MenuEnabled(bar, static_cast<int>(m)), look::kMenuBar[m].enabledWhileLocked) << look::kMenuBar[m].name;
  }
}

// Firing the prompt timer changes the same edit control in three ways: the text goes, the
// read-only style is cleared and the mask character is set. Typing a password relies on all three.
TEST_F(Form1Look, TheMaskedFieldFollowsThePrompt) {
  harness.FirePromptTimer();
  HWND edit = harness.Control(ControlId::Edit1);
  EXPECT_EQ(WindowText(edit), L"");
  EXPECT_EQ(::GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY, 0) << "editable";
  EXPECT_EQ(::SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0), look::kPasswordMask);
  ExpectFont(edit, look::kPasswordFont, form.Dpi());
}

// Walks the design's tree and the real menu side by side, by position, so a swapped pair of items
// fails just as a wrong caption does.
TEST_F(Form1Look, MenuTreeHasItsCaptionsInOrderWithoutShortcuts) {
  HMENU bar = ::GetMenu(harness.Window());
  ASSERT_EQ(::GetMenuItemCount(bar), static_cast<int>(look::kMenuBar.size()));
  for (size_t m = 0; m < look::kMenuBar.size(); ++m) {
    const look::Menu& expected = look::kMenuBar[m];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(MenuText(bar, static_cast<int>(m)), expected.caption.wide);
    HMENU menu = ::GetSubMenu(bar, static_cast<int>(m));
    // The items fill their array from the front and the first empty slot ends them, so the array's
    // size is not the number of items. The bound is tested before the slot is read, which lets a
    // completely full array end the loop too.
    size_t itemCount = 0;
    while (itemCount < expected.items.size() && expected.items[itemCount]) ++itemCount;
    // A bar entry without items has no popup: GetSubMenu gives null, and the entry carries a
    // command id of its own, which has to be that of Help.
    if (itemCount == 0) {
      EXPECT_EQ(menu, nullptr) << "an item of the bar itself";
      EXPECT_EQ(::GetMenuItemID(bar, static_cast<int>(m)), MenuCommandId(CommandId::Help));
      continue;
    }
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(::GetMenuItemCount(menu), static_cast<int>(itemCount));
    for (size_t i = 0; i < itemCount; ++i) {
      const look::MenuItem& item = *expected.items[i];
      SCOPED_TRACE(item.name);
      const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
      // An item without a caption stands for a separator in the design, so there is no text or
      // enabled state to compare.
      if (!item.caption) {
        EXPECT_NE(state & MF_SEPARATOR, 0u);
        continue;
      }
      const std::wstring caption = MenuText(menu, static_cast<int>(i));
      EXPECT_EQ(caption, item.caption->wide);
      // In a Win32 menu text a tab sets off the shortcut shown at the right, and an ampersand
      // marks the mnemonic letter.
      EXPECT_EQ(caption.find_first_of(L"\t&"), std::wstring::npos) << "no accelerator or mnemonic";
      EXPECT_FALSE(MenuEnabled(menu, static_cast<int>(i))) << Utf8(caption) << ": disabled while locked";
    }
  }
}

TEST_F(Form1Look, ControlsStandWhereTheDesignPutsThem) {
  if (!AtDesignDensity()) GTEST_SKIP() << "the pixel figures hold at 96 dpi only";
  EXPECT_EQ(ClientSize(harness.Window()).cx, look::kClientSize.width);
  EXPECT_EQ(ClientSize(harness.Window()).cy, look::kClientSize.height);

  for (const look::Control& control : look::kControls) {
    HWND hwnd = Control(control);
    // Both rectangles are compared as text, so a failure prints the figures. They are relative to
    // the control's parent, not to the window.
    EXPECT_EQ(Describe(RectInParent(hwnd)), Describe(ScaledBox(control.box, 96))) << control.name;
    HWND expectedParent = control.parent ? harness.Control(ControlIdOf(control.parent)) : harness.Window();
    EXPECT_EQ(::GetParent(hwnd), expectedParent) << control.name;
  }

  // These left edges are in the window's client coordinates, so they also catch an error in the
  // place of a parent, which the parent-relative boxes above would not show at the button itself.
  for (const look::ButtonInWindow& button : look::kButtonsLeftToRight) {
    RECT rect{};
    ::GetWindowRect(harness.Control(ControlIdOf(button.name)), &rect);
    ::MapWindowPoints(nullptr, harness.Window(), reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, button.windowLeft) << button.name;
  }
}

TEST_F(Form1Look, EntryPanelCoversTheButtonBarWhileLocked) {
  for (ControlId button : {ControlId::Panel6, ControlId::Panel4}) {
    RECT rect{};
    ::GetWindowRect(harness.Control(button), &rect);
    // Taken in screen coordinates, as GetWindowRect gives them, and converted before the hit test,
    // which expects client coordinates.
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ScreenToClient(harness.Window(), &centre);
    // The search covers the window's immediate children in Z order and returns the topmost visible
    // one at the point. The entry panel must therefore lie above whatever holds the buttons, not
    // merely be visible.
    EXPECT_EQ(::ChildWindowFromPointEx(harness.Window(), centre, CWP_SKIPINVISIBLE), harness.Control(ControlId::Panel2));
  }
}

TEST_F(Form1Look, ListBoxAndButtonsHaveTheirStyles) {
  HWND list = harness.Control(ControlId::ListBox1);
  const LONG_PTR style = ::GetWindowLongPtrW(list, GWL_STYLE);
  EXPECT_EQ(style & (LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL), 0) << "one selection, unsorted";
  // The scroll bars' style bits come and go with the content, so they are
  // not checked here.
  EXPECT_NE(style & LBS_NOTIFY, 0);
  // Without this style a list box trims its own height to whole rows, and it would no longer match
  // the height the layout gives it.
  EXPECT_NE(style & LBS_NOINTEGRALHEIGHT, 0);
  EXPECT_NE(::GetWindowLongPtrW(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), Scaled(look::kListItemHeight));
  EXPECT_EQ(::SendMessageW(harness.Control(ControlId::Edit1), EM_GETLIMITTEXT, 0, 0), 100);

  for (const look::Control& control : look::kControls) {
    // Bars and buttons are the kinds drawn with a frame; edits and the list box have no entry in
    // form.Panel() to ask here.
    if (control.kind != look::Kind::Button && control.kind != look::Kind::Bar) continue;
    SCOPED_TRACE(control.name);
    const design::Frame& frame = control.kind == look::Kind::Button ? look::kButtonFrame : look::kBarFrame;
    EXPECT_EQ(form.Panel(ControlIdOf(control.name)).Outer(), BevelOf(frame.outer));
    EXPECT_EQ(form.Panel(ControlIdOf(control.name)).Inner(), BevelOf(frame.inner));
    EXPECT_EQ(::GetWindowLongPtrW(Control(control), GWL_STYLE) & WS_TABSTOP, 0) << "no tab stop";
  }

  EXPECT_NE(::GetClassLongPtrW(harness.Window(), GCLP_HICON), 0);
  EXPECT_NE(::GetClassLongPtrW(harness.Window(), GCLP_HICONSM), 0);
}

// Every tooltip window of this thread that `owner` owns.
std::vector<HWND> TooltipsOwnedBy(HWND owner) {
  // EnumThreadWindows takes a plain function pointer, so the lambda cannot capture anything. The
  // owner to match and the list to fill travel together through the LPARAM.
  struct Search {
    HWND owner;
    std::vector<HWND> found;
  } search{owner, {}};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* search = reinterpret_cast<Search*>(data);
        // A tooltip is a popup window, so it is tied to the main window as its owner rather than
        // as its parent.
        if (ClassNameOf(hwnd) == TOOLTIPS_CLASSW && ::GetWindow(hwnd, GW_OWNER) == search->owner)
          search->found.push_back(hwnd);
        // TRUE continues the enumeration; stopping at the first match would hide a second tooltip
        // from the test that expects exactly one.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Checks the registration first, control by control, and then lets the tooltip really appear over
// one button. A control whose design hint is empty must not be registered with any tooltip.
TEST_F(Form1Look, ButtonsShowTheirHintsThroughOneTooltip) {
  const std::vector<HWND> tooltips = TooltipsOwnedBy(harness.Window());
  ASSERT_EQ(tooltips.size(), 1u);
  HWND tooltip = tooltips.front();
  for (const look::Control& control : look::kControls) {
    SCOPED_TRACE(control.name);
    HWND hwnd = Control(control);
    if (std::wstring_view(control.hint.wide).empty()) {
      EXPECT_EQ(panel_probe::FindTooltipOf(hwnd), nullptr);
      continue;
    }
    EXPECT_EQ(panel_probe::FindTooltipOf(hwnd), tooltip);
    EXPECT_EQ(panel_probe::HintOf(tooltip, hwnd), control.hint.wide);
  }

  // Открыть is the one button that shows while locked.
  HWND open = harness.Control(ControlId::Panel3);
  // CentreOf gives a point within the button, and OnScreen turns it into the screen position that
  // the pointer needs.
  const POINT centre = CentreOf(open);
  const POINT away = panel_probe::OnScreen(harness.Control(ControlId::ListBox1), 40, 40);
  EXPECT_TRUE(panel_probe::TooltipShowsOnRest(tooltip, away, panel_probe::OnScreen(open, centre.x, centre.y)));
  TTTOOLINFOW current{};
  // This size leaves out the structure's last field. Common controls older than version 6 reject
  // the full size, while version 6 accepts this one as well.
  current.cbSize = TTTOOLINFOW_V2_SIZE;
  ASSERT_TRUE(::SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&current)));
  // The tool is identified by its window handle, so uId tells which button the visible tooltip
  // belongs to.
  EXPECT_EQ(current.uId, reinterpret_cast<UINT_PTR>(open));
}

// The colours as painted, the fonts as drawn, the captions as shown.
TEST_F(Form1Look, ColoursFontsAndCaptionsAreTheDesigns) {
  const COLORREF windowText = ::GetSysColor(COLOR_WINDOWTEXT);
  for (const look::Control& control : look::kControls) {
    SCOPED_TRACE(control.name);
    HWND hwnd = Control(control);
    ExpectFont(hwnd, control.font, form.Dpi());
    switch (control.kind) {
      case look::Kind::Bar:
      case look::Kind::Button: {
        EXPECT_EQ(WindowText(hwnd), control.caption.wide);
        // A button has two rings, outer and inner, and a bar has one. The sum is scaled as a
        // whole: with a ring width of 1 at 144 dpi, a button gives Scaled(2) = 3, whereas scaling
        // each ring by itself would give 2 + 2 = 4.
        const int rings = Scaled(control.kind == look::Kind::Button ? 2 * look::kButtonFrame.width
                                                                    : look::kBarFrame.width);
        const panel_probe::ClientImage image(hwnd);
        // Just inside the bevel rings, left of any caption; then the same
        // point inside the rings' width, which the rings cover.
        EXPECT_EQ(image.At(rings, image.Height() / 2), ColourOf(*control.colour)) << "face";
        EXPECT_NE(image.At(rings - 1, image.Height() / 2), ColourOf(*control.colour)) << "the rings' width";
        if (std::wstring_view(control.caption.wide).empty()) break;
        // Counts exact matches only, so the blended edge pixels of smoothed text do not add to it;
        // one solid pixel is enough to pass.
        int captionPixels = 0;
        for (int y = 0; y < image.Height(); ++y) {
          for (int x = 0; x < image.Width(); ++x) captionPixels += image.At(x, y) == windowText;
        }
        EXPECT_GT(captionPixels, 0) << "the caption in the window-text colour";
        break;
      }
      case look::Kind::Edit:
      case look::Kind::ListBox: {
        ScopedGetDC dc(hwnd);
        // These controls ask their parent for colours before they paint. The test sends the same
        // question itself and reads the answer from the DC and the returned brush, so it needs no
        // painted pixels.
        const UINT ask = control.kind == look::Kind::Edit ? WM_CTLCOLOREDIT : WM_CTLCOLORLISTBOX;
        const LRESULT answer = ::SendMessageW(::GetParent(hwnd), ask, reinterpret_cast<WPARAM>(dc.Get()),
                                              reinterpret_cast<LPARAM>(hwnd));
        const COLORREF background = control.colour ? ColourOf(*control.colour) : ::GetSysColor(COLOR_WINDOW);
        const COLORREF text = control.textColour ? ColourOf(*control.textColour) : windowText;
        // An answer of 0 supplies no brush, which is acceptable only for a control whose design
        // names no colour. Otherwise the brush that fills the control and the background colour
        // behind its text must agree, or the text would stand on patches of another colour.
        if (answer != 0) {
          LOGBRUSH brush{};
          ASSERT_NE(::GetObjectW(reinterpret_cast<HBRUSH>(answer), sizeof brush, &brush), 0);
          EXPECT_EQ(brush.lbColor, background);
          EXPECT_EQ(::GetBkColor(dc.Get()), background);
          EXPECT_EQ(::GetTextColor(dc.Get()), text);
        } else {
          EXPECT_FALSE(control.colour || control.textColour) << "the system's colours only";
        }
        break;
      }
    }
  }
  // Read-only, the field asks for its colours as a static does.
  HWND edit = harness.Control(ControlId::Edit1);
  // This test fires no prompt timer, so the field is still in its read-only state here.
  ScopedGetDC dc(edit);
  ::SendMessageW(harness.Control(ControlId::Panel2), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.Get()),
                 reinterpret_cast<LPARAM>(edit));
  EXPECT_EQ(::GetTextColor(dc.Get()), ColourOf(look::kNavy)) << "the prompt in navy";
}

TEST_F(Form1Look, BackgroundIsTheFormColour) {
  const SIZE client = ClientSize(harness.Window());
  ScopedGetDC screen(harness.Window());
  HDC memory = ::CreateCompatibleDC(screen.Get());
  // Made compatible with the window's DC, not with the memory DC: a new memory DC holds a
  // one-pixel monochrome bitmap, and a bitmap matched to it could not hold the form's colour.
  ScopedGdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen.Get(), client.cx, client.cy));
  {
    // The inner block ends the selection before the DC is deleted and before the bitmap's own
    // owner releases it, since GDI does not delete a bitmap that is still selected into a DC.
    ScopedSelect selected(memory, bitmap.Get());
    ::SendMessageW(harness.Window(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0);
    EXPECT_EQ(::GetPixel(memory, 1, 1), ColourOf(look::kColour));
    // The far corner as well, so that an erase that fills only part of the client area fails.
    EXPECT_EQ(::GetPixel(memory, client.cx - 1, client.cy - 1), ColourOf(look::kColour));
  }
  ::DeleteDC(memory);
}

TEST_F(Form1Look, OpensCentredAndRefusesToShrinkBelowItsMinimum) {
  RECT window{};
  ::GetWindowRect(harness.Window(), &window);
  const long width = window.right - window.left;
  const long height = window.bottom - window.top;
  // Printed rather than compared, because the outer size includes the system's frame.
  std::cout << "outer size at creation: " << width << " x " << height << " at " << form.Dpi() << " dpi (designed "
            << look::kOuterSize.width << " x " << look::kOuterSize.height << " with the frame of Windows 10)\n";
  // The tolerance of 1 absorbs integer halving: a window 645 wide on a 1920 screen may span 637 to
  // 1282, whose middle comes out as 959 against 960.
  EXPECT_NEAR((window.left + window.right) / 2, ::GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((window.top + window.bottom) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 1);

  MINMAXINFO info{};
  ::SendMessageW(harness.Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // The window starts at its smallest size: the one that holds the design
  // client area, whatever the system's frame.
  EXPECT_EQ(info.ptMinTrackSize.x, width);
  EXPECT_EQ(info.ptMinTrackSize.y, height);
}

// One side of a control's box in a parent that grew by `growth` from its
// design size: anchored to both edges it stretches, to the far edge alone it
// moves, else it stays.
void FollowAnchors(long& nearEdge, long& farEdge, bool nearAnchor, bool farAnchor, long growth) {
  // With a growth of 200, an edge pair of 10 and 50 becomes 10 and 250 when anchored to both
  // sides, 210 and 250 when anchored to the far side alone, and stays as it is with the near
  // anchor or none.
  if (farAnchor) {
    farEdge += growth;
    if (!nearAnchor) nearEdge += growth;
  }
}

// Where `control` stands in the window's client area once it measures
// `client`, worked out from the design's boxes and anchors alone.
RECT ExpectedInWindow(const look::Control& control, SIZE client) {
  // The design box is relative to the parent at its design size; it is first adjusted for the
  // parent's growth and then shifted by the parent's place in the window.
  RECT box{control.box.left, control.box.top, control.box.left + control.box.width,
           control.box.top + control.box.height};
  SIZE growth{client.cx - look::kClientSize.width, client.cy - look::kClientSize.height};
  RECT parentInWindow{0, 0, client.cx, client.cy};
  if (control.parent != nullptr) {
    const look::Control& parent = look::ControlNamed(control.parent);
    // Recurses up to the control that has no parent, so nested panels are worked out from the
    // window inwards.
    parentInWindow = ExpectedInWindow(parent, client);
    // What counts is the growth of the direct parent, not of the window. If the window widens by
    // 200 and a parent anchored only to the right moves without widening, its children see a
    // growth of 0 and move solely through the offset below.
    growth = SIZE{parentInWindow.right - parentInWindow.left - parent.box.width,
                  parentInWindow.bottom - parentInWindow.top - parent.box.height};
  }
  FollowAnchors(box.left, box.right, control.anchors & design::kLeft, control.anchors & design::kRight, growth.cx);
  FollowAnchors(box.top, box.bottom, control.anchors & design::kTop, control.anchors & design::kBottom, growth.cy);
  ::OffsetRect(&box, parentInWindow.left, parentInWindow.top);
  return box;
}

TEST_F(Form1Look, ResizingStretchesTheListAndKeepsTheButtonsAtTheRightAndBottom) {
  if (!AtDesignDensity()) GTEST_SKIP() << "the pixel figures hold at 96 dpi only";
  HWND window = harness.Window();
  RECT outer{};
  ::GetWindowRect(window, &outer);
  const SIZE grown{outer.right - outer.left + 200, outer.bottom - outer.top + 120};
  const SIZE smallest{look::kOuterSize.width, look::kOuterSize.height};
  // Grows first and shrinks afterwards, so a layout that adds up errors from one resize to the
  // next shows in the second round.
  for (const SIZE& size : {grown, smallest}) {
    ::SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    harness.Pump();
    // The expected boxes start from the size measured here, not from the one asked for, since the
    // frame and the window's minimum size affect what client area results.
    const SIZE client = ClientSize(window);
    SCOPED_TRACE("client " + std::to_string(client.cx) + "x" + std::to_string(client.cy));
    for (const look::Control& control : look::kControls) {
      RECT rect{};
      ::GetWindowRect(Control(control), &rect);
      ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
      EXPECT_EQ(Describe(rect), Describe(ExpectedInWindow(control, client))) << control.name;
    }
  }
}

}  // namespace
