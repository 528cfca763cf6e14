#include "toolkit/ActiveControl.h"

void ActiveControl::Remember() {
  HWND focus = ::GetFocus();
  if (focus != nullptr && window_ != nullptr && ::IsChild(window_, focus)) remembered_ = focus;
}

bool ActiveControl::CanHold(HWND control) const {
  // IsWindowVisible also looks at the parents: a field on a hidden panel is hidden.
  return control != nullptr && window_ != nullptr && ::IsChild(window_, control) && ::IsWindowVisible(control) &&
         ::IsWindowEnabled(control);
}

HWND ActiveControl::Current() const {
  if (CanHold(remembered_)) return remembered_;
  HWND fallback = default_ ? default_() : nullptr;
  return CanHold(fallback) ? fallback : nullptr;
}

void ActiveControl::Give() const {
  // SetFocus returns the window that had the focus, not an error.
  if (HWND control = Current()) ::SetFocus(control);
}

void ActiveControl::Take() const {
  if (!CanHold(::GetFocus())) Give();
}

void ActiveControl::Settle() const {
  if (window_ == nullptr || ::IsIconic(window_)) return;
  HWND focus = ::GetFocus();
  if (CanHold(focus)) return;
  const bool ours = focus != nullptr && (focus == window_ || ::IsChild(window_, focus));
  const bool lost = focus == nullptr && ::GetActiveWindow() == window_;
  if (ours || lost) Give();
}
