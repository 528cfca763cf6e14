#include "toolkit/ButtonPanel.h"

#include <windowsx.h>

#include <utility>

#include "toolkit/AccessibleButton.h"
#include "toolkit/ObjectWindow.h"
#include "win32/ScopedWin.h"

namespace {

// CS_DBLCLKS: the second press of a double click must arrive as a double
// click, so that it changes the look without running the command again.
constexpr WindowClassLook kPanelClass{L"OmbrixButtonPanel", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW};

void FillStrip(HDC dc, int left, int top, int right, int bottom, HBRUSH brush) {
  const RECT strip{left, top, right, bottom};
  ::FillRect(dc, &strip, brush);
}

bool IsButtonDown(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

bool IsForwardedToParent(UINT message) {
  switch (message) {
    case WM_COMMAND: case WM_NOTIFY:
    case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC:
      return true;
    default:
      return false;
  }
}

}  // namespace

void DrawBevelRing(HDC dc, RECT& rect, BevelKind kind, int width) {
  if (kind == BevelKind::None) return;
  HBRUSH light = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
  HBRUSH dark = ::GetSysColorBrush(COLOR_BTNSHADOW);
  if (kind == BevelKind::Lowered) std::swap(light, dark);
  for (int i = 0; i < width && rect.right - rect.left > 0 && rect.bottom - rect.top > 0; ++i) {
    // The dark edges own the top-right and bottom-left corners, as on the
    // classic panel frame.
    FillStrip(dc, rect.left, rect.top, rect.right - 1, rect.top + 1, light);
    FillStrip(dc, rect.left, rect.top, rect.left + 1, rect.bottom - 1, light);
    FillStrip(dc, rect.right - 1, rect.top, rect.right, rect.bottom, dark);
    FillStrip(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom, dark);
    ::InflateRect(&rect, -1, -1);
  }
}

ButtonPanel::ButtonPanel(HWND parent, int controlId, const RECT& rect, std::wstring caption, std::wstring hint,
                         Look look, Events events)
    : caption_(std::move(caption)), hint_(std::move(hint)), look_(look), events_(std::move(events)) {
  // No WS_TABSTOP and never SetFocus: the panel is pressed with the mouse only
  // and must leave the keyboard focus where it was. No WS_CLIPCHILDREN: the
  // controls a plain panel holds paint after it, over its face, and clipping
  // them out costs every show, hide and frame change of the window a round
  // of region work (half of what the unlock's switch to the open state costs
  // under Wine).
  const WindowPlacement placement{0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, caption_.c_str(), rect, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId))};
  CreateObjectWindow(*this, ::GetModuleHandleW(nullptr), kPanelClass, placement, [this] { BuildContents(); });
}

void ButtonPanel::BuildContents() {
  if (hint_.empty()) return;
  Hints* hints = look_.hints;
  if (hints == nullptr) {
    ownHints_ = std::make_unique<Hints>(hwnd_);
    hints = ownHints_.get();
  }
  hints->Add(hwnd_, hint_);
  hints_ = hints;
}

ButtonPanel::~ButtonPanel() {
  accessible_.reset();
  // The owner is being torn down: no callback may reach it from the messages
  // that destroying the window sends (a lost capture, for one).
  events_ = Events{};
  actsNow_ = nullptr;
  if (hwnd_ != nullptr) ::DestroyWindow(hwnd_);
}

void ButtonPanel::SetOuter(BevelKind kind) {
  look_.outer = kind;
  if (hwnd_ != nullptr) ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void ButtonPanel::SetInner(BevelKind kind) {
  look_.inner = kind;
  if (hwnd_ != nullptr) ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void ButtonPanel::UseSystemColours(bool on) {
  // The windows ask at creation too, where nothing changes.
  if (systemColours_ == on) return;
  systemColours_ = on;
  if (hwnd_ != nullptr) ::InvalidateRect(hwnd_, nullptr, FALSE);
}

void ButtonPanel::Rescale(HFONT font, int bevelWidth) {
  look_.font = font;
  look_.bevelWidth = bevelWidth;
  if (hwnd_ != nullptr) ::InvalidateRect(hwnd_, nullptr, FALSE);
}

void ButtonPanel::Attach(HWND hwnd) { hwnd_ = hwnd; }

void ButtonPanel::Detach() {
  hwnd_ = nullptr;
  hints_ = nullptr;
  pressed_ = false;
  clickArmed_ = false;
}

LRESULT ButtonPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsButtonDown(message)) {
    // Only a fresh left press may click; the second press of a double click
    // and the other buttons only change the look.
    if (message == WM_LBUTTONDOWN) clickArmed_ = true;
    if (message == WM_LBUTTONDBLCLK) clickArmed_ = false;
    OnButtonDown();
    return 0;
  }
  if (IsForwardedToParent(message)) {
    if (message == WM_NOTIFY && hints_ != nullptr &&
        reinterpret_cast<const NMHDR*>(lParam)->hwndFrom == hints_->Handle()) {
      return ::DefWindowProcW(hwnd_, message, wParam, lParam);
    }
    return ::SendMessageW(::GetParent(hwnd_), message, wParam, lParam);
  }
  switch (message) {
    case WM_LBUTTONUP:
      OnButtonUp(true, lParam);
      return 0;
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      OnButtonUp(false, lParam);
      return 0;
    case WM_CAPTURECHANGED:
      OnCaptureLost();
      return 0;
    case WM_GETFONT:
      // The caption's font, as every control reports its own.
      return reinterpret_cast<LRESULT>(look_.font);
    case WM_SETCURSOR:
      if (look_.handCursor && LOWORD(lParam) == HTCLIENT) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_GETOBJECT:
      // A plain panel is no button: the system describes it. The object id
      // is a 32-bit value, whatever the width of lParam.
      if (events_.onClick && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const LRESULT answer = AnswerAccessibility(wParam)) return answer;
      }
      break;
    case BM_CLICK:
      OnPress();
      return 0;
    case WM_DESTROY:
      // A screen reader that still holds the object must not reach the panel.
      accessible_.reset();
      if (hints_ != nullptr) hints_->Remove(hwnd_);
      hints_ = nullptr;
      // The panel's own tooltip goes with it.
      ownHints_.reset();
      return 0;
  }
  return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

