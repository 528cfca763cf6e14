// Killing the program while it saves a large list must leave the list file
// whole: byte for byte the old list or the new one, never a mix, a part or
// nothing. A child program saves two lists in turn through the real disk and
// the real safe save, and is killed at varied moments.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "save_kill_contents.h"
#include "support/ScratchFolder.h"
#include "support/Text.h"
#include "win32/ProcessPaths.h"
#include "win32/ScopedWin.h"

namespace {

constexpr int kKills = 30;
constexpr auto kTimeLimit = std::chrono::seconds(120);

std::wstring ChildPath() {
  const std::wstring self = ProgramFilePathWide();
  return self.substr(0, self.find_last_of(L'\\') + 1) + L"save_kill_child.exe";
}

struct Child {
  ScopedHandle process;
  ScopedHandle thread;
};

Child StartChild(const std::wstring& target, HANDLE started) {
  std::wstring commandLine = L"\"" + ChildPath() + L"\" \"" + target + L"\" " +
                             std::to_wstring(reinterpret_cast<uintptr_t>(started));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info)) {
    throw std::runtime_error("the child could not be started: " + std::to_string(::GetLastError()));
  }
  return Child{ScopedHandle(info.hProcess), ScopedHandle(info.hThread)};
}

// Files in the folder besides the list file: temporary files that a killed
// save left behind.
int OtherFiles(const ScratchFolder& folder, const std::wstring& listName) {
  int count = 0;
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW((folder.Path() + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L".." && name != listName) ++count;
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return count;
}

TEST(SaveKillTest, AKilledSaveLeavesTheOldListOrTheNewOne) {
  ASSERT_NE(::GetFileAttributesW(ChildPath().c_str()), INVALID_FILE_ATTRIBUTES) << Utf8(ChildPath());
  const std::string lists[2] = {KillTestList(0), KillTestList(1)};
  ASSERT_GT(lists[0].size(), 300000u);

  ScratchFolder folder;
  const std::wstring listName = L"Latent list OX.ini";
  const std::wstring target = folder / listName;
  folder.WriteFile(listName, lists[0]);

  SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
  ScopedHandle started(::CreateEventW(&inheritable, TRUE, FALSE, nullptr));
  ASSERT_TRUE(started.Valid());

  int seen[2] = {0, 0};
  int kills = 0;
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  for (int round = 0; round < kKills && std::chrono::steady_clock::now() < deadline; ++round) {
    ASSERT_TRUE(::ResetEvent(started.Get()));
    Child child = StartChild(target, started.Get());
    ASSERT_EQ(::WaitForSingleObject(started.Get(), 20000), WAIT_OBJECT_0) << "the child did not start saving";

    // Spread over several saves (each a few tens of milliseconds), so the
    // kills land in every step: writing, flushing, replacing, in between.
    ::Sleep(static_cast<DWORD>((round * 37) % 240));
    DWORD exitCode = 0;
    ASSERT_TRUE(::GetExitCodeProcess(child.process.Get(), &exitCode));
    ASSERT_EQ(exitCode, STILL_ACTIVE) << "the child stopped by itself (round " << round << ")";
    ASSERT_TRUE(::TerminateProcess(child.process.Get(), 99));
    ASSERT_EQ(::WaitForSingleObject(child.process.Get(), 20000), WAIT_OBJECT_0);
    ++kills;

    const std::string content = ReadWholeFile(target);
    const bool old = content == lists[0];
    const bool fresh = content == lists[1];
    ASSERT_TRUE(old || fresh) << "round " << round << ": the list file holds " << content.size()
                              << " bytes that are neither list (" << lists[0].size() << " or " << lists[1].size()
                              << " bytes)";
    ++seen[fresh ? 1 : 0];
  }

  EXPECT_GE(kills, 10) << "too few rounds within the time limit";
  // Both lists must have been found after some kill: otherwise the child never
  // completed a save, and the check above proved nothing.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  // Each kill can leave at most the one temporary file it interrupted.
  const int leftBehind = OtherFiles(folder, listName);
  EXPECT_LE(leftBehind, kills);
  std::printf("%d kills: old list found %d times, new list %d times; %d temporary files left behind\n", kills,
              seen[0], seen[1], leftBehind);
}

}  // namespace
