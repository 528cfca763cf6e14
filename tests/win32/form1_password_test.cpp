// The locked window: the prompt and the password field, the keys while the
// entry panel shows, unlocking, a wrong password and the password change.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Form1Menu.h"
#include "expected/DesignValues.h"
#include "support/FormHarness.h"
#include "support/Text.h"

namespace {

namespace msg = design::messages;

// The text the field holds before the timer fires. It is compared exactly, so a single typed
// character that got through would fail the check.
const std::wstring kPrompt = design::main_window::kPrompt.wide;
// What follows the path in the list line of a shown folder. The padding spaces are part of the
// line and so of the comparison.
const std::wstring kFolderMarker = L"  ПАПКА       ";

// True when each of the menus at the zero-based positions 0, 1 and 3 can be used; position 2 is
// left out here and in MenusDisabled. For an entry with a submenu GetMenuState puts the number of
// its items in the high byte, which the mask drops. A position that does not exist gives all bits
// set and so counts as not enabled.
bool MenusEnabled(HWND window) {
  HMENU bar = ::GetMenu(window);
  bool all = true;
  for (int position : {0, 1, 3}) {
    all = all && (::GetMenuState(bar, static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
  }
  return all;
}

// Not the negation of MenusEnabled: all three menus have to be grayed, so a bar with one grayed
// and two usable menus fails both checks.
bool MenusDisabled(HWND window) {
  HMENU bar = ::GetMenu(window);
  bool all = true;
  for (int position : {0, 1, 3}) {
    all = all && (::GetMenuState(bar, static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) != 0;
  }
  return all;
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own harness.
// The helpers look their controls up at each call instead of keeping handles, which lets a test go
// on using them after harness.Restart().
class Form1Password : public testing::Test {
 protected:
  FormHarness harness;
  HWND Edit() const { return harness.Control(ControlId::Edit1); }
  std::wstring Field() const { return WindowText(Edit()); }
  // Locked means that the entry panel is visible. IsWindowVisible is also FALSE for a handle that
  // is no longer a window, so this tells locked from open only while the form exists.
  bool Locked() const { return ::IsWindowVisible(harness.Control(ControlId::Panel2)) != FALSE; }
  void Backspaces(int count) {
    for (int i = 0; i < count; ++i) harness.PressKey(VK_BACK);
  }
};

TEST_F(Form1Password, PromptTurnsIntoTheMaskedFieldWhenTheTimerFires) {
  harness.FirePromptTimer();
  EXPECT_EQ(Field(), L"");
  EXPECT_EQ(::SendMessageW(Edit(), EM_GETPASSWORDCHAR, 0, 0), L'*');
  EXPECT_EQ(::GetWindowLongPtrW(Edit(), GWL_STYLE) & ES_READONLY, 0);
  LOGFONTW font{};
  ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(Edit(), WM_GETFONT, 0, 0)), sizeof font, &font);
  // A negative lfHeight gives the character height without internal leading, in pixels. 18 pt is
  // 24 pixels at 96 dpi and scales with the form: at 144 dpi the expected value is -36.
  EXPECT_EQ(font.lfHeight, -::MulDiv(24, harness.Form().Dpi(), 96)) << "18 pt";
  EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_EQ(::GetFocus(), Edit());

  harness.TypeKeys("ab1");
  EXPECT_EQ(Field(), L"ab1");
}

TEST_F(Form1Password, BeforeTheTimerKeysLeaveThePromptAndEnterDoesNothing) {
  harness.TypeKeys("xq");
  harness.PressKey(VK_RETURN);
  EXPECT_EQ(Field(), kPrompt);
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(harness.Catcher().Windows().empty());
  EXPECT_EQ(AttributesOf(harness.DataFolder()), INVALID_FILE_ATTRIBUTES) << "the prompt must never become a password";
}

// Each case makes its own harness, because only the first unlock stores a password; a shared one
// would have the second case check against the password of the first.
TEST(Form1Unlock, EnterWithAnyModifierStoresTheFirstPasswordAndOpens) {
  struct Case {
    const char* label;
    unsigned modifiers;
  };
  for (const Case& c : {Case{"Enter", FormHarness::kNone}, Case{"Alt+Enter", FormHarness::kAlt},
                        Case{"Ctrl+Enter", FormHarness::kControl}}) {
    SCOPED_TRACE(c.label);
    FormHarness run;
    run.FirePromptTimer();
    run.TypeKeys("secret7");
    run.PressKey(VK_RETURN, c.modifiers);

    EXPECT_TRUE(run.Catcher().Windows().empty()) << "the first unlock shows nothing";
    EXPECT_FALSE(::IsWindowVisible(run.Control(ControlId::Panel2)));
    EXPECT_TRUE(MenusEnabled(run.Window()));
    const uint32_t folder = AttributesOf(run.DataFolder());
    // This has to stop the case: INVALID_FILE_ATTRIBUTES has all bits set, so a missing folder
    // would pass the directory, system and hidden checks below.
    ASSERT_NE(folder, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(folder & FILE_ATTRIBUTE_DIRECTORY, 0u);
    // Both bits have to be set; the masked value equals the pair only then, where a test against
    // zero would accept either one.
    EXPECT_EQ(folder & (FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN), uint32_t{FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN});
    // One byte for each character of "secret7": the scrambling changes the bytes but not the
    // length.
    EXPECT_EQ(FileSizeOf(run.PasswordFile()), 7);
    EXPECT_NE(ReadWholeFile(run.PasswordFile()), "secret7") << "stored scrambled";
  }
}

TEST_F(Form1Password, SpaceTypesNothingWhateverIsHeld) {
  harness.FirePromptTimer();
  harness.TypeKeys("ab");
  for (unsigned modifiers : {FormHarness::kNone, FormHarness::kShift, FormHarness::kControl, FormHarness::kAlt}) {
    harness.PressKey(VK_SPACE, modifiers);
  }
  // Typed after the spaces to show that the field still receives keys; a menu opened by one of the
  // chords would have taken this letter.
  harness.TypeKeys("c");
  EXPECT_EQ(Field(), L"abc");
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(harness.Catcher().Windows().empty()) << "neither the system menu nor the menu bar took the keys";
}

// These letters, F5 and Delete run commands once the window is open, so the locked state has to
// pass them on to the field. Delete changes nothing here because the caret stands behind the last
// letter.
TEST_F(Form1Password, LetterKeysTypeIntoTheFieldWhileLocked) {
  harness.FirePromptTimer();
  harness.TypeKeys("xzbnm");
  harness.PressKey(VK_F5);
  harness.PressKey(VK_DELETE);
  EXPECT_EQ(Field(), L"xzbnm");
  EXPECT_TRUE(harness.Catcher().Windows().empty());
}

// The loop's decision for single key-downs, before anything is dispatched:
// consumed keys never reach the focused control, so Alt+Space cannot open the
// system menu and Space cannot type.
TEST_F(Form1Password, KeyDownsOfTheWindowAreOfferedToTheRouterFirst) {
  struct Case {
    const char* label;
    UINT message;
    WPARAM key;
    // The expected result of PreTranslateMessage: true when the message has been dealt with and
    // must not be dispatched.
    bool consumed;
  };
  const Case cases[] = {
      {"Space", WM_KEYDOWN, VK_SPACE, true},       {"Alt+Space", WM_SYSKEYDOWN, VK_SPACE, true},
      {"X", WM_KEYDOWN, 'X', false},               {"Alt+X", WM_SYSKEYDOWN, 'X', false},
      {"F5", WM_KEYDOWN, VK_F5, false},            {"Delete", WM_KEYDOWN, VK_DELETE, false},
      {"Tab", WM_KEYDOWN, VK_TAB, true},           {"F10", WM_SYSKEYDOWN, VK_F10, false},
      {"Space key-up", WM_KEYUP, VK_SPACE, false},
  };
  for (const Case& c : cases) {
    // The decision has to be the same for the field, the main window itself and the list, as the
    // key may be addressed to any of them.
    for (HWND target : {Edit(), harness.Window(), harness.Control(ControlId::ListBox1)}) {
      // The 1 is the lParam, a repeat count of one with the other bits clear; the zero after it is
      // the message time.
      MSG message{target, c.message, c.key, 1, 0, {}};
      EXPECT_EQ(harness.Form().PreTranslateMessage(message), c.consumed) << c.label;
    }
  }

  // Alt alone still reaches the menu bar; Alt released after the router took
  // a key of its chord does not.
  struct Step {
    const char* label;
    UINT message;
    WPARAM key;
    bool consumed;
  };
  // One running sequence, since the answer to an Alt release depends on the keys before it. The
  // first pair is Alt alone, the middle four are the Alt+Space chord whose release is consumed,
  // and the last pair shows that the chord is forgotten by the next press of Alt.
  const Step steps[] = {
      {"Alt down", WM_SYSKEYDOWN, VK_MENU, false}, {"Alt up", WM_SYSKEYUP, VK_MENU, false},
      {"Alt down", WM_SYSKEYDOWN, VK_MENU, false}, {"Space", WM_SYSKEYDOWN, VK_SPACE, true},
      {"Space up", WM_SYSKEYUP, VK_SPACE, false},  {"Alt up after the chord", WM_SYSKEYUP, VK_MENU, true},
      {"Alt down", WM_SYSKEYDOWN, VK_MENU, false}, {"Alt up", WM_KEYUP, VK_MENU, false},
  };
  // All steps go to the same form in this order; reordering them or giving each its own harness
  // would lose the state under test.
  for (const Step& step : steps) {
    MSG message{Edit(), step.message, step.key, 1, 0, {}};
    EXPECT_EQ(harness.Form().PreTranslateMessage(message), step.consumed) << step.label;
  }

  // A window of the thread that is not the main window keeps its keys.
  HWND other = ::CreateWindowExW(0, L"EDIT", L"", WS_OVERLAPPED, 0, 0, 50, 20, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  // The same Space key-down that is consumed for the main window and its controls above.
  MSG space{other, WM_KEYDOWN, VK_SPACE, 1, 0, {}};
  EXPECT_FALSE(harness.Form().PreTranslateMessage(space));
  ::DestroyWindow(other);
}

// The password file holds Windows-1251 bytes; a character outside it would be
// stored as '?', so that any other such character would open the list too.
TEST_F(Form1Password, FieldRefusesCharactersThatTheFileCannotHold) {
  harness.FirePromptTimer();
  harness.TypeKeys("ab");
  for (wchar_t typed : {L'\x65E5', L'\x00E9', L'\x0416'}) {  // a CJK character, "é", "Ж"
    ::SendMessageW(Edit(), WM_CHAR, typed, 1);
  }
  // Only "Ж" of the three has a place in Windows-1251; "é" is refused although it is a Latin
  // letter.
  EXPECT_EQ(Field(), L"abЖ");

  // Pasted text is filtered the same way, keeping the caret after what was kept.
  const std::wstring clip = L"x\x4E2D\x56FDy";
  // The clipboard is opened for a real window because EmptyClipboard makes that window the owner,
  // and SetClipboardData fails when there is none.
  ASSERT_TRUE(::OpenClipboard(harness.Window()));
  ::EmptyClipboard();
  // SetClipboardData needs movable memory, and CF_UNICODETEXT ends at a null character, hence the
  // one extra element.
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (clip.size() + 1) * sizeof(wchar_t));
  ASSERT_NE(memory, nullptr);
  std::copy_n(clip.c_str(), clip.size() + 1, static_cast<wchar_t*>(::GlobalLock(memory)));
  ::GlobalUnlock(memory);
  ASSERT_NE(::SetClipboardData(CF_UNICODETEXT, memory), nullptr);  // the clipboard owns it now
  ::CloseClipboard();
  ::SendMessageW(Edit(), EM_SETSEL, 1, 1);
  ::SendMessageW(Edit(), WM_PASTE, 0, 0);
  // The caret was set to 1, between "a" and "b", so the kept "x" and "y" go in there.
  EXPECT_EQ(Field(), L"axybЖ");
  ::SendMessageW(Edit(), WM_CHAR, L'z', 1);
  // The "z" shows where the caret ended: after "axy", at position 3. A caret placed by the length
  // of the unfiltered clip, 1 + 4, would have put it at the end.
  EXPECT_EQ(Field(), L"axyzbЖ");
}

// Returns void because the ASSERT macros leave the function with a plain return.
void PutOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(::OpenClipboard(owner));
  ::EmptyClipboard();
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  ASSERT_NE(memory, nullptr);
  std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(::GlobalLock(memory)));
  ::GlobalUnlock(memory);
  ASSERT_NE(::SetClipboardData(CF_UNICODETEXT, memory), nullptr);  // the clipboard owns it now
  ::CloseClipboard();
}

// Whatever puts a text into the field, another program included, the field
// keeps only what can be typed back: no space, no control character, nothing
// outside Windows-1251, at most 100 characters. The unlock then stores
// exactly that, and that is what opens the list next time.
TEST(Form1PasswordField, KeepsItsRulesWhateverPutsTheTextThere) {
  // The ways a text gets in: the whole text replaced, characters through the message queue, the
  // clipboard, and an edit of the selection. Each reaches the control as a different message.
  enum Route { SetText, PostedChars, Paste, ReplaceSelection };
  struct Case {
    const char* label;
    Route route;
    std::wstring text;
    std::wstring kept;
  };
  const std::wstring longText(100000, L'q');
  // In the mixed case the tab, the line break and the CJK character go, and seven letters stay.
  const std::vector<Case> cases{
      {"three spaces set", SetText, L"   ", L""},
      {"spaces set between letters", SetText, L"a b c", L"abc"},
      {"100,000 characters set", SetText, longText, std::wstring(100, L'q')},
      {"a tab, a line break and a CJK character set", SetText, L"пар\tоль\r\nЖ\x65E5", L"парольЖ"},
      {"characters posted", PostedChars, L"x y\x00E9z", L"xyz"},
      {"pasted", Paste, L"1 2\t3", L"123"},
      {"put in place of the selection", ReplaceSelection, L" z ", L"z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FormHarness harness;
    HWND edit = harness.Control(ControlId::Edit1);
    harness.FirePromptTimer();
    switch (c.route) {
      case SetText:
        ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.text.c_str()));
        break;
      case PostedChars:
        // Posted and not sent, so that the characters pass through the message loop as typed ones
        // do; they arrive only with the Pump below.
        for (wchar_t character : c.text) ::PostMessageW(edit, WM_CHAR, character, 1);
        break;
      case Paste:
        PutOnClipboard(harness.Window(), c.text);
        ::SendMessageW(edit, WM_PASTE, 0, 0);
        break;
      case ReplaceSelection:
        ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.text.c_str()));
        break;
    }
    harness.Pump();
    const std::wstring field = WindowText(edit);
    // Compared inside EXPECT_TRUE so that a failure prints the length and the first 40 characters,
    // not up to 100,000 of them.
    EXPECT_TRUE(field == c.kept) << field.size() << " characters: " << Utf8(field.substr(0, 40));