void ButtonPanel::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(hwnd_, &paint);
  if (dc == nullptr) return;
  Paint(dc);
  ::EndPaint(hwnd_, &paint);
}

void ButtonPanel::Paint(HDC dc) {
  RECT rect;
  ::GetClientRect(hwnd_, &rect);
  if (systemColours_) {
    ::FillRect(dc, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
  } else {
    // Painting cannot report a failure; out of GDI objects, a plain face is
    // still better than a hole.
    ScopedBrush face(::CreateSolidBrush(look_.colour));
    ::FillRect(dc, &rect, face.Get() != nullptr ? face.Get() : ::GetSysColorBrush(COLOR_BTNFACE));
  }
  DrawBevelRing(dc, rect, look_.outer, look_.bevelWidth);
  DrawBevelRing(dc, rect, look_.inner, look_.bevelWidth);
  if (caption_.empty()) return;
  HFONT font = look_.font != nullptr ? look_.font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  ScopedSelect selected(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, CaptionColour());
  ::DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

COLORREF ButtonPanel::CaptionColour() const {
  if (systemColours_) return ::GetSysColor(COLOR_BTNTEXT);
  return look_.textColour != CLR_INVALID ? look_.textColour : ::GetSysColor(COLOR_WINDOWTEXT);
}

void ButtonPanel::OnButtonDown() {
  // The capture keeps the release outside the panel ours, so the look is
  // always restored. Taking it again for a second button would report our
  // own capture as lost.
  if (::GetCapture() != hwnd_) ::SetCapture(hwnd_);
  pressed_ = true;
  if (events_.onMouseDown) events_.onMouseDown();
}

void ButtonPanel::OnButtonUp(bool leftButton, LPARAM position) {
  // A release after a press elsewhere is not ours.
  if (!pressed_) return;
  RECT client;
  ::GetClientRect(hwnd_, &client);
  const POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  const bool click = leftButton && clickArmed_ && ::PtInRect(&client, point) != FALSE;
  pressed_ = false;
  clickArmed_ = false;
  // The capture goes before the command runs: a message box it opens must get
  // the mouse. The pressed look stays until the command has finished.
  ::ReleaseCapture();  // fails only when another window took the capture already
  if (click && events_.onClick) events_.onClick();
  if (events_.onMouseUp) events_.onMouseUp();
}

void ButtonPanel::OnCaptureLost() {
  if (!pressed_) return;
  pressed_ = false;
  clickArmed_ = false;
  if (events_.onMouseUp) events_.onMouseUp();
}

void ButtonPanel::OnPress() {
  // A press of the mouse in progress keeps its own course.
  if (pressed_) return;
  if (events_.onMouseDown) events_.onMouseDown();
  if (events_.onClick) events_.onClick();
  if (events_.onMouseUp) events_.onMouseUp();
}

bool ButtonPanel::ActsNow() const {
  if (actsNow_) return actsNow_();
  return hwnd_ != nullptr && ::IsWindowVisible(hwnd_) && ::IsWindowEnabled(hwnd_);
}

LRESULT ButtonPanel::AnswerAccessibility(WPARAM wParam) {
  if (!accessible_) {
    accessible_ = std::make_unique<ButtonAccessible>(
        AccessibleButtonFacts{hwnd_, caption_, hint_, [this] { return ActsNow(); }});
  }
  return accessible_->Answer(wParam);
}
