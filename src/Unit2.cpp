#include "Unit2.h"

#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "res/resource.h"
#include "texts/Texts.h"
#include "toolkit/ButtonPanel.h"
#include "toolkit/Dpi.h"
#include "toolkit/Fonts.h"
#include "toolkit/ObjectWindow.h"
#include "win32/ScopedWin.h"

namespace {

constexpr wchar_t kClassName[] = L"TForm2";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
constexpr COLORREF kBackground = RGB(1, 254, 203);
constexpr COLORREF kMemoText = RGB(0, 0, 0);
constexpr COLORREF kCloseColour = RGB(128, 255, 255);
constexpr int kMemoId = 1;
constexpr int kCloseId = 2;

// Sizes in pixels at 96 dpi.
constexpr SIZE kClientSize{495, 283};
constexpr RECT kMemoRect{4, 8, 4 + 486, 8 + 233};
constexpr RECT kCloseRect{360, 248, 360 + 90, 248 + 25};

std::wstring HelpText() {
  std::wstring text;
  for (size_t i = 0; i < std::size(kHelpLines); ++i) {
    if (i > 0) text += L"\r\n";
    text += kHelpLines[i];
  }
  return text;
}

HICON LoadHelpIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  auto icon = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(IDI_HELP), IMAGE_ICON,
                                              ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                              LR_SHARED));
  if (icon == nullptr) throw WindowError(kCallHelpIcon);
  return icon;
}

// The owner takes no input while the help window is open. It is enabled
// again before the help window goes, so that the owner, not some other
// program, becomes the active window.
class OwnerLock {
 public:
  explicit OwnerLock(HWND owner) : owner_(owner) {}
  ~OwnerLock() { Unlock(); }
  OwnerLock(const OwnerLock&) = delete;
  OwnerLock& operator=(const OwnerLock&) = delete;

  void Lock() {
    // An owner disabled already belongs to someone else's lock.
    if (owner_ != nullptr && ::IsWindowEnabled(owner_)) {
      ::EnableWindow(owner_, FALSE);  // returns the previous state, not a failure
      locked_ = true;
    }
  }
  void Unlock() {
    if (!locked_) return;
    locked_ = false;
    if (::IsWindow(owner_)) ::EnableWindow(owner_, TRUE);  // returns the previous state, not a failure
  }

 private:
  HWND owner_;
  bool locked_ = false;
};

class HelpForm {
 public:
  HelpForm(HINSTANCE instance, HWND owner);
  ~HelpForm();
  HelpForm(const HelpForm&) = delete;
  HelpForm& operator=(const HelpForm&) = delete;

  HWND Handle() const { return hwnd_; }
  bool IsOpen() const { return hwnd_ != nullptr; }
  void Show();
  void FormClose();

 private:
  // Qualified: a plain friend declaration here would name a class of this
  // unnamed namespace.
  friend struct ::ObjectWindowAccess;
  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  void Detach() {
    hwnd_ = nullptr;
    memo_ = nullptr;
  }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void Panel1Click();
  void Panel1MouseDown();
  void Panel1MouseUp();
  void OnEraseBackground(HDC dc);
  LRESULT OnMemoColour(HDC dc);

  int dpi_;
  OwnerLock ownerLock_;
  ScopedFont windowFont_;
  ScopedFont memoFont_;
  ScopedFont closeFont_;
  ScopedBrush background_;
  HWND hwnd_ = nullptr;
  HWND memo_ = nullptr;
  std::unique_ptr<ButtonPanel> panel1_;
};

