// The open window: closing and saving, keys and buttons reaching their
// commands, the pressed look, and drops.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "Form1Menu.h"
#include "expected/DesignValues.h"
#include "support/Dialogs.h"
#include "support/FormHarness.h"
#include "support/Text.h"

namespace {

namespace msg = design::messages;

// Both markers are padded to 14 characters, so a list row is the path followed directly by a
// fixed-width tail: two spaces, the word, then seven blanks for ПАПКА and eight for ФАЙЛ. The
// tests append them without a separator.
const std::wstring kFolderMarker = L"  ПАПКА       ";
const std::wstring kFileMarker = L"  ФАЙЛ        ";
const std::wstring kChooseRow = msg::kChooseARow.wide;
const std::wstring kNoList = msg::kNoList.wide;
const std::wstring kRefusedLine = msg::kRefusedNames.wide;
// Kept out of the test macros, whose text of the expression is a narrow
// Windows-1251 string that cannot hold these.
const std::wstring kChineseFolder = L"中文文件夹";
const std::wstring kChineseFile = L"中文文件.txt";

// The list file's entry lines after its four-byte width header.
std::string Entries(const std::string& listFile) { return listFile.size() < 4 ? std::string() : listFile.substr(4); }

// Narrows one UTF-16 unit at a time with no code page involved, so the result is right for plain
// ASCII paths alone: L"Photos" keeps its bytes, while П (0x041F) would be cut to 0x1F. That is why
// the Cyrillic marker is spelled out in bytes below.
std::string Ascii(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// "  ПАПКА       " in Windows-1251.
const std::string kFolderMarkerBytes = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\x20\x20\x20\x20\x20\x20";

// Each test gets a new fixture object and so a harness of its own; nothing one test lists, saves
// or closes reaches the next.
class Form1Commands : public testing::Test {
 protected:
  FormHarness harness;

  std::wstring Photos() const { return harness.Folder() / L"Photos"; }
  // Unlocked, with the folder "Photos" listed (and selected).
  void OpenWithOneEntry() {
    harness.Folder().MakeFolder(L"Photos");
    // The unlocking has to come before the drop, because a locked window leaves its list unchanged
    // when something is dropped on it.
    harness.Unlock("secret7");
    harness.Drop({Photos()});
    ASSERT_EQ(harness.ListLines(), std::vector<std::wstring>{Photos() + kFolderMarker});
  }
  // An index of -1 clears the selection of a single-selection list box. Commands that need a row
  // then stop at the "choose a row" box, which the tests use as harmless proof that the command
  // was reached.
  void Deselect() { ::SendMessageW(harness.Control(ControlId::ListBox1), LB_SETCURSEL, static_cast<WPARAM>(-1), 0); }
  // Reads the style bit that DragAcceptFiles sets and clears, so the answer comes from the window
  // itself and not from the form's own state.
  bool AcceptsDrops() const { return (::GetWindowLongPtrW(harness.Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; }
};

// A plain TEST without the fixture: every way of closing destroys its window, so the loop builds a
// new harness for each.
TEST(Form1Closing, EveryWayOfClosingSavesAChangedList) {
  struct Way {
    const char* label;
    void (*close)(FormHarness&);
  };
  const Way ways[] = {
      {"close box", [](FormHarness& h) { h.Close(); }},
      {"system menu", [](FormHarness& h) {
         ::PostMessageW(h.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
         // Posting merely queues the message; pumping delivers it and lets the close run before
         // the checks.
         h.Pump();
       }},
      {"Выход", [](FormHarness& h) { h.MenuCommand(MenuCommandId(CommandId::Exit)); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.label);
    FormHarness h;
    h.Folder().MakeFolder(L"Photos");
    h.Unlock("secret7");
    h.Drop({h.Folder() / L"Photos"});
    way.close(h);
    EXPECT_FALSE(h.Form().Exists());
    // A successful save is silent: closing shows neither a question nor an error.
    EXPECT_TRUE(h.Catcher().Windows().empty());
    const std::string file = ReadWholeFile(h.ListFile());
    ASSERT_GE(file.size(), 4u);
    int32_t width = 0;
    // The header is copied out as a 32-bit integer in the machine's byte order; copying avoids
    // reading an int through a char pointer.
    std::memcpy(&width, file.data(), 4);
    EXPECT_GT(width, 0) << "the width header";
    // Compares everything after the header, so the file must hold exactly one line: the path, the
    // 14-byte marker and CR LF, with nothing behind it.
    EXPECT_EQ(Entries(file), Ascii(h.Folder() / L"Photos") + kFolderMarkerBytes + "\r\n");
  }
}

TEST_F(Form1Commands, ClosingTheLockedWindowTouchesNothing) {
  harness.Close();
  EXPECT_FALSE(harness.Form().Exists());
  // No password was entered, so there is no list to store, and closing must not create the data
  // folder either.
  EXPECT_EQ(AttributesOf(harness.DataFolder()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Form1Commands, AFailedSaveAtCloseKeepsTheWindowOpenUntilAnotherCloseSucceeds) {
  OpenWithOneEntry();
  // MoveFileEx cannot put a file in place of a folder, on Windows or Wine.
  const std::wstring blocker = harness.ListFile();
  // Succeeds only if the data folder already exists and nothing bears the list file's name yet, so
  // it also confirms that the list has not been saved before this point.
  ASSERT_TRUE(::CreateDirectoryW(blocker.c_str(), nullptr));

  harness.Close();
  ASSERT_TRUE(harness.Form().Exists());
  ASSERT_EQ(harness.Catcher().Windows().size(), 1u);
  // #32770 is the window class Windows gives to its standard dialogs, message boxes included.
  EXPECT_EQ(harness.Catcher().Windows()[0].className, L"#32770");
  EXPECT_NE(harness.Catcher().Windows()[0].text.find(L"Latent list OX.ini"), std::wstring::npos)
      << Utf8(harness.Catcher().Windows()[0].text);
  // The flag has to survive the failed save; it marks the list as still unsaved for the next
  // close.
  EXPECT_TRUE(harness.Form().State().ListModified);
  EXPECT_TRUE(AcceptsDrops());
  // Panel2 holds the password field and is visible while the window is locked. Hidden here, it
  // shows that the failed close did not lock the window again.
  EXPECT_FALSE(::IsWindowVisible(harness.Control(ControlId::Panel2))) << "still open";
  EXPECT_EQ(harness.ListLines().size(), 1u);

  // RemoveDirectory refuses a folder with anything in it, so this also shows that the failed save
  // left nothing inside.
  ASSERT_TRUE(::RemoveDirectoryW(blocker.c_str()));
  harness.Close();
  EXPECT_FALSE(harness.Form().Exists());
  EXPECT_EQ(Entries(ReadWholeFile(harness.ListFile())), Ascii(Photos()) + kFolderMarkerBytes + "\r\n");
}

TEST_F(Form1Commands, ACloseWhileACommandWaitsInABoxHappensWhenTheCommandIsDone) {
  OpenWithOneEntry();
  Deselect();
  bool openAfterTheCloseRequest = false;
  // The callback runs while the message box is up, that is, in the middle of the command started
  // by the key below.
  harness.Catcher().OnCaught([&](HWND) {
    ::SendMessageW(harness.Window(), WM_CLOSE, 0, 0);
    // SendMessage returns once the window has handled WM_CLOSE, so this records whether the window
    // outlived the request while the command was still waiting.
    openAfterTheCloseRequest = harness.Form().Exists();
  });
  harness.PressKey('X');
  ASSERT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{kChooseRow});
  EXPECT_TRUE(openAfterTheCloseRequest);
  // The close takes effect only after the command has returned, so the test pumps until the window
  // is gone. The check after it states the result separately from how the wait ended.
  harness.PumpUntil([&] { return !harness.Form().Exists(); });
  EXPECT_FALSE(harness.Form().Exists());
  EXPECT_EQ(Entries(ReadWholeFile(harness.ListFile())), Ascii(Photos()) + kFolderMarkerBytes + "\r\n");
}

TEST_F(Form1Commands, TheEndOfTheSessionSavesTheListOrAsksWindowsToWait) {
  OpenWithOneEntry();
  const std::wstring blocker = harness.ListFile();
  ASSERT_TRUE(::CreateDirectoryW(blocker.c_str(), nullptr));
  // FALSE is the window's answer that the session should not end yet, given here because the list
  // could not be written.
  EXPECT_EQ(::SendMessageW(harness.Window(), WM_QUERYENDSESSION, 0, 0), FALSE);
  EXPECT_EQ(harness.Catcher().Windows().size(), 1u) << "the error box";

  ASSERT_TRUE(::RemoveDirectoryW(blocker.c_str()));
  EXPECT_EQ(::SendMessageW(harness.Window(), WM_QUERYENDSESSION, 0, 0), TRUE);
  EXPECT_EQ(Entries(ReadWholeFile(harness.ListFile())), Ascii(Photos()) + kFolderMarkerBytes + "\r\n");
  // Answering the query does not close the window, so the flag must be cleared by the save itself.
  EXPECT_FALSE(harness.Form().State().ListModified);
}

TEST_F(Form1Commands, ListedKeysActWhateverModifierIsHeld) {
  harness.Unlock("secret7");
  // An empty list has its own message. With rows but no selection the same key gives the "choose a
  // row" message, which the table below relies on.
  harness.PressKey('X');
  EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{kNoList});
  harness.Catcher().Clear();

  harness.Drop({harness.Folder().Path()});
  // Without a selection every key in the table ends in the same box and changes nothing, so one
  // expected message serves for all of them.
  Deselect();
  struct Key {
    const char* label;
    WORD key;
    unsigned modifiers;
  };
  const Key keys[] = {
      {"X", 'X', FormHarness::kNone},          {"Shift+X", 'X', FormHarness::kShift},
      {"Ctrl+X", 'X', FormHarness::kControl},  {"Alt+X", 'X', FormHarness::kAlt},
      {"Z", 'Z', FormHarness::kNone},          {"B", 'B', FormHarness::kNone},
      {"N", 'N', FormHarness::kNone},          {"M", 'M', FormHarness::kNone},
      {"Enter", VK_RETURN, FormHarness::kNone}, {"Delete", VK_DELETE, FormHarness::kNone},
      {"Shift+Delete", VK_DELETE, FormHarness::kShift},
  };
  for (const Key& key : keys) {
    harness.PressKey(key.key, key.modifiers);
    EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{kChooseRow}) << key.label;
    EXPECT_EQ(harness.Catcher().Windows().size(), 1u) << key.label << ": no menu took the keyboard";
    // Caught windows accumulate, so without this the count of one would fail at the second key.
    harness.Catcher().Clear();
  }
  EXPECT_EQ(harness.ListLines().size(), 1u);

  ::SendMessageW(harness.Control(ControlId::ListBox1), LB_SETCURSEL, 0, 0);
  // The same key combination that was refused above now has a selected row, and removes it without
  // asking.
  harness.PressKey(VK_DELETE, FormHarness::kShift);
  EXPECT_TRUE(harness.ListLines().empty());
  EXPECT_TRUE(harness.Catcher().Windows().empty());
}

TEST_F(Form1Commands, AButtonRunsItsCommandOnlyWhenReleasedOverIt) {
  OpenWithOneEntry();
  Deselect();
  // A reference to the live panel, so each later check reads the bevel of that moment.
  const ButtonPanel& hide = harness.Form().Panel(ControlId::Panel7);
  const POINT centre = CentreOf(harness.Control(ControlId::Panel7));

  harness.PressLeft(ControlId::Panel7, centre);
  EXPECT_EQ(hide.Inner(), BevelKind::Lowered);
  EXPECT_EQ(hide.Outer(), BevelKind::Raised);
  // The coordinates are relative to the button, so x = -20 lies to its left; y stays at the
  // centre, leaving x alone to put the release outside.
  harness.ReleaseLeft(ControlId::Panel7, POINT{-20, centre.y});
  EXPECT_TRUE(harness.Catcher().Windows().empty()) << "released outside: nothing runs";
  EXPECT_EQ(hide.Inner(), BevelKind::Space);

  ::PostMessageW(harness.Control(ControlId::Panel7), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(centre.x, centre.y));
  harness.Pump();
  EXPECT_EQ(hide.Inner(), BevelKind::Lowered);
  ::PostMessageW(harness.Control(ControlId::Panel7), WM_RBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  harness.Pump();
  EXPECT_TRUE(harness.Catcher().Windows().empty()) << "a right click only changes the look";
  EXPECT_EQ(hide.Inner(), BevelKind::Space);

  BevelKind lookWhileBoxShows = BevelKind::None;
  // The look is sampled while the box is open, since the button is back at rest by the time Click
  // returns.
  harness.Catcher().OnCaught([&](HWND) { lookWhileBoxShows = hide.Inner(); });
  harness.Click(ControlId::Panel7);
  EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{kChooseRow});
  EXPECT_EQ(lookWhileBoxShows, BevelKind::Lowered) << "the box opens over a pressed button";
  EXPECT_EQ(hide.Inner(), BevelKind::Space);
}

TEST_F(Form1Commands, ButtonsOfTheBarReachTheirCommands) {
  OpenWithOneEntry();
  // The order matters: this save gives the undo below a stored list to return to after the
  // deletion.
  harness.Click(ControlId::Panel4);  // СОХРАНИТЬ
  EXPECT_EQ(Entries(ReadWholeFile(harness.ListFile())), Ascii(Photos()) + kFolderMarkerBytes + "\r\n");

  harness.Click(ControlId::Panel5);  // УДАЛИТЬ the selected entry
  EXPECT_TRUE(harness.ListLines().empty());

  harness.Click(ControlId::Panel8);  // ОТМЕНИТЬ: back to the saved list
  EXPECT_EQ(harness.ListLines(), std::vector<std::wstring>{Photos() + kFolderMarker});

  for (ControlId showOrOpen : {ControlId::Panel6, ControlId::Panel9}) {
    // Repeated on every pass so that neither command has an entry to act on, whatever the undo
    // left selected.
    Deselect();
    harness.Click(showOrOpen);
    EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{kChooseRow});
    harness.Catcher().Clear();
  }
}

TEST_F(Form1Commands, ADropAddsItsFirstItemOnceTheListIsOpen) {
  harness.Folder().MakeFolder(L"Photos");
  harness.Folder().WriteFile(L"notes.txt", "x");
  harness.Drop({Photos()});
  EXPECT_TRUE(harness.ListLines().empty()) << "the locked window changes nothing";
  EXPECT_EQ(::GetFocus(), harness.Control(ControlId::Edit1)) << "the password can be typed straight on";
  EXPECT_FALSE(harness.Form().State().ListModified);

  harness.Unlock("secret7");
  EXPECT_TRUE(harness.ListLines().empty());
  // Two items in one drop, of which notes.txt alone is taken; Photos enters with the next drop.
  // The expected rows therefore stand in that order, and the selection is on index 1, the row
  // added last.
  harness.Drop({harness.Folder() / L"notes.txt", Photos()});
  harness.Drop({Photos()});
  EXPECT_EQ(harness.ListLines(),
            (std::vector<std::wstring>{harness.Folder() / L"notes.txt" + kFileMarker, Photos() + kFolderMarker}));
  EXPECT_EQ(harness.ListSelection(), 1);
  EXPECT_TRUE(harness.Catcher().Windows().empty());
}

TEST_F(Form1Commands, ADroppedNameIsTakenWholeOrNotAtAll) {
  harness.Folder().MakeFolder(L"Photos");
  // Windows-1251 has no "é": the name cannot be held, so it is not taken in a
  // look-alike spelling either.
  harness.Folder().MakeFolder(L"Café");
  // This folder really exists, so a conversion that turned é into e would find it and list the
  // wrong folder instead of failing.
  harness.Folder().MakeFolder(L"Cafe");
  harness.Unlock("secret7");
  harness.Drop({harness.Folder() / L"Café"});
  EXPECT_TRUE(harness.ListLines().empty());
  const std::wstring refusal = kRefusedLine + L"\n" + (harness.Folder() / L"Café");
  EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{refusal}) << "the user hears why";
  harness.Catcher().Clear();

  // Trailing backslashes still name the folder, so a long name cut at 1000
  // characters would name it too.
  const std::wstring base = Photos();
  // Guards the unsigned subtractions below, which would wrap round to a huge count for a longer
  // path. With a base of 40 characters, 961 backslashes make 1001 and 960 make 1000.
  ASSERT_LT(base.size(), 1000u);
  harness.Drop({base + std::wstring(1001 - base.size(), L'\\')});
  EXPECT_TRUE(harness.ListLines().empty()) << "1001 characters";
  const std::wstring longest = base + std::wstring(1000 - base.size(), L'\\');
  ASSERT_NE(AttributesOf(longest), INVALID_FILE_ATTRIBUTES) << "the fixture needs a name that still exists";
  harness.Drop({longest});
  // The row keeps all the trailing backslashes: the name is listed as it was dropped, not tidied.
  EXPECT_EQ(harness.ListLines(), std::vector<std::wstring>{longest + kFolderMarker}) << "1000 characters";
}

// The folder browser, the file dialog and a drop each name what they could
// not add, in the program's one box for it; the rest is added as ever.
TEST_F(Form1Commands, NamesThatWindows1251CannotHoldAreRefusedInOneBoxFromEveryRoute) {
  harness.Folder().MakeFolder(kChineseFolder);
  harness.Folder().WriteFile(kChineseFile, "z");
  harness.Folder().WriteFile(L"notes.txt", "x");
  const std::wstring chineseFolder = harness.Folder() / kChineseFolder;
  const std::wstring chineseFile = harness.Folder() / kChineseFile;
  const std::wstring notes = harness.Folder() / L"notes.txt";

  harness.Drop({chineseFile});
  EXPECT_TRUE(harness.Catcher().Windows().empty()) << "a drop on the locked window stays silent";
  harness.Unlock("secret7");

  harness.Drop({chineseFile});
  std::vector<std::wstring> expected{kRefusedLine + L"\n" + chineseFile};
  EXPECT_EQ(harness.Catcher().Messages(), expected) << "drop";
  harness.Catcher().Clear();

  harness.Catcher().OnCaught([&](HWND dialog) {
    // The callback also fires for the refusal box that follows, which has no folder tree to select
    // in, so message boxes are passed over.
    if (!IsMessageBox(dialog)) SelectInFolderBrowser(dialog, chineseFolder);
  });
  harness.MenuCommand(MenuCommandId(CommandId::AddFolder));
  // The dialog itself is caught too, with no text of its own.
  expected = {L"", kRefusedLine + L"\n" + chineseFolder};
  EXPECT_EQ(harness.Catcher().Messages(), expected) << "folder browser, not \"Этой папки нет.\"";
  EXPECT_TRUE(harness.ListLines().empty());
  harness.Catcher().Clear();

  harness.Catcher().OnCaught([&](HWND dialog) {
    // Each path stands in its own quotes, the form in which a file dialog takes several names at
    // once.
    if (!IsMessageBox(dialog)) TypeIntoFileDialog(dialog, L"\"" + chineseFile + L"\" \"" + notes + L"\"");
  });
  harness.MenuCommand(MenuCommandId(CommandId::AddFiles));
  expected = {L"", kRefusedLine + L"\n" + chineseFile};
  EXPECT_EQ(harness.Catcher().Messages(), expected) << "file dialog";
  EXPECT_EQ(harness.ListLines(), std::vector<std::wstring>{notes + kFileMarker}) << "the other name is added";
  EXPECT_TRUE(harness.Form().State().ListModified);
}

TEST_F(Form1Commands, HelpOpensModallyAlsoWhileLockedAndGivesTheFocusBack) {
  // Help is modal, so the menu command below would not return until something closed the window.
  harness.Catcher().CloseClass(L"TForm2");
  bool helpHadTheWindowDisabled = false;
  harness.Catcher().OnCaught([&](HWND help) {
    // Both halves of being modal are checked while help is open: the main window owns it and is
    // disabled.
    helpHadTheWindowDisabled = ::GetWindow(help, GW_OWNER) == harness.Window() && !::IsWindowEnabled(harness.Window());
  });
  harness.FirePromptTimer();
  harness.TypeKeys("ab");
  harness.MenuCommand(MenuCommandId(CommandId::Help));

  ASSERT_EQ(harness.Catcher().Windows().size(), 1u);
  EXPECT_EQ(harness.Catcher().Windows()[0].className, L"TForm2");
  EXPECT_TRUE(helpHadTheWindowDisabled);
  EXPECT_TRUE(::IsWindowEnabled(harness.Window()));
  EXPECT_EQ(::GetFocus(), harness.Control(ControlId::Edit1));
  // The half-typed password survives the visit to help, and the panel below shows that the window
  // is still locked.
  EXPECT_EQ(WindowText(harness.Control(ControlId::Edit1)), L"ab");
  EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
}

}  // namespace
