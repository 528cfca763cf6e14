#include "Unit1.h"

#include <shellapi.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Unit2.h"
#include "app/EventBoundary.h"
#include "app/KeyRouter.h"
#include "attributes/HideShow.h"
#include "forms/Dpi.h"
#include "forms/DroppedFiles.h"
#include "forms/Fonts.h"
#include "forms/MainMenu.h"
#include "forms/ObjectWindowProc.h"
#include "gate/Unlock.h"
#include "list/AddRemove.h"
#include "list/ListFile.h"
#include "list/Undo.h"
#include "open/OpenEntry.h"
#include "platform/win32/Cp1251.h"
#include "platform/win32/ProcessPaths.h"
#include "platform/win32/ShellNameText.h"
#include "res/resource.h"

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = 0;
constexpr int kFirstControlId = 1000;
// Longer dropped names are ignored rather than cut, which would name another item.
constexpr size_t kMaxDroppedName = 1000;
constexpr int kFormFontPixels = 11;  // 8 pt
constexpr int kEntryPoints = 10;
constexpr int kPasswordPoints = 18;
constexpr int kMeasuringPoints = 10;

SIZE SizeOf(const RECT& rect) { return SIZE{rect.right - rect.left, rect.bottom - rect.top}; }

std::wstring WindowTextOf(HWND hwnd) {
  const int length = ::GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return text;
}

void RegisterFormClass(HINSTANCE instance, WNDPROC windowProc) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(IDI_OMBRIX), IMAGE_ICON,
                                                     ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON),
                                                     LR_DEFAULTCOLOR | LR_SHARED));
  windowClass.hIconSm = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(IDI_OMBRIX), IMAGE_ICON,
                                                       ::GetSystemMetrics(SM_CXSMICON),
                                                       ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  // The background is painted from the window's own brush (WM_ERASEBKGND).
  windowClass.hbrBackground = nullptr;
  windowClass.lpszClassName = MainFormLook().className;
  if (::RegisterClassExW(&windowClass) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw std::runtime_error("RegisterClassExW failed");
  }
}

HWND CheckedWindow(HWND hwnd, const char* what) {
  if (hwnd == nullptr) throw std::runtime_error(what);
  return hwnd;
}

}  // namespace

TForm1::TForm1(HINSTANCE instance) : instance_(instance), dpi_(SystemDpi()) {
  const FormLook& look = MainFormLook();
  formFont_ = MakeFont(kFormFace, kFormFontPixels, dpi_);
  entryFont_ = MakeFont(kFormFace, PointsToDesignPixels(kEntryPoints), dpi_);
  passwordFont_ = MakeFont(kFormFace, PointsToDesignPixels(kPasswordPoints), dpi_);
  formBrush_.Reset(::CreateSolidBrush(look.colour));
  passwordBrush_.Reset(::CreateSolidBrush(kPasswordBackground));
  if (formBrush_.Get() == nullptr || passwordBrush_.Get() == nullptr) throw std::runtime_error("CreateSolidBrush failed");

  RegisterFormClass(instance_, &ObjectWindowProc<TForm1>);

  const SIZE client = ScaleSizeToDpi(look.clientSize, dpi_);
  RECT outer{0, 0, client.cx, client.cy};
  if (!::AdjustWindowRectEx(&outer, kFormStyle, TRUE, kFormExStyle)) throw std::runtime_error("AdjustWindowRectEx failed");
  outerForDesignClient_ = SizeOf(outer);
  const int left = (::GetSystemMetrics(SM_CXSCREEN) - outerForDesignClient_.cx) / 2;
  const int top = (::GetSystemMetrics(SM_CYSCREEN) - outerForDesignClient_.cy) / 2;

  HMENU menu = BuildMainMenu();
  hwnd_ = ::CreateWindowExW(kFormExStyle, look.className, look.caption, kFormStyle, left, top,
                            outerForDesignClient_.cx, outerForDesignClient_.cy, nullptr, menu, instance_, this);
  if (hwnd_ == nullptr) {
    ::DestroyMenu(menu);
    throw std::runtime_error("CreateWindowExW of the main window failed");
  }
  try {
    BuildContents();
  } catch (...) {
    // No destructor runs for a half-built window: it must not keep pointing here.
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
    hwnd_ = nullptr;
    throw;
  }
}

