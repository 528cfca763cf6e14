#include "Unit1.h"

#include <shellapi.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Form1Menu.h"
#include "Unit2.h"
#include "app/CommandDispatch.h"
#include "app/EventBoundary.h"
#include "app/KeyRouter.h"
#include "gate/PasswordLimit.h"
#include "list/AddRemove.h"
#include "list/ListFile.h"
#include "list/ListWidth.h"
#include "list/SessionEnd.h"
#include "res/resource.h"
#include "texts/Texts.h"
#include "toolkit/Brushes.h"
#include "toolkit/Dpi.h"
#include "toolkit/DroppedFiles.h"
#include "toolkit/Fonts.h"
#include "toolkit/ObjectWindow.h"
#include "toolkit/SystemColours.h"
#include "win32/Cp1251.h"
#include "win32/PasswordFieldText.h"
#include "win32/ProcessPaths.h"
#include "win32/ShellNameText.h"

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = 0;
constexpr int kFirstControlId = 1000;

SIZE SizeOf(const RECT& rect) { return SIZE{rect.right - rect.left, rect.bottom - rect.top}; }

std::wstring WindowTextOf(HWND hwnd) {
  const int length = ::GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return text;
}

ScopedFont FontOf(FontRole role, int dpi) {
  const FontDescription& font = DescriptionOf(role);
  return MakeFont(font.face, font.designPixels, dpi);
}

std::array<ScopedFont, kFontRoleCount> FontsAt(int dpi) {
  std::array<ScopedFont, kFontRoleCount> fonts;
  for (size_t role = 0; role < kFontRoleCount; ++role) fonts[role] = FontOf(static_cast<FontRole>(role), dpi);
  return fonts;
}

// The window that holds the design client area at `layoutDpi` in the frame it
// has at `frameDpi`.
SIZE OuterSizeAt(int layoutDpi, int frameDpi) {
  return OuterSizeForClient(ScaleSizeToDpi(MainFormLook().clientSize, layoutDpi), kFormStyle, true, kFormExStyle,
                            frameDpi);
}

int BevelWidthOf(ControlKind kind, int dpi) {
  return ScaleToDpi(kind == ControlKind::Button ? kButtonBevelWidth : kBarBevelWidth, dpi);
}

HICON LoadProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  // A missing icon leaves the system's default one: nothing to refuse the window for.
  return static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(IDI_OMBRIX), IMAGE_ICON,
                                         ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                         LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

TForm1::TForm1(HINSTANCE instance) : instance_(instance), dpi_(SystemDpi()) {
  const FormLook& look = MainFormLook();
  fonts_ = FontsAt(dpi_);
  formBrush_ = MakeSolidBrush(look.colour);

  outerForDesignClient_ = OuterSizeAt(dpi_, dpi_);
  const int left = (::GetSystemMetrics(SM_CXSCREEN) - outerForDesignClient_.cx) / 2;
  const int top = (::GetSystemMetrics(SM_CYSCREEN) - outerForDesignClient_.cy) / 2;

  const WindowClassLook windowClass{look.className, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                                    LoadProgramIcon(instance_, SM_CXICON, SM_CYICON),
                                    LoadProgramIcon(instance_, SM_CXSMICON, SM_CYSMICON)};
  const WindowPlacement placement{kFormExStyle, kFormStyle, look.caption,
                                  RECT{left, top, left + outerForDesignClient_.cx, top + outerForDesignClient_.cy},
                                  nullptr, BuildMainMenu()};
  CreateObjectWindow(*this, instance_, windowClass, placement, [this] { BuildContents(); });
}