    harness.PressKey(VK_RETURN);
    // With nothing kept, Enter must not store an empty password. No data folder means that nothing
    // was written, and there is nothing to reopen.
    if (c.kept.empty()) {
      EXPECT_EQ(AttributesOf(harness.DataFolder()), INVALID_FILE_ATTRIBUTES) << "nothing became the password";
      continue;
    }
    EXPECT_FALSE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
    // One byte for each kept character in Windows-1251: "парольЖ" takes 7 bytes, where UTF-8 would
    // take 14.
    EXPECT_EQ(FileSizeOf(harness.PasswordFile()), static_cast<int64_t>(c.kept.size()));
    harness.Restart();
    harness.FirePromptTimer();
    // Typed back: the characters of the keyboard, one by one.
    for (wchar_t character : c.kept) ::PostMessageW(harness.Control(ControlId::Edit1), WM_CHAR, character, 1);
    harness.Pump();
    harness.PressKey(VK_RETURN);
    // A refused password would show a message box, so an empty catcher means that the stored and
    // the typed text agree.
    EXPECT_TRUE(harness.Catcher().Windows().empty()) << "the kept text typed back opens the list";
    EXPECT_FALSE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  }
}

TEST_F(Form1Password, WrongPasswordIsRefusedWithTheMessageAndTheFieldKeepsIt) {
  harness.Unlock("secret7");
  ASSERT_FALSE(Locked());
  harness.Close();
  ASSERT_FALSE(harness.Form().Exists());
  harness.Restart();

  harness.Unlock("wrong77");
  // Comparing the whole vector also checks that there was one box only, and it makes the front()
  // below valid.
  ASSERT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{msg::kWrongPassword.wide});
  const ModalCatcher::Caught& box = harness.Catcher().Windows().front();
  EXPECT_EQ(box.owner, harness.Window());
  EXPECT_FALSE(box.ownerEnabled) << "the box is modal";
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(harness.ListLines().empty());
  EXPECT_EQ(Field(), L"wrong77");
  EXPECT_EQ(::GetFocus(), Edit()) << "the focus returns to the field when the box closes";
  EXPECT_EQ(AttributesOf(harness.DataFolder()) & (FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN),
            uint32_t{FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN});

  // The refused text is still in the field; "wrong77" has seven characters, so seven backspaces
  // empty it.
  Backspaces(7);
  harness.TypeKeys("secret7");
  harness.PressKey(VK_RETURN);
  // The catcher still holds the box of the first attempt, so a count of one means that the second
  // attempt showed none.
  EXPECT_EQ(harness.Catcher().Messages().size(), 1u);
  EXPECT_FALSE(Locked());
}

