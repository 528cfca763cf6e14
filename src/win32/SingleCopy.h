#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "state/InstanceName.h"
#include "win32/ScopedWin.h"

// One running copy of the program per home folder: two copies would each
// save their own list over the other's. The running copy owns a named mutex
// for its whole life (the system lets go of it when the process ends, by a
// crash too) and names its window in a small named block, which a later
// start reads to bring that window to the front instead of opening its own.
//
// A mutex belongs to a thread: the claim is made, and ends, on the thread
// that runs the program's window.
class SingleCopy {
 public:
  // How long a later start waits for the running copy's window (that copy
  // may still be starting) or for that copy to end (it may be closing).
  static constexpr DWORD kPatienceMs = 10000;

  // Claims the folder that `names` stand for. When another copy holds it,
  // waits up to `patienceMs` for that copy's window, restores it if it is
  // minimised and brings it (or the box it waits in) to the front; when that
  // copy ends meanwhile, the folder passes to this one. Without names (the
  // folder's identity is unknown) or when the system refuses the objects,
  // nothing is claimed and the program runs as it would without a guard.
  SingleCopy(const std::optional<InstanceNames>& names, DWORD patienceMs);
  ~SingleCopy();
  SingleCopy(const SingleCopy&) = delete;
  SingleCopy& operator=(const SingleCopy&) = delete;

  // True when another copy holds the folder: this start is to end without a
  // window. Also when that copy showed no window within the patience.
  bool OtherCopyRuns() const { return otherCopyRuns_; }
  // Names this copy's window to later starts, once it shows.
  void Publish(HWND window);

 private:
  struct UnmapView {
    void operator()(void* view) const;
  };

  void Unguard();

  ScopedHandle mutex_;
  ScopedHandle mapping_;
  std::unique_ptr<void, UnmapView> view_;
  bool owned_ = false;
  bool otherCopyRuns_ = false;
};

// The names for the program's home, the current directory at start-up;
// nullopt when its identity cannot be read.
std::optional<InstanceNames> HomeFolderInstanceNames();