void TForm1::BuildContents() {
  // The prompt's interval counts from the window's creation.
  if (::SetTimer(hwnd_, kTimer1, kTimer1Interval, nullptr) == 0) throw WindowError("SetTimer");

  CreateControls();
  accessibleNames_.emplace(AccessibleNames::SystemService());
  NameStandardControls();
  disk_ = std::make_unique<Win32Disk>();
  // The measuring font is set when the window is first shown.
  list_ = std::make_unique<Win32ListView>(At(ControlId::ListBox1).hwnd, nullptr);
  ui_ = std::make_unique<Win32Ui>(hwnd_);
  platform_ = std::make_unique<Platform>(Platform{*disk_, *list_, *ui_});
  ApplyColourScheme(platform_->ui.HighContrast());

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
  hints_.emplace(hwnd_);
  for (const ControlDescription& description : MainFormControls()) CreateControl(description);
  // Created after the button bar, the entry panel must also lie above it so
  // that it covers the command buttons while it shows.
  ::SetWindowPos(At(ControlId::Panel2).hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm1::ScaleDesign(const ControlDescription& description) {
  Control& control = At(description.id);
  control.designRect = ScaleRectToDpi(description.rect, dpi_);
  control.designParent = ScaleSizeToDpi(DesignParentSize(description), dpi_);
}

void TForm1::CreateControl(const ControlDescription& description) {
  Control& control = At(description.id);
  ScaleDesign(description);
  control.placed = control.designRect;
  HWND parent = description.parent ? At(*description.parent).hwnd : hwnd_;
  const int id = kFirstControlId + static_cast<int>(description.id);
  const RECT& rect = control.designRect;
  const bool ownBackground = description.colour != kSystemColour;

  switch (description.kind) {
    case ControlKind::ListBox:
      control.hwnd = CreateStandardChild(L"LISTBOX", WS_EX_CLIENTEDGE,
                                         WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL |
                                             LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                         rect, parent, id);
      if (ownBackground) control.background = MakeSolidBrush(description.colour);
      ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(description.font)), FALSE);
      // A new font resets the item height, so the height comes second.
      ::SendMessageW(control.hwnd, LB_SETITEMHEIGHT, 0, ScaleToDpi(kListItemHeight, dpi_));
      break;
    case ControlKind::Edit:
      control.hwnd = CreateStandardChild(L"EDIT", WS_EX_CLIENTEDGE,
                                         WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_READONLY,
                                         rect, parent, id);
      if (ownBackground) control.background = MakeSolidBrush(description.colour);
      ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(description.font)), FALSE);
      ::SendMessageW(control.hwnd, EM_LIMITTEXT, kMaxPasswordBytes, 0);
      break;
    case ControlKind::Bar:
    case ControlKind::Button: {
      const bool button = description.kind == ControlKind::Button;
      ButtonPanel::Look look;
      look.colour = description.colour;
      look.textColour = description.textColour;
      look.outer = BevelKind::Raised;
      look.inner = button ? BevelKind::Space : BevelKind::None;
      look.bevelWidth = BevelWidthOf(description.kind, dpi_);
      look.font = FontFor(description.font);
      look.handCursor = button;
      look.hints = &*hints_;
      control.panel = std::make_unique<ButtonPanel>(parent, id, rect, description.text, description.hint, look,
                                                    button ? ButtonEvents(description.id) : ButtonPanel::Events{});
      if (button) control.panel->SetAvailability([this, button = description.id] { return ButtonActsNow(button); });
      control.hwnd = control.panel->Handle();
      break;
    }
  }
}

void TForm1::NameStandardControls() {
  // Where the platform cannot name a standard control, the field keeps the
  // system's own name: nothing else depends on it.
  (void)accessibleNames_->Name(At(ControlId::Edit1).hwnd, kPasswordFieldName, kPasswordFieldHelp);
}

ButtonPanel::Events TForm1::ButtonEvents(ControlId id) {
  // A click runs the button's command from the command table, the unlock
  // (Panel3Click) included.
  return {[this, id] { ClickButton(id); }, [this, id] { Panel4MouseDown(id); }, [this, id] { Panel4MouseUp(id); }};
}

HFONT TForm1::FontFor(FontRole role) const { return fonts_[static_cast<size_t>(role)].Get(); }

HWND TForm1::ControlHandle(ControlId id) const { return At(id).hwnd; }

const ButtonPanel& TForm1::Panel(ControlId id) const {
  const Control& control = At(id);
  if (!control.panel) throw std::logic_error(kNotAPanel);
  return *control.panel;
}

void TForm1::ReplaceUi(Ui& ui) { platform_ = std::make_unique<Platform>(Platform{*disk_, *list_, ui}); }

void TForm1::ReplaceAccessibleNames(ComRef<IAccPropServices> service) {
  accessibleNames_.reset();
  accessibleNames_.emplace(std::move(service));
  NameStandardControls();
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

void TForm1::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  activeControl_.Attach(hwnd);
}

