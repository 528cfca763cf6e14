// The main window in high contrast: every control in the system's colours
// while the mode is on, the window's own colours otherwise, and a switch
// either way followed while the window is open. Wine cannot turn the mode
// on, so the window's question goes through SchemeUi; the system's colours
// are a scheme of the test's own (ContrastPalette), so that each pixel names
// the colour it came from. Pixels are read from the screen: what the window
// painted after the switch, not what it would paint if asked.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "Form1Menu.h"
#include "support/ContrastPalette.h"
#include "support/DesignChecks.h"
#include "support/FormHarness.h"
#include "support/PanelProbe.h"
#include "support/SchemeUi.h"
#include "win32/Win32Ui.h"

using panel_probe::Scaled;
using panel_probe::ScreenImage;

namespace {

using P = ContrastPalette;

// The window's own colours, outside high contrast.
const COLORREF kFormColour = ColourOf(design::main_window::kColour);
const COLORREF kButtonColour = ColourOf(design::main_window::kAqua);
const COLORREF kNavy = ColourOf(design::main_window::kNavy);
const COLORREF kHelpColour = ColourOf(design::help_window::kColour);
// The password field's own white: with its text in a fixed navy, the system's
// window colour of a dark scheme would leave the text unreadable.
constexpr COLORREF kPasswordBackground = RGB(255, 255, 255);
constexpr COLORREF kNoText = CLR_INVALID;

struct Colours {
  COLORREF background;
  COLORREF text;  // kNoText: the control shows none
};

// One control as the test looks at it: a pixel of its background, the area
// where its text stands, and its colours in both modes.
struct ControlLook {
  const char* name;
  std::function<HWND()> window;
  std::function<POINT(SIZE client)> backgroundAt;
  std::function<RECT(SIZE client)> textArea;
  Colours normal;
  Colours contrast;
};

POINT InsideButtonRings(SIZE) { return POINT{2 * Scaled(2) + 1, Scaled(12)}; }
RECT CaptionArea(SIZE client) {
  const int rings = 2 * Scaled(2) + 1;
  return RECT{rings, rings, client.cx - rings, client.cy - rings};
}

void ExpectLook(const ControlLook& look, bool highContrast) {
  SCOPED_TRACE(std::string(look.name) + (highContrast ? ", high contrast" : ", normal colours"));
  HWND hwnd = look.window();
  ASSERT_TRUE(::IsWindowVisible(hwnd));
  const ScreenImage image(hwnd);
  const SIZE client{image.Width(), image.Height()};
  const Colours& expected = highContrast ? look.contrast : look.normal;
  const Colours& other = highContrast ? look.normal : look.contrast;
  const POINT at = look.backgroundAt(client);
  EXPECT_EQ(DescribeColour(image.At(at.x, at.y)), DescribeColour(expected.background)) << "background";
  if (expected.text == kNoText) return;
  const RECT area = look.textArea(client);
  EXPECT_GT(image.Count(area, expected.text), 0) << "text in " << DescribeColour(expected.text);
  if (other.text != expected.text) {
    EXPECT_EQ(image.Count(area, other.text), 0) << "no text left in " << DescribeColour(other.text);
  }
}

class Form1Contrast : public testing::Test {
 protected:
  Form1Contrast() {
    harness.Form().ReplaceUi(scheme);
    // The palette's own WM_SYSCOLORCHANGE repaints the window.
    harness.Pump();
  }

  // The system's two messages of a switch, each on its own: either alone
  // must be enough.
  void Switch(bool highContrast, UINT message) {
    scheme.highContrast = highContrast;
    ::SendMessageW(harness.Window(), message, message == WM_SETTINGCHANGE ? SPI_SETHIGHCONTRAST : 0, 0);
    harness.Pump();
  }

  HWND Control(ControlId id) { return harness.Control(id); }
  std::function<HWND()> Of(ControlId id) {
    return [this, id] { return harness.Control(id); };
  }

  ControlLook Button(const char* name, ControlId id) {
    return {name, Of(id), InsideButtonRings, CaptionArea, {kButtonColour, P::kWindowText},
            {P::kFace, P::kButtonText}};
  }

  ControlLook Form() {
    return {"Form1", [this] { return harness.Window(); }, [](SIZE) { return POINT{1, 1}; }, nullptr,
            {kFormColour, kNoText}, {P::kFace, kNoText}};
  }

