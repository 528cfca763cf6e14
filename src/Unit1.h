#pragma once

#include <windows.h>
#include <shellapi.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Form1Description.h"
#include "app/CommandTable.h"
#include "app/Form1Commands.h"
#include "platform/LockView.h"
#include "platform/Platform.h"
#include "state/ProgramState.h"
#include "toolkit/AccessibleNames.h"
#include "toolkit/ActiveControl.h"
#include "toolkit/ButtonPanel.h"
#include "toolkit/Dpi.h"
#include "toolkit/Hints.h"
#include "win32/ScopedWin.h"
#include "win32/Win32Disk.h"
#include "win32/Win32ListView.h"
#include "win32/Win32Ui.h"

// The main window: the list view, the entry panel with the password field,
// the command button bar and the main menu, built from the window
// description. It owns the program state. Keys, menu items and buttons find
// their command in the command table, and RunCommand runs its handler inside
// the event boundary.
class TForm1 : public LockView, public WindowActions {
 public:
  static constexpr UINT_PTR kTimer1 = 1;
  static constexpr UINT kTimer1Interval = 3000;

  // Creates the window, hidden, with all its controls; FormCreate has run.
  // Throws WindowError when the system refuses a window or a font.
  explicit TForm1(HINSTANCE instance);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return hwnd_; }
  // False once the window has been destroyed (it closed).
  bool Exists() const { return hwnd_ != nullptr; }
  // Shows the window; the first showing runs FormShow.
  void Show(int showCommand);

  // The message loop's decision for one message before it is translated and
  // dispatched: true when the window consumed it. Every key-down of the window
  // or of one of its controls is offered to the key router first, then Tab
  // moves the focus.
  bool PreTranslateMessage(MSG& message);

  // For tests: the commands show, ask and open through `ui` from now on
  // instead of through the window's own boxes, dialogs and shell.
  void ReplaceUi(Ui& ui);
  // For tests: the standard controls are named for screen readers through
  // `service` from now on, in place of the system's annotation service.
  void ReplaceAccessibleNames(ComRef<IAccPropServices> service);

  HWND ControlHandle(ControlId id) const;
  // The panel of a Bar or Button control.
  const ButtonPanel& Panel(ControlId id) const;
  const ProgramState& State() const { return state_; }
  int Dpi() const { return dpi_; }

  void FormCreate();
  void FormShow();
  void Timer1Timer();
  // True when the window closed; false when saving failed and it stays open.
  bool FormClose();
  bool FormShortCut(WORD virtualKey);
  void WMDropFiles(HDROP drop);

  // The pressed look of every command button, the one pair of mouse events
  // that all of them share: `sender` is the button the mouse went down on.
  void Panel4MouseDown(ControlId sender);
  void Panel4MouseUp(ControlId sender);

  void RequestClose() override;
  void ShowHelp() override;

  std::string PasswordText() override;
  bool PasswordFieldReady() override;
  void ShowOpenState() override;
  void ShowLockedState() override;
  void ClearPassword() override;
  void FocusPassword() override;

 private:
  struct Control {
    HWND hwnd = nullptr;
    std::unique_ptr<ButtonPanel> panel;
    ScopedBrush background;  // a list box's or edit's own background colour
    RECT designRect{};   // scaled to the window's density
    SIZE designParent{};  // the parent's client size the rect was designed in
    RECT placed{};  // where it stands now, in its parent's client area
  };

  friend struct ObjectWindowAccess;
  void Attach(HWND hwnd);
  void Detach();
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void BuildContents();
  void CreateControls();
  void CreateControl(const ControlDescription& description);
  // The control's design place and its parent's design size at the window's density.
  void ScaleDesign(const ControlDescription& description);
  // The password field has no label a screen reader could read out.
  void NameStandardControls();
  ButtonPanel::Events ButtonEvents(ControlId id);
  HFONT FontFor(FontRole role) const;
  Control& At(ControlId id) { return controls_[static_cast<size_t>(id)]; }
  const Control& At(ControlId id) const { return controls_[static_cast<size_t>(id)]; }

  void OnSize(SIZE client);
  void OnMinMaxInfo(MINMAXINFO& info) const;
  void OnPasswordChanged();
  bool OnEraseBackground(HDC dc);
  // The colours of a list box or edit whose description gives it colours of
  // its own; nothing for the system's colours.
  std::optional<LRESULT> OnControlColours(HWND control, HDC dc) const;
  void OnMenuCommand(UINT id);
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
  void OnSetFocus();
  bool OnQueryEndSession();
  bool IsOwnWindow(HWND hwnd) const;
  // The control that takes the focus when the remembered one cannot: the
  // password field while it shows, else the list view.
  HWND DefaultFocusControl() const;
  bool EntryPanelVisible() const;
  // Whether a press of `button` would act in the window's state: the entry
  // panel covers the command bar while the window is locked.
  bool ButtonActsNow(ControlId button) const;
  void MoveFocusByTab(bool backwards);
  void SetLockedMenusEnabled(bool enabled);
  // In high contrast every control takes the system's colours.
  void ApplyColourScheme(bool highContrast);
  // After a change of the system's settings or colours: asks for the mode
  // again and repaints when it changed.
  void FollowColourScheme();
  // On another monitor's density: every size built again from the window
  // description, in the rectangle the system suggests.
  void OnDpiChanged(const DpiChange& change);
  // Fonts, boxes, bevels and the minimum size at `dpi`; throws WindowError,
  // with nothing changed, when a font cannot be made.
  void RescaleTo(int dpi);
  void RescaleControl(const ControlDescription& description);
  void RemeasureEntries();

  // Every route's way to its command: DispatchCommand with the window's
  // state, the command inside the event boundary.
  void RunCommand(CommandId command);
  // The command of a button, run as its click.
  void ClickButton(ControlId button);

  // The event boundary (RunWindowCommand): whatever the command throws stops
  // it where it was and is shown; a failure that left the list incomplete
  // locks the window. Returns false when the command failed.
  template <typename Command>
  bool Guarded(Command&& command);

  HINSTANCE instance_;
  int dpi_;
  SIZE outerForDesignClient_{};
  HWND hwnd_ = nullptr;
  ActiveControl activeControl_{[this] { return DefaultFocusControl(); }};
  // What the window stands for, kept apart from the entry panel's style:
  // another program can show or hide a control, never change this.
  WindowState windowState_ = WindowState::Locked;
  bool shown_ = false;
  bool timerFired_ = false;
  bool altChordConsumed_ = false;
  int runningCommands_ = 0;
  bool closeRequested_ = false;
  bool highContrast_ = false;

  std::array<ScopedFont, kFontRoleCount> fonts_;
  ScopedBrush formBrush_;
  // One tooltip for the hints of every button; declared before the controls,
  // which hold on to it.
  std::optional<Hints> hints_;
  std::array<Control, kControlCount> controls_;
  std::optional<AccessibleNames> accessibleNames_;

  ProgramState state_;
  std::unique_ptr<Win32Disk> disk_;
  std::unique_ptr<Win32ListView> list_;
  std::unique_ptr<Win32Ui> ui_;
  std::unique_ptr<Platform> platform_;
};
