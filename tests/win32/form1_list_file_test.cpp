// The list file through the real window: a list file written by hand in the
// program's format is loaded at unlock and the disk made to follow it; hiding
// and saving write it back byte for byte; a save that fails stops the password
// change.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "Form1Menu.h"
#include "platform/win32/ScopedWin.h"
#include "support/FormHarness.h"
#include "support/Text.h"

namespace {

// The markers in Windows-1251.
const std::string kShownFolder = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\x20\x20\x20\x20\x20\x20";
const std::string kHiddenFolder = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2\xC0";
const std::string kShownFile = "\x20\x20\xD4\xC0\xC9\xCB\x20\x20\x20\x20\x20\x20\x20\x20";
const std::string kHiddenFile = "\x20\x20\xD4\xC0\xC9\xCB\x20\xD1\xCA\xD0\xDB\xD2\x20\x20";
const std::wstring kShownFolderText = L"  ПАПКА       ";
const std::wstring kHiddenFolderText = L"  ПАПКА СКРЫТА";
const std::wstring kShownFileText = L"  ФАЙЛ        ";
const std::wstring kHiddenFileText = L"  ФАЙЛ СКРЫТ  ";

constexpr uint32_t kSystemHidden = FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN;

// The scratch folder lies under an ASCII temporary path.
std::string Bytes(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

std::string Header(int32_t width) {
  std::string header(4, '\0');
  std::memcpy(header.data(), &width, 4);
  return header;
}

int32_t HeaderOf(const std::string& file) {
  int32_t width = 0;
  if (file.size() >= 4) std::memcpy(&width, file.data(), 4);
  return width;
}

bool HiddenOnDisk(const std::wstring& path) {
  const uint32_t attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kSystemHidden) == kSystemHidden;
}

bool ShownOnDisk(const std::wstring& path) {
  const uint32_t attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kSystemHidden) == 0;
}

class Form1ListFile : public testing::Test {
 protected:
  FormHarness harness;
  std::wstring At(const wchar_t* name) const { return harness.Folder() / name; }
};

TEST_F(Form1ListFile, AHandWrittenListIsLoadedAndTheDiskFollowsIt) {
  const ScratchFolder& folder = harness.Folder();
  folder.MakeFolder(L"Photos");  // listed shown, is shown
  folder.MakeFolder(L"Secret");  // listed hidden, is shown: gets hidden
  folder.MakeFolder(L"Visible");  // listed shown, is hidden: gets shown
  ASSERT_TRUE(::SetFileAttributesW(At(L"Visible").c_str(), kSystemHidden));
  folder.WriteFile(L"notes.txt", "n");  // listed hidden, is shown: gets hidden
  folder.MakeFolder(L"Latent list");
  const std::string entries = Bytes(At(L"Photos")) + kShownFolder + "\r\n" +           //
                              Bytes(At(L"Gone")) + kShownFolder + "\r\n" +             // removed
                              Bytes(At(L"Secret")) + kHiddenFolder + "\r\n" +          //
                              Bytes(At(L"missing.txt")) + kHiddenFile + "\r\n" +       // removed
                              Bytes(At(L"Visible")) + kShownFolder + "\r\n" +          //
                              Bytes(At(L"notes.txt")) + kHiddenFile + "\r\n";
  folder.WriteFile(L"Latent list\\Latent list OX.ini", Header(150) + entries);

  harness.Unlock("secret7");

  EXPECT_TRUE(harness.Catcher().Windows().empty());
  EXPECT_EQ(harness.ListLines(), (std::vector<std::wstring>{At(L"Photos") + kShownFolderText,
                                                             At(L"Secret") + kHiddenFolderText,
                                                             At(L"Visible") + kShownFolderText,
                                                             At(L"notes.txt") + kHiddenFileText}));
  EXPECT_EQ(harness.ListSelection(), 0);
  EXPECT_EQ(::GetFocus(), harness.Control(ControlId::ListBox1));
  EXPECT_TRUE(ShownOnDisk(At(L"Photos")));
  EXPECT_TRUE(HiddenOnDisk(At(L"Secret")));
  EXPECT_TRUE(ShownOnDisk(At(L"Visible")));
  EXPECT_TRUE(HiddenOnDisk(At(L"notes.txt")));
  EXPECT_TRUE(harness.Form().State().ListModified) << "two entries were removed";
  const std::string onDisk = ReadWholeFile(harness.ListFile());
  EXPECT_EQ(onDisk, Header(150) + entries) << "loading never writes the file";

  // X on the selected folder entry, then Сохранить.
  harness.PressKey('X');
  EXPECT_TRUE(HiddenOnDisk(At(L"Photos")));
  EXPECT_EQ(harness.ListLines().front(), At(L"Photos") + kHiddenFolderText);
  harness.MenuCommand(MenuCommandId(CommandId::Save));
  EXPECT_TRUE(harness.Catcher().Windows().empty());
  EXPECT_FALSE(harness.Form().State().ListModified);

  const std::string saved = ReadWholeFile(harness.ListFile());
  const std::string expected = Bytes(At(L"Photos")) + kHiddenFolder + "\r\n" +     //
                               Bytes(At(L"Secret")) + kHiddenFolder + "\r\n" +     //
                               Bytes(At(L"Visible")) + kShownFolder + "\r\n" +     //
                               Bytes(At(L"notes.txt")) + kHiddenFile + "\r\n";
  ASSERT_EQ(saved.size(), 4 + expected.size());
  EXPECT_EQ(saved.substr(4), expected);
  EXPECT_EQ(HeaderOf(saved), harness.Form().State().WidestWidth);
  EXPECT_GT(HeaderOf(saved), 0) << "the widest entry after the removals, measured";
}

