// What Win32Ui::StayResponsive lets in between the entries of a long pass:
// the messages other threads send to the window, and its paints; nothing
// that is queued. Checked under Wine 8 as on Windows: PeekMessage with
// PM_QS_SENDMESSAGE delivers the pending sent messages and returns none,
// with PM_QS_PAINT it returns only WM_PAINT, and neither takes posted
// messages, keys, clicks, timers or close requests off the queue.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "win32/Win32Ui.h"

namespace {

constexpr UINT kSentByAnotherThread = WM_APP + 1;
constexpr UINT kPosted = WM_APP + 2;
constexpr UINT_PTR kTimer = 7;

struct Seen {
  Win32Ui* ui = nullptr;
  int sent = 0;
  bool lettingInWhileSent = false;
  int paints = 0;
  std::vector<UINT> queued;  // queued messages that reached the window
};

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* seen = reinterpret_cast<Seen*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (seen == nullptr) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case kSentByAnotherThread:
      ++seen->sent;
      seen->lettingInWhileSent = seen->ui->LettingMessagesIn();
      return 42;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      ::BeginPaint(hwnd, &paint);
      ::EndPaint(hwnd, &paint);
      ++seen->paints;
      return 0;
    }
    case kPosted:
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_TIMER:
    case WM_CLOSE:
    case WM_DROPFILES:
      seen->queued.push_back(message);
      return 0;
    default:
      return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

class RecordingWindow {
 public:
  RecordingWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"StayResponsiveTest";
    ::RegisterClassW(&windowClass);
    hwnd_ = ::CreateWindowExW(0, L"StayResponsiveTest", L"stay responsive", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                              300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (hwnd_ == nullptr) throw std::runtime_error("the test window could not be made");
  }
  ~RecordingWindow() { ::DestroyWindow(hwnd_); }
  RecordingWindow(const RecordingWindow&) = delete;
  RecordingWindow& operator=(const RecordingWindow&) = delete;
  HWND Get() const { return hwnd_; }

 private:
  HWND hwnd_ = nullptr;
};

bool SentMessageWaiting() { return (HIWORD(::GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0; }

TEST(StayResponsive, LetsInSentMessagesAndPaintsAndLeavesTheQueueAlone) {
  RecordingWindow window;
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  Seen seen;
  Win32Ui ui(window.Get());
  seen.ui = &ui;
  ::SetWindowLongPtrW(window.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&seen));

  const std::vector<UINT> posted{kPosted, WM_KEYDOWN, WM_LBUTTONDOWN, WM_DROPFILES, WM_CLOSE};
  for (UINT kind : posted) ASSERT_TRUE(::PostMessageW(window.Get(), kind, 0, 0));
  ASSERT_NE(::SetTimer(window.Get(), kTimer, 1, nullptr), 0u);
  ::Sleep(20);  // the timer is due
  ::InvalidateRect(window.Get(), nullptr, TRUE);
  std::atomic<DWORD_PTR> answer{0};
  std::thread sender([&] {
    DWORD_PTR result = 0;
    if (::SendMessageTimeoutW(window.Get(), kSentByAnotherThread, 0, 0, SMTO_NORMAL, 10000, &result)) answer = result;
  });
  for (int i = 0; i < 1000 && !SentMessageWaiting(); ++i) ::Sleep(2);
  ASSERT_TRUE(SentMessageWaiting());

  ui.StayResponsive();
  sender.join();

  EXPECT_EQ(seen.sent, 1);
  EXPECT_EQ(answer, 42u);
  EXPECT_TRUE(seen.lettingInWhileSent);
  EXPECT_FALSE(ui.LettingMessagesIn());
  EXPECT_GE(seen.paints, 1);
  EXPECT_TRUE(seen.queued.empty()) << "a queued message was dispatched";

  // Everything queued is still there, in the order it came, the timer's
  // message last (it is made when the queue holds nothing else).
  ::SetWindowLongPtrW(window.Get(), GWLP_USERDATA, 0);
  std::vector<UINT> left;
  while (::PeekMessageW(&message, window.Get(), 0, 0, PM_REMOVE)) {
    if (message.message == WM_TIMER) {
      left.push_back(WM_TIMER);
      break;
    }
    if (message.message != WM_PAINT) left.push_back(message.message);
  }
  ::KillTimer(window.Get(), kTimer);
  std::vector<UINT> expected = posted;
  expected.push_back(WM_TIMER);
  EXPECT_EQ(left, expected);
}

}  // namespace
