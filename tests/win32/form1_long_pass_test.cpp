// A long unlock keeps the real window answering: between its entries the
// window takes the messages other programs send it (Windows' WM_NULL probe
// among them) and paints, while keys wait in the queue and run after it; a
// session end asked meanwhile is refused, and a command sent meanwhile is
// not started on the half-done list.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Form1Menu.h"
#include "support/FormHarness.h"

namespace {

// 3,000 files that all need hiding: half a second under Wine, long enough
// for several rounds of letting messages in.
constexpr int kEntries = 3000;
const std::string kHiddenFile = "\x20\x20\xD4\xC0\xC9\xCB\x20\xD1\xCA\xD0\xDB\xD2\x20\x20";
const std::wstring kHiddenFileText = L"  ФАЙЛ СКРЫТ  ";
constexpr uint32_t kSystemHidden = FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN;

std::wstring ItemName(int i) {
  wchar_t name[32];
  std::swprintf(name, 32, L"items\\file %05d.txt", i);
  return name;
}

// Asks the window what other programs may ask while it works: WM_NULL every
// few milliseconds, keeping the longest wait for an answer; and once the
// first answer shows the unlock under way, a key, the session's end and a
// command.
class Bystander {
 public:
  explicit Bystander(HWND window, HWND list) : thread_([this, window, list] { Run(window, list); }) {}
  ~Bystander() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  double LongestWaitMs() const { return longestWaitMs_; }
  int Answers() const { return answers_; }
  LRESULT SessionEndAnswer() const { return sessionEndAnswer_; }

 private:
  void Run(HWND window, HWND list) {
    while (!stop_) {
      const auto asked = std::chrono::steady_clock::now();
      DWORD_PTR result = 0;
      if (!::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result)) break;
      const double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
      longestWaitMs_ = std::max(longestWaitMs_.load(), waited);
      if (++answers_ == 1) {
        ::PostMessageW(list, WM_KEYDOWN, VK_DELETE, 1);
        DWORD_PTR answer = TRUE;
        ::SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 10000, &answer);
        sessionEndAnswer_ = static_cast<LRESULT>(answer);
        ::SendMessageTimeoutW(window, WM_COMMAND, MAKEWPARAM(MenuCommandId(CommandId::DeleteAll), 0), 0, SMTO_NORMAL, 10000, &answer);
      }
      ::Sleep(5);
    }
  }

  std::atomic<bool> stop_{false};
  std::atomic<double> longestWaitMs_{0};
  std::atomic<int> answers_{0};
  std::atomic<LRESULT> sessionEndAnswer_{-1};
  std::thread thread_;
};

TEST(Form1LongPass, TheWindowAnswersThroughoutAndWhatCameMeanwhileWaitsOrIsRefused) {
  FormHarness harness;
  const ScratchFolder& folder = harness.Folder();
  folder.MakeFolder(L"items");
  folder.MakeFolder(L"Latent list");
  std::string listFile(4, '\0');
  std::vector<std::wstring> rows;
  for (int i = 0; i < kEntries; ++i) {
    folder.WriteFile(ItemName(i), "");
    const std::wstring path = folder / ItemName(i);
    listFile += std::string(path.begin(), path.end()) + kHiddenFile + "\r\n";
    rows.push_back(path + kHiddenFileText);
  }
  folder.WriteFile(L"Latent list\\Latent list OX.ini", listFile);
  harness.FirePromptTimer();
  harness.TypeKeys("secret7");

  Bystander bystander(harness.Window(), harness.Control(ControlId::ListBox1));
  harness.PressKey(VK_RETURN);
  bystander.Stop();

  EXPECT_GT(bystander.Answers(), 1);
  EXPECT_LT(bystander.LongestWaitMs(), 1000.0);
  EXPECT_EQ(bystander.SessionEndAnswer(), FALSE) << "asked during the pass, which would have saved a half-done list";
  // The pass ended as always; then the key that waited deleted the first row,
  // and the command sent during the pass never ran.
  const std::vector<std::wstring> expected(rows.begin() + 1, rows.end());
  EXPECT_EQ(harness.ListLines(), expected);
  for (int i = 0; i < kEntries; i += 997) {
    EXPECT_EQ(AttributesOf(folder / ItemName(i)) & kSystemHidden, kSystemHidden) << i;
  }
  EXPECT_EQ(ReadWholeFile(harness.ListFile()), listFile);
  EXPECT_TRUE(harness.Catcher().Windows().empty());
}

}  // namespace
