// The locked window against another program on the same desktop, which can
// post any menu item's id and a click on any button, the ones under the entry
// panel included, whatever the window shows: none of them may act.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "expected/DesignValues.h"
#include "support/Dialogs.h"
#include "support/FormHarness.h"
#include "support/ListFileBytes.h"
#include "support/Text.h"

namespace {

const std::wstring kWrongPassword = design::messages::kWrongPassword.wide;

// Every item of the window's menu bar that has a command id: the bar's own
// items and those of its menus, as another program finds them.
std::vector<UINT> MenuCommandIds(HWND window) {
  std::vector<UINT> ids;
  HMENU bar = ::GetMenu(window);
  for (int m = 0; m < ::GetMenuItemCount(bar); ++m) {
    HMENU menu = ::GetSubMenu(bar, m);
    if (menu == nullptr) {
      ids.push_back(::GetMenuItemID(bar, m));
      continue;
    }
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      if ((::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) == 0) {
        ids.push_back(::GetMenuItemID(menu, i));
      }
    }
  }
  return ids;
}

// The captions of the items that can be chosen now, the bar's included.
std::set<std::wstring> EnabledMenuItems(HWND window) {
  std::set<std::wstring> enabled;
  HMENU bar = ::GetMenu(window);
  auto usable = [](HMENU menu, int position) {
    return (::GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
  };
  auto caption = [](HMENU menu, int position) {
    wchar_t text[128] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return std::wstring(text);
  };
  for (int m = 0; m < ::GetMenuItemCount(bar); ++m) {
    if (usable(bar, m)) enabled.insert(caption(bar, m));
    HMENU menu = ::GetSubMenu(bar, m);
    if (menu == nullptr) continue;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      const bool separator = (::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0;
      if (!separator && usable(menu, i)) enabled.insert(caption(menu, i));
    }
  }
  return enabled;
}

// What must come through untouched: both files byte for byte, the names in
// the data folder and the attributes of every listed item and of the folder.
struct DiskState {
  std::string listFile;
  std::string passwordFile;
  std::set<std::wstring> dataFolderNames;
  std::map<std::wstring, uint32_t> attributes;

  friend bool operator==(const DiskState&, const DiskState&) = default;
};

std::string Describe(const DiskState& disk) {
  std::string text = "list file " + std::to_string(disk.listFile.size()) + " bytes, password file " +
                     std::to_string(disk.passwordFile.size()) + " bytes\ndata folder:";
  for (const std::wstring& name : disk.dataFolderNames) text += " \"" + Utf8(name) + "\"";
  text += "\n";
  for (const auto& [name, attributes] : disk.attributes) text += Utf8(name) + " " + std::to_string(attributes) + "\n";
  return text;
}

// A user's folder: password "secret7" and a list of four entries, two of them
// hidden, set by a first run that has closed without saving.
class LockedWindow {
 public:
  LockedWindow() {
    harness_.Catcher().CloseClass(L"TForm2");
    // The dialogs that a command would open are cancelled, so that a
    // command which slipped through shows here instead of waiting for a user.
    harness_.Catcher().OnCaught([this](HWND window) {
      if (ClassNameOf(window) == L"#32770" && !IsMessageBox(window)) {
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      }
      if (onCaught_) onCaught_(window);
    });
    const ScratchFolder& folder = harness_.Folder();
    folder.MakeFolder(L"Photos");
    folder.MakeFolder(L"Secret");
    folder.WriteFile(L"notes.txt", "n");
    folder.WriteFile(L"diary.txt", "d");
    folder.MakeFolder(L"Latent list");
    const std::string entries = Bytes(At(L"Photos")) + kShownFolder + "\r\n" + Bytes(At(L"Secret")) +
                                kHiddenFolder + "\r\n" + Bytes(At(L"notes.txt")) + kShownFile + "\r\n" +
                                Bytes(At(L"diary.txt")) + kHiddenFile + "\r\n";
    std::string header(4, '\0');
    const int32_t width = 150;
    std::memcpy(header.data(), &width, 4);
    folder.WriteFile(L"Latent list\\Latent list OX.ini", header + entries);
    harness_.Unlock("secret7");
    harness_.Restart();
    harness_.Catcher().Clear();
  }

  FormHarness& Harness() { return harness_; }
  std::wstring At(const wchar_t* name) const { return harness_.Folder() / name; }

  DiskState Disk() const {
    DiskState disk;
    disk.listFile = ReadWholeFile(harness_.ListFile());
    disk.passwordFile = ReadWholeFile(harness_.PasswordFile());
    disk.dataFolderNames = NamesIn(harness_.DataFolder());
    for (const wchar_t* name : {L"Photos", L"Secret", L"notes.txt", L"diary.txt", L"Latent list"}) {
      disk.attributes[name] = AttributesOf(At(name));
    }
    return disk;
  }

  // Every menu item's id and a click on every button of the bar that the
  // entry panel covers, posted as another program posts them.
  void PostEverything() {
    ++postings_;
    HWND window = harness_.Window();
    for (UINT id : MenuCommandIds(window)) ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    for (ControlId id : {ControlId::Panel6, ControlId::Panel7, ControlId::Panel9, ControlId::Panel5, ControlId::Panel8,
                         ControlId::Panel4}) {
      HWND button = harness_.Control(id);
      const POINT centre = CentreOf(button);
      ::PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
      ::PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    }
  }

  // Posts everything once, the first time a window of `className` (with
  // `text`, for a message box) shows.
  void PostEverythingWhenShown(const std::wstring& className, const std::wstring& text = {}) {
    onCaught_ = [this, className, text, posted = false](HWND window) mutable {
      if (posted || ClassNameOf(window) != className) return;
      if (!text.empty() && WindowText(::GetDlgItem(window, 0xFFFF)) != text) return;
      posted = true;
      PostEverything();
    };
  }

  // How often everything was posted: a moment that was never reached posted
  // nothing, and would prove nothing.
  int Postings() const { return postings_; }

  void TypeIntoCleanField(const std::string& password) {
    ::SetWindowTextW(harness_.Control(ControlId::Edit1), L"");
    harness_.TypeKeys(password);
  }

 private:
  FormHarness harness_;
  std::function<void(HWND)> onCaught_;
  int postings_ = 0;
};

struct Moment {
  const char* label;
  // Brings the window to the moment and posts everything there; returns the
  // boxes and windows that the moment itself shows, by class and text.
  std::function<std::vector<std::wstring>(LockedWindow&)> reach;
};

std::vector<std::wstring> Caught(ModalCatcher& catcher) {
  std::vector<std::wstring> caught;
  for (const ModalCatcher::Caught& window : catcher.Windows()) {
    caught.push_back(window.className + (window.text.empty() ? L"" : L": " + window.text));
  }
  return caught;
}

TEST(Form1Lock, NothingPostedToTheLockedWindowActsButHelp) {
  const std::vector<Moment> moments{
      {"while the prompt shows",
       [](LockedWindow& w) {
         w.PostEverything();
         w.Harness().Pump();
         return std::vector<std::wstring>{};
       }},
      {"before any password",
       [](LockedWindow& w) {
         w.Harness().FirePromptTimer();
         w.PostEverything();
         w.Harness().Pump();
         return std::vector<std::wstring>{};
       }},
      {"after a wrong password",
       [](LockedWindow& w) {
         w.Harness().Unlock("wrong1");
         w.PostEverything();
         w.Harness().Pump();
         return std::vector<std::wstring>{L"#32770: " + kWrongPassword};
       }},
      {"with the help window open",
       [](LockedWindow& w) {
         w.Harness().FirePromptTimer();
         w.PostEverythingWhenShown(L"TForm2");
         HMENU bar = ::GetMenu(w.Harness().Window());
         w.Harness().MenuCommand(::GetMenuItemID(bar, 2));
         return std::vector<std::wstring>{L"TForm2"};
       }},
      {"with the wrong-password box open",
       [](LockedWindow& w) {
         w.PostEverythingWhenShown(L"#32770", kWrongPassword);
         w.Harness().Unlock("wrong1");
         return std::vector<std::wstring>{L"#32770: " + kWrongPassword};
       }},
  };

  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.label);
    LockedWindow w;
    FormHarness& harness = w.Harness();
    const DiskState before = w.Disk();
    ASSERT_EQ(before.attributes.at(L"Secret") & (FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN),
              uint32_t{FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN})
        << "the first run hid what the list says";
    EXPECT_EQ(EnabledMenuItems(harness.Window()), std::set<std::wstring>{design::main_window::kMenuBar[2].caption.wide});

    std::vector<std::wstring> expected = moment.reach(w);
    harness.Pump();
    ASSERT_EQ(w.Postings(), 1) << "the moment was reached and everything posted in it";
    EXPECT_TRUE(harness.Form().Exists()) << "the window closed";
    if (!harness.Form().Exists()) continue;

    // Help may open, once for the moment and once for its posted item; any
    // other box or dialog is a command that acted.
    std::vector<std::wstring> caught = Caught(harness.Catcher());
    std::erase(caught, L"TForm2");
    std::erase(expected, L"TForm2");
    EXPECT_EQ(caught, expected);
    EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2))) << "still locked";
    EXPECT_EQ(EnabledMenuItems(harness.Window()), std::set<std::wstring>{design::main_window::kMenuBar[2].caption.wide});
    EXPECT_TRUE(harness.ListLines().empty());
    EXPECT_TRUE(w.Disk() == before) << "before:\n" << Describe(before) << "after:\n" << Describe(w.Disk());

    // Only the old password opens the list, and it opens all of it.
    harness.Catcher().Clear();
    harness.FirePromptTimer();
    w.TypeIntoCleanField("intruder");
    harness.PressKey(VK_RETURN);
    EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{kWrongPassword});
    EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
    w.TypeIntoCleanField("secret7");
    harness.PressKey(VK_RETURN);
    EXPECT_FALSE(::IsWindowVisible(harness.Control(ControlId::Panel2))) << "the old password opens";
    EXPECT_EQ(harness.ListLines().size(), 4u);
    EXPECT_EQ(EnabledMenuItems(harness.Window()).size(), 17u) << "the bar's four and all thirteen items";
    EXPECT_TRUE(w.Disk() == before) << "before:\n" << Describe(before) << "after:\n" << Describe(w.Disk());
  }
}

