/*
 * Keeps modal loops from blocking a test by answering the windows they open. A timer on a hidden
 * window is dispatched by whichever loop is running, so Poll gets its turn even inside a message
 * box. Poll looks for menu mode or new windows on the thread, and Answer records each one it
 * handles, lets the callback act on it, then posts OK or a close. The test reads the records
 * afterwards.
 */
#include "support/ModalCatcher.h"

#include <stdexcept>

#include "support/Text.h"

namespace {

constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollInterval = 20;
constexpr int kMessageTextId = 0xFFFF;

// The static is initialised on the first call, so the class is registered once and later catchers
// reuse its name. It starts with DefWindowProcW; the constructor switches to WindowProc after
// storing `this`.
const wchar_t* RegisterCatcherClass() {
  static const wchar_t* const name = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"OmbrixTestModalCatcher";
    ::RegisterClassW(&windowClass);
    return L"OmbrixTestModalCatcher";
  }();
  return name;
}

struct ThreadWindows {
  HWND self;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM context) {
  auto* windows = reinterpret_cast<ThreadWindows*>(context);
  // A window not yet visible is left for a later poll.
  if (hwnd != windows->self && ::IsWindowVisible(hwnd)) windows->found.push_back(hwnd);
  return TRUE;
}

}  // namespace

ModalCatcher::ModalCatcher() {
  // A message-only window: its timer is dispatched by whatever loop runs.
  hwnd_ = ::CreateWindowExW(0, RegisterCatcherClass(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            ::GetModuleHandleW(nullptr), nullptr);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create the catcher window");
  ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ModalCatcher::WindowProc));
  if (::SetTimer(hwnd_, kPollTimer, kPollInterval, nullptr) == 0) throw std::runtime_error("SetTimer failed");
}

ModalCatcher::~ModalCatcher() { ::DestroyWindow(hwnd_); }

LRESULT CALLBACK ModalCatcher::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kPollTimer) {
    auto* catcher = reinterpret_cast<ModalCatcher*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (catcher != nullptr) catcher->Poll();
    return 0;
  }
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

void ModalCatcher::Poll() {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  // Menu mode is a modal loop too, but has no dialog to answer: it is recorded and ended, and
  // windows wait for the next tick.
  if (::GetGUIThreadInfo(::GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE) != 0) {
    Caught menu;
    menu.className = kMenuMode;
    menu.owner = thread.hwndMenuOwner;
    caught_.push_back(menu);
    ::EndMenu();
    return;
  }
  ThreadWindows windows{hwnd_, {}};
  ::EnumThreadWindows(::GetCurrentThreadId(), &CollectWindow, reinterpret_cast<LPARAM>(&windows));
  // A closed window's handle may come back for a later one.
  std::erase_if(answered_, [](HWND window) { return !::IsWindow(window); });
  for (HWND window : windows.found) {
    // An answer is only posted, so the window may still be there at the next poll; without this
    // check it would be recorded twice.
    if (answered_.count(window) != 0) continue;
    const std::wstring className = ClassNameOf(window);
    if (className == L"#32770" || closeClasses_.count(className) != 0) Answer(window);
  }
}

void ModalCatcher::Answer(HWND window) {
  Caught caught;
  caught.className = ClassNameOf(window);
  caught.title = WindowText(window);
  if (HWND text = ::GetDlgItem(window, kMessageTextId)) caught.text = WindowText(text);
  caught.owner = ::GetWindow(window, GW_OWNER);
  // Read before the answer is posted, while the owner is still as the modal window left it.
  if (caught.owner != nullptr) caught.ownerEnabled = ::IsWindowEnabled(caught.owner) != FALSE;
  caught_.push_back(caught);
  // Marked before the callback, which may run messages and so bring Poll back for the same window.
  answered_.insert(window);
  if (onCaught_) onCaught_(window);
  // Posted, not sent, so that the timer handler can return first, and after the callback, so that
  // what it typed or selected is in place when OK arrives.
  if (caught.className == L"#32770") {
    ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
  } else {
    ::PostMessageW(window, WM_CLOSE, 0, 0);
  }
}

std::vector<std::wstring> ModalCatcher::Messages() const {
  std::vector<std::wstring> texts;
  for (const Caught& caught : caught_) {
    // Other dialogs share this class with message boxes; one without a text control adds an empty
    // string.
    if (caught.className == L"#32770") texts.push_back(caught.text);
  }
  return texts;
}
