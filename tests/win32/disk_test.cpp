// The real Win32Disk against real files in a scratch folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "WineCheck.h"
#include "files/ExtendedPath.h"
#include "files/TempFileName.h"
#include "platform/FileError.h"
#include "support/ScratchFolder.h"
#include "win32/Cp1251.h"
#include "win32/Win32Disk.h"

namespace {

// System is 4 and Hidden is 2, so this value is 6. On a folder the system adds the Directory bit,
// 16, which is why hidden folders read back as 22 below.
constexpr uint32_t kHidden = FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN;
// "Фото" and "Документ.txt" in Windows-1251.
const std::string kPhotos = "\xD4\xEE\xF2\xEE";
// The escape "\xF2" ends at the dot because a dot is no hex digit. A letter from a to f placed
// there would be swallowed into the escape.
const std::string kDocument = "\xC4\xEE\xEA\xF3\xEC\xE5\xED\xF2.txt";

// GoogleTest builds a new fixture for each test, so each one starts with its own scratch folder
// and its own Win32Disk. Paths given to disk_ are narrow strings from At(), while folder_ and the
// checking helpers take wide names, so what the adapter did is mostly checked by a second route.
class DiskTest : public ::testing::Test {
 protected:
  // The scratch folder's path in the logic's form.
  std::string Base() const {
    // A path that does not convert exactly would point somewhere else, so the test stops here. It
    // throws because the ASSERT macros cannot be used in a function that returns a value.
    const std::optional<std::string> base = NarrowExact(folder_.Path());
    if (!base) throw std::runtime_error("the scratch folder's path is not Windows-1251");
    return *base;
  }
  std::string At(const std::string& relative) const { return Base() + "\\" + relative; }
  std::wstring Wide(const std::string& relative) const { return Widen(At(relative)); }

  // Names in the scratch folder, for checking that nothing was left behind.
  std::set<std::wstring> Names() const { return NamesIn(folder_.Path()); }

