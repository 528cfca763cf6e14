#include "Unit2.h"

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "res/resource.h"
#include "texts/Texts.h"
#include "toolkit/ButtonPanel.h"
#include "toolkit/Dpi.h"
#include "toolkit/Fonts.h"
#include "toolkit/ObjectWindow.h"
#include "toolkit/SystemColours.h"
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
constexpr int kCloseBevelWidth = 2;

std::wstring HelpText() {
  std::wstring text;
  for (size_t i = 0; i < std::size(kHelpLines); ++i) {
    if (i > 0) text += L"\r\n";
    text += kHelpLines[i];
  }
  return text;
}

// The window's fonts at one density.
struct HelpFonts {
  ScopedFont window;
  ScopedFont memo;
  ScopedFont close;

  static HelpFonts At(int dpi) {
    return HelpFonts{MakeFont(kFormFace, 11, dpi), MakeFont(L"Times New Roman", 16, dpi), MakeFont(kFormFace, 13, dpi)};
  }
};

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
  HelpForm(HINSTANCE instance, HWND owner, Ui& ui);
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
  void ApplyColourScheme(bool highContrast);
  // Asks for the mode again and repaints when it changed.
  void FollowColourScheme();
  // Fonts, boxes and bevels built again at the new density, in the
  // rectangle the system suggests.
  void OnDpiChanged(const DpiChange& change);

  Ui& ui_;
  bool highContrast_ = false;
  int dpi_;
  OwnerLock ownerLock_;
  HelpFonts fonts_;
  ScopedBrush background_;
  HWND hwnd_ = nullptr;
  HWND memo_ = nullptr;
  std::unique_ptr<ButtonPanel> panel1_;
};

HelpForm::HelpForm(HINSTANCE instance, HWND owner, Ui& ui)
    : ui_(ui),
      // It opens centred on its owner's monitor, at that monitor's density.
      dpi_(owner != nullptr ? WindowDpi(owner) : SystemDpi()),
      ownerLock_(owner),
      fonts_(HelpFonts::At(dpi_)),
      background_(::CreateSolidBrush(kBackground)) {
  if (background_.Get() == nullptr) throw WindowError("CreateSolidBrush");

  const SIZE frame = OuterSizeForClient(ScaleSizeToDpi(kClientSize, dpi_), kStyle, false, kExStyle, dpi_);
  const int width = frame.cx;
  const int height = frame.cy;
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
  CreateObjectWindow(*this, instance, look, placement, [this] {
    CreateControls();
    ApplyColourScheme(ui_.HighContrast());
  });
}

HelpForm::~HelpForm() {
  if (hwnd_ != nullptr) FormClose();
}

void HelpForm::CreateControls() {
  memo_ = CreateStandardChild(L"EDIT", WS_EX_CLIENTEDGE,
                              WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                                  ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                              ScaleRectToDpi(kMemoRect, dpi_), hwnd_, kMemoId);
  ::SendMessageW(memo_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.memo.Get()), FALSE);
  if (!::SetWindowTextW(memo_, HelpText().c_str())) throw WindowError(kCallHelpText);
  ::SendMessageW(memo_, EM_SETSEL, 0, 0);

  ButtonPanel::Look look;
  look.colour = kCloseColour;
  look.outer = BevelKind::Lowered;
  look.inner = BevelKind::Raised;
  look.bevelWidth = ScaleToDpi(kCloseBevelWidth, dpi_);
  look.font = fonts_.close.Get();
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
  ::FillRect(dc, &client, highContrast_ ? ::GetSysColorBrush(kFaceColours.background) : background_.Get());
}

LRESULT HelpForm::OnMemoColour(HDC dc) {
  if (highContrast_) return AnswerInSystemColours(dc, kFieldColours);
  ::SetTextColor(dc, kMemoText);
  ::SetBkColor(dc, kBackground);
  return reinterpret_cast<LRESULT>(background_.Get());
}

void HelpForm::ApplyColourScheme(bool highContrast) {
  highContrast_ = highContrast;
  panel1_->UseSystemColours(highContrast);
}

void HelpForm::FollowColourScheme() {
  // Messages may come while the window is being made, before its button exists.
  if (!panel1_) return;
  const bool highContrast = ui_.HighContrast();
  if (highContrast == highContrast_) return;
  ApplyColourScheme(highContrast);
  ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void HelpForm::OnDpiChanged(const DpiChange& change) {
  if (change.dpi != dpi_) {
    try {
      HelpFonts fonts = HelpFonts::At(change.dpi);
      dpi_ = change.dpi;
      // The old fonts stay alive in `fonts` until the controls have let go of them.
      std::swap(fonts_, fonts);
      ::SendMessageW(memo_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.memo.Get()), FALSE);
      panel1_->Rescale(fonts_.close.Get(), ScaleToDpi(kCloseBevelWidth, dpi_));
      for (const auto& [child, design] : {std::pair{memo_, kMemoRect}, std::pair{panel1_->Handle(), kCloseRect}}) {
        const RECT r = ScaleRectToDpi(design, dpi_);
        // A control that cannot move keeps its old place; nothing depends on it.
        ::SetWindowPos(child, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
      }
    } catch (const WindowError&) {
      // Without the fonts of the new density the window keeps the old sizes.
    }
  }
  const RECT& r = change.suggested;
  // A window that cannot move stays where it was, still whole.
  ::SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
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
      return reinterpret_cast<LRESULT>(fonts_.window.Get());
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      FollowColourScheme();
      break;
    case WM_DPICHANGED:
      if (const std::optional<DpiChange> change = ReadDpiChange(wParam, lParam)) OnDpiChanged(*change);
      return 0;
  }
  return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace

void TForm2::ShowModal(HINSTANCE instance, HWND owner, Ui& ui) {
  std::optional<WPARAM> quit;
  {
    HelpForm form(instance, owner, ui);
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
      if (IsPostedDpiChange(message)) continue;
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
