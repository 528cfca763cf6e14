#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "toolkit/Hints.h"

class ButtonAccessible;

// The bevel kinds of a panel ring. A Space ring is drawn like a raised one.
enum class BevelKind { None = 0, Lowered = 1, Raised = 2, Space = 3 };

// Draws one ring of `width` pixels just inside `rect` and shrinks `rect` by it:
// light top and left edges and dark bottom and right edges for Raised and
// Space, the reverse for Lowered, nothing for None.
void DrawBevelRing(HDC dc, RECT& rect, BevelKind kind, int width);

// A panel used as a button: a coloured child window with an outer and an inner
// bevel ring around a centred caption, a hand cursor, an optional hint shown
// while the mouse rests on it. It never takes the keyboard focus.
//
// Mouse: any button going down captures the mouse and calls onMouseDown; a
// button-up releases the capture, then, for the left button released over the
// panel, calls onClick, and then onMouseUp. A capture lost while pressed calls
// onMouseUp alone. The second click of a double click only changes the look
// (onMouseDown/onMouseUp), it runs no onClick.
//
// Screen readers: a panel with a click answers WM_GETOBJECT for its client
// area with an accessible push button of its own (ButtonAccessible): its
// caption, its hint, unavailable while it cannot act (SetAvailability).
// BM_CLICK, which the accessible default action posts, runs what a click
// runs: onMouseDown, onClick, onMouseUp.
//
// With no events, no caption and no hand cursor it is a plain bevelled panel
// that can hold other controls: it forwards WM_COMMAND, WM_NOTIFY and the
// WM_CTLCOLOR* messages of its children to its own parent.
class ButtonPanel {
 public:
  struct Look {
    COLORREF colour = RGB(0, 255, 255);
    COLORREF textColour = CLR_INVALID;  // CLR_INVALID: the system's window-text colour
    BevelKind outer = BevelKind::Raised;
    BevelKind inner = BevelKind::Space;
    int bevelWidth = 2;  // pixels, of each ring
    HFONT font = nullptr;  // not owned; must outlive the panel
    bool handCursor = true;  // false for a plain panel that holds other controls
    // Not owned; must outlive the panel. Without it a panel with a hint makes
    // a tooltip window of its own.
    Hints* hints = nullptr;
  };
  struct Events {
    std::function<void()> onClick;
    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;
  };

  // Creates the child window; `rect` is in the parent's client pixels.
  // Throws WindowError when the system refuses the window or its hint.
  ButtonPanel(HWND parent, int controlId, const RECT& rect, std::wstring caption, std::wstring hint, Look look,
              Events events);
  ~ButtonPanel();
  ButtonPanel(const ButtonPanel&) = delete;
  ButtonPanel& operator=(const ButtonPanel&) = delete;

  HWND Handle() const { return hwnd_; }
  BevelKind Outer() const { return look_.outer; }
  BevelKind Inner() const { return look_.inner; }
  // Change one ring and repaint at once (the pressed look must show while a
  // command runs, before the message loop gets back control).
  void SetOuter(BevelKind kind);
  void SetInner(BevelKind kind);
  // In high contrast the face and the caption take the system's button
  // colours instead of the look's own; the rings keep the system's 3-D
  // colours either way, read at every paint. Repaints when it changes.
  void UseSystemColours(bool on);
  // At another density: the caption's font (not owned; must outlive the
  // panel) and the width of each ring. Repaints.
  void Rescale(HFONT font, int bevelWidth);
  // Whether a press would act now, as screen readers are told; by default
  // while the panel is visible and enabled.
  void SetAvailability(std::function<bool()> actsNow) { actsNow_ = std::move(actsNow); }

 private:
  friend struct ObjectWindowAccess;
  void Attach(HWND hwnd);
  void Detach();
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The hint, once the window exists.
  void BuildContents();
  void OnPaint();
  void Paint(HDC dc);  // also answers WM_PRINTCLIENT
  COLORREF CaptionColour() const;
  void OnButtonDown();
  void OnButtonUp(bool leftButton, LPARAM position);
  void OnCaptureLost();
  // BM_CLICK: a press that no mouse made.
  void OnPress();
  // WM_GETOBJECT for the client area; 0 leaves it to the system.
  LRESULT AnswerAccessibility(WPARAM wParam);
  bool ActsNow() const;

  HWND hwnd_ = nullptr;
  std::unique_ptr<Hints> ownHints_;
  Hints* hints_ = nullptr;  // where the hint is registered, while it is
  std::wstring caption_;
  std::wstring hint_;
  Look look_;
  Events events_;
  bool systemColours_ = false;
  std::function<bool()> actsNow_;
  bool pressed_ = false;
  bool clickArmed_ = false;  // a single left press that a release over the panel turns into a click
  // Made when a screen reader first asks; it goes with the window.
  std::unique_ptr<ButtonAccessible> accessible_;
};