void TForm1::Detach() {
  hwnd_ = nullptr;
  activeControl_.Attach(nullptr);
}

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
    case WM_CTLCOLORLISTBOX:
      if (const std::optional<LRESULT> brush =
              OnControlColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam))) {
        return *brush;
      }
      break;
    case WM_DROPFILES:
      WMDropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_ACTIVATE:
      return OnActivate(wParam, lParam);
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      FollowColourScheme();
      break;
    case WM_DPICHANGED:
      if (const std::optional<DpiChange> change = ReadDpiChange(wParam, lParam)) OnDpiChanged(*change);
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

template <typename Command>
bool TForm1::Guarded(Command&& command) {
  // Between the entries of a long pass the system may deliver a message sent
  // by another program that asks for a command; the pass's list is half done
  // then, so no second command may start on it.
  if (runningCommands_ > 0 && ui_->LettingMessagesIn()) return false;
  ++runningCommands_;
  const bool ok = RunWindowCommand(state_, *platform_, *this, std::forward<Command>(command));
  --runningCommands_;
  // Whatever the command showed, hid or opened, the keys go to a control the
  // user sees once it is done.
  if (runningCommands_ == 0 && hwnd_ != nullptr) activeControl_.Settle();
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
    // Most sizes move only some controls, and the first ones none: each move
    // costs a round of messages.
    if (::EqualRect(&rect, &control.placed)) continue;
    // A control that cannot move keeps its old place; nothing else depends on it.
    if (::SetWindowPos(control.hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                       SWP_NOZORDER | SWP_NOACTIVATE)) {
      control.placed = rect;
    }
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
  // Until the timer fires the field is read-only and holds the prompt, which
  // no unlock reads and the timer clears.
  if (!timerFired_) return;
  // The edit reports every change of its text here, whoever made it: keys,
  // a paste, another program's WM_CHAR (which the key router never sees) or
  // WM_SETTEXT (which the edit's length limit does not hold).
  HWND edit = At(ControlId::Edit1).hwnd;
  const std::wstring text = WindowTextOf(edit);
  DWORD caret = 0;
  ::SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
  const KeptPasswordText kept = KeepTypablePassword(text, caret);
  if (kept.text.size() == text.size()) return;
  ::SetWindowTextW(edit, kept.text.c_str());
  ::SendMessageW(edit, EM_SETSEL, kept.caret, kept.caret);
  // A beep tells the user the key did nothing; its result is of no interest.
  ::MessageBeep(MB_OK);
}

bool TForm1::OnEraseBackground(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd_, &client);
  HBRUSH brush = highContrast_ ? ::GetSysColorBrush(kFaceColours.background) : formBrush_.Get();
  return ::FillRect(dc, &client, brush) != 0;
}

std::optional<LRESULT> TForm1::OnControlColours(HWND hwnd, HDC dc) const {
  for (const ControlDescription& description : MainFormControls()) {
    const Control& control = At(description.id);
    if (control.hwnd != hwnd) continue;
    if (highContrast_) return AnswerInSystemColours(dc, kFieldColours);
    if (description.colour == kSystemColour && description.textColour == kSystemColour) return std::nullopt;
    // The same colours also while the password field is read-only (it then
    // asks as a static).
    ::SetTextColor(dc, description.textColour != kSystemColour ? description.textColour
                                                               : ::GetSysColor(COLOR_WINDOWTEXT));
    ::SetBkColor(dc, description.colour != kSystemColour ? description.colour : ::GetSysColor(COLOR_WINDOW));
    HBRUSH brush = control.background.Get() != nullptr ? control.background.Get() : ::GetSysColorBrush(COLOR_WINDOW);
    return reinterpret_cast<LRESULT>(brush);
  }
  return std::nullopt;
}

void TForm1::OnMenuCommand(UINT id) {
  if (const std::optional<CommandId> command = CommandOfMenuCommand(id)) RunCommand(*command);
}

LRESULT TForm1::OnActivate(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    // A message box or dialog takes the focus; it comes back to this control
    // when the box closes.
    activeControl_.Remember();
    return ::DefWindowProcW(hwnd_, WM_ACTIVATE, wParam, lParam);
  }
  const bool minimized = HIWORD(wParam) != 0;
  if (minimized) return ::DefWindowProcW(hwnd_, WM_ACTIVATE, wParam, lParam);
  activeControl_.Give();
  return 0;
}