HelpForm::HelpForm(HINSTANCE instance, HWND owner)
    : dpi_(SystemDpi()),
      ownerLock_(owner),
      windowFont_(MakeFont(kFormFace, 11, dpi_)),
      memoFont_(MakeFont(L"Times New Roman", 16, dpi_)),
      closeFont_(MakeFont(kFormFace, 13, dpi_)),
      background_(::CreateSolidBrush(kBackground)) {
  if (background_.Get() == nullptr) throw WindowError("CreateSolidBrush");

  RECT frame{0, 0, ::MulDiv(kClientSize.cx, dpi_, 96), ::MulDiv(kClientSize.cy, dpi_, 96)};
  ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoW(::MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& screen = monitor.rcMonitor;
  const int left = screen.left + (screen.right - screen.left - width) / 2;
  const int top = screen.top + (screen.bottom - screen.top - height) / 2;

  const WindowClassLook look{kClassName, 0, LoadHelpIcon(instance, SM_CXICON, SM_CYICON),
                             LoadHelpIcon(instance, SM_CXSMICON, SM_CYSMICON)};
  const WindowPlacement placement{kExStyle, kStyle, kHelpCaption, RECT{left, top, left + width, top + height}, owner,
                                  nullptr};
  CreateObjectWindow(*this, instance, look, placement, [this] { CreateControls(); });
}

HelpForm::~HelpForm() {
  if (hwnd_ != nullptr) FormClose();
}

void HelpForm::CreateControls() {
  memo_ = CreateStandardChild(L"EDIT", WS_EX_CLIENTEDGE,
                              WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                                  ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                              ScaleRectToDpi(kMemoRect, dpi_), hwnd_, kMemoId);
  ::SendMessageW(memo_, WM_SETFONT, reinterpret_cast<WPARAM>(memoFont_.Get()), FALSE);
  if (!::SetWindowTextW(memo_, HelpText().c_str())) throw WindowError(kCallHelpText);
  ::SendMessageW(memo_, EM_SETSEL, 0, 0);

  ButtonPanel::Look look;
  look.colour = kCloseColour;
  look.outer = BevelKind::Lowered;
  look.inner = BevelKind::Raised;
  look.bevelWidth = ScaleToDpi(2, dpi_);
  look.font = closeFont_.Get();
  look.handCursor = true;
  ButtonPanel::Events events;
  events.onClick = [this] { Panel1Click(); };
  events.onMouseDown = [this] { Panel1MouseDown(); };
  events.onMouseUp = [this] { Panel1MouseUp(); };
  panel1_ = std::make_unique<ButtonPanel>(hwnd_, kCloseId, ScaleRectToDpi(kCloseRect, dpi_), kHelpCloseButton, L"", look,
                                          std::move(events));
}

void HelpForm::Show() {
  ownerLock_.Lock();
  ::ShowWindow(hwnd_, SW_SHOW);  // returns the previous visibility, not a failure
  ::UpdateWindow(hwnd_);
  // Also when the window could not become the active one (another program
  // has the foreground), the text box is where the keys go.
  ::SetFocus(memo_);
}

void HelpForm::FormClose() {
  ownerLock_.Unlock();
  ::DestroyWindow(hwnd_);
}

void HelpForm::Panel1Click() {
  // Posted, so that the button finishes its own mouse handling before its
  // window goes.
  ::PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void HelpForm::Panel1MouseDown() {
  panel1_->SetInner(BevelKind::Lowered);
  panel1_->SetOuter(BevelKind::Raised);
}

void HelpForm::Panel1MouseUp() {
  panel1_->SetInner(BevelKind::Raised);
  panel1_->SetOuter(BevelKind::Lowered);
}

void HelpForm::OnEraseBackground(HDC dc) {
  RECT client;
  ::GetClientRect(hwnd_, &client);
  ::FillRect(dc, &client, background_.Get());
}

LRESULT HelpForm::OnMemoColour(HDC dc) {
  ::SetTextColor(dc, kMemoText);
  ::SetBkColor(dc, kBackground);
  return reinterpret_cast<LRESULT>(background_.Get());
}

LRESULT HelpForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      FormClose();
      return 0;
    case WM_ACTIVATE:
      // The text box is the only control that takes the focus; without this
      // the focus would land on the window itself after a switch back.
      if (LOWORD(wParam) != WA_INACTIVE && memo_ != nullptr) {
        ::SetFocus(memo_);
        return 0;
      }
      break;
    case WM_ERASEBKGND:
      OnEraseBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      if (reinterpret_cast<HWND>(lParam) == memo_) return OnMemoColour(reinterpret_cast<HDC>(wParam));
      break;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(windowFont_.Get());
  }
  return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace

void TForm2::ShowModal(HINSTANCE instance, HWND owner) {
  std::optional<WPARAM> quit;
  {
    HelpForm form(instance, owner);
    form.Show();
    MSG message;
    while (form.IsOpen()) {
      const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
      if (got == -1) throw WindowError("GetMessageW");
      if (got == 0) {
        // The program is ending: close now and leave the request to the
        // loop that owns the program's life.
        quit = message.wParam;
        form.FormClose();
        break;
      }
      // Only the help window's own keyboard handling (Tab and the like); the
      // main window's key router belongs to the main loop alone.
      if (!::IsDialogMessageW(form.Handle(), &message)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
      }
    }
  }
  if (owner != nullptr && ::IsWindow(owner) && ::IsWindowVisible(owner)) {
    ::SetActiveWindow(owner);  // returns the window active before, not a failure
  }
  if (quit) ::PostQuitMessage(static_cast<int>(*quit));
}
