// Every command of the main window by every route it has, in the states where
// it acts: each menu item found by its caption in the real menu, each button
// found by its caption and clicked, each key pressed. The fixture gives each
// command a result that no other command has, so a route wired to the wrong
// command fails here.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "expected/DesignValues.h"
#include "platform/Ui.h"
#include "support/FormHarness.h"
#include "support/Menus.h"
#include "support/Text.h"
#include "win32/Cp1251.h"

namespace {

namespace msg = design::messages;

const std::wstring kShownFolder = L"  ПАПКА       ";
const std::wstring kHiddenFolder = L"  ПАПКА СКРЫТА";
const std::wstring kShownFile = L"  ФАЙЛ        ";

constexpr uint32_t kSystemHidden = FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN;

// What the commands show, ask and hand to the shell, in order; the dialogs
// are cancelled.
class RecordingUi : public Ui {
 public:
  std::vector<std::wstring> calls;

  void ShowMessage(const std::string& text) override { calls.push_back(L"message: " + Widen(text)); }
  void ShowFileError(const FileError& error) override { calls.push_back(L"error box: " + Widen(error.Path())); }
  void SetCursor(MouseCursor) override {}
  void ShellOpen(const std::string& target) override { calls.push_back(L"shell: " + Widen(target)); }
  std::optional<ShellNames> SelectDirectory(const std::string&) override {
    calls.push_back(L"folder browser");
    return std::nullopt;
  }
  std::optional<ShellNames> OpenFiles() override {
    calls.push_back(L"file dialog");
    return std::nullopt;
  }
  void ShowRefusedNames(const std::string& line, const std::vector<std::string>&) override {
    calls.push_back(L"refused names: " + Widen(line));
  }
  // Neither letting the system in nor the reason for holding up a session's
  // end is anything a command shows the user.
  void StayResponsive() override {}
  void BlockShutdown(const std::string&) override {}
  void UnblockShutdown() override {}
  bool HighContrast() override { return false; }
};

// Everything a command can change or show, with the scratch folder written
// as "~".
struct Outcome {
  std::wstring window;  // "locked", "open" or "closed"
  std::vector<std::wstring> ui;
  bool help = false;
  std::vector<std::wstring> lines;
  bool photosHidden = false;
  bool notesHidden = false;
  std::optional<std::vector<std::wstring>> listFile;  // its entries; none when there is no file
  bool passwordFile = false;
};

std::string Describe(const Outcome& o) {
  auto join = [](const std::vector<std::wstring>& items) {
    std::wstring text;
    for (const std::wstring& item : items) text += L"\n    " + item;
    return Utf8(text);
  };
  return "window " + Utf8(o.window) + "\nui" + join(o.ui) + "\nhelp window " + (o.help ? "shown" : "not shown") +
         "\nlist" + join(o.lines) + "\nPhotos " + (o.photosHidden ? "hidden" : "shown") + ", notes.txt " +
         (o.notesHidden ? "hidden" : "shown") + "\nlist file" + (o.listFile ? join(*o.listFile) : " none") +
         "\npassword file " + (o.passwordFile ? "there" : "gone") + "\n";
}

// A route to a command, as a user takes it.
struct Route {
  enum Kind { MenuItem, Button, Key } kind;
  std::wstring caption;
  WORD key = 0;
};
// The menu item and the button by their designer names, with the captions
// the design gives them: a route is found by what the user reads.
Route Menu(std::string_view name) {
  for (const design::main_window::Menu& menu : design::main_window::kMenuBar) {
    if (name == menu.name) return {Route::MenuItem, menu.caption.wide};
    for (const auto& item : menu.items) {
      if (item && item->caption && name == item->name) return {Route::MenuItem, item->caption->wide};
    }
  }
  throw std::logic_error("no such menu item");
}
Route Click(std::string_view control) {
  return {Route::Button, design::main_window::ControlNamed(control).caption.wide};
}
Route Press(WORD key) { return {Route::Key, L"", key}; }

std::string Label(const Route& route) {
  switch (route.kind) {
    case Route::MenuItem: return "menu item \"" + Utf8(route.caption) + "\"";
    case Route::Button: return "button \"" + Utf8(route.caption) + "\"";
    case Route::Key:
      return route.key >= 'A' && route.key <= 'Z' ? "key " + std::string(1, static_cast<char>(route.key))
                                                  : "key code " + std::to_string(route.key);
  }
  return {};
}

HWND FindButton(HWND window, const std::wstring& caption) {
  struct Search {
    const std::wstring* caption;
    HWND found;
  } search{&caption, nullptr};
  ::EnumChildWindows(
      window,
      [](HWND child, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        if (ClassNameOf(child) == L"OmbrixButtonPanel" && WindowText(child) == *s->caption) s->found = child;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The control a click at the centre of `button` lands on: the topmost
// visible one there, looked for from the window down.
HWND ControlUnderCentreOf(HWND window, HWND button) {
  RECT rect{};
  ::GetWindowRect(button, &rect);
  const POINT screen{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  HWND at = window;
  for (;;) {
    POINT point = screen;
    ::ScreenToClient(at, &point);
    HWND child = ::ChildWindowFromPointEx(at, point, CWP_SKIPINVISIBLE);
    if (child == nullptr || child == at) return at;
    at = child;
  }
}

// The selected entry of the open window, by its row.
enum class Selected { Photos, Notes, Gone };

std::string Label(Selected selected) {
  switch (selected) {
    case Selected::Photos: return "Photos selected";
    case Selected::Notes: return "notes.txt selected";
    case Selected::Gone: return "Gone selected";
  }
  return {};
}

class Fixture {
 public:
  Fixture() {
    harness_.Form().ReplaceUi(ui_);
    harness_.Catcher().CloseClass(L"TForm2");
  }

  // The locked window, the prompt gone and the password typed; the list file
  // holds Photos, notes.txt and Gone, all present and shown.
  void Locked() {
    MakeItems();
    WriteListFile();
    harness_.FirePromptTimer();
    harness_.TypeKeys("secret7");
  }

  // The open window after the first unlock: the list as loaded (Photos,
  // notes.txt, Gone) with Extra dropped since, so that undo has something to
  // throw away. Since the unlock Gone has gone from the disk, Photos has been
  // hidden behind the list's back and the list file has been deleted, so that
  // showing, the pass and the unlock's load each leave a trace of their own.
  void Open(Selected selected) {
    MakeItems();
    WriteListFile();
    harness_.Unlock("secret7");
    harness_.Drop({At(L"Extra")});
    ASSERT_EQ(harness_.ListLines().size(), 4u);
    ASSERT_TRUE(::RemoveDirectoryW(At(L"Gone").c_str()));
    ASSERT_TRUE(::SetFileAttributesW(At(L"Photos").c_str(), kSystemHidden));
    ASSERT_TRUE(::DeleteFileW(harness_.ListFile().c_str()));
    ::SendMessageW(harness_.Control(ControlId::ListBox1), LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    ui_.calls.clear();
    harness_.Catcher().Clear();
  }

  void Take(const Route& route) {
    switch (route.kind) {
      case Route::MenuItem: {
        const std::optional<FoundMenuItem> item = FindMenuItem(harness_.Window(), route.caption);
        ASSERT_TRUE(item) << "no such item in the menu";
        ASSERT_TRUE(item->reachable) << "its menu cannot be used in this state";
        harness_.MenuCommand(item->id);
        break;
      }
      case Route::Button: {
        HWND button = FindButton(harness_.Window(), route.caption);
        ASSERT_NE(button, nullptr) << "no such button";
        ASSERT_EQ(ControlUnderCentreOf(harness_.Window(), button), button) << "the button cannot be clicked now";
        const POINT centre = CentreOf(button);
        ::PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        ::PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
        harness_.Pump();
        break;
      }
      case Route::Key:
        harness_.PressKey(route.key);
        break;
    }
    harness_.Pump();
  }

  Outcome Now() {
    Outcome o;
    const bool exists = harness_.Form().Exists();
    o.window = !exists ? L"closed" : ::IsWindowVisible(harness_.Control(ControlId::Panel2)) ? L"locked" : L"open";
    for (const std::wstring& call : ui_.calls) o.ui.push_back(Short(call));
    for (const ModalCatcher::Caught& caught : harness_.Catcher().Windows()) {
      o.help = o.help || caught.className == L"TForm2";
    }
    if (exists) {
      for (const std::wstring& line : harness_.ListLines()) o.lines.push_back(Short(line));
    }
    o.photosHidden = (AttributesOf(At(L"Photos")) & kSystemHidden) == kSystemHidden;
    o.notesHidden = (AttributesOf(At(L"notes.txt")) & kSystemHidden) == kSystemHidden;
    if (AttributesOf(harness_.ListFile()) != INVALID_FILE_ATTRIBUTES) {
      const std::string file = ReadWholeFile(harness_.ListFile());
      std::vector<std::wstring> entries;
      const std::wstring text = file.size() > 4 ? Widen(file.substr(4)) : std::wstring();
      for (size_t start = 0, end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2) {
        entries.push_back(Short(text.substr(start, end - start)));
      }
      o.listFile = entries;
    }
    o.passwordFile = AttributesOf(harness_.PasswordFile()) != INVALID_FILE_ATTRIBUTES;
    return o;
  }

  std::wstring At(const std::wstring& name) const { return harness_.Folder() / name; }

 private:
  void MakeItems() {
    harness_.Folder().MakeFolder(L"Photos");
    harness_.Folder().WriteFile(L"notes.txt", "n");
    harness_.Folder().MakeFolder(L"Gone");
    harness_.Folder().MakeFolder(L"Extra");
  }

  void WriteListFile() {
    const std::string entries = Bytes(At(L"Photos") + kShownFolder) + "\r\n" + Bytes(At(L"notes.txt") + kShownFile) +
                                "\r\n" + Bytes(At(L"Gone") + kShownFolder) + "\r\n";
    std::string header(4, '\0');
    const int32_t width = 150;
    std::memcpy(header.data(), &width, 4);
    harness_.Folder().MakeFolder(L"Latent list");
    harness_.Folder().WriteFile(L"Latent list\\Latent list OX.ini", header + entries);
  }

  static std::string Bytes(const std::wstring& text) { return *NarrowExact(text); }

  // The scratch folder as "~", followed by "/" where a path goes on (a
  // backslash would read as an escape in GoogleTest's diff).
  std::wstring Short(std::wstring text) const {
    const std::wstring& folder = harness_.Folder().Path();
    for (size_t at; (at = text.find(folder)) != std::wstring::npos;) {
      const bool goesOn = at + folder.size() < text.size() && text[at + folder.size()] == L'\\';
      text.replace(at, folder.size() + (goesOn ? 1 : 0), goesOn ? L"~/" : L"~");
    }
    return text;
  }

  FormHarness harness_;
  RecordingUi ui_;
};

// The outcomes the fixtures start from.
Outcome LockedStart() {
  Outcome o;
  o.window = L"locked";
  o.listFile = std::vector<std::wstring>{L"~/Photos" + kShownFolder, L"~/notes.txt" + kShownFile,
                                         L"~/Gone" + kShownFolder};
  return o;
}

const std::vector<std::wstring> kOpenLines{L"~/Photos" + kShownFolder, L"~/notes.txt" + kShownFile,
                                           L"~/Gone" + kShownFolder, L"~/Extra" + kShownFolder};

Outcome OpenStart() {
  Outcome o;
  o.window = L"open";
  o.lines = kOpenLines;
  o.photosHidden = true;
  o.passwordFile = true;
  return o;
}

struct Check {
  std::optional<Selected> selected;  // none: the locked window
  std::function<void(Outcome&)> change;  // from the fixture's start to what the command leaves
};

struct CommandRoutes {
  const char* command;
  std::vector<Route> routes;
  std::vector<Check> checks;
};

TEST(Form1Routes, EveryRouteRunsItsOwnCommand) {
  const std::vector<CommandRoutes> table{
      {"unlock", {Click("Panel3"), Press(VK_RETURN)},
       {{std::nullopt, [](Outcome& o) {
           o.window = L"open";
           o.lines = {L"~/Photos" + kShownFolder, L"~/notes.txt" + kShownFile, L"~/Gone" + kShownFolder};
           o.passwordFile = true;
         }}}},
      {"help while locked", {Menu("mmc3")}, {{std::nullopt, [](Outcome& o) { o.help = true; }}}},
      {"add a folder", {Menu("mmop")},
       {{Selected::Photos, [](Outcome& o) { o.ui = {L"folder browser"}; }}}},
      {"add files", {Menu("mmof")}, {{Selected::Photos, [](Outcome& o) { o.ui = {L"file dialog"}; }}}},
      {"hide", {Menu("mmc"), Click("Panel7"), Press('X')},
       {{Selected::Photos, [](Outcome& o) { o.lines[0] = L"~/Photos" + kHiddenFolder; }}}},
      {"show", {Menu("mmp"), Click("Panel6"), Press('Z')},
       {{Selected::Photos, [](Outcome& o) { o.photosHidden = false; }}}},
      {"exit", {Menu("mmv")},
       {{Selected::Photos, [](Outcome& o) {
           o.window = L"closed";
           o.listFile = o.lines;
           o.lines.clear();
         }}}},
      {"save", {Menu("mms"), Click("Panel4"), Press(VK_F5)},
       {{Selected::Photos, [](Outcome& o) { o.listFile = o.lines; }}}},
      {"delete the selected entry", {Menu("mmu"), Click("Panel5"), Press(VK_DELETE)},
       {{Selected::Photos, [](Outcome& o) { o.lines.erase(o.lines.begin()); }}}},
      {"delete all entries", {Menu("mmuv")}, {{Selected::Photos, [](Outcome& o) { o.lines.clear(); }}}},
      // Back to the list as loaded; the pass unhides Photos and drops Gone.
      {"undo", {Menu("mmo"), Click("Panel8")},
       {{Selected::Photos, [](Outcome& o) {
           o.lines = {L"~/Photos" + kShownFolder, L"~/notes.txt" + kShownFile};
           o.photosHidden = false;
         }}}},
      {"change the password", {Menu("mmi")},
       {{Selected::Photos, [](Outcome& o) {
           // The old password file stays until the next unlock stores the new one.
           o.window = L"locked";
           o.listFile = o.lines;
           o.lines.clear();
         }}}},
      {"help", {Menu("mmc3")}, {{Selected::Photos, [](Outcome& o) { o.help = true; }}}},
      {"open the entry", {Click("Panel9"), Press(VK_RETURN)},
       {{Selected::Gone, [](Outcome& o) { o.ui = {L"message: " + std::wstring(msg::kNothingThere.wide)}; }}}},
      // A file opens the same by this command and by opening the entry, a
      // folder not: two selections tell it from both others.
      {"open the file", {Menu("mmb1"), Press('B')},
       {{Selected::Notes, [](Outcome& o) { o.ui = {L"shell: ~/notes.txt"}; }},
        {Selected::Photos, [](Outcome& o) { o.ui = {L"message: " + std::wstring(msg::kNoSuchFile.wide)}; }}}},
      {"open the folder that holds the file", {Menu("mmn1"), Press('N')},
       {{Selected::Notes, [](Outcome& o) { o.ui = {L"shell: ~"}; }}}},
      {"open the folder", {Menu("mmm1"), Press('M')},
       {{Selected::Notes, [](Outcome& o) { o.ui = {L"message: " + std::wstring(msg::kNoSuchFolderWithStop.wide)}; }}}},
  };

  for (const CommandRoutes& command : table) {
    for (const Route& route : command.routes) {
      for (const Check& check : command.checks) {
        SCOPED_TRACE(std::string(command.command) + " by " + Label(route) + ", " +
                     (check.selected ? Label(*check.selected) : "locked"));
        Fixture fixture;
        if (check.selected) {
          fixture.Open(*check.selected);
        } else {
          fixture.Locked();
        }
        if (testing::Test::HasFatalFailure()) return;
        Outcome expected = check.selected ? OpenStart() : LockedStart();
        check.change(expected);
        fixture.Take(route);
        EXPECT_EQ(Describe(fixture.Now()), Describe(expected));
      }
    }
  }
}

}  // namespace