void TForm1::OnSetFocus() {
  // The bare window takes no keys: its active control does.
  if (!::IsIconic(hwnd_)) activeControl_.Give();
}

bool TForm1::OnQueryEndSession() {
  // A question that comes between the entries of a long pass finds its list
  // half done: it is refused at once, with the reason, and never saved.
  if (ui_->LettingMessagesIn()) return AnswerSessionEnd(state_, *platform_, true);
  // Otherwise the list is saved, as at closing; a failed save asks Windows to
  // wait so the user can react to the error box.
  bool mayEnd = false;
  Guarded([this, &mayEnd] { mayEnd = AnswerSessionEnd(state_, *platform_, false); });
  return mayEnd;
}

HWND TForm1::DefaultFocusControl() const {
  HWND password = At(ControlId::Edit1).hwnd;
  if (windowState_ == WindowState::Locked && ::IsWindowVisible(password)) return password;
  return At(ControlId::ListBox1).hwnd;
}

bool TForm1::IsOwnWindow(HWND hwnd) const {
  return hwnd != nullptr && hwnd_ != nullptr && (hwnd == hwnd_ || ::IsChild(hwnd_, hwnd));
}

bool TForm1::EntryPanelVisible() const {
  return (::GetWindowLongPtrW(At(ControlId::Panel2).hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool TForm1::ButtonActsNow(ControlId button) const {
  // The rule the one place that runs commands applies to the press.
  const std::optional<CommandId> command = CommandOfButton(button);
  return command && CommandActs(windowState_, *command);
}

bool TForm1::PreTranslateMessage(MSG& message) {
  if (!IsOwnWindow(message.hwnd)) return false;
  if (IsPostedDpiChange(message)) return true;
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
  // Entry widths are measured in the list view's own font, the very one it
  // draws with.
  list_->SetMeasuringFont(FontFor(DescriptionOf(ControlId::ListBox1).font));
  ::SetWindowTextW(edit, kPrompt);
  ::DragAcceptFiles(hwnd_, TRUE);
}

void TForm1::Timer1Timer() {
  // The prompt turns into the password field once only.
  ::KillTimer(hwnd_, kTimer1);
  timerFired_ = true;
  HWND edit = At(ControlId::Edit1).hwnd;
  ::SetWindowTextW(edit, L"");
  ::SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(FontRole::Password)), TRUE);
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
  const KeyRoute route = RouteKey(virtualKey, windowState_);
  if (route.command != CommandId::None) RunCommand(route.command);
  return route.handled;
}

void TForm1::WMDropFiles(HDROP drop) {
  const DroppedFiles dropped(drop);
  // After a drop on the locked window the user types the password straight on.
  activeControl_.Take();
  const std::optional<std::wstring> name = dropped.FirstName(kMaxDroppedPathLength);
  if (!name) return;
  const bool locked = windowState_ == WindowState::Locked;
  Guarded([&] { DropItem(state_, *platform_, ToShellNames({*name}), locked); });
}

void TForm1::RunCommand(CommandId command) {
  CommandContext context{state_, *platform_, *this, *this};
  DispatchCommand(
      windowState_, command, [&context](CommandHandler handler) { handler(context); },
      [this](auto&& command) { return Guarded(command); });
}

void TForm1::ClickButton(ControlId button) {
  if (const std::optional<CommandId> command = CommandOfButton(button)) RunCommand(*command);
}

void TForm1::Panel4MouseDown(ControlId sender) { At(sender).panel->SetInner(BevelKind::Lowered); }
void TForm1::Panel4MouseUp(ControlId sender) { At(sender).panel->SetInner(BevelKind::Space); }

void TForm1::RequestClose() {
  // Exactly as the close box, once this command has left the event
  // boundary: FormClose decides. A queue too full to take it loses the
  // request as it would lose the click.
  ::PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void TForm1::ShowHelp() { TForm2::ShowModal(instance_, hwnd_, platform_->ui); }

std::string TForm1::PasswordText() {
  // The field holds only characters that Windows-1251 has (OnPasswordChanged).
  return NarrowLossy(WindowTextOf(At(ControlId::Edit1).hwnd));
}

bool TForm1::PasswordFieldReady() { return timerFired_; }

void TForm1::SetLockedMenusEnabled(bool enabled) {
  EnableLockedMenus(::GetMenu(hwnd_), enabled);
  ::DrawMenuBar(hwnd_);
}

void TForm1::ShowOpenState() {
  windowState_ = WindowState::Open;
  // ShowWindow returns the previous visibility, not an error.
  ::ShowWindow(At(ControlId::Panel2).hwnd, SW_HIDE);
  // The password field went with the panel; the keys must not go on into a
  // field nobody sees.
  activeControl_.Settle();
  SetLockedMenusEnabled(true);
}

void TForm1::ShowLockedState() {
  windowState_ = WindowState::Locked;
  ::ShowWindow(At(ControlId::Panel2).hwnd, SW_SHOW);
  SetLockedMenusEnabled(false);
}

void TForm1::ClearPassword() { ::SetWindowTextW(At(ControlId::Edit1).hwnd, L""); }

void TForm1::FocusPassword() { ::SetFocus(At(ControlId::Edit1).hwnd); }

void TForm1::ApplyColourScheme(bool highContrast) {
  highContrast_ = highContrast;
  for (Control& control : controls_) {
    if (control.panel) control.panel->UseSystemColours(highContrast);
  }
}

void TForm1::FollowColourScheme() {
  // Messages may come while the window is being made, before it can ask.
  if (!platform_) return;
  const bool highContrast = platform_->ui.HighContrast();
  // Most setting changes are about something else. New colours alone need
  // nothing here: the system repaints every window for them.
  if (highContrast == highContrast_) return;
  ApplyColourScheme(highContrast);
  ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TForm1::OnDpiChanged(const DpiChange& change) {
  if (change.dpi != dpi_) {
    try {
      RescaleTo(change.dpi);
    } catch (const WindowError&) {
      // Without the fonts of the new density the window keeps the old sizes
      // in its new place: smaller or larger, still usable.
    }
  }
  const RECT& r = change.suggested;
  // A window that cannot move stays as it was; the layout below still fits it.
  ::SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client{};
  ::GetClientRect(hwnd_, &client);
  OnSize(SizeOf(client));
  ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  RemeasureEntries();
}

void TForm1::RescaleTo(int dpi) {
  // What can fail comes first, so that a failure leaves the window whole.
  std::array<ScopedFont, kFontRoleCount> fonts = FontsAt(dpi);
  // The system has given the frame its new density already, where it can.
  const SIZE outer = OuterSizeAt(dpi, WindowDpi(hwnd_));
  dpi_ = dpi;
  outerForDesignClient_ = outer;
  // The old fonts stay alive in `fonts` until every control has let go of them.
  std::swap(fonts_, fonts);
  for (const ControlDescription& description : MainFormControls()) RescaleControl(description);
  // Entry widths are measured in the font the list view draws with; before the
  // first showing FormShow sets it.
  if (shown_) list_->SetMeasuringFont(FontFor(DescriptionOf(ControlId::ListBox1).font));
}

void TForm1::RescaleControl(const ControlDescription& description) {
  ScaleDesign(description);
  Control& control = At(description.id);
  switch (description.kind) {
    case ControlKind::ListBox:
      ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(description.font)), FALSE);
      // A new font resets the item height, so the height comes second.
      ::SendMessageW(control.hwnd, LB_SETITEMHEIGHT, 0, ScaleToDpi(kListItemHeight, dpi_));
      break;
    case ControlKind::Edit: {
      // The password field's own font once the prompt has gone.
      const FontRole font = timerFired_ ? FontRole::Password : description.font;
      ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(font)), FALSE);
      break;
    }
    case ControlKind::Bar:
    case ControlKind::Button:
      control.panel->Rescale(FontFor(description.font), BevelWidthOf(description.kind, dpi_));
      break;
  }
}

void TForm1::RemeasureEntries() {
  // Widths from the old font would cut entries off or scroll past their ends.
  // Between the entries of a long pass the list is half done and the event
  // boundary refuses; the pass or load then sets the widths itself.
  Guarded([this] { RecomputeWidestWidth(state_, platform_->list); });
}
