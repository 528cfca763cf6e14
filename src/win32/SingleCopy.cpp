#include "win32/SingleCopy.h"

#include <stdexcept>

#include "win32/Cp1251.h"
#include "win32/FolderIdentity.h"
#include "win32/ProcessPaths.h"

namespace {

// What the running copy tells later starts. The process id comes with the
// window, so that a handle left by a copy that has ended (and perhaps given
// by now to another program's window) is never taken for the copy's window.
struct Block {
  volatile LONG64 processId;
  volatile LONG64 window;
};

Block& BlockIn(void* view) { return *static_cast<Block*>(view); }

constexpr DWORD kPollMs = 50;

LONG64 AtomicRead(volatile LONG64& value) { return ::InterlockedCompareExchange64(&value, 0, 0); }

// True when the block names a window of a live copy, which then comes forward.
bool BringForward(Block& block) {
  const auto window = reinterpret_cast<HWND>(static_cast<INT_PTR>(AtomicRead(block.window)));
  const auto processId = static_cast<DWORD>(AtomicRead(block.processId));
  if (window == nullptr) return false;
  DWORD owner = 0;
  if (::GetWindowThreadProcessId(window, &owner) == 0 || owner != processId || !::IsWindowVisible(window)) {
    return false;
  }
  // Asynchronous, so a copy that is busy with a long command cannot hold
  // this start up; what ShowWindowAsync returns is the earlier visibility.
  if (::IsIconic(window)) ::ShowWindowAsync(window, SW_RESTORE);
  // A copy waiting in a message box or the help window shows that box. When
  // Windows refuses the foreground it flashes the task-bar button instead,
  // which is all there is to do.
  ::SetForegroundWindow(::GetLastActivePopup(window));
  return true;
}

}  // namespace

void SingleCopy::UnmapView::operator()(void* view) const {
  // Nothing more can be done with a view that will not unmap.
  ::UnmapViewOfFile(view);
}

SingleCopy::SingleCopy(const std::optional<InstanceNames>& names, DWORD patienceMs) {
  if (!names) return;
  mutex_ = ScopedHandle(::CreateMutexW(nullptr, FALSE, Widen(names->claim).c_str()));
  mapping_ = ScopedHandle(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Block),
                                               Widen(names->window).c_str()));
  if (mutex_.Valid() && mapping_.Valid()) {
    view_.reset(::MapViewOfFile(mapping_.Get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(Block)));
  }
  if (!view_) {
    Unguard();
    return;
  }

  const ULONGLONG deadline = ::GetTickCount64() + patienceMs;
  for (DWORD wait = 0;; wait = kPollMs) {
    switch (::WaitForSingleObject(mutex_.Get(), wait)) {
      case WAIT_OBJECT_0:
      // The copy that held the folder ended without letting go: it crashed.
      // Its last save stood whole or not at all, so the folder is safe to take.
      case WAIT_ABANDONED:
        owned_ = true;
        return;
      case WAIT_TIMEOUT:
        break;
      default:
        Unguard();
        return;
    }
    if (BringForward(BlockIn(view_.get())) || ::GetTickCount64() >= deadline) {
      otherCopyRuns_ = true;
      return;
    }
  }
}

SingleCopy::~SingleCopy() {
  if (!owned_) return;
  Block& block = BlockIn(view_.get());
  ::InterlockedExchange64(&block.window, 0);
  ::InterlockedExchange64(&block.processId, 0);
  // Only the owning thread may let go; should it refuse, the end of the
  // process lets go all the same.
  ::ReleaseMutex(mutex_.Get());
}

void SingleCopy::Publish(HWND window) {
  if (!owned_) return;
  Block& block = BlockIn(view_.get());
  ::InterlockedExchange64(&block.processId, static_cast<LONG64>(::GetCurrentProcessId()));
  ::InterlockedExchange64(&block.window, static_cast<LONG64>(reinterpret_cast<INT_PTR>(window)));
}

void SingleCopy::Unguard() {
  view_.reset();
  mapping_.Close();
  mutex_.Close();
}

std::optional<InstanceNames> HomeFolderInstanceNames() {
  try {
    const std::optional<FolderIdentity> identity = ReadFolderIdentity(CurrentDirectoryWide());
    if (!identity) return std::nullopt;
    return InstanceNamesFor(*identity);
  } catch (const std::runtime_error&) {
    // The current directory itself cannot be read: the program starts as it
    // would without a guard, and reports that itself if it cannot run.
    return std::nullopt;
  }
}