  ControlLook PasswordField() {
    return {"Edit1", Of(ControlId::Edit1), [](SIZE) { return POINT{1, 1}; },
            [](SIZE client) { return RECT{0, 0, client.cx, client.cy}; }, {kPasswordBackground, kNavy},
            {P::kWindow, P::kWindowText}};
  }

  FormHarness harness;
  Win32Ui system{harness.Window()};
  SchemeUi scheme{system};
  ContrastPalette palette;
};

TEST_F(Form1Contrast, EveryControlTakesTheSystemColoursWhileTheModeIsOnAndFollowsEachSwitch) {
  const ControlLook list{"ListBox1",
                         Of(ControlId::ListBox1),
                         [](SIZE client) { return POINT{client.cx - 3, client.cy - 3}; },
                         [this](SIZE) {
                           RECT row{};
                           ::SendMessageW(Control(ControlId::ListBox1), LB_GETITEMRECT, 0,
                                          reinterpret_cast<LPARAM>(&row));
                           return row;
                         },
                         {P::kWindow, P::kWindowText},
                         {P::kWindow, P::kWindowText}};
  const ControlLook emptyList{"ListBox1, empty", Of(ControlId::ListBox1),
                              [](SIZE client) { return POINT{client.cx - 3, client.cy - 3}; }, nullptr,
                              {P::kWindow, kNoText}, {P::kWindow, kNoText}};
  // Left of the password field; between ПОКАЗАТЬ and СКРЫТЬ.
  const ControlLook entryPanel{"Panel2", Of(ControlId::Panel2),
                               [](SIZE client) { return POINT{Scaled(2), client.cy / 2}; }, nullptr,
                               {kFormColour, kNoText}, {P::kFace, kNoText}};
  const ControlLook buttonBar{"Panel1", Of(ControlId::Panel1),
                              [](SIZE client) { return POINT{Scaled(196), client.cy / 2}; }, nullptr,
                              {kFormColour, kNoText}, {P::kFace, kNoText}};

  struct Phase {
    const char* name;
    std::function<void()> enter;
    std::vector<ControlLook> controls;
    UINT switchOn, switchOff;
  };
  const Phase phases[] = {
      {"the prompt",
       [] {},
       {Form(), emptyList, entryPanel, PasswordField(), Button("Panel3", ControlId::Panel3)},
       WM_SETTINGCHANGE,
       WM_SYSCOLORCHANGE},
      {"the typed password",
       [this] {
         harness.FirePromptTimer();
         harness.TypeKeys("abc");
       },
       {PasswordField()},
       WM_SYSCOLORCHANGE,
       WM_SETTINGCHANGE},
      {"the open window with entries",
       [this] {
         harness.PressKey(VK_RETURN);
         harness.Folder().MakeFolder(L"Photos");
         harness.Drop({harness.Folder() / L"Photos"});
         ::SendMessageW(Control(ControlId::ListBox1), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
         ::SetFocus(harness.Window());
         harness.Pump();
       },
       {Form(), list, buttonBar, Button("Panel6", ControlId::Panel6), Button("Panel7", ControlId::Panel7),
        Button("Panel9", ControlId::Panel9), Button("Panel5", ControlId::Panel5), Button("Panel8", ControlId::Panel8),
        Button("Panel4", ControlId::Panel4)},
       WM_SETTINGCHANGE,
       WM_SYSCOLORCHANGE},
  };
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.name);
    phase.enter();
    for (const ControlLook& control : phase.controls) ExpectLook(control, false);
    Switch(true, phase.switchOn);
    for (const ControlLook& control : phase.controls) ExpectLook(control, true);
    Switch(false, phase.switchOff);
    for (const ControlLook& control : phase.controls) ExpectLook(control, false);
  }
  ASSERT_EQ(harness.ListLines().size(), 1u) << "the open window showed an entry";
}