TEST_F(Form1Password, ChangingThePasswordLocksTheWindowUntilANewOneIsTyped) {
  harness.Folder().MakeFolder(L"Photos");
  harness.Unlock("secret7");
  harness.Drop({harness.Folder() / L"Photos"});
  ASSERT_EQ(harness.ListLines().size(), 1u);

  // Read before the command and compared twice: it must be unchanged while the window is locked
  // and different after the new password is stored.
  const std::string oldPasswordFile = ReadWholeFile(harness.PasswordFile());
  harness.MenuCommand(MenuCommandId(CommandId::ChangePassword));
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(MenusDisabled(harness.Window()));
  EXPECT_TRUE(harness.ListLines().empty());
  EXPECT_EQ(Field(), L"");
  EXPECT_EQ(::GetFocus(), Edit());
  EXPECT_EQ(::SendMessageW(Edit(), EM_GETPASSWORDCHAR, 0, 0), L'*') << "the field stays masked";
  EXPECT_EQ(ReadWholeFile(harness.PasswordFile()), oldPasswordFile) << "the old password stays until a new one";
  // The list file begins with a 4-byte header, so a larger size means that entries were written.
  EXPECT_GT(FileSizeOf(harness.ListFile()), 4) << "the list was saved first";
  EXPECT_TRUE(harness.Catcher().Windows().empty());

  // Locked again: the letters type and Enter unlocks, storing the new text.
  harness.TypeKeys("another");
  harness.PressKey(VK_RETURN);
  EXPECT_FALSE(Locked());
  // The list was emptied when the window locked, so this line comes from the saved file.
  EXPECT_EQ(harness.ListLines(), std::vector<std::wstring>{harness.Folder() / L"Photos" + kFolderMarker});
  EXPECT_EQ(FileSizeOf(harness.PasswordFile()), 7);
  // "another" is as long as "secret7", so the size above cannot show that the file was rewritten;
  // the content does.
  EXPECT_NE(ReadWholeFile(harness.PasswordFile()), oldPasswordFile);
  EXPECT_TRUE(harness.Catcher().Windows().empty());
  // Compared as an exact set, so a file left over from the change would fail too.
  EXPECT_EQ(NamesIn(harness.DataFolder()), (std::set<std::wstring>{L"Latent list OX.ini", L"Password OX.ini"}));
}