void TForm1::BuildContents() {
  // The prompt's interval counts from the window's creation.
  if (::SetTimer(hwnd_, kTimer1, kTimer1Interval, nullptr) == 0) throw std::runtime_error("SetTimer failed");

  CreateControls();
  disk_ = std::make_unique<Win32Disk>();
  // The measuring font is made when the window is first shown.
  list_ = std::make_unique<Win32ListView>(At(ControlId::ListBox1).hwnd, nullptr);
  ui_ = std::make_unique<Win32Ui>(hwnd_);
  platform_ = std::make_unique<Platform>(Platform{*disk_, *list_, *ui_});

  RECT actual{};
  ::GetClientRect(hwnd_, &actual);
  OnSize(SizeOf(actual));
  FormCreate();
}

TForm1::~TForm1() {
  if (hwnd_ != nullptr) {
    // The window goes before the panels, fonts and brushes it draws with.
    ::DestroyWindow(hwnd_);
  }
}

void TForm1::CreateControls() {
  for (const ControlDescription& description : MainFormControls()) CreateControl(description);
  // Created after the button bar, the entry panel must also lie above it so
  // that it covers the command buttons while it shows.
  ::SetWindowPos(At(ControlId::Panel2).hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm1::CreateControl(const ControlDescription& description) {
  Control& control = At(description.id);
  control.designRect = ScaleRectToDpi(description.rect, dpi_);
  const SIZE designParent = DesignParentSize(description);
  control.designParent = ScaleSizeToDpi(designParent, dpi_);
  HWND parent = description.parent ? At(*description.parent).hwnd : hwnd_;
  const int id = kFirstControlId + static_cast<int>(description.id);
  const RECT& rect = control.designRect;
  const SIZE size = SizeOf(rect);

  switch (description.kind) {
    case ControlKind::ListBox:
      control.hwnd = CheckedWindow(
          ::CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL |
                                LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                            rect.left, rect.top, size.cx, size.cy, parent, reinterpret_cast<HMENU>(INT_PTR{id}),
                            instance_, nullptr),
          "CreateWindowExW of the list box failed");
      ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(description.font)), FALSE);
      // A new font resets the item height, so the height comes second.
      ::SendMessageW(control.hwnd, LB_SETITEMHEIGHT, 0, ScaleToDpi(kListItemHeight, dpi_));
      break;
    case ControlKind::Edit:
      control.hwnd = CheckedWindow(
          ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_READONLY,
                            rect.left, rect.top, size.cx, size.cy, parent, reinterpret_cast<HMENU>(INT_PTR{id}),
                            instance_, nullptr),
          "CreateWindowExW of the password field failed");
      ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(description.font)), FALSE);
      ::SendMessageW(control.hwnd, EM_LIMITTEXT, kPasswordMaxLength, 0);
      break;
    case ControlKind::Bar:
    case ControlKind::Button: {
      const bool button = description.kind == ControlKind::Button;
      ButtonPanel::Look look;
      look.colour = description.colour;
      look.outer = BevelKind::Raised;
      look.inner = button ? BevelKind::Space : BevelKind::None;
      look.bevelWidth = button ? kButtonBevelWidth : kBarBevelWidth;
      look.font = FontFor(description.font);
      look.handCursor = button;
      control.panel = std::make_unique<ButtonPanel>(parent, id, rect, description.text, description.hint, look,
                                                    button ? ButtonEvents(description.id) : ButtonPanel::Events{});
      control.hwnd = CheckedWindow(control.panel->Handle(), "creating a panel failed");
      break;
    }
  }
}

ButtonPanel::Events TForm1::ButtonEvents(ControlId id) {
  switch (id) {
    case ControlId::Panel3:
      return {[this] { Panel3Click(); }, [this] { Panel3MouseDown(); }, [this] { Panel3MouseUp(); }};
    case ControlId::Panel4:
      return {[this] { Panel4Click(); }, [this] { Panel4MouseDown(); }, [this] { Panel4MouseUp(); }};
    case ControlId::Panel5:
      return {[this] { Panel5Click(); }, [this] { Panel5MouseDown(); }, [this] { Panel5MouseUp(); }};
    case ControlId::Panel6:
      return {[this] { Panel6Click(); }, [this] { Panel6MouseDown(); }, [this] { Panel6MouseUp(); }};
    case ControlId::Panel7:
      return {[this] { Panel7Click(); }, [this] { Panel7MouseDown(); }, [this] { Panel7MouseUp(); }};
    case ControlId::Panel8:
      return {[this] { Panel8Click(); }, [this] { Panel8MouseDown(); }, [this] { Panel8MouseUp(); }};
    case ControlId::Panel9:
      return {[this] { Panel9Click(); }, [this] { Panel9MouseDown(); }, [this] { Panel9MouseUp(); }};
    default:
      throw std::logic_error("a control without button events");
  }
}

