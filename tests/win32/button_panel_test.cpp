#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Accessible.h"
#include "support/PanelProbe.h"
#include "toolkit/ButtonPanel.h"
#include "toolkit/Hints.h"
#include "win32/ScopedWin.h"

using namespace panel_probe;

namespace {

constexpr COLORREF kFace = RGB(0, 255, 255);
constexpr COLORREF kMarker = RGB(12, 34, 56);
constexpr int kPanelId = 1234;

COLORREF Light() { return ::GetSysColor(COLOR_BTNHIGHLIGHT); }
COLORREF Dark() { return ::GetSysColor(COLOR_BTNSHADOW); }

// A top-level window standing in for the panel's parent: it records what the
// panel forwards and answers with a value of its own.
class Host {
 public:
  static constexpr LRESULT kAnswer = 0x5A5A;

  Host() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Host::WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"ButtonPanelTestHost";
    ::RegisterClassW(&windowClass);  // fails harmlessly from the second test on
    hwnd_ = ::CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"host", WS_OVERLAPPEDWINDOW, 100, 100,
                              400, 300, nullptr, nullptr, windowClass.hInstance, this);
    ::ShowWindow(hwnd_, SW_SHOWNORMAL);
    ::SetForegroundWindow(hwnd_);
    ::UpdateWindow(hwnd_);
    Pump();
  }
  ~Host() {
    if (::IsWindow(hwnd_)) ::DestroyWindow(hwnd_);
    Pump();
  }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  HWND Handle() const { return hwnd_; }
  const std::vector<UINT>& Received() const { return received_; }
  const std::vector<WORD>& Notifications() const { return notifications_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      ::SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<Host*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr) {
      switch (message) {
        case WM_COMMAND:
          self->received_.push_back(message);
          self->notifications_.push_back(HIWORD(wParam));
          return kAnswer;
        case WM_NOTIFY: case WM_CTLCOLOREDIT: case WM_CTLCOLORSTATIC: case WM_CTLCOLORBTN:
          self->received_.push_back(message);
          return kAnswer;
      }
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }

  HWND hwnd_ = nullptr;
  std::vector<UINT> received_;
  std::vector<WORD> notifications_;
};

class ButtonPanelTest : public ::testing::Test {
 protected:
  std::unique_ptr<ButtonPanel> MakePanel(ButtonPanel::Look look = {}, std::wstring hint = L"",
                                         std::wstring caption = L"Caption", int left = 20) {
    look.colour = kFace;
    look.bevelWidth = Scaled(look.bevelWidth);
    ButtonPanel::Events events;
    events.onMouseDown = [this] { log_.push_back("down"); };
    events.onClick = [this] {
      log_.push_back("click");
      if (onClick_) onClick_();
    };
    events.onMouseUp = [this] { log_.push_back("up"); };
    const RECT rect{Scaled(left), Scaled(20), Scaled(left + 90), Scaled(20 + 25)};
    auto panel = std::make_unique<ButtonPanel>(host_.Handle(), kPanelId, rect, std::move(caption), std::move(hint),
                                               look, std::move(events));
    ::UpdateWindow(panel->Handle());
    return panel;
  }

  POINT Inside(const ButtonPanel& panel) const {
    RECT client;
    ::GetClientRect(panel.Handle(), &client);
    return OnScreen(panel.Handle(), client.right / 2, client.bottom / 2);
  }

  // Waits for the log to reach `count` entries, then a little longer, so that
  // an event too many shows up too.
  const std::vector<std::string>& LogAfter(size_t count) {
    PumpUntil([&] { return log_.size() >= count; });
    PumpFor(std::chrono::milliseconds(100));
    return log_;
  }

  Host host_;
  std::vector<std::string> log_;
  std::function<void()> onClick_;
};

using Log = std::vector<std::string>;

