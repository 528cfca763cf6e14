// The list file through the real window: a list file written by hand in the
// program's format is loaded at unlock and the disk made to follow it; hiding
// and saving write it back byte for byte; a save that fails stops the password
// change.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Form1Menu.h"
#include "expected/DesignValues.h"
#include "support/FormHarness.h"
#include "support/ListFileBytes.h"
#include "support/RefusingListBox.h"
#include "support/Text.h"
#include "win32/ScopedWin.h"

namespace {

namespace msg = design::messages;

const std::wstring kShownFolderText = L"  ПАПКА       ";
const std::wstring kHiddenFolderText = L"  ПАПКА СКРЫТА";
const std::wstring kShownFileText = L"  ФАЙЛ        ";
const std::wstring kHiddenFileText = L"  ФАЙЛ СКРЫТ  ";

constexpr uint32_t kSystemHidden = FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN;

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

// The list text of a list file, without its header; empty when it has none.
std::string EntriesOf(const std::string& file) { return file.size() > 4 ? file.substr(4) : std::string(); }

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
  const std::string oldPasswordFile = ReadWholeFile(harness.PasswordFile());
  EXPECT_EQ(oldPasswordFile.size(), 7u) << "the old password stays";

  ASSERT_TRUE(::RemoveDirectoryW(harness.ListFile().c_str()));
  harness.MenuCommand(MenuCommandId(CommandId::ChangePassword));
  EXPECT_EQ(harness.Catcher().Windows().size(), 1u) << "no further box";
  EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  EXPECT_TRUE(harness.ListLines().empty());
  EXPECT_TRUE(harness.Form().State().PasswordChangePending);
  EXPECT_EQ(ReadWholeFile(harness.PasswordFile()), oldPasswordFile) << "kept until the new password is stored";
  EXPECT_EQ(ReadWholeFile(harness.ListFile()).substr(4), Bytes(At(L"Photos")) + kShownFolder + "\r\n");

  // The next text becomes the password and the list comes back from its file.
  harness.TypeKeys("new7");
  harness.PressKey(VK_RETURN);
  EXPECT_FALSE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  EXPECT_EQ(harness.ListLines(), std::vector<std::wstring>{At(L"Photos") + kShownFolderText});
  EXPECT_EQ(FileSizeOf(harness.PasswordFile()), 4);
}