// The change lives only in the running program: closed before a new password
// was typed, the old password opens the list again and nothing else does;
// once a new one was typed, only that one opens it.
TEST_F(Form1Password, APasswordChangeLeftPendingAtClosingKeepsTheOldPassword) {
  harness.Folder().MakeFolder(L"Photos");
  harness.Unlock("secret7");
  harness.Drop({harness.Folder() / L"Photos"});
  harness.MenuCommand(MenuCommandId(CommandId::ChangePassword));
  ASSERT_TRUE(Locked());
  harness.Close();
  ASSERT_FALSE(harness.Form().Exists());

  harness.Restart();
  harness.Unlock("other7");
  EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{msg::kWrongPassword.wide});
  EXPECT_TRUE(Locked());
  // Empties the field of the refused "other7", six characters.
  Backspaces(6);
  harness.TypeKeys("secret7");
  harness.PressKey(VK_RETURN);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(harness.ListLines(), std::vector<std::wstring>{harness.Folder() / L"Photos" + kFolderMarker});

  // The second change is completed before closing, so from here on "secret7" has to be refused as
  // well.
  harness.MenuCommand(MenuCommandId(CommandId::ChangePassword));
  harness.TypeKeys("fresh7");
  harness.PressKey(VK_RETURN);
  ASSERT_FALSE(Locked());
  harness.Close();
  for (const char* refused : {"secret7", "other7"}) {
    harness.Restart();
    // Cleared before each attempt so that the comparison sees only the box this password causes.
    harness.Catcher().Clear();
    harness.Unlock(refused);
    EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{msg::kWrongPassword.wide}) << refused;
    EXPECT_TRUE(Locked()) << refused;
  }
  harness.Restart();
  harness.Unlock("fresh7");
  EXPECT_FALSE(Locked());
}

TEST_F(Form1Password, TabGoesFromTheListToTheFieldAndBack) {
  HWND list = harness.Control(ControlId::ListBox1);
  // The field has the focus from the start, even before the prompt timer fires; the steps below
  // count from there.
  ASSERT_EQ(::GetFocus(), Edit());
  harness.PressKey(VK_TAB);
  EXPECT_EQ(::GetFocus(), list);
  harness.PressKey(VK_TAB);
  EXPECT_EQ(::GetFocus(), Edit());
  // With two stops, both directions lead from the field to the list.
  harness.PressKey(VK_TAB, FormHarness::kShift);
  EXPECT_EQ(::GetFocus(), list);

  ::SetFocus(Edit());
  harness.Unlock("secret7");
  ::SetFocus(list);
  harness.PressKey(VK_TAB);
  EXPECT_EQ(::GetFocus(), list) << "with the entry panel hidden the list is the only stop";
}

}  // namespace