// The close box is not refused while locked, and it needs not be: the locked
// window holds no list, so the close writes nothing. The one save it may
// still owe is that of a list emptied and then locked by a password change,
// whose file that change already deleted.
TEST(Form1Lock, TheCloseBoxOnTheLockedWindowClosesItAndWritesNothing) {
  struct Case {
    const char* label;
    std::function<void(LockedWindow&)> lock;
  };
  const std::vector<Case> cases{
      {"before any password", [](LockedWindow& w) { w.Harness().FirePromptTimer(); }},
      {"after a wrong password", [](LockedWindow& w) { w.Harness().Unlock("wrong1"); }},
      {"after a password change of an emptied list",
       [](LockedWindow& w) {
         w.Harness().Unlock("secret7");
         HMENU list = ::GetSubMenu(::GetMenu(w.Harness().Window()), 1);
         w.Harness().MenuCommand(::GetMenuItemID(list, 2));  // Удалить всё
         w.Harness().MenuCommand(::GetMenuItemID(list, 4));  // Изменить пароль
         ASSERT_TRUE(::IsWindowVisible(w.Harness().Control(ControlId::Panel2)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LockedWindow w;
    c.lock(w);
    const DiskState locked = w.Disk();
    w.PostEverything();
    w.Harness().Pump();
    w.Harness().Close();
    EXPECT_FALSE(w.Harness().Form().Exists());
    EXPECT_TRUE(w.Disk() == locked) << "locked:\n" << Describe(locked) << "closed:\n" << Describe(w.Disk());
  }
}

}  // namespace