  // Declared before disk_, so it is destroyed after it. Locals of a test body, such as open
  // temporary files, are gone before either.
  ScratchFolder folder_;
  Win32Disk disk_;
};

// Runs `operation`, which must throw a FileError, and returns it.
FileError CaughtFileError(const std::function<void()>& operation) {
  // Exceptions of other types are not caught here; they leave the helper and fail the test in
  // GoogleTest. The error is returned by value because the caught object does not outlive its
  // handler.
  try {
    operation();
  } catch (const FileError& error) {
    return error;
  }
  // ADD_FAILURE records the failure but does not leave the function, so a placeholder with code 0
  // is returned and the caller's own checks still run.
  ADD_FAILURE() << "no FileError was thrown";
  return FileError(FileOp::Create, "", 0);
}

// A path on a drive that does not exist: Windows says "path not found" (3);
// Wine 8 says "file not found" (2).
void ExpectMissingDriveCode(uint32_t code) {
  if (RunningUnderWine()) {
    EXPECT_TRUE(code == ERROR_PATH_NOT_FOUND || code == ERROR_FILE_NOT_FOUND) << code;
  } else {
    EXPECT_EQ(code, static_cast<uint32_t>(ERROR_PATH_NOT_FOUND));
  }
}

TEST_F(DiskTest, ExistenceTellsFilesFromFolders) {
  folder_.WriteFile(L"file.txt", "x");
  folder_.MakeFolder(L"folder");
  struct Case {
    const char* label;
    std::string path;
    bool file;
    bool directory;
  };
  // Both questions are put to each path. The last four rows expect false twice, so "not a file"
  // must never be read as "a folder".
  const Case cases[] = {
      {"file", At("file.txt"), true, false},
      {"folder", At("folder"), false, true},
      {"missing item", At("missing"), false, false},
      {"item under a missing folder", At("missing\\file.txt"), false, false},
      {"missing drive", "Q:\\x", false, false},
      {"empty path", "", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(disk_.FileExists(c.path), c.file) << c.label;
    EXPECT_EQ(disk_.DirectoryExists(c.path), c.directory) << c.label;
  }
}

TEST_F(DiskTest, HidingAFolderReadsBack22AndShowingClearsIt) {
  folder_.MakeFolder(L"folder");
  // FileSetAttr returns 0 for success and the system's error code otherwise, so the checks compare
  // with 0 instead of testing for true.
  ASSERT_EQ(disk_.FileSetAttr(At("folder"), kHidden), 0u);
  EXPECT_EQ(disk_.FileGetAttr(At("folder")), 22);

  // The write replaces the settable bits instead of adding to them: sending Archive alone is what
  // takes System and Hidden away.
  ASSERT_EQ(disk_.FileSetAttr(At("folder"), FILE_ATTRIBUTE_ARCHIVE), 0u);
  // Windows reads 48; Wine 8 drops Archive on folders and reads 16.
  const int32_t shown = disk_.FileGetAttr(At("folder"));
  // The mask is 16 + 6 = 22. Both 48 & 22 and 16 & 22 give 16, so the check accepts either
  // platform's reading and still fails if Hidden or System stayed set.
  EXPECT_EQ(shown & (FILE_ATTRIBUTE_DIRECTORY | kHidden), FILE_ATTRIBUTE_DIRECTORY) << shown;
  if (!RunningUnderWine()) {
    EXPECT_EQ(shown, 48);
  }
}

TEST_F(DiskTest, HidingAFileReplacesItsWholeAttributeValue) {
  folder_.WriteFile(L"file.txt", "x");
  // The file starts at 32 + 1 = 33. Read-only is included so that the next write has a bit to
  // clear that kHidden does not contain.
  ASSERT_EQ(disk_.FileSetAttr(At("file.txt"), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY), 0u);
  ASSERT_EQ(disk_.FileGetAttr(At("file.txt")) & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);

  ASSERT_EQ(disk_.FileSetAttr(At("file.txt"), kHidden), 0u);
  // Expected is 6, with nothing left of 33. Where Archive is reported as well, 38 & ~32 gives the
  // same 6.
  const int32_t hidden = disk_.FileGetAttr(At("file.txt"));
  // Windows reads exactly 6; Wine 8 reports Archive on every file (38).
  EXPECT_EQ(hidden & ~FILE_ATTRIBUTE_ARCHIVE, static_cast<int32_t>(kHidden)) << hidden;
  if (!RunningUnderWine()) {
    EXPECT_EQ(hidden, 6);
  }
  EXPECT_TRUE(disk_.FileExists(At("file.txt"))) << "a hidden file still exists";

  ASSERT_EQ(disk_.FileSetAttr(At("file.txt"), FILE_ATTRIBUTE_ARCHIVE), 0u);
  EXPECT_EQ(disk_.FileGetAttr(At("file.txt")), FILE_ATTRIBUTE_ARCHIVE);
}

TEST_F(DiskTest, MissingItemsReadMinusOneAndRefuseAttributeWrites) {
  // -1 has all its bits set, so a caller must compare with it before testing a single attribute:
  // -1 & FILE_ATTRIBUTE_DIRECTORY is not zero and would look like a folder.
  EXPECT_EQ(disk_.FileGetAttr(At("missing")), -1);
  // The two codes tell apart what is missing: error 2 when the last name is absent from an
  // existing folder, error 3 when the folder above it is absent.
  EXPECT_EQ(disk_.FileSetAttr(At("missing"), kHidden), static_cast<uint32_t>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(disk_.FileSetAttr(At("missing\\x"), kHidden), static_cast<uint32_t>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(disk_.FileGetAttr("Q:\\x"), -1);
  ExpectMissingDriveCode(disk_.FileSetAttr("Q:\\x", kHidden));
}

// The pass drops an entry only for the system's word that its item is not
// there, so the read must hand on that word unchanged.
TEST_F(DiskTest, AnAttributeReadGivesTheValueOrTheSystemsReason) {
  folder_.MakeFolder(L"folder");
  // A successful read carries error 0; a failed one carries -1 together with the code. The caller
  // thus gets the reason in the same result.
  const AttributeRead present = disk_.ReadAttributes(At("folder"));
  EXPECT_EQ(present.attributes, FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(present.error, 0u);

  const AttributeRead missing = disk_.ReadAttributes(At("missing"));
  EXPECT_EQ(missing.attributes, -1);
  EXPECT_EQ(missing.error, static_cast<uint32_t>(ERROR_FILE_NOT_FOUND));
  const AttributeRead noFolder = disk_.ReadAttributes(At("missing\\x"));
  EXPECT_EQ(noFolder.attributes, -1);
  EXPECT_EQ(noFolder.error, static_cast<uint32_t>(ERROR_PATH_NOT_FOUND));
  // An empty path reports "path not found", not "file not found", so it differs from an item that
  // is missing from an existing folder.
  EXPECT_EQ(disk_.ReadAttributes("").error, static_cast<uint32_t>(ERROR_PATH_NOT_FOUND));
  ExpectMissingDriveCode(disk_.ReadAttributes("Q:\\x").error);
}

TEST_F(DiskTest, MkDirMakesOneFolderAndNamesTheSystemsReason) {
  // This folder is also the existing one in the table below, so it has to be made before the cases
  // run.
  disk_.MkDir(At("new"));
  EXPECT_TRUE(disk_.DirectoryExists(At("new")));

  folder_.WriteFile(L"file.txt", "x");
  struct Case {
    const char* label;
    std::string path;
    uint32_t code;
  };
  // An existing file and an existing folder give the same code, so the code alone does not prove
  // that a usable folder is there. The last row shows that missing parents are not created.
  const Case cases[] = {
      {"over an existing file", At("file.txt"), ERROR_ALREADY_EXISTS},
      {"over an existing folder", At("new"), ERROR_ALREADY_EXISTS},
      {"under a missing folder", At("missing\\new"), ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    // The error must name the path exactly as the caller passed it, not a widened or prefixed form
    // used for the system call.
    const FileError error = CaughtFileError([&] { disk_.MkDir(c.path); });
    EXPECT_EQ(error.Op(), FileOp::MakeFolder) << c.label;
    EXPECT_EQ(error.Path(), c.path) << c.label;
    EXPECT_EQ(error.Code(), c.code) << c.label;
  }
  ExpectMissingDriveCode(CaughtFileError([&] { disk_.MkDir("Q:\\x"); }).Code());
}

// Windows-1251 bytes must reach the disk as the same Cyrillic names whatever
// the system's ANSI code page is (Wine's default is 1252).
TEST_F(DiskTest, CyrillicNamesReachTheDiskAsTheSameNames) {
  // The folder is made from narrow bytes and then looked up by a wide literal, so a wrong
  // conversion cannot hide by being wrong in both directions.
  disk_.MkDir(At(kPhotos));
  EXPECT_NE(AttributesOf(folder_ / L"Фото"), INVALID_FILE_ATTRIBUTES);

  const std::string target = At(kPhotos + "\\" + kDocument);
  std::unique_ptr<TempFile> temp = disk_.CreateTempBeside(target);
  temp->Write("abc", 3);
  temp->Close();
  disk_.ReplaceFile(temp->Path(), target);

  EXPECT_EQ(ReadWholeFile(folder_ / L"Фото\\Документ.txt"), "abc");
  EXPECT_TRUE(disk_.FileExists(target));
  EXPECT_EQ(disk_.FileSetAttr(At(kPhotos), kHidden), 0u);
  EXPECT_EQ(AttributesOf(folder_ / L"Фото"), 22u);
}

// Windows refuses such paths without the extended-length form unless its
// long-path setting is on; Wine takes them either way, but refuses "." and
// ".." and "/" inside that form as Windows does, so the test shows that the
// adapter makes every long path full before it adds the prefix.
TEST_F(DiskTest, EveryCallWorksInAFolderOfMoreThan300Characters) {
  std::string deep = Base();
  std::wstring deepWide = folder_.Path();
  // Each level adds a backslash, 4 letters and 80 repeated letters, 85 characters in all. Four
  // levels add 340, so the path passes 300 whatever the base length, while each single name stays
  // at 84, below the usual limit of 255. The narrow and wide strings must grow in step.
  for (char level = 'a'; level <= 'd'; ++level) {
    deep.append("\\").append(kPhotos).append(80, level);
    deepWide.append(L"\\Фото").append(80, static_cast<wchar_t>(level));
    // MkDir makes one level per call, so it runs inside the loop, parent before child.
    disk_.MkDir(deep);
  }
  ASSERT_GT(deep.size(), 300u);
  EXPECT_NE(AttributesOf(deepWide), INVALID_FILE_ATTRIBUTES) << "made where the name says";
  EXPECT_TRUE(disk_.DirectoryExists(deep));
  EXPECT_FALSE(disk_.FileExists(deep));
  EXPECT_EQ(disk_.FileSetAttr(deep, kHidden), 0u);
  EXPECT_EQ(disk_.FileGetAttr(deep), 22);
  EXPECT_EQ(disk_.FileSetAttr(deep, FILE_ATTRIBUTE_ARCHIVE), 0u);

  const std::string target = deep + "\\" + kDocument;
  std::unique_ptr<TempFile> temp = disk_.CreateTempBeside(target);
  temp->Write("long", 4);
  temp->Close();
  disk_.ReplaceFile(temp->Path(), target);
  EXPECT_EQ(ReadWholeFile(deepWide + L"\\Документ.txt"), "long");
  EXPECT_TRUE(disk_.FileExists(target));
  EXPECT_FALSE(disk_.FileExists(temp->Path())) << "moved, not copied";
  // ListFiles returns bare names without the folder. The single entry also shows that the
  // temporary name is gone.
  EXPECT_EQ(disk_.ListFiles(deep), std::vector<std::string>{kDocument});

  // The same file through "." and ".." and forward slashes.
  const std::string roundabout = deep + "\\.\\" + kPhotos + "\\../" + kDocument;
  // The folder "Фото" was never made inside deep, so the path works only if "Фото\.." is cancelled
  // in the text. The length check makes sure that the path reaches the threshold for the extended
  // form.
  ASSERT_GE(roundabout.size(), kExtendedPathFrom);
  EXPECT_TRUE(disk_.FileExists(roundabout));
  std::unique_ptr<InputFile> input = disk_.OpenRead(roundabout);
  char buffer[4] = {};
  input->Read(buffer, 4);
  EXPECT_EQ(std::string(buffer, 4), "long");
  // The reader is released before the delete, since an open handle can make a delete fail or keep
  // the name in place until it closes.
  input.reset();

  uint32_t error = 0;
  EXPECT_TRUE(disk_.DeleteFile(target, &error)) << error;
  EXPECT_FALSE(disk_.FileExists(target));
}

TEST_F(DiskTest, TempFileReplacesAnExistingTargetAndLeavesNothingBehind) {
  folder_.WriteFile(L"list.ini", "old content");
  std::unique_ptr<TempFile> temp = disk_.CreateTempBeside(At("list.ini"));
  const std::string tempPath = temp->Path();
  // rfind with position 0 can match only at the start, so this is a "starts with" test. The next
  // line searches from just after that backslash and must find no other, so the file lies directly
  // in the folder.
  EXPECT_EQ(tempPath.rfind(Base() + "\\", 0), 0u) << "beside the target: " << tempPath;
  EXPECT_EQ(tempPath.find('\\', Base().size() + 1), std::string::npos) << tempPath;

  // Two writes, of 4 and 7 bytes, show that the second continues where the first ended.
  temp->Write("new ", 4);
  temp->Write("content", 7);
  temp->Close();
  disk_.ReplaceFile(tempPath, At("list.ini"));

  EXPECT_EQ(ReadWholeFile(folder_ / L"list.ini"), "new content");
  EXPECT_EQ(Names(), std::set<std::wstring>{L"list.ini"});
}

TEST_F(DiskTest, TempFileBecomesAMissingTarget) {
  std::unique_ptr<TempFile> temp = disk_.CreateTempBeside(At("list.ini"));
  temp->Write("first", 5);
  temp->Close();
  // There is no list.ini yet, so ReplaceFile must also work as a plain move. The Win32 function of
  // the same name fails when the file to be replaced is missing.
  disk_.ReplaceFile(temp->Path(), At("list.ini"));

  EXPECT_EQ(ReadWholeFile(folder_ / L"list.ini"), "first");
  EXPECT_EQ(Names(), std::set<std::wstring>{L"list.ini"});
}

TEST_F(DiskTest, ReplacingAFolderFailsAndKeepsBoth) {
  folder_.MakeFolder(L"list.ini");
  std::unique_ptr<TempFile> temp = disk_.CreateTempBeside(At("list.ini"));
  temp->Write("data", 4);
  temp->Close();

  // The reported path is the target, not the temporary file. The temporary file survives with its
  // content, so after a failed replace the caller still has to remove it.
  const FileError error = CaughtFileError([&] { disk_.ReplaceFile(temp->Path(), At("list.ini")); });
  EXPECT_EQ(error.Op(), FileOp::Replace);
  EXPECT_EQ(error.Path(), At("list.ini"));
  EXPECT_NE(error.Code(), 0u);
  EXPECT_TRUE(disk_.DirectoryExists(At("list.ini")));
  EXPECT_EQ(ReadWholeFile(Widen(temp->Path())), "data");
}

// A crash leaves temporary files behind, and a later run can have the same
// process id: its temporary names must step over them.
TEST_F(DiskTest, TempNamesNeverCollideWithFilesLeftBehind) {
  std::unique_ptr<TempFile> first = disk_.CreateTempBeside(At("list.ini"));
  std::unique_ptr<TempFile> second = disk_.CreateTempBeside(At("list.ini"));
  // A second Win32Disk in this process has the same process id but did not make the first two
  // files, which is the situation of a later run meeting leftovers.
  Win32Disk laterRun;
  std::unique_ptr<TempFile> third = laterRun.CreateTempBeside(At("list.ini"));

  const std::set<std::string> paths{first->Path(), second->Path(), third->Path()};
  // A set drops duplicates, so a size of 3 means three different names.
  EXPECT_EQ(paths.size(), 3u);
  for (const std::string& path : paths) EXPECT_TRUE(disk_.FileExists(path)) << path;
}

// The names the stale-file removal looks for are the names the save makes.
TEST_F(DiskTest, TempFilesFollowThePatternOfTheirTarget) {
  std::unique_ptr<TempFile> temp = disk_.CreateTempBeside(At("list.ini"));
  const std::string name = temp->Path().substr(Base().size() + 1);
  EXPECT_TRUE(IsTempFileNameOf(name, "list.ini")) << name;
  // The form is target, dot, process id, hyphen, number, ".tmp": process 1234 would give
  // "list.ini.1234-1.tmp". The number is 1 because this is the first temporary file of a new
  // fixture; creating another one earlier in this test would change it.
  EXPECT_EQ(name, "list.ini." + std::to_string(::GetCurrentProcessId()) + "-1.tmp");
}

TEST_F(DiskTest, ListFilesNamesTheFilesOfOneFolderOnly) {
  folder_.WriteFile(L"a.ini", "x");
  folder_.WriteFile(L"Документ.txt", "");
  folder_.WriteFile(L"hidden.tmp", "x");
  ASSERT_TRUE(::SetFileAttributesW((folder_ / L"hidden.tmp").c_str(), kHidden));
  // The folder's name looks like a temporary file's. It must be left out of the list, and so must
  // the file inside it.
  folder_.MakeFolder(L"folder.ini.1-1.tmp");
  folder_.WriteFile(L"folder.ini.1-1.tmp\\inner.ini", "x");
  // A name Windows-1251 cannot hold is no name of the program's.
  folder_.WriteFile(L"中文.ini", "x");

  // The order of a directory listing is not promised, so the names are sorted first. std::string
  // compares bytes as unsigned, which puts the Cyrillic name, starting with 0xC4, after the ASCII
  // ones.
  std::vector<std::string> names = disk_.ListFiles(Base());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.ini", "hidden.tmp", kDocument}));

  folder_.MakeFolder(L"empty");
  // An empty folder gives an empty list, while a missing one throws, so a caller can tell the two
  // apart.
  EXPECT_TRUE(disk_.ListFiles(At("empty")).empty());

  const FileError error = CaughtFileError([&] { disk_.ListFiles(At("missing")); });
  EXPECT_EQ(error.Op(), FileOp::List);
  EXPECT_EQ(error.Path(), At("missing"));
  EXPECT_NE(error.Code(), 0u);
}

TEST_F(DiskTest, TempFileInAMissingFolderCannotBeCreated) {
  const FileError error = CaughtFileError([&] { disk_.CreateTempBeside(At("missing\\list.ini")); });
  EXPECT_EQ(error.Op(), FileOp::Create);
  EXPECT_EQ(error.Code(), static_cast<uint32_t>(ERROR_PATH_NOT_FOUND));
  // The error names the temporary file that could not be made, whose name begins with the target's
  // path, so only the beginning is compared.
  EXPECT_EQ(error.Path().rfind(At("missing\\list.ini"), 0), 0u) << "names the new file: " << error.Path();
}

// The safe save deletes its temporary file after a failed write; that works
// only once the file's handle is closed.
TEST_F(DiskTest, DroppingATempFileWithoutCloseReleasesIt) {
  std::unique_ptr<TempFile> temp = disk_.CreateTempBeside(At("list.ini"));
  const std::string path = temp->Path();
  temp->Write("part", 4);
  // Destruction without Close must release the handle but leave the file on disk: the DeleteFile
  // below succeeds only if the file is still there.
  temp.reset();

  uint32_t error = 0;
  EXPECT_TRUE(disk_.DeleteFile(path, &error)) << error;
  EXPECT_TRUE(Names().empty());
}

TEST_F(DiskTest, ReadsAreExactAndAShortReadIsAnError) {
  folder_.WriteFile(L"list.ini", "0123456789");
  std::unique_ptr<InputFile> input = disk_.OpenRead(At("list.ini"));
  EXPECT_EQ(input->Size(), 10);

  char buffer[16] = {};
  input->Read(buffer, 4);
  EXPECT_EQ(std::string(buffer, 4), "0123");
  // Reads continue from the last position: 4 bytes, then 6, end exactly at the file's size of 10.
  input->Read(buffer, 6);
  EXPECT_EQ(std::string(buffer, 6), "456789");

  // At the end of a file ReadFile itself succeeds with 0 bytes, so this error has to come from
  // comparing the count read with the count asked for.
  const FileError error = CaughtFileError([&] { input->Read(buffer, 1); });
  EXPECT_EQ(error.Op(), FileOp::Read);
  EXPECT_EQ(error.Path(), At("list.ini"));
  EXPECT_EQ(error.Code(), static_cast<uint32_t>(ERROR_HANDLE_EOF));
}

TEST_F(DiskTest, OpenReadFailuresCarryTheSystemsCode) {
  folder_.MakeFolder(L"folder");
  folder_.WriteFile(L"busy.ini", "x");
  // Another program writing the file without sharing it: the safe save's
  // retry looks for exactly this code.
  HANDLE writer = ::CreateFileW((folder_ / L"busy.ini").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  // If this open failed, nothing would hold busy.ini and its row below would test nothing. Share
  // mode 0 makes the system refuse other opens while the handle lives.
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);

  struct Case {
    const char* label;
    std::string path;
    uint32_t code;  // 0: any failure
  };
  const Case cases[] = {
      {"missing file", At("missing.ini"), ERROR_FILE_NOT_FOUND},
      {"missing folder", At("missing\\list.ini"), ERROR_PATH_NOT_FOUND},
      {"held by another writer", At("busy.ini"), ERROR_SHARING_VIOLATION},
      {"a folder", At("folder"), 0},
  };
  for (const Case& c : cases) {
    const FileError error = CaughtFileError([&] { disk_.OpenRead(c.path); });
    // The checks in this loop are EXPECT, not ASSERT, so a failed one does not skip the
    // CloseHandle after the loop.
    EXPECT_EQ(error.Op(), FileOp::Open) << c.label;
    EXPECT_EQ(error.Path(), c.path) << c.label;
    if (c.code != 0) {
      EXPECT_EQ(error.Code(), c.code) << c.label;
    } else {
      EXPECT_NE(error.Code(), 0u) << c.label;
    }
  }
  ::CloseHandle(writer);
}

TEST_F(DiskTest, DeleteFileReportsWhyItFailed) {
  folder_.WriteFile(L"file.txt", "x");
  uint32_t error = 0;
  EXPECT_TRUE(disk_.DeleteFile(At("file.txt"), &error));
  EXPECT_FALSE(disk_.FileExists(At("file.txt")));

  // The same file is deleted a second time, so the failure comes from its absence, and the code is
  // handed out through the pointer.
  EXPECT_FALSE(disk_.DeleteFile(At("file.txt"), &error));
  EXPECT_EQ(error, static_cast<uint32_t>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(disk_.DeleteFile(At("file.txt"))) << "the code is optional";
}

}  // namespace