TEST(DrawBevelRing, DrawsEachKindAsTheClassicFrameAndShrinksTheRect) {
  struct Case {
    BevelKind kind;
    int width;
  };
  const Case cases[] = {{BevelKind::Raised, 1}, {BevelKind::Raised, 2}, {BevelKind::Space, 2},
                        {BevelKind::Lowered, 1}, {BevelKind::Lowered, 3}, {BevelKind::None, 2}};
  constexpr int kWidth = 20, kHeight = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << ", width " << c.width);
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    ScopedGdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen, kWidth, kHeight));
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ previous = ::SelectObject(dc, bitmap.Get());
    RECT all{0, 0, kWidth, kHeight};
    {
      ScopedBrush marker(::CreateSolidBrush(kMarker));
      ::FillRect(dc, &all, marker.Get());
    }
    RECT rect = all;
    DrawBevelRing(dc, rect, c.kind, c.width);

    if (c.kind == BevelKind::None) {
      EXPECT_EQ(0, rect.left);
      EXPECT_EQ(kWidth, rect.right);
      EXPECT_EQ(kMarker, ::GetPixel(dc, 0, 0));
      EXPECT_EQ(kMarker, ::GetPixel(dc, kWidth - 1, kHeight - 1));
    } else {
      const COLORREF topLeft = c.kind == BevelKind::Lowered ? Dark() : Light();
      const COLORREF bottomRight = c.kind == BevelKind::Lowered ? Light() : Dark();
      for (int i = 0; i < c.width; ++i) {
        EXPECT_EQ(topLeft, ::GetPixel(dc, kWidth / 2, i)) << "top line " << i;
        EXPECT_EQ(topLeft, ::GetPixel(dc, i, kHeight / 2)) << "left line " << i;
        EXPECT_EQ(bottomRight, ::GetPixel(dc, kWidth / 2, kHeight - 1 - i)) << "bottom line " << i;
        EXPECT_EQ(bottomRight, ::GetPixel(dc, kWidth - 1 - i, kHeight / 2)) << "right line " << i;
      }
      EXPECT_EQ(topLeft, ::GetPixel(dc, 0, 0));
      EXPECT_EQ(bottomRight, ::GetPixel(dc, kWidth - 1, kHeight - 1));
      EXPECT_EQ(kMarker, ::GetPixel(dc, c.width, kHeight / 2)) << "the ring is only `width` wide";
      EXPECT_EQ(kMarker, ::GetPixel(dc, kWidth / 2, kHeight - 1 - c.width));
      const RECT expected{c.width, c.width, kWidth - c.width, kHeight - c.width};
      EXPECT_TRUE(::EqualRect(&expected, &rect));
    }
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
  }
}

TEST_F(ButtonPanelTest, PaintsItsColourInsideTheOuterAndTheInnerRing) {
  struct Case {
    BevelKind outer, inner;
    COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
  };
  const Case cases[] = {
      {BevelKind::Raised, BevelKind::Space, Light(), Dark(), Light(), Dark()},
      {BevelKind::Lowered, BevelKind::Raised, Dark(), Light(), Light(), Dark()},
      {BevelKind::Raised, BevelKind::Lowered, Light(), Dark(), Dark(), Light()},
      {BevelKind::Raised, BevelKind::None, Light(), Dark(), kFace, kFace},
  };
  const int w = Scaled(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "outer " << static_cast<int>(c.outer) << ", inner "
                                      << static_cast<int>(c.inner));
    ButtonPanel::Look look;
    look.outer = c.outer;
    look.inner = c.inner;
    auto panel = MakePanel(look);
    ClientImage image(panel->Handle());
    const int right = image.Width() - 1, bottom = image.Height() - 1;
    EXPECT_EQ(c.outerTopLeft, image.At(0, 0));
    EXPECT_EQ(c.outerTopLeft, image.At(w - 1, w - 1));
    EXPECT_EQ(c.outerBottomRight, image.At(right, bottom));
    EXPECT_EQ(c.outerBottomRight, image.At(right - w + 1, bottom - w + 1));
    EXPECT_EQ(c.innerTopLeft, image.At(w, w));
    EXPECT_EQ(c.innerTopLeft, image.At(2 * w - 1, 2 * w - 1));
    EXPECT_EQ(c.innerBottomRight, image.At(right - w, bottom - w));
    EXPECT_EQ(kFace, image.At(2 * w, 2 * w));
    EXPECT_EQ(kFace, image.At(right - 2 * w, bottom - 2 * w));
  }
}