// Another program deletes the data folder, both files in it, while the list
// is open: Сохранить makes it again, hidden as the unlock made it, and the
// window can close. The password file is not written back: the next start
// takes a new password, as after deleting it by hand.
TEST_F(Form1ListFile, ADataFolderDeletedWhileOpenIsMadeAgainBySavingAndTheWindowCloses) {
  harness.Folder().MakeFolder(L"Photos");
  harness.Folder().WriteFile(L"notes.txt", "n");
  harness.Unlock("secret7");
  harness.Drop({At(L"Photos")});
  harness.Drop({At(L"notes.txt")});
  ASSERT_EQ(harness.ListLines().size(), 2u);
  const uint32_t folderAttributes = AttributesOf(harness.DataFolder());
  ASSERT_EQ(folderAttributes, uint32_t{FILE_ATTRIBUTE_DIRECTORY | kSystemHidden});
  ASSERT_TRUE(::DeleteFileW(harness.PasswordFile().c_str()));
  ASSERT_TRUE(::RemoveDirectoryW(harness.DataFolder().c_str()));

  harness.PressKey(VK_F5);
  EXPECT_TRUE(harness.Catcher().Windows().empty()) << "no error box";
  EXPECT_EQ(AttributesOf(harness.DataFolder()), folderAttributes);
  EXPECT_EQ(EntriesOf(ReadWholeFile(harness.ListFile())),
            Bytes(At(L"Photos")) + kShownFolder + "\r\n" + Bytes(At(L"notes.txt")) + kShownFile + "\r\n");
  EXPECT_EQ(NamesIn(harness.DataFolder()), std::set<std::wstring>{L"Latent list OX.ini"});

  // Gone again with the list changed since: the close makes it once more.
  ::SendMessageW(harness.Control(ControlId::ListBox1), LB_SETCURSEL, 0, 0);
  harness.PressKey(VK_DELETE);
  ASSERT_TRUE(::DeleteFileW(harness.ListFile().c_str()));
  ASSERT_TRUE(::RemoveDirectoryW(harness.DataFolder().c_str()));
  harness.Close();
  EXPECT_FALSE(harness.Form().Exists()) << "the window closed";
  EXPECT_TRUE(harness.Catcher().Windows().empty()) << "no error box";
  EXPECT_EQ(AttributesOf(harness.DataFolder()), folderAttributes);
  EXPECT_EQ(EntriesOf(ReadWholeFile(harness.ListFile())), Bytes(At(L"notes.txt")) + kShownFile + "\r\n");
  EXPECT_EQ(AttributesOf(harness.PasswordFile()), INVALID_FILE_ATTRIBUTES);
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

// A list box out of memory refuses rows: the unlock must not open a window
// with part of the list, which the next save would write over the whole.
TEST_F(Form1ListFile, AListTheListBoxCannotHoldKeepsTheWindowLockedAndTheFileWhole) {
  const ScratchFolder& folder = harness.Folder();
  std::string entries;
  for (const wchar_t* name : {L"A", L"B", L"C", L"D", L"E"}) {
    folder.MakeFolder(name);
    entries += Bytes(At(name)) + kShownFolder + "\r\n";
  }
  folder.MakeFolder(L"Latent list");
  const std::string content = Header(150) + entries;
  folder.WriteFile(L"Latent list\\Latent list OX.ini", content);
  HWND list = harness.Control(ControlId::ListBox1);
  auto refusing = std::make_unique<RefusingListBox>(list, 3);

  harness.Unlock("secret7");
  ASSERT_EQ(harness.Catcher().Messages(),
            std::vector<std::wstring>{
                msg::kListNotLoaded.wide + std::wstring(L"\n") + msg::kListBoxFull.wide});
  EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2))) << "locked";
  EXPECT_TRUE(harness.ListLines().empty());
  EXPECT_EQ(WindowText(harness.Control(ControlId::Edit1)), L"secret7");
  EXPECT_TRUE(harness.Form().State().ListIncomplete);
  harness.Drop({At(L"A")});
  harness.PressKey(VK_F5);
  EXPECT_EQ(ReadWholeFile(harness.ListFile()), content);

  // With room again, Enter loads every row.
  refusing.reset();
  harness.PressKey(VK_RETURN);
  EXPECT_FALSE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  EXPECT_EQ(harness.ListLines().size(), 5u);
  EXPECT_EQ(harness.Catcher().Messages().size(), 1u);

  // A command that fails on the list box is reported in Russian and stops;
  // the next command runs and the window still closes.
  folder.MakeFolder(L"F");
  refusing = std::make_unique<RefusingListBox>(list, 5);
  harness.Drop({At(L"F")});
  ASSERT_EQ(harness.Catcher().Messages().size(), 2u);
  EXPECT_EQ(harness.Catcher().Messages()[1],
            msg::kCommandAborted.wide + std::wstring(L"\n") + msg::kListBoxFull.wide);
  EXPECT_EQ(harness.ListLines().size(), 5u);
  refusing.reset();
  harness.PressKey('X');
  EXPECT_EQ(harness.ListLines().front(), At(L"A") + kHiddenFolderText);
  harness.Close();
  EXPECT_FALSE(harness.Form().Exists());
  const std::string afterFirst = entries.substr(entries.find("\r\n") + 2);
  EXPECT_EQ(ReadWholeFile(harness.ListFile()).substr(4), Bytes(At(L"A")) + kHiddenFolder + "\r\n" + afterFirst);
}