TEST_F(Form1Contrast, ButtonRingsAndThePressedLookAreTheSystems3DColoursInBothModes) {
  const int w = Scaled(2);
  HWND button = Control(ControlId::Panel3);
  for (bool highContrast : {false, true}) {
    SCOPED_TRACE(highContrast ? "high contrast" : "normal colours");
    Switch(highContrast, WM_SETTINGCHANGE);
    const COLORREF face = highContrast ? P::kFace : kButtonColour;
    struct Ring {
      const char* look;
      COLORREF outerTopLeft, innerTopLeft, innerBottomRight;
    };
    for (const Ring& ring : {Ring{"at rest", P::kLight, P::kLight, P::kShadow},
                             Ring{"pressed", P::kLight, P::kShadow, P::kLight}}) {
      SCOPED_TRACE(ring.look);
      if (std::string(ring.look) == "pressed") harness.PressLeft(ControlId::Panel3, CentreOf(button));
      const ScreenImage image(button);
      const int right = image.Width() - 1, bottom = image.Height() - 1;
      EXPECT_EQ(DescribeColour(image.At(0, 0)), DescribeColour(ring.outerTopLeft));
      EXPECT_EQ(DescribeColour(image.At(right, bottom)), DescribeColour(P::kShadow));
      EXPECT_EQ(DescribeColour(image.At(w, w)), DescribeColour(ring.innerTopLeft));
      EXPECT_EQ(DescribeColour(image.At(right - w, bottom - w)), DescribeColour(ring.innerBottomRight));
      EXPECT_EQ(DescribeColour(image.At(2 * w, 2 * w)), DescribeColour(face));
    }
    // Released outside, so that nothing runs.
    harness.ReleaseLeft(ControlId::Panel3, POINT{-20, -20});
  }
}

// One system colour changed for the life of the object; the system tells
// every top-level window (WM_SYSCOLORCHANGE).
class SystemColourChange {
 public:
  SystemColourChange(int index, COLORREF colour) : index_(index), old_(::GetSysColor(index)) {
    ::SetSysColors(1, &index_, &colour);
  }
  ~SystemColourChange() { ::SetSysColors(1, &index_, &old_); }
  SystemColourChange(const SystemColourChange&) = delete;
  SystemColourChange& operator=(const SystemColourChange&) = delete;

 private:
  INT index_;
  COLORREF old_;
};

// From one high-contrast scheme to another the mode stays on and only the
// colours change: the system repaints, and every face must then come from the
// scheme of the moment, none from one remembered.
TEST_F(Form1Contrast, ANewSchemeWhileTheModeStaysOnRepaintsEveryFace) {
  Switch(true, WM_SETTINGCHANGE);
  constexpr COLORREF kOtherFace = RGB(0, 64, 0);
  const SystemColourChange face(COLOR_BTNFACE, kOtherFace);
  harness.Pump();
  EXPECT_EQ(DescribeColour(ScreenImage(harness.Window()).At(1, 1)), DescribeColour(kOtherFace)) << "Form1";
  EXPECT_EQ(DescribeColour(ScreenImage(Control(ControlId::Panel2)).At(Scaled(2), Scaled(16))),
            DescribeColour(kOtherFace))
      << "Panel2";
  const POINT inside = InsideButtonRings({});
  EXPECT_EQ(DescribeColour(ScreenImage(Control(ControlId::Panel3)).At(inside.x, inside.y)),
            DescribeColour(kOtherFace))
      << "Panel3";
}

TEST_F(Form1Contrast, HintsKeepTheSystemsTooltipColours) {
  Switch(true, WM_SETTINGCHANGE);
  HWND tooltip = panel_probe::FindTooltipOf(Control(ControlId::Panel3));
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(DescribeColour(static_cast<COLORREF>(::SendMessageW(tooltip, TTM_GETTIPBKCOLOR, 0, 0))),
            DescribeColour(::GetSysColor(COLOR_INFOBK)));
  EXPECT_EQ(DescribeColour(static_cast<COLORREF>(::SendMessageW(tooltip, TTM_GETTIPTEXTCOLOR, 0, 0))),
            DescribeColour(::GetSysColor(COLOR_INFOTEXT)));
}

// The help window asks the main window's user interface, so it opens in the
// mode the main window is in.
TEST_F(Form1Contrast, HelpOpenedInHighContrastShowsTheSystemColours) {
  for (bool highContrast : {true, false}) {
    SCOPED_TRACE(highContrast ? "high contrast" : "normal colours");
    Switch(highContrast, WM_SETTINGCHANGE);
    harness.Catcher().CloseClass(L"TForm2");
    COLORREF background = CLR_INVALID;
    harness.Catcher().OnCaught([&](HWND help) { background = ScreenImage(help).At(1, 1); });
    harness.MenuCommand(MenuCommandId(CommandId::Help));
    ASSERT_EQ(harness.Catcher().Windows().size(), 1u);
    EXPECT_EQ(DescribeColour(background), DescribeColour(highContrast ? P::kFace : kHelpColour));
    harness.Catcher().Clear();
  }
}

}  // namespace