TEST_F(ButtonPanelTest, DrawsTheCaptionCentredOverItsColour) {
  auto panel = MakePanel({}, L"", L"WWWW");
  ClientImage image(panel->Handle());
  auto darkPixelsInColumns = [&](int from, int to) {
    int count = 0;
    for (int x = from; x < to; ++x) {
      for (int y = Scaled(4); y < image.Height() - Scaled(4); ++y) {
        if (image.At(x, y) != kFace) ++count;
      }
    }
    return count;
  };
  const int middle = image.Width() / 2, quarter = image.Width() / 4;
  EXPECT_GT(darkPixelsInColumns(middle - 4, middle + 4), 0) << "text in the middle";
  EXPECT_EQ(0, darkPixelsInColumns(Scaled(4), quarter - Scaled(8))) << "nothing far left";
  EXPECT_EQ(0, darkPixelsInColumns(image.Width() - quarter + Scaled(8), image.Width() - Scaled(4)))
      << "nothing far right";
}

TEST_F(ButtonPanelTest, RepaintsAtOnceWhenARingChanges) {
  auto panel = MakePanel();
  PumpFor(std::chrono::milliseconds(50));
  const int w = Scaled(2);
  ASSERT_EQ(Light(), ScreenPixel(panel->Handle(), w, w));
  // No message pumping between the change and the look: a command that runs
  // next must run over a button that already shows pressed.
  panel->SetInner(BevelKind::Lowered);
  EXPECT_EQ(BevelKind::Lowered, panel->Inner());
  EXPECT_EQ(Dark(), ScreenPixel(panel->Handle(), w, w));
  panel->SetOuter(BevelKind::Lowered);
  EXPECT_EQ(Dark(), ScreenPixel(panel->Handle(), 0, 0));
}

