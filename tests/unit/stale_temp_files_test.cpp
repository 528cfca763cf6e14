/*
 * Checks which leftover temporary files are removed from the data folder, and when. The first
 * tests pin the name pattern from both sides: names the save builds and names that nearly match.
 * The Leftovers fixture then fills a folder with two real leftovers and several look-alikes. Its
 * tests run the removal directly, after a save and at an unlock, and look at what the fake disk
 * still holds. The last test checks that the fake disk makes its own temporary names by the same
 * pattern.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/TestWorld.h"
#include "files/StaleTempFiles.h"
#include "files/TempFileName.h"
#include "gate/PasswordFile.h"
#include "gate/Unlock.h"
#include "list/ListFile.h"

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

const std::string kListName = "Latent list OX.ini";

struct NameCase {
  const char* label;
  std::string name;
  bool temp;
};

class TempNamePattern : public testing::TestWithParam<NameCase> {};

TEST_P(TempNamePattern, MatchesExactlyWhatTheSafeSaveMakes) {
  EXPECT_EQ(IsTempFileNameOf(GetParam().name, kListName), GetParam().temp);
}

// A match is the file's exact name, a dot, two decimal numbers joined by a dash, and .tmp, with
// nothing before or after and letter case counting. The numbers fit in 32 bits and have no leading
// zero, so 4294967295 passes, while 4294967296, 01 and process 0 do not.
INSTANTIATE_TEST_SUITE_P(
    All, TempNamePattern,
    testing::Values(NameCase{"Ordinary", kListName + ".1234-1.tmp", true},
                    NameCase{"LargestNumbers", kListName + ".4294967295-4294967295.tmp", true},
                    NameCase{"NumberBeyond32Bits", kListName + ".4294967296-1.tmp", false},
                    NameCase{"ElevenDigits", kListName + ".12345678901-1.tmp", false},
                    NameCase{"LeadingZero", kListName + ".01-1.tmp", false},
                    NameCase{"ProcessZero", kListName + ".0-1.tmp", false},
                    NameCase{"NoCounter", kListName + ".12-.tmp", false},
                    NameCase{"NoProcess", kListName + ".-3.tmp", false},
                    NameCase{"NoDash", kListName + ".123.tmp", false},
                    NameCase{"TwoDashes", kListName + ".12-3-4.tmp", false},
                    NameCase{"Underscore", kListName + ".12_3.tmp", false},
                    NameCase{"Letter", kListName + ".1a-3.tmp", false},
                    NameCase{"OtherLetterCase", kListName + ".12-3.TMP", false},
                    NameCase{"OtherFileLetterCase", "latent list OX.ini.12-3.tmp", false},
                    NameCase{"MoreAfter", kListName + ".12-3.tmp.bak", false},
                    NameCase{"NoSuffix", kListName + ".12-3", false},
                    NameCase{"TheFileItself", kListName, false},
                    NameCase{"MoreBefore", "x" + kListName + ".12-3.tmp", false},
                    NameCase{"OtherFile", "Password OX.ini.12-3.tmp", false},
                    NameCase{"OlderFakeStyle", kListName + ".~1.tmp", false}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.label; });

// Builder and matcher must agree: a temporary file whose name the matcher did not know would be
// left behind by the removal. The matcher takes a bare name, so the folder is cut off first.
TEST(TempNamePattern, CoversEveryNameTheSaveMakes) {
  for (const uint32_t pid : {1u, 4242u, 4294967295u}) {
    for (const uint32_t n : {1u, 10u, 4294967295u}) {
      const std::string path = TempFileName("C:\\Data\\" + kListName, pid, n);
      EXPECT_EQ(path, "C:\\Data\\" + kListName + "." + std::to_string(pid) + "-" + std::to_string(n) + ".tmp");
      EXPECT_TRUE(IsTempFileNameOf(path.substr(path.find_last_of('\\') + 1), kListName)) << path;
    }
  }
}

// A data folder with the leftovers of two killed saves (a complete copy of the
// list and a partial password file) and names that only look like them.
class Leftovers : public testing::Test {
 protected:
  Leftovers() {
    w.state = MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe");
    w.disk.AddFolder("C:\\Ombrix");
    w.disk.AddFolder(kDataFolder, 0x16);
    // GoAtAnUnlock needs this file, since its view enters the same password.
    StorePassword(w.disk, w.state.PasswordFilePath, MakeKeyStream(ScrambleKey()), "secret");
    w.disk.AddFile(w.state.ListFilePath, kListFile);
    w.disk.AddFile(kCompleteLeftover, kListFile);
    w.disk.AddFile(kPartialLeftover, "\x01\x02");
    for (const std::string& name : kLookAlikes) w.disk.AddFile(name, "keep");
    w.disk.AddFolder(kFolderLookAlike);
    w.disk.AddFile("C:\\Ombrix\\" + kListName + ".7-1.tmp", "not in the data folder");
  }

  Names Remaining() const { return w.disk.Names(); }
  bool Has(const std::string& path) const {
    const Names names = Remaining();
    return std::find(names.begin(), names.end(), path) != names.end();
  }
  void ExpectOnlyLeftoversGone() {
    EXPECT_FALSE(Has(kCompleteLeftover));
    EXPECT_FALSE(Has(kPartialLeftover));
    for (const std::string& name : kLookAlikes) EXPECT_TRUE(Has(name)) << name;
    EXPECT_TRUE(Has(kFolderLookAlike));
    EXPECT_TRUE(Has("C:\\Ombrix\\" + kListName + ".7-1.tmp"));
  }

  // The constructor body runs after these members are set. Several below are built from this one,
  // so it must come before them.
  const std::string kDataFolder = "C:\\Ombrix\\Latent list";
  // The literal is split because C is a hex digit: \x00C in one piece would be read as a single
  // escape with the value 0x0C. The s suffix covers both pieces and keeps the zero bytes.
  const std::string kListFile = "\x50\x00\x00\x00"
                                "C:\\Ombrix  NOT A MARKER\r\n"s;
  const std::string kCompleteLeftover = kDataFolder + "\\" + kListName + ".318-2.tmp";
  const std::string kPartialLeftover = kDataFolder + "\\Password OX.ini.77-1.tmp";
  // Each fails the pattern for its own reason: text after .tmp, no second number, ~1 in place of
  // the numbers, another file's name, and no pattern at all.
  const Names kLookAlikes = {kDataFolder + "\\" + kListName + ".318-2.tmp.bak",
                             kDataFolder + "\\" + kListName + ".318.tmp",
                             kDataFolder + "\\" + kListName + ".~1.tmp",
                             kDataFolder + "\\Other.ini.318-2.tmp",
                             kDataFolder + "\\notes.txt"};
  // The name matches in full; it is kept because it is a folder.
  const std::string kFolderLookAlike = kDataFolder + "\\" + kListName + ".5-6.tmp";
  TestWorld w;
};

TEST_F(Leftovers, RemovedAndNothingElse) {
  RemoveStaleTempFiles(w.disk, {w.state.ListFilePath, w.state.PasswordFilePath});
  ExpectOnlyLeftoversGone();
  EXPECT_EQ(w.disk.Content(w.state.ListFilePath), kListFile);
}

TEST_F(Leftovers, AFolderThatCannotBeListedKeepsThemWithoutComplaint) {
  // The removal's first disk step is the folder's listing, so that is the step that fails.
  w.disk.FailOperation(1);
  EXPECT_NO_THROW(RemoveStaleTempFiles(w.disk, {w.state.ListFilePath, w.state.PasswordFilePath}));
  EXPECT_TRUE(Has(kCompleteLeftover));
  EXPECT_TRUE(Has(kPartialLeftover));
}

TEST_F(Leftovers, OneThatCannotBeDeletedDoesNotKeepTheOthers) {
  // Stopping at the refused file could leave the password file's leftover behind.
  w.disk.FailDelete(kCompleteLeftover);
  EXPECT_NO_THROW(RemoveStaleTempFiles(w.disk, {w.state.ListFilePath, w.state.PasswordFilePath}));
  EXPECT_TRUE(Has(kCompleteLeftover));
  EXPECT_FALSE(Has(kPartialLeftover));
}

TEST_F(Leftovers, GoAfterASave) {
  w.list.lines = {"C:\\Ombrix  NOT A MARKER", "C:\\B  NOT A MARKER"};
  w.state.ListModified = true;
  SaveList(w.state, w.platform);
  ExpectOnlyLeftoversGone();
  EXPECT_EQ(w.disk.Content(w.state.ListFilePath).substr(4), w.list.Text());
}

TEST_F(Leftovers, GoAfterASaveThatDeletesTheFileOfAnEmptyList) {
  // The view has no lines, so the save deletes the list file instead of replacing it. The removal
  // must run on that path too.
  w.state.ListModified = true;
  SaveList(w.state, w.platform);
  ExpectOnlyLeftoversGone();
  EXPECT_FALSE(w.disk.Exists(w.state.ListFilePath));
}

TEST_F(Leftovers, GoAtAnUnlock) {
  FakeLockView view;
  view.password = "secret";
  Unlock(w.state, w.platform, view);
  ASSERT_FALSE(view.locked);
  ExpectOnlyLeftoversGone();
  EXPECT_EQ(w.list.lines, Names{"C:\\Ombrix  NOT A MARKER"});
}

// The fake disk's temporary files follow the real pattern, so the removal
// meets them as it meets the real ones; a name left by an earlier run of the
// same process id is skipped.
TEST(FakeTempFiles, FollowThePatternAndSkipTakenNames) {
  FakeDisk disk;
  disk.AddFolder("C:\\Data");
  const std::string taken = TempFileName("C:\\Data\\f.ini", FakeDisk::kProcessId, 1);
  disk.AddFile(taken, "earlier run");
  // Counter 1 is taken, so the new name uses 2 and the earlier file is not overwritten.
  const auto temp = disk.CreateTempBeside("C:\\Data\\f.ini");
  EXPECT_EQ(temp->Path(), TempFileName("C:\\Data\\f.ini", FakeDisk::kProcessId, 2));
  EXPECT_EQ(disk.Content(taken), "earlier run");
}

}  // namespace
