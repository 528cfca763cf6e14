// One running copy per home folder: a folder's identity whatever its
// spelling, and what a later start meets.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "WineCheck.h"
#include "support/PanelProbe.h"
#include "support/ScratchFolder.h"
#include "win32/Cp1251.h"
#include "win32/FolderIdentity.h"
#include "win32/SingleCopy.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A drive letter that names nothing yet, or 0.
wchar_t FreeDriveLetter() {
  const DWORD used = ::GetLogicalDrives();
  for (wchar_t letter = L'Z'; letter >= L'D'; --letter) {
    if ((used & (1u << (letter - L'A'))) == 0) return letter;
  }
  return 0;
}

TEST(FolderIdentityTest, EverySpellingOfAFolderHasOneIdentityAndOtherFoldersOthers) {
  ScratchFolder folder;
  folder.MakeFolder(L"Фото");
  folder.MakeFolder(L"Other");
  folder.WriteFile(L"file.txt", "x");
  const std::wstring photos = folder / L"Фото";
  const std::optional<FolderIdentity> identity = ReadFolderIdentity(photos);
  ASSERT_TRUE(identity);

  std::wstring upper = photos;
  ::CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  std::wstring slashes = photos;
  for (wchar_t& c : slashes) c = c == L'\\' ? L'/' : c;
  std::wstring shortName(1024, L'\0');
  shortName.resize(::GetShortPathNameW(photos.c_str(), shortName.data(), static_cast<DWORD>(shortName.size())));
  ASSERT_FALSE(shortName.empty());
  const struct {
    const char* label;
    std::wstring path;
  } spellings[] = {
      {"trailing backslash", photos + L"\\"},
      {"other letter case", upper},
      {"forward slashes", slashes},
      {"short name", shortName},
      {"dot and dot-dot", folder / L"Other\\..\\Фото\\."},
      {"extended-length form", L"\\\\?\\" + photos},
  };
  for (const auto& spelling : spellings) EXPECT_EQ(ReadFolderIdentity(spelling.path), identity) << spelling.label;

  const std::optional<FolderIdentity> other = ReadFolderIdentity(folder / L"Other");
  ASSERT_TRUE(other);
  EXPECT_NE(*other, *identity);
  EXPECT_EQ(ReadFolderIdentity(folder / L"missing"), std::nullopt);
  EXPECT_EQ(ReadFolderIdentity(folder / L"file.txt"), std::nullopt) << "a file is no home";

  // Through a subst drive Windows reads the volume's own serial; Wine makes a
  // drive's serial from its letter, so there the check would test Wine.
  const wchar_t letter = FreeDriveLetter();
  if (!RunningUnderWine() && letter != 0) {
    const std::wstring drive{letter, L':'};
    ASSERT_TRUE(::DefineDosDeviceW(0, drive.c_str(), folder.Path().c_str()));
    EXPECT_EQ(ReadFolderIdentity(drive + L"\\Фото"), identity) << "subst drive";
    ::DefineDosDeviceW(DDD_REMOVE_DEFINITION, drive.c_str(), nullptr);
  }
}

// Names no other test uses, so that tests never meet each other's claims.
InstanceNames FreshNames() {
  static uint32_t counter = 0;
  return InstanceNamesFor({0x0B5E55ED, (static_cast<uint64_t>(::GetCurrentProcessId()) << 32) | ++counter});
}

struct LaterStart {
  bool otherCopyRuns = false;
  Clock::duration took{};
};

// A later start of the program, on a thread of its own (a mutex belongs to a
// thread: one thread cannot be two copies), while this thread runs
// `meanwhile` and then keeps its windows answering until the start is done.
LaterStart StartAgain(const std::optional<InstanceNames>& names, DWORD patienceMs,
                      const std::function<void()>& meanwhile = {}) {
  std::atomic<bool> done{false};
  LaterStart result;
  // Taken before the thread starts: `meanwhile` may be well on its way by the
  // time the thread runs, and what it waits out must count whole.
  const Clock::time_point begin = Clock::now();
  std::thread start([&] {
    const SingleCopy copy(names, patienceMs);
    result.otherCopyRuns = copy.OtherCopyRuns();
    result.took = Clock::now() - begin;
    done = true;
  });
  if (meanwhile) meanwhile();
  panel_probe::PumpUntil([&] { return done.load(); }, 30s);
  start.join();
  // The restore comes as a message.
  panel_probe::PumpFor(100ms);
  return result;
}

