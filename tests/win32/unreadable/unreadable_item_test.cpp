// Items that are there but cannot be read: run by run.sh, which makes a
// folder nobody may look into and runs this program without root's right to
// pass over that (so that Wine's reads in it fail with access denied, as
// Windows' do for an item whose permissions refuse the user).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/FormHarness.h"
#include "win32/Win32Disk.h"

namespace {

const std::string kHiddenFolder = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2\xC0";
const std::string kHiddenFile = "\x20\x20\xD4\xC0\xC9\xCB\x20\xD1\xCA\xD0\xDB\xD2\x20\x20";
const std::string kShownFile = "\x20\x20\xD4\xC0\xC9\xCB\x20\x20\x20\x20\x20\x20\x20\x20";
const std::wstring kHiddenFolderText = L"  ПАПКА СКРЫТА";
const std::wstring kHiddenFileText = L"  ФАЙЛ СКРЫТ  ";

// run.sh's folder, whose "locked" folder holds "hidden.txt" and "folder"
// and refuses every look inside; "" when not run by run.sh.
std::wstring Prepared() {
  const wchar_t* folder = ::_wgetenv(L"OMBRIX_UNREADABLE_FOLDER");
  return folder == nullptr ? std::wstring() : std::wstring(folder);
}

// The prepared paths are ASCII.
std::string Bytes(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

class UnreadableItem : public testing::Test {
 protected:
  void SetUp() override {
    if (Prepared().empty()) GTEST_SKIP() << "needs the unreadable folder that run.sh makes";
  }
  std::wstring Locked(const wchar_t* name) const { return Prepared() + L"\\locked\\" + name; }
};

TEST_F(UnreadableItem, TheAdapterGivesAccessDeniedAsTheReason) {
  Win32Disk disk;
  for (const wchar_t* name : {L"hidden.txt", L"folder"}) {
    const AttributeRead read = disk.ReadAttributes(Bytes(Locked(name)));
    EXPECT_EQ(read.attributes, -1) << Bytes(Locked(name));
    EXPECT_EQ(read.error, static_cast<uint32_t>(ERROR_ACCESS_DENIED)) << Bytes(Locked(name));
  }
}

// The unlock's pass keeps the entries of what it cannot read, and drops the
// one whose item is gone; the list file keeps them too.
TEST_F(UnreadableItem, UnlockKeepsItsEntriesAndDropsOnlyTheGoneOne) {
  FormHarness harness;
  const std::string kept = Bytes(Locked(L"hidden.txt")) + kHiddenFile + "\r\n" +  //
                           Bytes(Locked(L"folder")) + kHiddenFolder + "\r\n";
  const std::string gone = Bytes(Prepared() + L"\\gone.txt") + kShownFile + "\r\n";
  harness.Folder().MakeFolder(L"Latent list");
  harness.Folder().WriteFile(L"Latent list\\Latent list OX.ini", std::string("\x96\0\0\0", 4) + kept + gone);

  harness.Unlock("secret7");

  EXPECT_TRUE(harness.Catcher().Windows().empty());
  EXPECT_EQ(harness.ListLines(), (std::vector<std::wstring>{Locked(L"hidden.txt") + kHiddenFileText,
                                                             Locked(L"folder") + kHiddenFolderText}));
  ASSERT_TRUE(harness.Form().State().ListModified) << "the gone entry was removed";
  harness.Close();
  EXPECT_FALSE(harness.Form().Exists());
  const std::string saved = ReadWholeFile(harness.ListFile());
  ASSERT_GE(saved.size(), 4u) << "the list file is gone";
  EXPECT_EQ(saved.substr(4), kept);
}

}  // namespace
