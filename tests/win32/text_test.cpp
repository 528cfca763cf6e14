// Windows-1251 conversions, the file dialog's result, the error box's text and
// the program's own paths.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "expected/DesignValues.h"
#include "platform/FileError.h"
#include "support/ComApartment.h"
#include "support/Dialogs.h"
#include "support/ModalCatcher.h"
#include "support/ScratchFolder.h"
#include "support/Text.h"
#include "win32/Cp1251.h"
#include "win32/FileErrorText.h"
#include "win32/OpenFileNames.h"
#include "win32/ProcessPaths.h"
#include "win32/ShellNameText.h"
#include "win32/Win32Ui.h"

namespace {

namespace msg = design::messages;

// Kept out of the test macros, whose text of the expression is a narrow
// Windows-1251 string that cannot hold "é" or these.
const std::wstring kCafe = L"Café";
const std::wstring kChineseFolder = L"中文文件夹";
const std::wstring kChineseFile = L"中文文件.txt";

// A u8 literal is made of char8_t in C++20 and does not convert to std::string, so its bytes are
// taken over unchanged through a char pointer.
std::string Utf8Bytes(const char8_t* text) { return reinterpret_cast<const char*>(text); }
const std::string kCafeUtf8 = Utf8Bytes(u8"Café");
const std::string kChineseFolderUtf8 = Utf8Bytes(u8"中文文件夹");
const std::string kChineseFileUtf8 = Utf8Bytes(u8"中文文件.txt");

// Nothing and empty are different results: the empty text gives an empty string, while a single
// character outside the code page makes the whole result nothing. Where bytes are expected,
// widening them must also give the text back.
TEST(Cp1251Test, NarrowExactKeepsEveryCharacterOrGivesNothing) {
  struct Case {
    const char* label;
    std::wstring wide;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"Russian", L"Привет, мир", std::string("\xCF\xF0\xE8\xE2\xE5\xF2\x2C\x20\xEC\xE8\xF0")},
      {"yo", L"ёЁ", std::string("\xB8\xA8")},
      {"signs of the code page", L"€№«»", std::string("\x88\xB9\xAB\xBB")},
      {"marker", L"  ПАПКА СКРЫТА", std::string("\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2\xC0")},
      {"empty", L"", std::string()},
      // No look-alike: "Cafe" could be another file that exists.
      {"Latin letter outside the code page", kCafe, std::nullopt},
      {"CJK", L"C:\\日本", std::nullopt},
      {"outside the BMP", L"a\U0001F600", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NarrowExact(c.wide), c.bytes) << c.label;
    if (c.bytes) {
      EXPECT_EQ(Widen(*c.bytes), c.wide) << c.label;
    }
  }
}

// Both directions use code page 1251 itself: under Wine's default code page
// (1252) an ANSI conversion would turn these bytes into Latin letters.
TEST(Cp1251Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Byte 0 is left out, so byte b stands at index b - 1: 0xC0 is found at 0xBF and 0xFF at 0xFE.
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::wstring wide = Widen(all);
  ASSERT_EQ(wide.size(), all.size());
  EXPECT_EQ(wide[0xC0 - 1], L'А');
  EXPECT_EQ(wide[0xFF - 1], L'я');
  EXPECT_EQ(NarrowExact(wide), all);
}

// Unlike NarrowExact, this conversion goes on past a character that does not fit: Café keeps its
// first three letters.
TEST(Cp1251Test, NarrowLossyPutsAQuestionMarkForWhatCannotBeHeld) {
  EXPECT_EQ(NarrowLossy(kCafe), "Caf?");
  EXPECT_EQ(NarrowLossy(L"пароль"), "\xEF\xE0\xF0\xEE\xEB\xFC");
  EXPECT_EQ(NarrowLossy(L""), "");
}

