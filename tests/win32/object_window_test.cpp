// The one way the program makes its own windows: the class registered once,
// the object attached for the window's life, a half-built window taken down
// without reaching its object, and a menu that is not lost on failure.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "expected/DesignValues.h"
#include "toolkit/ObjectWindow.h"

namespace {

// Runs the window-creation helpers against real system windows, with a small recording object
// standing in for a program window. Creation attaches the object, runs a callback that would build
// the contents, and routes window messages to the object until it is detached. The tests read the
// object's handle, counters and message list at each stage: after success, after a callback that
// throws, and after the system refuses the window.
constexpr WindowClassLook kProbeClass{L"OmbrixObjectWindowProbe", CS_DBLCLKS};

// An object behind a window, recording what reaches it.
class Probe {
 public:
  HWND hwnd = nullptr;
  int attached = 0;
  int detached = 0;
  std::vector<UINT> messages;

  bool Received(UINT message) const { return std::find(messages.begin(), messages.end(), message) != messages.end(); }

 private:
  // The attaching, detaching and message entry points stay private, so only this accessor reaches
  // them. The leading :: matters: without it the friend declaration would name a new struct inside
  // the unnamed namespace.
  friend struct ::ObjectWindowAccess;
  void Attach(HWND handle) {
    hwnd = handle;
    ++attached;
  }
  void Detach() {
    hwnd = nullptr;
    ++detached;
  }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before default handling, so a message counts as received whatever DefWindowProcW
    // then does with it.
    messages.push_back(message);
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
};

WindowPlacement TopLevel(HMENU menu = nullptr, HWND owner = nullptr) {
  return WindowPlacement{0, WS_OVERLAPPEDWINDOW, L"probe", RECT{10, 10, 210, 110}, owner, menu};
}

HINSTANCE Instance() { return ::GetModuleHandleW(nullptr); }

TEST(ObjectWindow, AttachesTheObjectForTheWindowsLifeAndRegistersItsClassOnce) {
  // The second round creates a window when the class name is already registered, so it fails if
  // creation treats an existing class as an error. Each round has a fresh probe, so its counters
  // describe one window.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first window of the class" : "second window of the class");
    Probe probe;
    bool builtWhileAttached = false;
    HWND hwnd = CreateObjectWindow(probe, Instance(), kProbeClass, TopLevel(),
                                   [&] { builtWhileAttached = probe.hwnd != nullptr; });
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(probe.hwnd, hwnd);
    EXPECT_TRUE(builtWhileAttached);
    EXPECT_TRUE(probe.Received(WM_CREATE));
    WNDCLASSEXW registered{};
    // GetClassInfoExW requires the structure's size to be set beforehand.
    registered.cbSize = sizeof registered;
    ASSERT_TRUE(::GetClassInfoExW(Instance(), kProbeClass.name, &registered));
    EXPECT_EQ(registered.style, UINT{CS_DBLCLKS});

    ::SendMessageW(hwnd, WM_USER, 0, 0);
    EXPECT_TRUE(probe.Received(WM_USER));
    ASSERT_TRUE(::DestroyWindow(hwnd));
    EXPECT_EQ(probe.hwnd, nullptr);
    EXPECT_EQ(probe.attached, 1);
    EXPECT_EQ(probe.detached, 1);
  }
}

TEST(ObjectWindow, AHalfBuiltWindowGoesWithoutReachingItsObject) {
  Probe probe;
  HWND built = nullptr;
  HMENU menu = ::CreateMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_THROW(CreateObjectWindow(probe, Instance(), kProbeClass, TopLevel(menu),
                                  [&] {
                                    // Copied out because detaching resets the probe's handle to
                                    // null, and the checks below still need the old value.
                                    built = probe.hwnd;
                                    // Creation has already recorded messages such as WM_CREATE.
                                    // Emptying the list here means that whatever it holds
                                    // afterwards came from the teardown.
                                    probe.messages.clear();
                                    throw std::runtime_error("the contents could not be made");
                                  }),
               std::runtime_error);
  ASSERT_NE(built, nullptr);
  EXPECT_FALSE(::IsWindow(built));
  EXPECT_FALSE(::IsMenu(menu)) << "the window's menu went with it";
  EXPECT_EQ(probe.hwnd, nullptr);
  EXPECT_EQ(probe.detached, 1);
  EXPECT_TRUE(probe.messages.empty()) << "the teardown sent " << probe.messages.size() << " messages to the object";
}

TEST(ObjectWindow, AWindowTheSystemRefusesGivesAWindowErrorAndFreesItsMenu) {
  Probe probe;
  HMENU menu = ::CreateMenu();
  ASSERT_NE(menu, nullptr);
  // An owner that is no window makes CreateWindowExW fail.
  HWND notAWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0));
  ASSERT_FALSE(::IsWindow(notAWindow));
  bool built = false;
  try {
    CreateObjectWindow(probe, Instance(), kProbeClass, TopLevel(menu, notAWindow), [&] { built = true; });
    ADD_FAILURE() << "no error";
  } catch (const WindowError& error) {
    EXPECT_EQ(error.Code(), DWORD{ERROR_INVALID_WINDOW_HANDLE}) << error.what();
  }
  EXPECT_FALSE(built);
  // A menu is destroyed with its window only once it is assigned to one. Here no window came to
  // exist, so the menu goes only if the creation code destroys it explicitly.
  EXPECT_FALSE(::IsMenu(menu));
  EXPECT_EQ(probe.hwnd, nullptr);
}

// The text is the second line of the error box, in the program's language.
TEST(ObjectWindow, AStandardChildRefusedByTheSystemGivesAWindowErrorThatNamesTheCall) {
  HWND notAWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0));
  try {
    CreateStandardChild(L"EDIT", 0, WS_VISIBLE, RECT{0, 0, 10, 10}, notAWindow, 1);
    ADD_FAILURE() << "no error";
  } catch (const WindowError& error) {
    // 1400 is the decimal value of ERROR_INVALID_WINDOW_HANDLE, caused here by the bogus parent.
    EXPECT_EQ(error.what(), design::messages::kCallFailed.bytes + std::string("CreateWindowExW: элемент окна ") +
                                design::messages::kErrorCode.bytes + "1400)");
  }
}

}  // namespace
