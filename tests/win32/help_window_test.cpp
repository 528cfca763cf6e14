/*
 * Runs the real help window in its modal loop and checks its layout, text, closing, accessibility,
 * colours and density changes from inside that loop. Each test makes an Owner, whose ShowHelp
 * blocks while a 20 ms timer looks for the visible window and then hands it to the test's lambda.
 * The lambda, or something it queues, has to close the window or end the loop. If it does not, for
 * instance because an ASSERT left the lambda early, a second timer destroys the window after ten
 * seconds and fails the test. Expected figures come from the design values, scaled to the screen's
 * density where the window is.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Unit2.h"
#include "expected/DesignValues.h"
#include "res/resource.h"
#include "support/Accessible.h"
#include "support/ContrastPalette.h"
#include "support/DesignChecks.h"
#include "support/PanelProbe.h"
#include "support/SchemeUi.h"
#include "win32/Win32Ui.h"

using namespace panel_probe;

namespace {

namespace expected = design::help_window;

const COLORREF kBackground = ColourOf(expected::kColour);

// The help text as the text box holds it: one design line after another.
std::wstring HelpText() {
  std::wstring text;
  for (const design::Text& line : expected::kLines) {
    // The break goes after the last line too, which spares the loop a special case; the two
    // surplus characters are cut below. Lines "a" and "" give "a\r\n\r\n" here and "a\r\n" after
    // the cut. The list must not be empty, or the cut would reach below zero.
    text += line.wide;
    text += L"\r\n";
  }
  // The last line is the empty one: nothing follows it.
  text.resize(text.size() - 2);
  return text;
}

const std::wstring kHelpText = HelpText();
const std::wstring kCaption = expected::kCaption.wide;
const std::wstring kCloseCaption = expected::kCloseCaption.wide;

std::wstring TextOf(HWND hwnd) {
  // One character more than the reported length, for the terminating null that GetWindowTextW
  // writes. The reported length may exceed the real one, so the string is then cut to the count
  // actually copied.
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Returns the first visible window of the help class among this thread's top-level windows, or
// null. Hidden ones are passed over, so a window that is created but not yet shown is not checked
// half built.
HWND HelpWindowOfThisThread() {
  HWND found = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hwnd, LPARAM data) -> BOOL {
        wchar_t className[32] = {};
        ::GetClassNameW(hwnd, className, 32);
        if (std::wstring(className) != expected::kClassName.wide || !::IsWindowVisible(hwnd)) return TRUE;
        *reinterpret_cast<HWND*>(data) = hwnd;
        // FALSE stops the search at the first match. It also becomes the return value of
        // EnumThreadWindows, so the result is read from `found` and not from that call.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// A null title matches any text, so the memo is found even after a test has changed its contents.
HWND Memo(HWND help) { return ::FindWindowExW(help, nullptr, L"Edit", nullptr); }
// Searched by caption with the class left open. A button whose caption differs from the design is
// therefore not found, and the caller gets null.
HWND CloseButton(HWND help) { return ::FindWindowExW(help, nullptr, nullptr, kCloseCaption.c_str()); }

// The child's outer rectangle in its parent's client coordinates, the form in which the design
// gives its boxes. The count of 2 makes MapWindowPoints treat the RECT as two points, its top left
// and bottom right corners.
RECT ChildRect(HWND child) {
  RECT rect;
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT ScaledRect(const design::Box& box) { return ScaledBox(box, ScreenDpi()); }

// Sends the button messages straight to the button, so the real mouse pointer plays no part and
// both have been handled on return. The window may be gone by then: callers do nothing with it
// afterwards.
void ClickClose(HWND help) {
  HWND button = CloseButton(help);
  RECT client;
  ::GetClientRect(button, &client);
  // A client rectangle starts at 0, 0, so half of right and bottom is the middle. Press and
  // release both have to fall inside, as a release outside does not count as a click.
  const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
  ::SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  ::SendMessageW(button, WM_LBUTTONUP, 0, centre);
}

// Presses the button through IAccessible instead of the mouse. The caller must hold a ComApartment
// for the duration. A failed ASSERT leaves only this function, so the window then stays open until
// the rescue timer.
void PressCloseForAScreenReader(HWND help) {
  ComRef<IAccessible> close = AccessibleOf(CloseButton(help));
  ASSERT_TRUE(close);
  EXPECT_EQ(S_OK, close->accDoDefaultAction(Self()));
}

// Puts real key strokes into the system's input, which go to whichever window has the keyboard.
// They arrive as messages later, after the callback has returned to the modal loop, unlike the
// sent clicks.
void PressAltF4() {
  std::vector<INPUT> keys(4);
  // Alt goes down first and comes up last, so F4 arrives as a system key. Both releases are
  // needed, or the keys would still count as held in later tests.
  const WORD sequence[][2] = {{VK_MENU, 0}, {VK_F4, 0}, {VK_F4, KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP}};
  for (size_t i = 0; i < keys.size(); ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = sequence[i][0];
    keys[i].ki.dwFlags = sequence[i][1];
  }
  ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

// The main window's stand-in: it owns the help window and, from a timer
// that fires inside the help window's modal loop, runs a check on it.
class Owner {
 public:
  // Shows the owner, brings it to the front and lets its first messages run, so that activation
  // has settled before a test opens the help window on top of it.
  Owner() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Owner::WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"HelpTestOwner";
    ::RegisterClassW(&windowClass);  // fails harmlessly from the second test on
    // `this` travels in the creation parameters and is stored by WindowProc on WM_NCCREATE.
    hwnd_ = ::CreateWindowExW(0, windowClass.lpszClassName, L"owner", WS_OVERLAPPEDWINDOW, 20, 20, 600, 450,
                              nullptr, nullptr, windowClass.hInstance, this);
    ::ShowWindow(hwnd_, SW_SHOWNORMAL);
    ::SetForegroundWindow(hwnd_);
    PumpFor(std::chrono::milliseconds(50));
  }
  // The window goes while the members are still alive, since WindowProc may use them during
  // DestroyWindow. Pumping afterwards keeps leftover messages out of the next test.
  ~Owner() {
    ::DestroyWindow(hwnd_);
    Pump();
  }
  // The window keeps a raw pointer to this object, so a copy would leave the handle tied to the
  // wrong one and destroy it twice.
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  HWND Handle() const { return hwnd_; }
  // What the help window asks whether high contrast is on.
  SchemeUi& Scheme() { return scheme_; }

  // Opens the help window modally; `whileOpen` runs once, inside its modal
  // loop, as soon as it shows. Returns the help window's handle.
  HWND ShowHelp(std::function<void(HWND help)> whileOpen) {
    whileOpen_ = std::move(whileOpen);
    // Cleared for each showing: OnTimer runs the check only while this is null, so one Owner can
    // open the window several times.
    seen_ = nullptr;
    ::SetTimer(hwnd_, kPollTimer, 20, nullptr);
    ::SetTimer(hwnd_, kRescueTimer, 10000, nullptr);
    // Blocks until the modal loop ends. The loop dispatches the owner's timer messages too, as
    // disabling a window stops its mouse and keyboard input but not its timers.
    TForm2::ShowModal(::GetModuleHandleW(nullptr), hwnd_, scheme_);
    ::KillTimer(hwnd_, kPollTimer);
    ::KillTimer(hwnd_, kRescueTimer);
    // By now usually the handle of a destroyed window, fit for IsWindow and comparisons. Null
    // means the window was never seen and the callback never ran, so callers that depend on its
    // checks test for that.
    return seen_;
  }

  // Runs `then` once the help window's loop has taken every message posted
  // before this call: posted messages of one thread come out in order.
  void AfterPostedMessages(std::function<void()> then) {
    // There is room for one callback: a second call before the first has run would replace it.
    afterPosted_ = std::move(then);
    ::PostMessageW(hwnd_, kAfterPosted, 0, 0);
  }

 private:
  // From WM_APP on, message numbers are free for an application's own use and do not clash with
  // those of the system.
  static constexpr UINT kAfterPosted = WM_APP;
  static constexpr UINT_PTR kPollTimer = 1;
  static constexpr UINT_PTR kRescueTimer = 2;

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Execution goes on to DefWindowProcW after storing the pointer, because WM_NCCREATE must be
    // answered with TRUE for the window to be created.
    if (message == WM_NCCREATE) {
      ::SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    // Null for messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO, which is why each
    // use below tests it.
    auto* self = reinterpret_cast<Owner*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr && message == WM_TIMER) {
      self->OnTimer(wParam);
      return 0;
    }
    if (self != nullptr && message == kAfterPosted && self->afterPosted_) {
      // The slot is emptied before the call, so the callback may queue a successor without it
      // being wiped out afterwards.
      std::exchange(self->afterPosted_, nullptr)();
      return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }

  // The poll timer does nothing until the help window is visible, then runs the callback once. The
  // rescue timer fires only if the showing lasts ten seconds, and keeps a window that will not
  // close from blocking the whole test run.
  void OnTimer(UINT_PTR timer) {
    HWND help = HelpWindowOfThisThread();
    if (timer == kRescueTimer) {
      ::KillTimer(hwnd_, kRescueTimer);
      ADD_FAILURE() << "the help window did not close";
      if (help != nullptr) ::DestroyWindow(help);
      return;
    }
    // KillTimer does not take back a WM_TIMER already in the queue, so the test on seen_ is what
    // prevents a second run.
    if (help == nullptr || seen_ != nullptr) return;
    ::KillTimer(hwnd_, kPollTimer);
    // Set before the callback, which may pump messages itself and so get back here while it is
    // still running.
    seen_ = help;
    whileOpen_(help);
  }

  Win32Ui system_{nullptr};
  // Built from system_, which therefore has to be declared first.
  SchemeUi scheme_{system_};
  HWND hwnd_ = nullptr;
  std::function<void(HWND)> whileOpen_;
  std::function<void()> afterPosted_;
  // The window found in the current showing, and at the same time the mark that its callback has
  // been started.
  HWND seen_ = nullptr;
};

TEST(HelpWindow, IsAFixedWindowCentredOnTheScreenOverADisabledOwner) {
  Owner owner;
  HWND help = owner.ShowHelp([&](HWND help) {
    EXPECT_EQ(kCaption, TextOf(help));
    EXPECT_EQ(owner.Handle(), ::GetWindow(help, GW_OWNER));
    EXPECT_FALSE(::IsWindowEnabled(owner.Handle())) << "the owner takes no input while help is open";

    RECT client;
    ::GetClientRect(help, &client);
    // GetClientRect puts left and top at 0, so right and bottom are the width and height.
    EXPECT_EQ(Scaled(expected::kClientSize.width), client.right);
    EXPECT_EQ(Scaled(expected::kClientSize.height), client.bottom);
    const LONG style = ::GetWindowLongW(help, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME) << "not resizable";
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));

    RECT frame;
    ::GetWindowRect(help, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(help, MONITOR_DEFAULTTOPRIMARY), &monitor);
    // Halving whole numbers may lose half a pixel, hence the tolerance of 1. On a screen from 0 to
    // 1920 the middle is 960, while a frame from 609 to 1310 gives 959. The whole monitor counts,
    // including the part under a taskbar.
    EXPECT_NEAR((monitor.rcMonitor.left + monitor.rcMonitor.right) / 2, (frame.left + frame.right) / 2, 1);
    EXPECT_NEAR((monitor.rcMonitor.top + monitor.rcMonitor.bottom) / 2, (frame.top + frame.bottom) / 2, 1);

    EXPECT_EQ(kBackground, ScreenPixel(help, 1, 1));
    // With LR_SHARED the system hands out the same handle for the same resource and size, so equal
    // handles mean the same icon. Such an icon must not be destroyed by the caller.
    EXPECT_EQ(reinterpret_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_HELP),
                                                   IMAGE_ICON, ::GetSystemMetrics(SM_CXICON),
                                                   ::GetSystemMetrics(SM_CYICON), LR_SHARED)),
              reinterpret_cast<HICON>(::GetClassLongPtrW(help, GCLP_HICON)))
        << "its own icon";

    HWND memo = Memo(help);
    HWND close = CloseButton(help);
    ASSERT_NE(nullptr, memo);
    ASSERT_NE(nullptr, close);
    const RECT memoRect = ChildRect(memo), memoExpected = ScaledRect(expected::kMemoBox);
    const RECT closeRect = ChildRect(close), closeExpected = ScaledRect(expected::kCloseBox);
    EXPECT_TRUE(::EqualRect(&memoExpected, &memoRect));
    EXPECT_TRUE(::EqualRect(&closeExpected, &closeRect));
    EXPECT_EQ(kCloseCaption, TextOf(close));
    ExpectFont(close, expected::kCloseFont, ScreenDpi());
    ::SendMessageW(help, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  // Null would mean that the lambda never ran, and that none of its checks was made.
  EXPECT_NE(nullptr, help);
}

TEST(HelpWindow, ShowsTheHelpTextReadOnlyFromItsFirstLineWithTheFocus) {
  Owner owner;
  owner.ShowHelp([&](HWND help) {
    HWND memo = Memo(help);
    ASSERT_NE(nullptr, memo);
    EXPECT_EQ(kHelpText, TextOf(memo));
    // The count would also be higher if the box wrapped a long line, so it shows that the breaks
    // are just those of the text.
    EXPECT_EQ(12, ::SendMessageW(memo, EM_GETLINECOUNT, 0, 0)) << "the last line is the empty one";
    EXPECT_EQ(memo, ::GetFocus());
    // Starting at 1 makes an unanswered message show up: the zeros expected below have to come
    // from the memo.
    DWORD start = 1, end = 1;
    ::SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(0u, start);
    EXPECT_EQ(0u, end) << "nothing selected";
    EXPECT_EQ(0, ::SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0));

    EXPECT_TRUE(::GetWindowLongW(memo, GWL_STYLE) & ES_READONLY);
    ::SendMessageW(memo, WM_CHAR, L'x', 1);
    ::SendMessageW(memo, WM_KEYDOWN, VK_DELETE, 1);
    // The character and the Delete key were sent straight to the memo, so this tests the memo's
    // refusal and does not depend on keyboard focus.
    EXPECT_EQ(kHelpText, TextOf(memo)) << "typing changes nothing";
    const LONG style = ::GetWindowLongW(memo, GWL_STYLE);
    EXPECT_TRUE((style & WS_VSCROLL) && (style & WS_HSCROLL)) << "scrolls both ways";

    // The face drawn matters: the lines were broken by hand for its widths,
    // and a stand-in cuts them.
    ExpectFont(memo, expected::kMemoFont, ScreenDpi());

    RECT client;
    ::GetClientRect(memo, &client);
    EXPECT_EQ(kBackground, ScreenPixel(memo, client.right - 2, 2)) << "the window's colour behind the text";
    // Counts pixels of exactly the text colour in the left half of the first line. Smoothed edges
    // have mixed colours, so the check asks for at least one pixel and not for a fixed number.
    int black = 0;
    for (int x = 0; x < client.right / 2; ++x) {
      for (int y = 0; y < Scaled(18); ++y) black += ScreenPixel(memo, x, y) == ColourOf(expected::kMemoTextColour);
    }
    EXPECT_GT(black, 0) << "black text on the first line";
    ClickClose(help);
  });
}

TEST(HelpWindow, EveryWayOfClosingDestroysItAndGivesTheOwnerBack) {
  const struct {
    const char* name;
    std::function<void(HWND)> close;
  } ways[] = {
      {"the close button", [](HWND help) { ClickClose(help); }},
      {"the close button's accessible default action", [](HWND help) { PressCloseForAScreenReader(help); }},
      {"close box and system menu", [](HWND help) { ::SendMessageW(help, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Alt+F4", [](HWND) { PressAltF4(); }},
  };
  // The accessible press needs COM on this thread; declared first, it outlasts the owner and its
  // windows.
  const ComApartment com;
  Owner owner;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    // The system may refuse to bring a test's window to the front. Getting activation back is only
    // demanded where the owner had it before.
    const bool ownerWasActive = ::GetActiveWindow() == owner.Handle();
    HWND help = owner.ShowHelp(way.close);
    ASSERT_NE(nullptr, help);
    EXPECT_FALSE(::IsWindow(help));
    EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
    if (ownerWasActive) {
      EXPECT_EQ(owner.Handle(), ::GetActiveWindow());
    }
  }
}

TEST(HelpWindow, TheCloseButtonIsAnAccessiblePushButtonThatAScreenReaderCanPress) {
  const ComApartment com;
  Owner owner;
  owner.ShowHelp([&](HWND help) {
    HWND button = CloseButton(help);
    ASSERT_NE(nullptr, button);
    const ReadAccessible read = ReadClientObject(button);
    // The other fields are only worth comparing once the object was found.
    ASSERT_EQ(S_OK, read.found);
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, read.role);
    EXPECT_EQ(kCloseCaption, read.name);
    EXPECT_EQ(L"", read.description) << "the button has no hint";
    // The text for a state without any flag set, so an unavailable, pressed or focusable button
    // would each give something else.
    EXPECT_EQ("normal", StateNames(read.state)) << "available, and not focusable";
    EXPECT_EQ(design::main_window::kPressAction.wide, read.defaultAction);
    RECT onScreen{};
    ::GetWindowRect(button, &onScreen);
    // Both rectangles are in screen coordinates, so no mapping is needed.
    EXPECT_TRUE(::EqualRect(&onScreen, &read.location));
    ::SendMessageW(help, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
}

TEST(HelpWindow, ThePressedCloseButtonSwapsItsRingsAndAReleaseOutsideKeepsTheWindowOpen) {
  Owner owner;
  owner.ShowHelp([&](HWND help) {
    HWND button = CloseButton(help);
    ASSERT_NE(nullptr, button);
    const int w = Scaled(expected::kCloseFrame.width);
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT), dark = ::GetSysColor(COLOR_BTNSHADOW);
    // Takes a new picture on each call and samples the first pixel of each ring and of the face
    // along the diagonal. With a ring width of 2 these are 0, 2 and 4.
    auto expectRings = [&](COLORREF outerTopLeft, COLORREF innerTopLeft) {
      ClientImage image(button);
      EXPECT_EQ(outerTopLeft, image.At(0, 0));
      EXPECT_EQ(innerTopLeft, image.At(w, w));
      EXPECT_EQ(ColourOf(expected::kCloseColour), image.At(2 * w, 2 * w));
    };
    {
      SCOPED_TRACE("at rest: a raised ring inside a sunken one");
      expectRings(dark, light);
    }
    ::SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(w * 4, w * 4));
    {
      SCOPED_TRACE("pressed: the rings swap");
      expectRings(light, dark);
    }
    ::SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(-20, -20));
    {
      // The release was at -20, -20, above and to the left of the button. It must undo the pressed
      // look without counting as a click.
      SCOPED_TRACE("released outside: at rest again");
      expectRings(dark, light);
    }
    // A close might be posted and not carried out at once, so the queue gets time to run before
    // the window is declared still open.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(::IsWindow(help)) << "a release outside does not close";
    ::SendMessageW(help, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
}

TEST(HelpWindow, EachShowingBuildsAFreshWindowFromTheFirstLine) {
  Owner owner;
  // Leaves the first window with another selection, scroll position and text, so anything carried
  // over would show in the second.
  HWND first = owner.ShowHelp([&](HWND help) {
    HWND memo = Memo(help);
    ::SendMessageW(memo, EM_SETSEL, 10, 200);
    ::SendMessageW(memo, EM_LINESCROLL, 20, 4);
    ::SendMessageW(memo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"changed"));
    ClickClose(help);
  });
  HWND second = owner.ShowHelp([&](HWND help) {
    HWND memo = Memo(help);
    EXPECT_EQ(kHelpText, TextOf(memo));
    DWORD start = 1, end = 1;
    ::SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(0u, start);
    EXPECT_EQ(0u, end);
    EXPECT_EQ(0, ::SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0));
    EXPECT_EQ(0, ::GetScrollPos(memo, SB_HORZ));
    ClickClose(help);
  });
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  // Both windows are destroyed by now; the handles are only compared, to show that the second was
  // not the first shown again.
  EXPECT_NE(first, second);
}

TEST(HelpWindow, AQuitRequestEndsItAndIsLeftForTheMainLoop) {
  Owner owner;
  // The callback leaves the window open: the quit alone has to end the modal loop, and 7 is a
  // value to recognise it by afterwards.
  HWND help = owner.ShowHelp([](HWND) { ::PostQuitMessage(7); });
  ASSERT_NE(nullptr, help);
  EXPECT_FALSE(::IsWindow(help));
  EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
  MSG message{};
  // Removing the message matters as much as finding it, since a quit left in the queue would end
  // the next test's modal loop at once.
  ASSERT_TRUE(::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit was re-posted";
  EXPECT_EQ(7u, message.wParam);
}

// Wine cannot turn high contrast on: the help window asks through SchemeUi,
// and the system's colours are the tests' own scheme, so that each pixel
// names the colour it came from.
TEST(HelpWindow, TakesTheSystemColoursInHighContrastAndFollowsASwitchWhileOpen) {
  using P = ContrastPalette;
  // Declared before the owner, so that it is in force before the first window is made and until
  // the last one is gone.
  const ContrastPalette palette;
  Owner owner;
  // Set before the window opens, so the first look already has to be the one of high contrast.
  owner.Scheme().highContrast = true;
  owner.ShowHelp([&](HWND help) {
    // The colours that depend on the mode. The button's rings are missing because they are
    // expected to be the same in both.
    struct Look {
      const char* name;
      COLORREF window, memoBackground, memoText, closeFace, closeCaption;
    };
    const Look contrast{"high contrast", P::kFace, P::kWindow, P::kWindowText, P::kFace, P::kButtonText};
    const Look normal{"normal colours",
                      kBackground,
                      kBackground,
                      ColourOf(expected::kMemoTextColour),
                      ColourOf(expected::kCloseColour),
                      P::kWindowText};
    const int w = Scaled(2);
    // Besides the colours of `look` it demands that the text colours of `other` are absent, so a
    // window that repaints only in part after a switch fails.
    auto expectLook = [&](const Look& look, const Look& other) {
      SCOPED_TRACE(look.name);
      EXPECT_EQ(DescribeColour(ScreenImage(help).At(1, 1)), DescribeColour(look.window)) << "the window";

      const ScreenImage memo(Memo(help));
      EXPECT_EQ(DescribeColour(memo.At(memo.Width() - 2, 2)), DescribeColour(look.memoBackground)) << "help text";
      const RECT firstLine{0, 0, memo.Width() / 2, Scaled(18)};
      EXPECT_GT(memo.Count(firstLine, look.memoText), 0) << "help text in " << DescribeColour(look.memoText);
      EXPECT_EQ(memo.Count(firstLine, other.memoText), 0) << "none in " << DescribeColour(other.memoText);

      const ScreenImage close(CloseButton(help));
      EXPECT_EQ(DescribeColour(close.At(0, 0)), DescribeColour(P::kShadow)) << "sunken outer ring";
      EXPECT_EQ(DescribeColour(close.At(w, w)), DescribeColour(P::kLight)) << "raised inner ring";
      EXPECT_EQ(DescribeColour(close.At(2 * w, 2 * w)), DescribeColour(look.closeFace)) << "Закрыть's face";
      // Starts inside both rings and leaves out as much on each side, so that only the face and
      // the caption are counted.
      const RECT caption{2 * w, 2 * w, close.Width() - 2 * w, close.Height() - 2 * w};
      EXPECT_GT(close.Count(caption, look.closeCaption), 0) << "caption in " << DescribeColour(look.closeCaption);
      EXPECT_EQ(close.Count(caption, other.closeCaption), 0) << "none in " << DescribeColour(other.closeCaption);
    };
    {
      SCOPED_TRACE("opened while the mode is on");
      expectLook(contrast, normal);
    }
    struct Switch {
      bool highContrast;
      UINT message;
    };
    // Starting from high contrast, the first message has to switch it off and the second to switch
    // it on again. Each step thus changes the look, and each message has to bring that about by
    // itself.
    for (const Switch& change : {Switch{false, UINT{WM_SYSCOLORCHANGE}}, Switch{true, UINT{WM_SETTINGCHANGE}}}) {
      SCOPED_TRACE(change.message == WM_SETTINGCHANGE ? "after WM_SETTINGCHANGE" : "after WM_SYSCOLORCHANGE");
      // The answer changes before the message goes out, because the window may ask for it while
      // handling the message.
      owner.Scheme().highContrast = change.highContrast;
      ::SendMessageW(help, change.message, change.message == WM_SETTINGCHANGE ? SPI_SETHIGHCONTRAST : 0, 0);
      // Lets pending repaints happen; the pictures are taken from the screen and would otherwise
      // show the old colours.
      Pump();
      expectLook(change.highContrast ? contrast : normal, change.highContrast ? normal : contrast);
    }
    ::SendMessageW(help, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
}

// Wine sends no WM_DPICHANGED; the test sends it as Windows does when the
// window moves to a monitor of 144 dpi, with the rectangle that holds the
// client area of a start there.
TEST(HelpWindow, ADpiChangeBuildsItAgainAtTheNewDensityAndBack) {
  // The figures for 144 dpi are written out and the others are unscaled design values, so a start
  // at another density would match neither.
  if (ScreenDpi() != 96) GTEST_SKIP() << "the figures are those of a start at 96 dpi";
  Owner owner;
  owner.ShowHelp([&](HWND help) {
    struct Sizes {
      int dpi;
      SIZE client;
      RECT memo, close;
      long memoFont, closeFont, windowFont;
      int bevel;
    };
    const Sizes at96{96,
                     {expected::kClientSize.width, expected::kClientSize.height},
                     ScaledBox(expected::kMemoBox, 96),
                     ScaledBox(expected::kCloseBox, 96),
                     expected::kMemoFont.pixels,
                     expected::kCloseFont.pixels,
                     expected::kFont.pixels,
                     expected::kCloseFrame.width};
    // The same at 144 dpi, each figure half as large again, rounded as Windows rounds.
    const Sizes at144{144, {743, 425}, {6, 12, 735, 362}, {540, 372, 675, 410}, 24, 20, 17, 3};
    // lfHeight is negative when a font is chosen by character height, so the design's positive
    // pixel sizes are compared with their sign turned.
    auto fontHeight = [](HWND hwnd) {
      LOGFONTW font{};
      ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
      return font.lfHeight;
    };
    auto expectSizes = [&](const Sizes& sizes) {
      SCOPED_TRACE(std::to_string(sizes.dpi) + " dpi");
      RECT client;
      ::GetClientRect(help, &client);
      EXPECT_EQ(sizes.client.cx, client.right);
      EXPECT_EQ(sizes.client.cy, client.bottom);
      // The children are looked up afresh on each call, since a density change may have replaced
      // them and left old handles dead.
      const RECT memo = ChildRect(Memo(help)), close = ChildRect(CloseButton(help));
      EXPECT_TRUE(::EqualRect(&sizes.memo, &memo)) << memo.left << "," << memo.top << " " << memo.right << ","
                                                    << memo.bottom;
      EXPECT_TRUE(::EqualRect(&sizes.close, &close)) << close.left << "," << close.top << " " << close.right << ","
                                                      << close.bottom;
      EXPECT_EQ(-sizes.memoFont, fontHeight(Memo(help)));
      EXPECT_EQ(-sizes.closeFont, fontHeight(CloseButton(help)));
      EXPECT_EQ(-sizes.windowFont, fontHeight(help));
      // A sunken ring, then a raised one, then the face.
      const ClientImage image(CloseButton(help));
      const int w = sizes.bevel;
      // Samples both sides of each edge. With a ring width of 3, pixel 2 ends the outer ring, 3
      // and 5 are the first and last of the inner one, and 6 is the face; a ring one pixel off
      // fails.
      EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), image.At(w - 1, w - 1));
      EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), image.At(w, w));
      EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), image.At(2 * w - 1, 2 * w - 1));
      EXPECT_EQ(ColourOf(expected::kCloseColour), image.At(2 * w, 2 * w));
    };
    // The message is sent, not posted, because its rectangle is a local variable that must stay
    // valid while the window reads it.
    auto changeDpi = [&](int dpi, RECT suggested) {
      ::SendMessageW(help, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
      Pump();
      RECT now;
      ::GetWindowRect(help, &now);
      EXPECT_TRUE(::EqualRect(&suggested, &now)) << "the window takes the suggested rectangle";
    };
    RECT start, client;
    ::GetWindowRect(help, &start);
    ::GetClientRect(help, &client);
    expectSizes(at96);
    // Right minus client width is the left edge plus the frame, which is kept while the client
    // area grows. A window whose right edge is 601 with a client width of 495 gets 601 - 495 + 743
    // = 849.
    changeDpi(144, RECT{start.left, start.top, start.right - client.right + at144.client.cx,
                        start.bottom - client.bottom + at144.client.cy});
    expectSizes(at144);
    // Going back with the very first rectangle shows that rounding does not add up over a round
    // trip.
    changeDpi(96, start);
    expectSizes(at96);
    ::SendMessageW(help, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
}

// Any program can post any message: the rectangle of a WM_DPICHANGED that
// came through the queue is an address of another process, even where it
// happens to be readable here. The help window's own loop must drop it.
TEST(HelpWindow, ADensityChangePostedByAnotherProgramIsDropped) {
  if (ScreenDpi() != 96) GTEST_SKIP() << "the figures are those of a start at 96 dpi";
  Owner owner;
  // Static, so the address is still readable when the posted message is taken out. A loop that
  // obeyed this message would visibly resize the window, whereas the address 1 of the other could
  // not be read at all.
  static RECT readableHere{0, 0, 900, 700};
  HWND help = owner.ShowHelp([&owner](HWND help) {
    ::PostMessageW(help, WM_DPICHANGED, MAKEWPARAM(144, 144), 1);
    ::PostMessageW(help, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&readableHere));
    // Runs after both posted messages have been through the loop, when the outer lambda has long
    // returned. `help` is therefore captured by value.
    owner.AfterPostedMessages([help] {
      RECT client;
      ::GetClientRect(help, &client);
      // Unscaled, as the test only gets here at 96 dpi.
      EXPECT_EQ(expected::kClientSize.width, client.right) << "the size of 96 dpi";
      EXPECT_EQ(expected::kClientSize.height, client.bottom);
      LOGFONTW font{};
      ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(Memo(help), WM_GETFONT, 0, 0)), sizeof font, &font);
      EXPECT_EQ(-expected::kMemoFont.pixels, font.lfHeight) << "the memo's font of 96 dpi";
      ::SendMessageW(help, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
  });
  ASSERT_NE(nullptr, help);
  EXPECT_FALSE(::IsWindow(help));
}

}  // namespace
