#pragma once

#include <windows.h>

#include <functional>
#include <utility>

// The control that holds the keyboard focus for a window made of controls,
// kept as a dialog keeps it: remembered when the window is deactivated, given
// back when it is activated or when the window itself is given the focus. A
// control that is hidden, disabled or gone cannot hold the focus; the
// window's default control then takes it. So the keys always go to a control
// the user sees, never to the bare window or to a hidden field.
class ActiveControl {
 public:
  // `defaultControl` names the control that takes the focus when the
  // remembered one cannot, as the window stands at that moment.
  explicit ActiveControl(std::function<HWND()> defaultControl) : default_(std::move(defaultControl)) {}

  void Attach(HWND window) { window_ = window; }

  // The window is being deactivated: the control with the focus is the one
  // to give it back to.
  void Remember();
  // The control that is to have the focus now, or nullptr when none can.
  HWND Current() const;
  // Gives the focus to Current().
  void Give() const;
  // The window takes the keyboard focus: a control of it that can hold the
  // focus keeps it (typing goes straight on), else Current() gets it.
  void Take() const;
  // After anything that may have hidden or lost the focus: a focus on the
  // window itself, on a control of it that cannot hold it, or nowhere while
  // the window is active goes to Current(). A focus in another window, or a
  // minimised window, is left alone.
  void Settle() const;
  bool CanHold(HWND control) const;

 private:
  std::function<HWND()> default_;
  HWND window_ = nullptr;
  HWND remembered_ = nullptr;
};