TEST_F(Form1ListFile, AFailedSaveStopsThePasswordChangeUntilTheListCanBeWritten) {
  harness.Folder().MakeFolder(L"Photos");
  harness.Unlock("secret7");
  harness.Drop({At(L"Photos")});
  ASSERT_EQ(harness.ListLines().size(), 1u);
  // MoveFileEx cannot put a file in place of a folder, on Windows or Wine.
  ASSERT_TRUE(::CreateDirectoryW(harness.ListFile().c_str(), nullptr));

  harness.MenuCommand(MenuCommandId(CommandId::ChangePassword));
  ASSERT_EQ(harness.Catcher().Windows().size(), 1u) << "the error box";
  EXPECT_NE(harness.Catcher().Windows()[0].text.find(L"Latent list OX.ini"), std::wstring::npos)
      << Utf8(harness.Catcher().Windows()[0].text);
  EXPECT_FALSE(::IsWindowVisible(harness.Control(ControlId::Panel2))) << "the window stays open";
  EXPECT_EQ(harness.ListLines().size(), 1u);
  EXPECT_TRUE(harness.Form().State().ListModified);
  EXPECT_FALSE(harness.Form().State().PasswordChangePending);
  EXPECT_GT(FileSizeOf(harness.PasswordFile()), 0) << "the old password stays";

  ASSERT_TRUE(::RemoveDirectoryW(harness.ListFile().c_str()));
  harness.MenuCommand(MenuCommandId(CommandId::ChangePassword));
  EXPECT_EQ(harness.Catcher().Windows().size(), 1u) << "no further box";
  EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  EXPECT_TRUE(harness.ListLines().empty());
  EXPECT_TRUE(harness.Form().State().PasswordChangePending);
  EXPECT_EQ(AttributesOf(harness.PasswordFile()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ReadWholeFile(harness.ListFile()).substr(4), Bytes(At(L"Photos")) + kShownFolder + "\r\n");

  // The next text becomes the password and the list comes back from its file.
  harness.TypeKeys("new7");
  harness.PressKey(VK_RETURN);
  EXPECT_FALSE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  EXPECT_EQ(harness.ListLines(), std::vector<std::wstring>{At(L"Photos") + kShownFolderText});
  EXPECT_EQ(FileSizeOf(harness.PasswordFile()), 4);
}

TEST_F(Form1ListFile, AListFileThatCannotBeReadRelocksTheWindowWithTheTextKept) {
  harness.Folder().MakeFolder(L"Photos");
  harness.Folder().MakeFolder(L"Latent list");
  const std::string content = Header(150) + Bytes(At(L"Photos")) + kShownFolder + "\r\n";
  harness.Folder().WriteFile(L"Latent list\\Latent list OX.ini", content);
  // Another program holds the file open without sharing it.
  ScopedHandle holder(::CreateFileW(harness.ListFile().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(holder.Valid());

  harness.Unlock("secret7");
  ASSERT_EQ(harness.Catcher().Windows().size(), 1u) << "the error box";
  EXPECT_NE(harness.Catcher().Windows()[0].text.find(L"Latent list OX.ini"), std::wstring::npos);
  EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2))) << "locked again";
  EXPECT_TRUE(harness.ListLines().empty());
  EXPECT_EQ(WindowText(harness.Control(ControlId::Edit1)), L"secret7") << "Enter tries again";

  // Closing writes nothing over the file the user has not seen.
  ASSERT_TRUE(holder.Close());
  harness.Close();
  EXPECT_FALSE(harness.Form().Exists());
  EXPECT_EQ(ReadWholeFile(harness.ListFile()), content);
}

}  // namespace