class TopWindow {
 public:
  TopWindow()
      : hwnd_(::CreateWindowExW(0, L"STATIC", L"copy", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200, nullptr,
                                nullptr, ::GetModuleHandleW(nullptr), nullptr)) {
    if (hwnd_ == nullptr) throw std::runtime_error("CreateWindowExW failed");
    panel_probe::Pump();
  }
  ~TopWindow() { Destroy(); }
  TopWindow(const TopWindow&) = delete;
  TopWindow& operator=(const TopWindow&) = delete;
  HWND Get() const { return hwnd_; }
  void Destroy() {
    if (hwnd_ != nullptr) ::DestroyWindow(hwnd_);
    hwnd_ = nullptr;
  }

 private:
  HWND hwnd_;
};

TEST(SingleCopyTest, ALaterStartBringsTheRunningCopysWindowForwardAndLeaves) {
  const InstanceNames names = FreshNames();
  SingleCopy running(names, 0);
  ASSERT_FALSE(running.OtherCopyRuns());
  TopWindow window;
  TopWindow inFront;
  ::ShowWindow(window.Get(), SW_MINIMIZE);
  ::SetForegroundWindow(inFront.Get());
  panel_probe::Pump();
  ASSERT_TRUE(::IsIconic(window.Get()));
  running.Publish(window.Get());

  const LaterStart later = StartAgain(names, 10000);
  EXPECT_TRUE(later.otherCopyRuns);
  EXPECT_LT(later.took, 5s) << "the window was there: no waiting";
  EXPECT_FALSE(::IsIconic(window.Get())) << "restored";
  EXPECT_EQ(::GetForegroundWindow(), window.Get());
}

TEST(SingleCopyTest, ALaterStartWaitsForTheWindowOfACopyStillStarting) {
  const InstanceNames names = FreshNames();
  SingleCopy running(names, 0);
  std::optional<TopWindow> window;
  TopWindow inFront;
  ::SetForegroundWindow(inFront.Get());

  const LaterStart later = StartAgain(names, 10000, [&] {
    panel_probe::PumpFor(300ms);
    window.emplace();
    ::SetForegroundWindow(inFront.Get());
    running.Publish(window->Get());
  });
  EXPECT_TRUE(later.otherCopyRuns);
  EXPECT_GE(later.took, 300ms);
  EXPECT_EQ(::GetForegroundWindow(), window->Get());
}

TEST(SingleCopyTest, ALaterStartThatSeesNoWindowInTimeLeavesTheFolderToTheRunningCopy) {
  const InstanceNames names = FreshNames();
  SingleCopy running(names, 0);
  const LaterStart later = StartAgain(names, 300);
  EXPECT_TRUE(later.otherCopyRuns);
  EXPECT_GE(later.took, 300ms);
}

TEST(SingleCopyTest, TheFolderPassesToALaterStartOnceTheRunningCopyHasEnded) {
  {
    SCOPED_TRACE("closed before");
    const InstanceNames names = FreshNames();
    std::optional<SingleCopy> running(std::in_place, names, 0);
    TopWindow window;
    running->Publish(window.Get());
    running.reset();
    EXPECT_FALSE(StartAgain(names, 10000).otherCopyRuns);
  }
  {
    SCOPED_TRACE("closing: the window is gone, the claim not yet");
    const InstanceNames names = FreshNames();
    std::optional<SingleCopy> running(std::in_place, names, 0);
    TopWindow window;
    running->Publish(window.Get());
    window.Destroy();
    const LaterStart later = StartAgain(names, 10000, [&] {
      panel_probe::PumpFor(300ms);
      running.reset();
    });
    EXPECT_FALSE(later.otherCopyRuns);
    EXPECT_GE(later.took, 300ms);
  }
  {
    SCOPED_TRACE("crashed: the holder ended without letting go");
    const InstanceNames names = FreshNames();
    HANDLE abandoned = nullptr;
    std::thread holder([&] { abandoned = ::CreateMutexW(nullptr, TRUE, Widen(names.claim).c_str()); });
    holder.join();
    ASSERT_NE(abandoned, nullptr);
    EXPECT_FALSE(StartAgain(names, 10000).otherCopyRuns);
    ::CloseHandle(abandoned);
  }
}

TEST(SingleCopyTest, WithoutTheFoldersIdentityNothingIsClaimed) {
  const SingleCopy first(std::nullopt, 0);
  EXPECT_FALSE(first.OtherCopyRuns());
  EXPECT_FALSE(StartAgain(std::nullopt, 0).otherCopyRuns);
}

}  // namespace
