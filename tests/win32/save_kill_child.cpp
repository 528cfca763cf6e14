// Saves the two lists of save_kill_contents.h in turn onto the file named by
// its first argument until it is killed. The second argument is an inherited
// event handle, set once the saving has begun.
#include <windows.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "files/SafeSave.h"
#include "platform/FileError.h"
#include "save_kill_contents.h"
#include "win32/Cp1251.h"
#include "win32/Win32Disk.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_kill_child TARGET EVENT-HANDLE\n");
    return 2;
  }
  const std::optional<std::string> target = NarrowExact(argv[1]);
  if (!target) {
    std::fprintf(stderr, "save_kill_child: the target's name is not Windows-1251\n");
    return 2;
  }
  const HANDLE started = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(std::wcstoull(argv[2], nullptr, 10)));

  const std::string lists[2] = {KillTestList(0), KillTestList(1)};
  const std::vector<std::string_view> transfers[2] = {KillTestTransfers(lists[0]), KillTestTransfers(lists[1])};
  Win32Disk disk;
  if (!::SetEvent(started)) {
    std::fprintf(stderr, "save_kill_child: SetEvent failed (%lu)\n", ::GetLastError());
    return 2;
  }
  // The target starts as list 0, so the first save writes list 1.
  for (unsigned long long save = 1;; ++save) {
    try {
      SaveFileSafely(disk, *target, transfers[save % 2]);
    } catch (const FileError& error) {
      std::fprintf(stderr, "save_kill_child: save %llu failed with code %u\n", save, error.Code());
      return 1;
    }
  }
}