// The buffer is a list of null-ended entries that closes with an empty one. A lone entry is
// already a full path; with more, the first is the folder to which the others are joined, so
// C:\Фото and b.txt give C:\Фото\b.txt. A folder that ends in a backslash, such as D:\, gets no
// second one, and an entry that is itself a full path stays as it is.
TEST(OpenFileNamesTest, SplitsTheDialogsBufferIntoFullPaths) {
  using namespace std::string_literals;
  struct Case {
    const char* label;
    std::wstring buffer;
    std::vector<std::wstring> paths;
  };
  // The s suffix keeps the embedded nulls; a plain literal would be cut at the first one on its
  // way into a wstring.
  const Case cases[] = {
      {"one file", L"C:\\Фото\\a.txt\0\0"s, {L"C:\\Фото\\a.txt"}},
      {"several files in a folder", L"C:\\Фото\0b.txt\0a.txt\0\0"s, {L"C:\\Фото\\b.txt", L"C:\\Фото\\a.txt"}},
      {"several files at a drive's root", L"D:\\\0a.txt\0b.txt\0\0"s, {L"D:\\a.txt", L"D:\\b.txt"}},
      {"nothing", L"\0\0"s, {}},
      {"names typed as full paths", L"C:\\dir\0C:\\dir\\a.txt\0\\\\server\\share\\b.txt\0c.txt\0\0"s,
       {L"C:\\dir\\a.txt", L"\\\\server\\share\\b.txt", L"C:\\dir\\c.txt"}},
      {"unterminated at the buffer's end", L"C:\\dir\0a.txt\0b"s, {L"C:\\dir\\a.txt", L"C:\\dir\\b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitOpenFileNames(c.buffer), c.paths) << c.label;
}

TEST(OpenFileNamesTest, IgnoresWhatFollowsTheDoubleNul) {
  using namespace std::string_literals;
  // The dialog's buffer is much larger than its result; stale text after the
  // end must not turn into names.
  const std::wstring buffer = L"C:\\dir\0a.txt\0\0stale\0names\0\0"s;
  EXPECT_EQ(SplitOpenFileNames(buffer), std::vector<std::wstring>{L"C:\\dir\\a.txt"});
}

TEST(FileErrorTextTest, NamesTheFileTheOperationAndTheSystemsReason) {
  const std::string path = "C:\\\xD4\xEE\xF2\xEE\\list.ini";  // C:\Фото\list.ini
  const struct {
    FileOp op;
    design::Text words;
  } ops[] = {{FileOp::Create, msg::kCannotCreateFile},   {FileOp::Open, msg::kCannotOpenFile},
             {FileOp::Read, msg::kCannotReadFile},       {FileOp::Write, msg::kCannotWriteFile},
             {FileOp::MakeFolder, msg::kCannotMakeFolder}, {FileOp::Delete, msg::kCannotDeleteFile},
             {FileOp::Replace, msg::kCannotSaveFile},     {FileOp::List, msg::kCannotListFolder}};
  // The first line must match exactly. The reason in the second depends on the system's language,
  // so only the code is looked for there, 2 for ERROR_FILE_NOT_FOUND, and it must not stand at the
  // very start.
  for (const auto& c : ops) {
    const std::wstring text = FileErrorText(FileError(c.op, path, ERROR_FILE_NOT_FOUND));
    const size_t newline = text.find(L'\n');
    // Has to stop the test: with npos, newline + 1 would wrap to 0 and the second line would be
    // the whole text.
    ASSERT_NE(newline, std::wstring::npos) << Utf8(text);
    const std::wstring first = text.substr(0, newline);
    const std::wstring second = text.substr(newline + 1);

    EXPECT_EQ(first, c.words.wide + std::wstring(L"\"C:\\Фото\\list.ini\".")) << Utf8(text);
    EXPECT_EQ(second.find(L'\n'), std::wstring::npos) << "two lines: " << Utf8(text);
    const size_t code = second.find(msg::kErrorCode.wide + std::wstring(L"2)"));
    ASSERT_NE(code, std::wstring::npos) << Utf8(text);
    EXPECT_GT(code, 0u) << "the system's reason comes first: " << Utf8(text);
  }
}

TEST(FileErrorTextTest, AnUnknownCodeStillShowsItsNumber) {
  const std::wstring text = FileErrorText(FileError(FileOp::Write, "C:\\a", 0x2FFFFFFF));
  // The number is expected in decimal, so 0x2FFFFFFF must appear as 805306367.
  EXPECT_NE(text.find(msg::kErrorCode.wide + std::to_wstring(0x2FFFFFFFu) + L")"), std::wstring::npos) << Utf8(text);
}

// True when a visible icon static inside the box holds an icon.
bool ShowsAnIcon(HWND box) {
  bool found = false;
  ::EnumChildWindows(
      box,
      [](HWND child, LPARAM context) -> BOOL {
        // The type of a static is a number in the low bits of its style, not a flag, so it is
        // compared after masking.
        const bool iconStatic = (::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (iconStatic && ::IsWindowVisible(child) && ::SendMessageW(child, STM_GETICON, 0, 0) != 0) {
          *reinterpret_cast<bool*>(context) = true;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The boxes carry the program's name as their title and show the
// Windows-1251 text as the same Cyrillic, whatever the system's code page.
TEST(Win32UiTest, BoxesShowTheirTextUnderTheProgramsName) {
  const HWND owner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                       ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  Win32Ui ui(owner);
  // ShowMessage returns only when its box is closed, so the catcher has to exist beforehand to
  // press OK.
  ModalCatcher catcher;
  bool errorIcon = false;
  // The icon is looked for in the callback because the box is gone by the time the call returns.
  catcher.OnCaught([&](HWND box) { errorIcon = ShowsAnIcon(box); });

  ui.ShowMessage("\xDD\xF2\xEE\xE9 \xEF\xE0\xEF\xEA\xE8 \xED\xE5\xF2.");  // "Этой папки нет."
  ASSERT_EQ(catcher.Windows().size(), 1u);
  EXPECT_EQ(catcher.Windows()[0].text, L"Этой папки нет.");
  EXPECT_EQ(catcher.Windows()[0].title, L"text_test");
  EXPECT_EQ(catcher.Windows()[0].owner, owner);
  EXPECT_FALSE(errorIcon) << "a plain message has no icon";

  ui.ShowFileError(FileError(FileOp::Create, "C:\\\xD4\xEE\xF2\xEE\\list.ini", ERROR_ACCESS_DENIED));
  ASSERT_EQ(catcher.Windows().size(), 2u);
  // The expected text is built by FileErrorText itself, so this checks only that the box shows it
  // whole; the wording has its own tests.
  EXPECT_EQ(catcher.Windows()[1].text,
            FileErrorText(FileError(FileOp::Create, "C:\\\xD4\xEE\xF2\xEE\\list.ini", ERROR_ACCESS_DENIED)));
  EXPECT_EQ(catcher.Windows()[1].title, L"text_test");
  EXPECT_TRUE(errorIcon) << "a failure shows the error icon";
  ::DestroyWindow(owner);
}

TEST(Win32UiTest, OpenFilesGivesFullPathsInTheDialogsOrder) {
  ScratchFolder folder;
  folder.WriteFile(L"b.txt", "b");
  folder.WriteFile(L"Фото.txt", "f");
  folder.WriteFile(kCafe + L".txt", "c");
  folder.WriteFile(kChineseFile, "z");
  // The expected paths are built on the scratch folder's path, so that path must itself fit
  // Windows-1251.
  const std::optional<std::string> base = NarrowExact(folder.Path());
  ASSERT_TRUE(base);

  Win32Ui ui(nullptr);
  ModalCatcher catcher;
  catcher.OnCaught([&](HWND dialog) {
    // Quotes let the dialog take several names at once. Those that fit Windows-1251 alternate with
    // those that do not: the first and third end up in paths, the second and fourth in refused,
    // both in the order typed.
    TypeIntoFileDialog(dialog, L"\"" + (folder / L"b.txt") + L"\" \"" + (folder / kChineseFile) + L"\" \"" +
                                   (folder / L"Фото.txt") + L"\" \"" + (folder / (kCafe + L".txt")) + L"\"");
  });
  const std::optional<ShellNames> chosen = ui.OpenFiles();
  ASSERT_TRUE(chosen) << "the dialog was confirmed";
  EXPECT_EQ(chosen->paths, (std::vector<std::string>{*base + "\\b.txt", *base + "\\\xD4\xEE\xF2\xEE.txt"}));
  // What Windows-1251 cannot hold comes back as UTF-8, to be shown, not used.
  EXPECT_EQ(chosen->refused,
            (std::vector<std::string>{*base + "\\" + kChineseFileUtf8, *base + "\\" + kCafeUtf8 + ".txt"}));

  // Takes the place of the callback above. The cancel is posted, not sent, so the callback returns
  // before the dialog handles it.
  catcher.OnCaught([](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(ui.OpenFiles(), std::nullopt) << "cancelled";
}

// Both lists keep the order of the input, and the empty name counts as one that fits. The emoji is
// a surrogate pair and becomes four UTF-8 bytes, while the lone half becomes EF BF BD, which is
// U+FFFD.
TEST(ShellNameTextTest, NamesAreSortedByWhetherWindows1251HoldsThem) {
  const std::wstring emoji = L"a\U0001F600";
  // Half of a surrogate pair is no character at all; it still shows, as the
  // replacement character.
  const std::wstring loneSurrogate{L'b', static_cast<wchar_t>(0xD800)};
  const ShellNames sorted =
      ToShellNames({L"C:\\Фото", L"C:\\" + kChineseFolder, L"", emoji, loneSurrogate, L"C:\\b"});
  EXPECT_EQ(sorted.paths, (std::vector<std::string>{"C:\\\xD4\xEE\xF2\xEE", "", "C:\\b"}));
  EXPECT_EQ(sorted.refused,
            (std::vector<std::string>{"C:\\" + kChineseFolderUtf8, "a\xF0\x9F\x98\x80", "b\xEF\xBF\xBD"}));
}

// The line comes in Windows-1251 but the names in UTF-8, so the two are decoded differently before
// they are joined. No line break follows the last name.
TEST(ShellNameTextTest, TheRefusalNamesOneNameALineUnderItsLine) {
  const std::string line = "\xDD\xF2\xE8 \xE8\xEC\xE5\xED\xE0";  // "Эти имена"
  const std::wstring expected = L"Эти имена\nC:\\" + kChineseFolder + L"\nD:\\" + kCafe + L".txt";
  EXPECT_EQ(RefusalText(line, {"C:\\" + kChineseFolderUtf8, "D:\\" + kCafeUtf8 + ".txt"}), expected);
}

TEST(Win32UiTest, TheRefusalIsOneBoxUnderTheProgramsName) {
  Win32Ui ui(nullptr);
  ModalCatcher catcher;
  ui.ShowRefusedNames("\xDD\xF2\xE8", {"C:\\" + kChineseFileUtf8, "C:\\b"});
  ASSERT_EQ(catcher.Windows().size(), 1u);
  EXPECT_EQ(catcher.Windows()[0].text, L"Эти\nC:\\" + kChineseFile + L"\nC:\\b");
  EXPECT_EQ(catcher.Windows()[0].title, L"text_test");
}

// True when some control of `dialog` shows exactly `text`.
bool ShowsText(HWND dialog, const std::wstring& text) {
  struct Search {
    const std::wstring* text;
    bool found;
  } search{&text, false};
  ::EnumChildWindows(
      dialog,
      [](HWND child, LPARAM context) -> BOOL {
        // A lambda used as a system callback cannot capture, so the text and the result travel
        // through a pointer to a local struct. It stays valid because EnumChildWindows returns
        // only after the last callback.
        auto* s = reinterpret_cast<Search*>(context);
        if (WindowText(child) == *s->text) s->found = true;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST(Win32UiTest, SelectDirectoryGivesTheChosenFolderInWindows1251) {
  ComApartment com;
  ScratchFolder folder;
  folder.MakeFolder(L"Фото");
  folder.MakeFolder(kCafe);
  folder.MakeFolder(kChineseFolder);
  const std::optional<std::string> base = NarrowExact(folder.Path());
  ASSERT_TRUE(base);

  Win32Ui ui(nullptr);
  ModalCatcher catcher;
  std::wstring chosen;
  bool captionShown = false;
  // Holds the chosen folder by reference, so this one callback serves the three calls below, each
  // of which sets the folder before the browser opens.
  catcher.OnCaught([&](HWND dialog) {
    captionShown = ShowsText(dialog, L"Выберите папку");
    SelectInFolderBrowser(dialog, chosen);
  });
  const std::string caption = "\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5 \xEF\xE0\xEF\xEA\xF3";  // "Выберите папку"

  chosen = folder / L"Фото";
  // The first list holds names that fit Windows-1251 and the second those refused, so one chosen
  // folder fills exactly one of them.
  EXPECT_EQ(ui.SelectDirectory(caption), (ShellNames{{*base + "\\\xD4\xEE\xF2\xEE"}, {}}));
  EXPECT_TRUE(captionShown) << "the caption stands in the browser";

  // A folder that Windows-1251 cannot name comes back as UTF-8, to be shown.
  chosen = folder / kCafe;
  EXPECT_EQ(ui.SelectDirectory(caption), (ShellNames{{}, {*base + "\\" + kCafeUtf8}}));
  chosen = folder / kChineseFolder;
  EXPECT_EQ(ui.SelectDirectory(caption), (ShellNames{{}, {*base + "\\" + kChineseFolderUtf8}}));

  catcher.OnCaught([](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(ui.SelectDirectory(caption), std::nullopt) << "cancelled";
}

// The program state takes both paths through NarrowLossy (FormCreate): a
// character that Windows-1251 cannot hold becomes '?', which no file name may
// contain, so the path names nothing instead of a look-alike.
TEST(ProcessPathsTest, TheCurrentDirectoryReachesTheProgramStateInWindows1251) {
  ScratchFolder folder;
  folder.MakeFolder(L"Фото");
  folder.MakeFolder(kCafe);
  // Exists so that a conversion which turned é into e would find a real folder and fail the last
  // check.
  folder.MakeFolder(L"Cafe");
  const std::optional<std::string> base = NarrowExact(folder.Path());
  ASSERT_TRUE(base);

  ASSERT_TRUE(::SetCurrentDirectoryW((folder / L"Фото").c_str()));
  EXPECT_EQ(NarrowLossy(CurrentDirectoryWide()), *base + "\\\xD4\xEE\xF2\xEE");

  ASSERT_TRUE(::SetCurrentDirectoryW((folder / kCafe).c_str()));
  const std::string lossy = NarrowLossy(CurrentDirectoryWide());
  EXPECT_EQ(lossy, *base + "\\Caf?");
  EXPECT_EQ(::GetFileAttributesW(Widen(lossy).c_str()), INVALID_FILE_ATTRIBUTES)
      << "the name points at no folder, not at the look-alike Cafe";
}

TEST(ProcessPathsTest, TheProgramFileReachesTheProgramStateWhole) {
  const std::string path = NarrowLossy(ProgramFilePathWide());
  // Equality after the round trip shows that no character became '?', which also means the test
  // program must run from a path that Windows-1251 can hold.
  EXPECT_EQ(Widen(path), ProgramFilePathWide());
  // A failed look-up gives INVALID_FILE_ATTRIBUTES, in which all bits are set, the directory bit
  // among them. Zero here therefore proves both that the path exists and that it is a file.
  EXPECT_EQ(::GetFileAttributesW(ProgramFilePathWide().c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(Win32Ui(nullptr).Title(), L"text_test") << "the box title is the file name without extension";
}

}  // namespace