// A list box out of room in the open window: a hide keeps its row, and an
// undo that gets only part of the list back leaves the list file as it was,
// whatever the user does next.
TEST_F(Form1ListFile, ARefusedRowInTheOpenWindowNeverCostsTheListFileAnEntry) {
  const ScratchFolder& folder = harness.Folder();
  std::vector<std::wstring> rows;
  std::string entries;
  for (const wchar_t* name : {L"A", L"B", L"C", L"D", L"E"}) {
    folder.MakeFolder(name);
    rows.push_back(At(name) + kShownFolderText);
    entries += Bytes(At(name)) + kShownFolder + "\r\n";
  }
  folder.MakeFolder(L"Latent list");
  const std::string content = Header(150) + entries;
  folder.WriteFile(L"Latent list\\Latent list OX.ini", content);
  harness.Unlock("secret7");
  ASSERT_EQ(harness.ListLines(), rows);
  HWND list = harness.Control(ControlId::ListBox1);
  const std::wstring refused = msg::kCommandAborted.wide + std::wstring(L"\n") + msg::kListBoxFull.wide;
  const std::wstring incomplete = msg::kListIncomplete.wide;

  auto refusing = std::make_unique<RefusingListBox>(list, 4);
  harness.PressKey('X');
  ASSERT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{refused});
  EXPECT_EQ(harness.ListLines(), rows) << "the row of the hide is still there";
  EXPECT_EQ(harness.ListSelection(), 0);

  refusing.reset();
  harness.PressKey(VK_DELETE);
  ASSERT_EQ(harness.ListLines().size(), 4u);
  refusing = std::make_unique<RefusingListBox>(list, 3);
  harness.MenuCommand(MenuCommandId(CommandId::Undo));
  ASSERT_EQ(harness.Catcher().Messages().size(), 2u);
  EXPECT_EQ(harness.Catcher().Messages()[1],
            msg::kCommandAborted.wide + (L"\n" + incomplete + L"\n") + msg::kListBoxFull.wide);
  // Nothing more can be done on the partial list: the window is locked again
  // with the list view emptied and the password still typed.
  EXPECT_TRUE(harness.ListLines().empty());
  EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  EXPECT_EQ(WindowText(harness.Control(ControlId::Edit1)), L"secret7");
  EXPECT_TRUE(harness.Form().State().ListModified);

  refusing.reset();
  harness.PressKey(VK_F5);
  EXPECT_EQ(harness.Catcher().Messages().size(), 2u) << "F5 does nothing in the locked window";
  EXPECT_EQ(ReadWholeFile(harness.ListFile()), content);
  // The next unlock brings back the list the file holds.
  harness.PressKey(VK_RETURN);
  EXPECT_EQ(harness.ListLines(), rows);
  harness.Close();
  EXPECT_FALSE(harness.Form().Exists()) << "the window still closes";
  EXPECT_EQ(ReadWholeFile(harness.ListFile()), content);
}

// Saves killed mid-way leave temporary files, a complete copy of the list or
// a few bytes of a password; every successful unlock and save removes them,
// and nothing that only looks like one.
TEST_F(Form1ListFile, LeftoversOfKilledSavesGoAtUnlockAndAfterASave) {
  const ScratchFolder& folder = harness.Folder();
  folder.MakeFolder(L"Photos");
  folder.MakeFolder(L"Latent list");
  const std::string content = Header(150) + Bytes(At(L"Photos")) + kShownFolder + "\r\n";
  folder.WriteFile(L"Latent list\\Latent list OX.ini", content);
  folder.WriteFile(L"Latent list\\Latent list OX.ini.318-2.tmp", content);
  folder.WriteFile(L"Latent list\\Password OX.ini.77-1.tmp", "\x01");
  const std::set<std::wstring> lookAlikes = {L"Latent list OX.ini.318-2.tmp.bak", L"Latent list OX.ini.318.tmp",
                                             L"Password OX.ini.77-1.TMP.old", L"notes.txt"};
  for (const std::wstring& name : lookAlikes) folder.WriteFile(L"Latent list\\" + name, "keep");
  folder.MakeFolder(L"Latent list\\Latent list OX.ini.5-6.tmp");
  std::set<std::wstring> kept = lookAlikes;
  kept.insert({L"Latent list OX.ini", L"Password OX.ini", L"Latent list OX.ini.5-6.tmp"});

  harness.Unlock("secret7");
  ASSERT_FALSE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  EXPECT_EQ(NamesIn(harness.DataFolder()), kept);
  EXPECT_EQ(ReadWholeFile(harness.ListFile()), content);

  folder.WriteFile(L"Latent list\\Latent list OX.ini.318-3.tmp", content.substr(0, 7));
  harness.PressKey('X');
  harness.PressKey(VK_F5);
  EXPECT_TRUE(harness.Catcher().Windows().empty());
  EXPECT_EQ(NamesIn(harness.DataFolder()), kept);
  EXPECT_EQ(ReadWholeFile(harness.ListFile()).substr(4), Bytes(At(L"Photos")) + kHiddenFolder + "\r\n");
}

}  // namespace