HFONT TForm1::FontFor(FontRole role) const {
  return role == FontRole::Form ? formFont_.Get() : entryFont_.Get();
}

HWND TForm1::ControlHandle(ControlId id) const { return At(id).hwnd; }

const ButtonPanel& TForm1::Panel(ControlId id) const {
  const Control& control = At(id);
  if (!control.panel) throw std::logic_error("not a panel");
  return *control.panel;
}

void TForm1::Show(int showCommand) {
  // The return value says whether the window was visible before.
  ::ShowWindow(hwnd_, showCommand);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
  ::UpdateWindow(hwnd_);
}

void TForm1::Attach(HWND hwnd) { hwnd_ = hwnd; }

void TForm1::Detach() { hwnd_ = nullptr; }

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam == 0 && HIWORD(wParam) == 0) {
        OnMenuCommand(LOWORD(wParam));
        return 0;
      }
      if (reinterpret_cast<HWND>(lParam) == At(ControlId::Edit1).hwnd && HIWORD(wParam) == EN_CHANGE) {
        OnPasswordChanged();
        return 0;
      }
      break;
    case WM_TIMER:
      if (wParam == kTimer1) {
        Timer1Timer();
        return 0;
      }
      break;
    case WM_CLOSE:
      FormClose();
      return 0;
    case WM_QUERYENDSESSION:
      return OnQueryEndSession() ? TRUE : FALSE;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) OnSize(SIZE{LOWORD(lParam), HIWORD(lParam)});
      return 0;
    case WM_GETMINMAXINFO:
      OnMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_ERASEBKGND:
      return OnEraseBackground(reinterpret_cast<HDC>(wParam)) ? 1 : 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lParam) == At(ControlId::Edit1).hwnd) {
        return OnPasswordColours(reinterpret_cast<HDC>(wParam));
      }
      break;
    case WM_DROPFILES:
      WMDropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_ACTIVATE:
      return OnActivate(wParam, lParam);
    default:
      break;
  }
  return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

template <typename Command>
bool TForm1::Guarded(Command&& command) {
  ++runningCommands_;
  const bool ok = RunGuarded(*ui_, std::forward<Command>(command));
  --runningCommands_;
  if (runningCommands_ == 0 && closeRequested_ && hwnd_ != nullptr) {
    closeRequested_ = false;
    // The close asked for while the command waited in a box runs now that
    // the command is done with the window.
    ::PostMessageW(hwnd_, WM_CLOSE, 0, 0);
  }
  return ok;
}

