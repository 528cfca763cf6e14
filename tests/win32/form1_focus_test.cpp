// The main window's keyboard focus: always on a control the user sees, after
// every command, box, dialog and the help window, and given back as a dialog
// gives it back when the window is activated again.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "Form1Menu.h"
#include "support/FormHarness.h"
#include "support/Text.h"

namespace {

const std::wstring kFolderMarker = L"  ПАПКА       ";

// A window of another program's sort, to take the activation away.
class OtherWindow {
 public:
  OtherWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"FocusTestOtherWindow";
    ::RegisterClassW(&windowClass);  // fails harmlessly from the second one on
    hwnd_ = ::CreateWindowExW(0, windowClass.lpszClassName, L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300,
                              200, nullptr, nullptr, windowClass.hInstance, nullptr);
  }
  ~OtherWindow() { ::DestroyWindow(hwnd_); }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

  HWND Handle() const { return hwnd_; }

 private:
  HWND hwnd_;
};

class Form1Focus : public testing::Test {
 protected:
  FormHarness harness;

  HWND List() const { return harness.Control(ControlId::ListBox1); }
  HWND Edit() const { return harness.Control(ControlId::Edit1); }
  bool Locked() const { return ::IsWindowVisible(harness.Control(ControlId::Panel2)) != FALSE; }

  void ListPhotos() {
    harness.Folder().MakeFolder(L"Photos");
    harness.Drop({harness.Folder() / L"Photos"});
    ASSERT_EQ(harness.ListLines(), std::vector<std::wstring>{harness.Folder() / L"Photos" + kFolderMarker});
  }
  // The open window with Photos listed and saved, so that the commands have
  // something to act on.
  void OpenWithPhotos() {
    harness.Unlock("secret7");
    ListPhotos();
  }
  // The window loses the activation to another window and gets it back.
  void SwitchAwayAndBack(const std::function<void()>& meanwhile = [] {}) {
    OtherWindow other;
    ::SetActiveWindow(other.Handle());
    harness.Pump();
    ASSERT_EQ(::GetActiveWindow(), other.Handle());
    meanwhile();
    ::SetActiveWindow(harness.Window());
    harness.Pump();
    ASSERT_EQ(::GetActiveWindow(), harness.Window());
  }
  // Cancels each dialog the command opens; message boxes get their OK.
  void CancelDialogs() {
    harness.Catcher().OnCaught([](HWND dialog) {
      if (::GetDlgItem(dialog, 0xFFFF) == nullptr) ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
  }

  // The focus is on `expected`, which the user sees.
  void ExpectFocusOn(HWND expected) {
    HWND focus = ::GetFocus();
    EXPECT_EQ(focus, expected) << "focus on \"" << Utf8(ClassNameOf(focus)) << "\"";
    EXPECT_TRUE(focus != nullptr && ::IsWindowVisible(focus)) << "a hidden control has the focus";
  }
};

TEST_F(Form1Focus, AfterAnUnlockTheListHasTheFocusAlsoWhenItIsEmpty) {
  harness.Unlock("secret7");
  ASSERT_FALSE(Locked());
  ASSERT_TRUE(harness.ListLines().empty());
  ExpectFocusOn(List());

  // And with entries, after the pass.
  ListPhotos();
  harness.PressKey(VK_F5);
  harness.Restart();
  harness.Unlock("secret7");
  ASSERT_EQ(harness.ListLines().size(), 1u);
  ExpectFocusOn(List());
}

TEST_F(Form1Focus, AfterEveryCommandBoxAndDialogOfTheOpenWindowTheListHasTheFocus) {
  OpenWithPhotos();
  CancelDialogs();
  harness.Catcher().CloseClass(L"TForm2");
  const struct {
    const char* label;
    std::function<void()> run;
  } commands[] = {
      {"X with no row selected: a box",
       [&] {
         ::SendMessageW(List(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
         harness.PressKey('X');
       }},
      {"Справка", [&] { harness.MenuCommand(MenuCommandId(CommandId::Help)); }},
      {"Открыть папку, cancelled", [&] { harness.MenuCommand(MenuCommandId(CommandId::AddFolder)); }},
      {"Открыть файл, cancelled", [&] { harness.MenuCommand(MenuCommandId(CommandId::AddFiles)); }},
      {"F5", [&] { harness.PressKey(VK_F5); }},
      {"a drop", [&] { harness.Drop({harness.Folder() / L"Photos"}); }},
      {"X", [&] { harness.PressKey('X'); }},
      {"ОТМЕНИТЬ", [&] { harness.Click(ControlId::Panel8); }},
      {"Delete", [&] { harness.PressKey(VK_DELETE); }},
      {"Удалить всё", [&] { harness.MenuCommand(MenuCommandId(CommandId::DeleteAll)); }},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.label);
    ::SetFocus(List());
    command.run();
    harness.Pump();
    ASSERT_FALSE(Locked());
    ExpectFocusOn(List());
  }
  EXPECT_GE(harness.Catcher().Windows().size(), 4u) << "the box, the help window and both dialogs were shown";
}

TEST_F(Form1Focus, WhileLockedTheFocusStaysWhereTheTabOrderPutIt) {
  harness.Catcher().CloseClass(L"TForm2");
  harness.FirePromptTimer();
  harness.TypeKeys("secret7");
  harness.PressKey(VK_RETURN);  // the first text becomes the password
  harness.MenuCommand(MenuCommandId(CommandId::ChangePassword));
  ASSERT_TRUE(Locked());
  ExpectFocusOn(Edit());
  harness.Restart();
  harness.FirePromptTimer();
  harness.TypeKeys("wrong");

  const struct {
    const char* label;
    std::function<void()> run;
  } ends[] = {
      {"a wrong password's box", [&] { harness.PressKey(VK_RETURN); }},
      {"Справка", [&] { harness.MenuCommand(MenuCommandId(CommandId::Help)); }},
      {"a drop", [&] { harness.Drop({harness.Folder().Path()}); }},
      {"another window and back", [&] { SwitchAwayAndBack(); }},
      {"minimised and restored",
       [&] {
         ::ShowWindow(harness.Window(), SW_MINIMIZE);
         harness.Pump();
         ::ShowWindow(harness.Window(), SW_RESTORE);
       }},
  };
  for (HWND start : {Edit(), List()}) {
    for (const auto& end : ends) {
      SCOPED_TRACE(std::string(start == Edit() ? "password field: " : "list view: ") + end.label);
      ::SetFocus(start);
      end.run();
      harness.Pump();
      ASSERT_TRUE(Locked());
      ExpectFocusOn(start);
    }
  }
}

TEST_F(Form1Focus, TheWindowGivesTheFocusToItsActiveControlNeverToItselfOrAHiddenOne) {
  harness.Folder().MakeFolder(L"Photos");
  harness.FirePromptTimer();
  harness.TypeKeys("secret7");

  // Given the focus itself, the window hands it on.
  ::SetFocus(harness.Window());
  ExpectFocusOn(Edit());

  // The password field was the active control when the window lost the
  // activation; the unlock, clicked meanwhile, hid it.
  SwitchAwayAndBack([&] { harness.Click(ControlId::Panel3); });
  ASSERT_FALSE(Locked());
  ExpectFocusOn(List());

  ::SetFocus(harness.Window());
  ExpectFocusOn(List());
}

}  // namespace