TEST_F(ButtonPanelTest, RealMouseInputRunsTheClickOnlyForALeftReleaseOverThePanel) {
  struct Case {
    const char* name;
    std::vector<DWORD> pressFlags;  // at the panel's centre
    bool releaseOutside;
    std::vector<DWORD> releaseFlags;
    Log expected;
  };
  const Case cases[] = {
      {"left click", {MOUSEEVENTF_LEFTDOWN}, false, {MOUSEEVENTF_LEFTUP}, {"down", "click", "up"}},
      {"left released outside", {MOUSEEVENTF_LEFTDOWN}, true, {MOUSEEVENTF_LEFTUP}, {"down", "up"}},
      {"right click", {MOUSEEVENTF_RIGHTDOWN}, false, {MOUSEEVENTF_RIGHTUP}, {"down", "up"}},
      {"middle click", {MOUSEEVENTF_MIDDLEDOWN}, false, {MOUSEEVENTF_MIDDLEUP}, {"down", "up"}},
      {"double click",
       {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN},
       false,
       {MOUSEEVENTF_LEFTUP},
       {"down", "click", "up", "down", "up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    auto panel = MakePanel();
    const POINT inside = Inside(*panel);
    MouseAt(inside, {});
    PumpFor(std::chrono::milliseconds(30));
    for (DWORD flags : c.pressFlags) MouseAt(inside, {flags});
    PumpUntil([&] { return ::GetCapture() == panel->Handle(); });
    EXPECT_EQ(panel->Handle(), ::GetCapture()) << "pressed, the panel holds the mouse";
    POINT release = inside;
    if (c.releaseOutside) release = OnScreen(host_.Handle(), 300, 200);
    for (DWORD flags : c.releaseFlags) MouseAt(release, {flags});
    EXPECT_EQ(c.expected, LogAfter(c.expected.size()));
    EXPECT_EQ(nullptr, ::GetCapture()) << "released, the mouse is free";
  }
}

TEST_F(ButtonPanelTest, AReleaseOverThePanelAfterAPressElsewhereDoesNothing) {
  auto panel = MakePanel();
  const LPARAM centre = MAKELPARAM(Scaled(45), Scaled(12));
  ::SendMessageW(panel->Handle(), WM_LBUTTONUP, 0, centre);
  EXPECT_EQ(Log{}, log_);
}

TEST_F(ButtonPanelTest, ALostCaptureRestoresTheLookAndTheLaterReleaseDoesNotClick) {
  auto panel = MakePanel();
  const LPARAM centre = MAKELPARAM(Scaled(45), Scaled(12));
  ::SendMessageW(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
  ASSERT_EQ(panel->Handle(), ::GetCapture());
  ::ReleaseCapture();  // as when a window of another program takes the mouse
  EXPECT_EQ((Log{"down", "up"}), log_);
  ::SendMessageW(panel->Handle(), WM_LBUTTONUP, 0, centre);
  EXPECT_EQ((Log{"down", "up"}), log_);
}

TEST_F(ButtonPanelTest, TheCommandRunsWithThePressedLookButWithoutTheCapture) {
  auto panel = MakePanel();
  HWND captureDuringClick = panel->Handle();
  size_t logSizeDuringClick = 0;
  onClick_ = [&] {
    captureDuringClick = ::GetCapture();
    logSizeDuringClick = log_.size();
  };
  const LPARAM centre = MAKELPARAM(Scaled(45), Scaled(12));
  ::SendMessageW(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
  ::SendMessageW(panel->Handle(), WM_LBUTTONUP, 0, centre);
  // A message box opened by the command must get the mouse.
  EXPECT_EQ(nullptr, captureDuringClick);
  EXPECT_EQ(2u, logSizeDuringClick) << "the mouse-up (restoring the look) comes after the command";
  EXPECT_EQ((Log{"down", "click", "up"}), log_);
}

TEST_F(ButtonPanelTest, ACommandThatDestroysTheWindowEndsThePressCleanly) {
  auto panel = MakePanel();
  onClick_ = [&] { ::DestroyWindow(host_.Handle()); };
  const LPARAM centre = MAKELPARAM(Scaled(45), Scaled(12));
  ::SendMessageW(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
  ::SendMessageW(panel->Handle(), WM_LBUTTONUP, 0, centre);
  EXPECT_EQ((Log{"down", "click", "up"}), log_);
  EXPECT_EQ(nullptr, panel->Handle());
  panel->SetInner(BevelKind::Lowered);  // the look may still change; there is nothing to paint
  panel.reset();
}

TEST_F(ButtonPanelTest, NeverTakesTheKeyboardFocus) {
  HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, Scaled(20), Scaled(80),
                                Scaled(100), Scaled(20), host_.Handle(), nullptr, nullptr, nullptr);
  ::SetFocus(edit);
  auto panel = MakePanel();
  MouseAt(Inside(*panel), {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
  ASSERT_EQ((Log{"down", "click", "up"}), LogAfter(3));
  EXPECT_EQ(edit, ::GetFocus());
  EXPECT_EQ(0, ::GetWindowLongW(panel->Handle(), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(ButtonPanelTest, ShowsTheHandCursorOnlyWhenAskedTo) {
  for (bool hand : {true, false}) {
    SCOPED_TRACE(hand ? "hand cursor" : "plain panel");
    ButtonPanel::Look look;
    look.handCursor = hand;
    auto panel = MakePanel(look);
    ::SetCursor(nullptr);
    ::SendMessageW(panel->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(panel->Handle()),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::LoadCursorW(nullptr, hand ? IDC_HAND : IDC_ARROW), ::GetCursor());
  }
}

TEST_F(ButtonPanelTest, ShowsItsHintWhileTheMouseRestsOnIt) {
  const std::wstring hint = L"\u0421\u043a\u0440\u044b\u0442\u044c \u043f\u0430\u043f\u043a\u0443, "
                            L"\u0444\u0430\u0439\u043b \"X\"";
  auto panel = MakePanel({}, hint);
  HWND tooltip = FindTooltipOf(panel->Handle());
  ASSERT_NE(nullptr, tooltip);
  EXPECT_TRUE(TooltipShowsOnRest(tooltip, OnScreen(host_.Handle(), 300, 200), Inside(*panel)));
  EXPECT_EQ(hint, HintOf(tooltip, panel->Handle()));

  auto silent = MakePanel({}, L"");
  EXPECT_EQ(nullptr, FindTooltipOf(silent->Handle()));
}

TEST_F(ButtonPanelTest, PanelsSharingHintsShowEachTheirOwnThroughOneTooltip) {
  Hints hints(host_.Handle());
  HWND tooltip = hints.Handle();
  ButtonPanel::Look look;
  look.hints = &hints;
  auto first = MakePanel(look, L"first hint", L"One", 20);
  auto second = MakePanel(look, L"second hint", L"Two", 150);
  auto silent = MakePanel(look, L"", L"Three", 280);
  EXPECT_EQ(tooltip, FindTooltipOf(first->Handle()));
  EXPECT_EQ(tooltip, FindTooltipOf(second->Handle()));
  EXPECT_EQ(nullptr, FindTooltipOf(silent->Handle()));
  EXPECT_EQ(2, ::SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
  EXPECT_EQ(L"first hint", HintOf(tooltip, first->Handle()));
  EXPECT_EQ(L"second hint", HintOf(tooltip, second->Handle()));

  EXPECT_TRUE(TooltipShowsOnRest(tooltip, OnScreen(host_.Handle(), 300, 200), Inside(*second)));
  TTTOOLINFOW current{};
  current.cbSize = TTTOOLINFOW_V2_SIZE;
  ASSERT_TRUE(::SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&current)));
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(second->Handle()), current.uId) << "the hint of the panel under the mouse";

  first.reset();
  EXPECT_EQ(1, ::SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0)) << "a panel that goes takes its hint along";
  EXPECT_TRUE(::IsWindow(tooltip)) << "the other panels keep theirs";
}

TEST_F(ButtonPanelTest, HintsKeepCopiesOfTheirTextsAndTheirTooltipGoesWithThem) {
  HWND tooltip = nullptr;
  {
    Hints hints(host_.Handle());
    tooltip = hints.Handle();
    EXPECT_EQ(host_.Handle(), ::GetWindow(tooltip, GW_OWNER));
    {
      std::wstring text = L"the caller's text";
      hints.Add(host_.Handle(), text);
      text.assign(text.size(), L'x');
    }
    EXPECT_EQ(L"the caller's text", HintOf(tooltip, host_.Handle()));
  }
  EXPECT_FALSE(::IsWindow(tooltip));
}

TEST_F(ButtonPanelTest, APlainPanelPassesItsChildrensMessagesToItsParent) {
  ButtonPanel::Look look;
  look.handCursor = false;
  const RECT rect{Scaled(10), Scaled(10), Scaled(300), Scaled(50)};
  ButtonPanel panel(host_.Handle(), kPanelId, rect, L"", L"", look, {});
  HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, Scaled(4), Scaled(4), Scaled(200),
                                Scaled(24), panel.Handle(), reinterpret_cast<HMENU>(7), nullptr, nullptr);
  ASSERT_NE(nullptr, edit);

  ::SetWindowTextW(edit, L"typed");  // the edit tells its parent, the panel, with EN_CHANGE
  ASSERT_FALSE(host_.Notifications().empty());
  EXPECT_EQ(EN_CHANGE, host_.Notifications().back());

  NMHDR header{edit, 7, NM_CLICK};
  const struct {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  } forwarded[] = {
      {WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header)},
      {WM_CTLCOLOREDIT, 0, reinterpret_cast<LPARAM>(edit)},
      {WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(edit)},
      {WM_CTLCOLORBTN, 0, reinterpret_cast<LPARAM>(edit)},
  };
  ScopedGetDC dc(edit);
  for (const auto& f : forwarded) {
    SCOPED_TRACE(f.message);
    const WPARAM wParam = f.message == WM_NOTIFY ? f.wParam : reinterpret_cast<WPARAM>(dc.Get());
    EXPECT_EQ(Host::kAnswer, ::SendMessageW(panel.Handle(), f.message, wParam, f.lParam))
        << "the parent's answer comes back to the child";
    EXPECT_EQ(f.message, host_.Received().back());
  }
}

TEST_F(ButtonPanelTest, AScreenReadersPressRunsWhatAClickRunsAfterItsAnswer) {
  const ComApartment com;
  auto panel = MakePanel();
  ComRef<IAccessible> object = AccessibleOf(panel->Handle());
  ASSERT_TRUE(object);
  ASSERT_EQ(S_OK, object->accDoDefaultAction(Self()));
  EXPECT_TRUE(log_.empty()) << "the press waits for the message loop";
  EXPECT_EQ(LogAfter(3), (Log{"down", "click", "up"}));

  VARIANT other = Self();
  other.lVal = 1;
  EXPECT_EQ(E_INVALIDARG, object->accDoDefaultAction(other)) << "the button has no children";
}

TEST_F(ButtonPanelTest, IsUnavailableToScreenReadersWhileItCannotAct) {
  const ComApartment com;
  auto panel = MakePanel();
  HWND hwnd = panel->Handle();
  bool acts = true;
  const struct {
    const char* label;
    std::function<void()> make;
    LONG state;
  } cases[] = {
      {"visible and enabled", [] {}, 0},
      {"disabled", [&] { ::EnableWindow(hwnd, FALSE); }, STATE_SYSTEM_UNAVAILABLE},
      {"hidden", [&] { ::ShowWindow(hwnd, SW_HIDE); }, STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE},
      {"its owner says it cannot act",
       [&] {
         acts = false;
         panel->SetAvailability([&] { return acts; });
       },
       STATE_SYSTEM_UNAVAILABLE},
      {"its owner says it can act", [&] { acts = true; }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ::EnableWindow(hwnd, TRUE);
    ::ShowWindow(hwnd, SW_SHOWNA);
    c.make();
    EXPECT_EQ(StateNames(c.state), StateNames(ReadClientObject(hwnd).state));
  }
}

TEST_F(ButtonPanelTest, TheWindowLivesAndDiesWithTheObject) {
  auto panel = MakePanel({}, L"hint");
  HWND hwnd = panel->Handle();
  HWND tooltip = FindTooltipOf(hwnd);
  ASSERT_TRUE(::IsWindow(hwnd));
  ASSERT_NE(nullptr, tooltip);
  EXPECT_EQ(host_.Handle(), ::GetParent(hwnd));
  EXPECT_EQ(kPanelId, ::GetDlgCtrlID(hwnd));
  panel.reset();
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_FALSE(::IsWindow(tooltip)) << "the hint goes with the panel";

  // The other order: the parent window goes first, the object later.
  auto orphan = MakePanel({}, L"hint");
  ::DestroyWindow(host_.Handle());
  EXPECT_EQ(nullptr, orphan->Handle());
  orphan.reset();
}

}  // namespace
