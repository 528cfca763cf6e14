#include "app/EventBoundary.h"

void LockPartialList(Platform& platform, LockView& view) noexcept {
  try {
    view.ShowLockedState();
    platform.list.Clear();
    view.FocusPassword();
  } catch (...) {
    // See the header: the mark on the state keeps the list file safe.
  }
}