void TForm1::OnSize(SIZE client) {
  std::array<RECT, kControlCount> placed{};
  for (const ControlDescription& description : MainFormControls()) {
    Control& control = At(description.id);
    if (control.hwnd == nullptr) continue;
    const SIZE parent = description.parent ? SizeOf(placed[static_cast<size_t>(*description.parent)]) : client;
    const RECT rect = AnchoredRect(control.designRect, control.designParent, parent, description.anchors);
    placed[static_cast<size_t>(description.id)] = rect;
    // A control that cannot move keeps its old place; nothing else depends on it.
    ::SetWindowPos(control.hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TForm1::OnMinMaxInfo(MINMAXINFO& info) const {
  // The smallest window is the one that holds the design client area: 580 x 430
  // with the standard frame of Windows 10 at 96 dpi. A thinner or thicker
  // frame (another theme, Wine) moves the outer size, never the client area,
  // so the window never starts smaller than its own minimum.
  info.ptMinTrackSize.x = outerForDesignClient_.cx;
  info.ptMinTrackSize.y = outerForDesignClient_.cy;
}

void TForm1::OnPasswordChanged() {
  // The password file holds Windows-1251 bytes: a character outside that
  // code page (typed, composed or pasted) would be stored as '?', and then any
  // other such character would open the list too. The field refuses them.
  HWND edit = At(ControlId::Edit1).hwnd;
  const std::wstring text = WindowTextOf(edit);
  std::wstring kept;
  DWORD caret = 0;
  ::SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
  DWORD keptCaret = caret;
  for (size_t i = 0; i < text.size(); ++i) {
    if (NarrowExact(std::wstring_view(&text[i], 1))) {
      kept.push_back(text[i]);
    } else if (i < caret) {
      --keptCaret;
    }
  }
  if (kept.size() == text.size()) return;
  ::SetWindowTextW(edit, kept.c_str());
  ::SendMessageW(edit, EM_SETSEL, keptCaret, keptCaret);
  // A beep tells the user the key did nothing; its result is of no interest.
  ::MessageBeep(MB_OK);
}

bool TForm1::OnEraseBackground(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd_, &client);
  return ::FillRect(dc, &client, formBrush_.Get()) != 0;
}

LRESULT TForm1::OnPasswordColours(HDC dc) {
  // The same white also while the field is read-only (it then asks as a static).
  ::SetTextColor(dc, kNavy);
  ::SetBkColor(dc, kPasswordBackground);
  return reinterpret_cast<LRESULT>(passwordBrush_.Get());
}

void TForm1::OnMenuCommand(UINT command) {
  switch (command) {
    case kCmdOpenFolder: mmopClick(); break;
    case kCmdOpenFiles: mmofClick(); break;
    case kCmdHide: mmcClick(); break;
    case kCmdShow: mmpClick(); break;
    case kCmdExit: mmvClick(); break;
    case kCmdSave: mmsClick(); break;
    case kCmdDelete: mmuClick(); break;
    case kCmdDeleteAll: mmuvClick(); break;
    case kCmdUndo: mmoClick(); break;
    case kCmdChangePassword: mmiClick(); break;
    case kCmdHelp: mmc3Click(); break;
    case kCmdOpenFile: mmb1Click(); break;
    case kCmdOpenContaining: mmn1Click(); break;
    case kCmdOpenFolderEntry: mmm1Click(); break;
    default: break;
  }
}

LRESULT TForm1::OnActivate(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    // A message box or dialog takes the focus; remember where it was so that
    // it comes back there when the box closes.
    HWND focus = ::GetFocus();
    if (IsOwnWindow(focus)) savedFocus_ = focus;
    return ::DefWindowProcW(hwnd_, WM_ACTIVATE, wParam, lParam);
  }
  const bool minimized = HIWORD(wParam) != 0;
  if (!minimized && CanRestoreFocus()) {
    ::SetFocus(savedFocus_);
    return 0;
  }
  return ::DefWindowProcW(hwnd_, WM_ACTIVATE, wParam, lParam);
}

bool TForm1::OnQueryEndSession() {
  // The list is saved when Windows ends the session, as at closing; a failed
  // save asks Windows to wait so the user can react to the error box.
  return Guarded([this] { SaveList(state_, *platform_); });
}

bool TForm1::CanRestoreFocus() const {
  return savedFocus_ != nullptr && ::IsWindow(savedFocus_) && IsOwnWindow(savedFocus_) &&
         ::IsWindowVisible(savedFocus_) && ::IsWindowEnabled(savedFocus_);
}

void TForm1::TakeFocus() {
  // The control that has the focus keeps it: after a drop on the locked
  // window the user types the password straight on.
  if (IsOwnWindow(::GetFocus())) return;
  ::SetFocus(CanRestoreFocus() ? savedFocus_ : hwnd_);
}

bool TForm1::IsOwnWindow(HWND hwnd) const {
  return hwnd != nullptr && hwnd_ != nullptr && (hwnd == hwnd_ || ::IsChild(hwnd_, hwnd));
}

bool TForm1::EntryPanelVisible() const {
  return (::GetWindowLongPtrW(At(ControlId::Panel2).hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool TForm1::PreTranslateMessage(MSG& message) {
  if (!IsOwnWindow(message.hwnd)) return false;
  const UINT kind = message.message;
  const bool altKey = message.wParam == VK_MENU;
  if ((kind == WM_KEYUP || kind == WM_SYSKEYUP) && altKey && altChordConsumed_) {
    // The router took a key of this Alt chord, so the window never saw it:
    // releasing Alt would then put the menu bar in charge of the keyboard as
    // if Alt had been pressed alone.
    altChordConsumed_ = false;
    return true;
  }
  if (kind != WM_KEYDOWN && kind != WM_SYSKEYDOWN) return false;
  if (altKey) {
    altChordConsumed_ = false;
    return false;
  }
  if (FormShortCut(static_cast<WORD>(message.wParam))) {
    if (kind == WM_SYSKEYDOWN) altChordConsumed_ = true;
    return true;
  }
  if (kind == WM_KEYDOWN && message.wParam == VK_TAB) {
    MoveFocusByTab(::GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  return false;
}

void TForm1::MoveFocusByTab(bool backwards) {
  std::vector<HWND> order{At(ControlId::ListBox1).hwnd};
  if (EntryPanelVisible()) order.push_back(At(ControlId::Edit1).hwnd);
  const auto current = std::find(order.begin(), order.end(), ::GetFocus());
  size_t next = 0;
  if (current == order.end()) {
    next = backwards ? order.size() - 1 : 0;
  } else {
    const size_t index = static_cast<size_t>(current - order.begin());
    next = backwards ? (index + order.size() - 1) % order.size() : (index + 1) % order.size();
  }
  ::SetFocus(order[next]);
}

void TForm1::FormCreate() {
  // A character that Windows-1251 cannot hold becomes '?', which no file name
  // may contain: such a folder then fails visibly at the first unlock instead
  // of the program working in a look-alike folder.
  state_ = MakeProgramState(NarrowLossy(CurrentDirectoryWide()), NarrowLossy(ProgramFilePathWide()));
}

void TForm1::FormShow() {
  HWND edit = At(ControlId::Edit1).hwnd;
  ::SetFocus(edit);
  measuringFont_ = MakeFont(kFormFace, PointsToDesignPixels(kMeasuringPoints), dpi_);
  list_->SetMeasuringFont(measuringFont_.Get());
  ::SetWindowTextW(edit, kPrompt);
  ::DragAcceptFiles(hwnd_, TRUE);
}

void TForm1::Timer1Timer() {
  // The prompt turns into the password field once only.
  ::KillTimer(hwnd_, kTimer1);
  timerFired_ = true;
  HWND edit = At(ControlId::Edit1).hwnd;
  ::SetWindowTextW(edit, L"");
  ::SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(passwordFont_.Get()), TRUE);
  ::SendMessageW(edit, EM_SETPASSWORDCHAR, L'*', 0);
  ::SendMessageW(edit, EM_SETREADONLY, FALSE, 0);
  // The old characters were drawn unmasked and in the small font.
  ::InvalidateRect(edit, nullptr, TRUE);
}

bool TForm1::FormClose() {
  // A close that arrives while a command waits in a message box or the help
  // window (from the task bar, say) must not pull the window from under it.
  if (runningCommands_ > 0) {
    closeRequested_ = true;
    return false;
  }
  if (!Guarded([this] { SaveList(state_, *platform_); })) return false;
  ::DragAcceptFiles(hwnd_, FALSE);
  ::DestroyWindow(hwnd_);
  return true;
}

bool TForm1::FormShortCut(WORD virtualKey) {
  const KeyRoute route = RouteKey(virtualKey, EntryPanelVisible());
  switch (route.command) {
    case KeyCommand::None: break;
    case KeyCommand::Unlock: Panel3Click(); break;
    case KeyCommand::OpenSelected: OpenSelected(); break;
    case KeyCommand::Hide: mmcClick(); break;
    case KeyCommand::Show: mmpClick(); break;
    case KeyCommand::Save: mmsClick(); break;
    case KeyCommand::OpenFile: mmb1Click(); break;
    case KeyCommand::OpenContainingFolder: mmn1Click(); break;
    case KeyCommand::OpenFolder: mmm1Click(); break;
    case KeyCommand::DeleteSelected: mmuClick(); break;
  }
  return route.handled;
}

void TForm1::WMDropFiles(HDROP drop) {
  const DroppedFiles dropped(drop);
  TakeFocus();
  const std::optional<std::wstring> name = dropped.FirstName(kMaxDroppedName);
  if (!name) return;
  const bool locked = EntryPanelVisible();
  Guarded([&] { DropItem(state_, *platform_, ToShellNames({*name}), locked); });
}

void TForm1::Panel3Click() {
  Guarded([this] { Unlock(state_, *platform_, *this); });
}
void TForm1::Panel4Click() { mmsClick(); }
void TForm1::Panel5Click() { mmuClick(); }
void TForm1::Panel6Click() { mmpClick(); }
void TForm1::Panel7Click() { mmcClick(); }
void TForm1::Panel8Click() { mmoClick(); }
void TForm1::Panel9Click() { OpenSelected(); }

void TForm1::SetPressedLook(ControlId button, bool pressed) {
  At(button).panel->SetInner(pressed ? BevelKind::Lowered : BevelKind::Space);
}
void TForm1::Panel3MouseDown() { SetPressedLook(ControlId::Panel3, true); }
void TForm1::Panel4MouseDown() { SetPressedLook(ControlId::Panel4, true); }
void TForm1::Panel5MouseDown() { SetPressedLook(ControlId::Panel5, true); }
void TForm1::Panel6MouseDown() { SetPressedLook(ControlId::Panel6, true); }
void TForm1::Panel7MouseDown() { SetPressedLook(ControlId::Panel7, true); }
void TForm1::Panel8MouseDown() { SetPressedLook(ControlId::Panel8, true); }
void TForm1::Panel9MouseDown() { SetPressedLook(ControlId::Panel9, true); }
void TForm1::Panel3MouseUp() { SetPressedLook(ControlId::Panel3, false); }
void TForm1::Panel4MouseUp() { SetPressedLook(ControlId::Panel4, false); }
void TForm1::Panel5MouseUp() { SetPressedLook(ControlId::Panel5, false); }
void TForm1::Panel6MouseUp() { SetPressedLook(ControlId::Panel6, false); }
void TForm1::Panel7MouseUp() { SetPressedLook(ControlId::Panel7, false); }
void TForm1::Panel8MouseUp() { SetPressedLook(ControlId::Panel8, false); }
void TForm1::Panel9MouseUp() { SetPressedLook(ControlId::Panel9, false); }

void TForm1::mmopClick() {
  Guarded([this] { AddFolder(state_, *platform_); });
}
void TForm1::mmofClick() {
  Guarded([this] { AddFiles(state_, *platform_); });
}
void TForm1::mmcClick() {
  Guarded([this] { HideSelected(state_, *platform_); });
}
void TForm1::mmpClick() {
  Guarded([this] { ShowSelected(state_, *platform_); });
}
void TForm1::mmvClick() {
  // Exactly as the close box: FormClose decides.
  ::SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}
void TForm1::mmsClick() {
  Guarded([this] { SaveList(state_, *platform_); });
}
void TForm1::mmuClick() {
  Guarded([this] { DeleteSelected(state_, *platform_); });
}
void TForm1::mmuvClick() {
  Guarded([this] { DeleteAll(state_, *platform_); });
}
void TForm1::mmoClick() {
  Guarded([this] { UndoChanges(state_, *platform_); });
}
void TForm1::mmiClick() {
  Guarded([this] { ChangePassword(state_, *platform_, *this); });
}
void TForm1::mmc3Click() {
  Guarded([this] { TForm2::ShowModal(instance_, hwnd_); });
}
void TForm1::mmb1Click() {
  Guarded([this] { OpenSelectedFile(*platform_); });
}
void TForm1::mmn1Click() {
  Guarded([this] { OpenContainingFolder(*platform_); });
}
void TForm1::mmm1Click() {
  Guarded([this] { OpenSelectedFolder(*platform_); });
}
void TForm1::OpenSelected() {
  Guarded([this] { ::OpenSelected(*platform_); });
}

std::string TForm1::PasswordText() {
  // The field holds only characters that Windows-1251 has (OnPasswordChanged).
  return NarrowLossy(WindowTextOf(At(ControlId::Edit1).hwnd));
}

bool TForm1::PasswordFieldReady() { return timerFired_; }

void TForm1::SetLockedMenusEnabled(bool enabled) {
  HMENU bar = ::GetMenu(hwnd_);
  for (int position : LockedMenuPositions()) {
    // The previous state that EnableMenuItem returns is of no interest.
    ::EnableMenuItem(bar, static_cast<UINT>(position), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
  }
  ::DrawMenuBar(hwnd_);
}

void TForm1::ShowOpenState() {
  // ShowWindow returns the previous visibility, not an error.
  ::ShowWindow(At(ControlId::Panel2).hwnd, SW_HIDE);
  SetLockedMenusEnabled(true);
}

void TForm1::ShowLockedState() {
  ::ShowWindow(At(ControlId::Panel2).hwnd, SW_SHOW);
  SetLockedMenusEnabled(false);
}

void TForm1::ClearPassword() { ::SetWindowTextW(At(ControlId::Edit1).hwnd, L""); }

void TForm1::FocusPassword() { ::SetFocus(At(ControlId::Edit1).hwnd); }
