#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "expected/DesignValues.h"
#include "fakes/FakeDisk.h"
#include "fakes/FakeListView.h"
#include "fakes/FakeUi.h"
#include "gate/PasswordFile.h"
#include "gate/Unlock.h"
#include "list/ListFile.h"
#include "platform/FileError.h"
#include "state/ProgramState.h"

namespace {

namespace msg = design::messages;

using Calls = std::vector<std::string>;
using Messages = std::vector<std::string>;

const std::string kDataFolder = "C:\\Ombrix\\Latent list";
const std::string kWrongPassword = msg::kWrongPassword.bytes;
const std::string kDamagedFile = msg::kPasswordFileDamaged.bytes;
const std::string kListNotLoaded = msg::kListNotLoaded.bytes;
const std::string kFolderShown = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\x20\x20\x20\x20\x20\x20";
const std::string kFileShown = "\x20\x20\xD4\xC0\xC9\xCB\x20\x20\x20\x20\x20\x20\x20\x20";

// The list file: a 4-byte little-endian width, then every entry with CR LF.
std::string ListFile(int32_t width, const std::vector<std::string>& entries) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((width >> shift) & 0xFF));
  for (const std::string& entry : entries) bytes += entry + "\r\n";
  return bytes;
}

class UnlockTest : public testing::Test {
 protected:
  UnlockTest() : state(MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe")) {
    disk.AddFolder("C:\\Ombrix");
  }

  // The data folder and a password file as an earlier run left them.
  void GivenPassword(const std::string& password) {
    disk.AddFolder(kDataFolder, 0x16);
    StorePassword(disk, state.PasswordFilePath, keys, password);
  }

  PasswordCheck Stored(const std::string& typed) {
    return CheckPassword(disk, state.PasswordFilePath, keys, typed);
  }

  void Type(const std::string& text) { view.password = text; }
  void RunUnlock() { Unlock(state, platform, view); }

  FakeDisk disk;
  FakeListView list;
  FakeUi ui;
  FakeLockView view;
  Platform platform{disk, list, ui};
  ProgramState state;
  const KeyStream keys = MakeKeyStream(ScrambleKey());
};

TEST_F(UnlockTest, FirstUseStoresTheTextMakesTheHiddenFolderAndOpens) {
  Type("Secret");
  RunUnlock();

  EXPECT_EQ(disk.Attributes(kDataFolder), 0x16u);
  EXPECT_EQ(disk.Content(state.PasswordFilePath).size(), 6u);
  EXPECT_EQ(Stored("Secret"), PasswordCheck::Accepted);
  EXPECT_EQ(view.calls, Calls{"open"});
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(view.password, "Secret") << "the field keeps its text";
  // No list file yet: an empty list, so no pass to focus it; the window
  // itself moves the focus off the entry panel that it hides.
  EXPECT_TRUE(list.lines.empty());
  EXPECT_EQ(list.focusCount, 0);
}

TEST_F(UnlockTest, FirstUseWithALongTextStoresItsFirstHundredBytes) {
  const std::string longText(120, 'q');
  Type(longText);
  RunUnlock();
  EXPECT_EQ(disk.Content(state.PasswordFilePath).size(), 100u);
  EXPECT_EQ(Stored(longText.substr(0, 100)), PasswordCheck::Accepted);
}

TEST_F(UnlockTest, RightPasswordLoadsTheListAndReconcilesIt) {
  GivenPassword("Secret");
  disk.AddFolder("C:\\Фото", 0x16);
  disk.AddFile("C:\\a.txt");
  disk.AddFile(state.ListFilePath,
               ListFile(150, {"C:\\Gone" + kFolderShown, "C:\\Фото" + kFolderShown, "C:\\a.txt" + kFileShown}));
  Type("Secret");
  RunUnlock();

  EXPECT_EQ(view.calls, Calls{"open"});
  EXPECT_TRUE(ui.messages.empty());
  // The pass dropped the entry whose folder is gone and showed the hidden one.
  EXPECT_EQ(list.lines, (std::vector<std::string>{"C:\\Фото" + kFolderShown, "C:\\a.txt" + kFileShown}));
  EXPECT_EQ(disk.Attributes("C:\\Фото"), 0x30u);
  EXPECT_EQ(list.selected, 0);
  EXPECT_EQ(list.focusCount, 1) << "the unlock asks the pass to focus the list";
  EXPECT_TRUE(state.ListModified);
}

TEST_F(UnlockTest, TheLoadedRowsAreNotReadBackAndTheListIsDrawnOnceWhenThePassIsDone) {
  GivenPassword("Secret");
  disk.AddFolder("C:\\Фото", 0x16);
  disk.AddFile(state.ListFilePath, ListFile(150, {"C:\\Gone" + kFolderShown, "C:\\Фото" + kFolderShown}));
  Type("Secret");
  RunUnlock();

  EXPECT_EQ(list.lines, std::vector<std::string>{"C:\\Фото" + kFolderShown});
  EXPECT_EQ(list.lineReads, 0);
  EXPECT_EQ(list.redraws, 1) << "the rows going in, the gone one going out, the width and the selection";
  EXPECT_EQ(list.changesWhileDrawing, 0);
  EXPECT_EQ(list.updateDepth, 0);
}

struct RefusedCase {
  const char* label;
  std::string typed;
};

class WrongPassword : public UnlockTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(WrongPassword, ShowsTheMessageAndStaysLocked) {
  GivenPassword("Secret");
  disk.AddFolder(kDataFolder, 0x10);  // made visible since the last run
  disk.AddFile(state.ListFilePath, ListFile(80, {"C:\\Ombrix" + kFolderShown}));
  const std::string fileBefore = disk.Content(state.PasswordFilePath);
  Type(GetParam().typed);
  RunUnlock();

  EXPECT_EQ(ui.messages, Messages{kWrongPassword});
  EXPECT_TRUE(view.calls.empty()) << "the window stays locked";
  EXPECT_EQ(view.password, GetParam().typed);
  EXPECT_TRUE(list.lines.empty());
  EXPECT_EQ(disk.Content(state.PasswordFilePath), fileBefore);
  EXPECT_EQ(disk.Attributes(kDataFolder), 0x16u) << "hidden again even after a wrong password";
}

INSTANTIATE_TEST_SUITE_P(All, WrongPassword,
                         testing::Values(RefusedCase{"LetterCase", "secret"}, RefusedCase{"Shorter", "Secre"},
                                         RefusedCase{"Longer", "Secret1"}, RefusedCase{"Other", "Tajna!"}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.label; });

class DamagedFile : public UnlockTest, public testing::WithParamInterface<size_t> {};

TEST_P(DamagedFile, IsReportedDeletedAndTheNextTextBecomesThePassword) {
  disk.AddFolder(kDataFolder, 0x16);
  disk.AddFile(state.PasswordFilePath, std::string(GetParam(), 'x'));
  disk.AddFile(state.ListFilePath, ListFile(80, {"C:\\Ombrix" + kFolderShown}));
  Type("Secret");
  RunUnlock();

  EXPECT_EQ(ui.messages, Messages{kDamagedFile});
  EXPECT_FALSE(disk.Exists(state.PasswordFilePath));
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(list.lines.empty());

  Type("Новый");
  RunUnlock();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(Stored("Новый"), PasswordCheck::Accepted);
  EXPECT_EQ(view.calls, Calls{"open"});
  EXPECT_EQ(list.lines, std::vector<std::string>{"C:\\Ombrix" + kFolderShown}) << "the list file stays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, DamagedFile, testing::Values(size_t{0}, size_t{101}, size_t{4096}),
                         [](const testing::TestParamInfo<size_t>& info) {
                           return std::to_string(info.param) + "Bytes";
                         });

TEST_F(UnlockTest, DamagedFileThatCannotBeDeletedIsReportedAfterTheMessage) {
  disk.AddFolder(kDataFolder, 0x16);
  disk.AddFile(state.PasswordFilePath, "");
  disk.FailDelete(state.PasswordFilePath, 5);
  Type("Secret");
  try {
    RunUnlock();
    FAIL() << "a password file that stays must not pass in silence";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Op(), FileOp::Delete);
    EXPECT_EQ(error.Path(), state.PasswordFilePath);
    EXPECT_EQ(error.Code(), 5u);
  }
  EXPECT_EQ(ui.messages, Messages{kDamagedFile});
  EXPECT_TRUE(view.calls.empty()) << "still locked";
}

TEST_F(UnlockTest, PendingChangeStoresTheNewTextAndClearsTheFlag) {
  disk.AddFolder(kDataFolder, 0x16);
  state.PasswordChangePending = true;
  Type("Новый пароль");
  RunUnlock();

  EXPECT_FALSE(state.PasswordChangePending);
  EXPECT_EQ(Stored("Новый пароль"), PasswordCheck::Accepted);
  EXPECT_EQ(view.calls, Calls{"open"});
}

// The old password stays in force until the change's new one replaces it.
TEST_F(UnlockTest, PendingChangeStoresTheTextOverTheOldPassword) {
  GivenPassword("Secret");
  state.PasswordChangePending = true;
  Type("something else");
  RunUnlock();

  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(view.calls, Calls{"open"});
  EXPECT_FALSE(state.PasswordChangePending);
  EXPECT_EQ(Stored("something else"), PasswordCheck::Accepted);
  EXPECT_EQ(Stored("Secret"), PasswordCheck::Wrong);
}

TEST_F(UnlockTest, PendingChangeStoresOverADamagedFileWithoutAWord) {
  disk.AddFolder(kDataFolder, 0x16);
  disk.AddFile(state.PasswordFilePath, "");
  state.PasswordChangePending = true;
  Type("Secret");
  RunUnlock();

  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(view.calls, Calls{"open"});
  EXPECT_EQ(Stored("Secret"), PasswordCheck::Accepted);
}

struct IgnoredCase {
  const char* label;
  std::string text;
  bool ready;
};

class IgnoredUnlock : public UnlockTest, public testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredUnlock, TouchesNothing) {
  state.PasswordChangePending = true;
  view.ready = GetParam().ready;
  Type(GetParam().text);
  RunUnlock();

  EXPECT_FALSE(disk.Exists(kDataFolder));
  EXPECT_FALSE(disk.Exists(state.PasswordFilePath));
  EXPECT_TRUE(state.PasswordChangePending);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(view.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    All, IgnoredUnlock,
    testing::Values(IgnoredCase{"EmptyField", "", true},
                    // Before the timer fires the field still holds the prompt.
                    IgnoredCase{"PromptStillShowing", design::main_window::kPrompt.bytes, false}),
    [](const testing::TestParamInfo<IgnoredCase>& info) { return info.param.label; });

struct FolderCase {
  const char* label;
  uint32_t before;
  bool written;
};

class DataFolderAttributes : public UnlockTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(DataFolderAttributes, AreMadeSystemAndHidden) {
  disk.AddFolder(kDataFolder, GetParam().before);
  Type("Secret");
  RunUnlock();

  EXPECT_EQ(disk.Attributes(kDataFolder), 0x16u);
  std::vector<std::pair<std::string, uint32_t>> expected;
  if (GetParam().written) expected.emplace_back(kDataFolder, 6u);
  EXPECT_EQ(disk.attributeWrites, expected);
}

INSTANTIATE_TEST_SUITE_P(All, DataFolderAttributes,
                         testing::Values(FolderCase{"Plain16", 0x10, true}, FolderCase{"AlreadyHidden22", 0x16, false},
                                         FolderCase{"ReadOnly23", 0x17, true}, FolderCase{"Archive54", 0x36, true}),
                         [](const testing::TestParamInfo<FolderCase>& info) { return info.param.label; });

TEST_F(UnlockTest, RefusedFolderAttributeWriteDoesNotStopTheUnlock) {
  disk.AddFolder(kDataFolder, 0x10);
  disk.RefuseAttributeWrites(kDataFolder);
  Type("Secret");
  RunUnlock();
  EXPECT_EQ(view.calls, Calls{"open"});
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UnlockTest, FileStandingWhereTheFolderGoesStopsTheUnlock) {
  disk.AddFile(kDataFolder);
  state.PasswordChangePending = true;
  Type("Secret");
  try {
    RunUnlock();
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Op(), FileOp::MakeFolder);
    EXPECT_EQ(e.Path(), kDataFolder);
    EXPECT_EQ(e.Code(), error_code::kAlreadyExists);
  }
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(disk.Exists(state.PasswordFilePath));
  EXPECT_TRUE(state.PasswordChangePending);
}

TEST_F(UnlockTest, PasswordFileThatCannotBeOpenedStopsTheUnlock) {
  GivenPassword("Secret");
  disk.FailOpen(state.PasswordFilePath, error_code::kAccessDenied);
  Type("Secret");
  EXPECT_THROW(RunUnlock(), FileError);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UnlockTest, PasswordFileThatCannotBeCreatedStopsTheUnlock) {
  disk.FailCreate(error_code::kAccessDenied);
  Type("Secret");
  EXPECT_THROW(RunUnlock(), FileError);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(disk.Exists(state.PasswordFilePath));
}

TEST_F(UnlockTest, UnreadableListFileIsShownAndTheWindowLocksAgainWithTheTextKept) {
  GivenPassword("Secret");
  disk.AddFile(state.ListFilePath, ListFile(80, {"C:\\Gone" + kFolderShown}));
  disk.FailOpen(state.ListFilePath, error_code::kAccessDenied);
  Type("Secret");
  RunUnlock();

  ASSERT_EQ(ui.fileErrors.size(), 1u);
  EXPECT_EQ(ui.fileErrors[0].Path(), state.ListFilePath);
  EXPECT_EQ(view.calls, (Calls{"open", "locked", "focus"}));
  EXPECT_EQ(view.password, "Secret");
  EXPECT_TRUE(list.lines.empty());
  EXPECT_EQ(list.focusCount, 0);
  EXPECT_TRUE(ui.cursors.empty()) << "the pass must not run over a list that was never read";
  EXPECT_TRUE(state.ListIncomplete);
  EXPECT_FALSE(state.ListModified);
  EXPECT_EQ(disk.Content(state.ListFilePath), ListFile(80, {"C:\\Gone" + kFolderShown}));
  EXPECT_EQ(Stored("Secret"), PasswordCheck::Accepted);
}

TEST_F(UnlockTest, UnreadableListFileAtFirstUseKeepsTheStoredPassword) {
  disk.AddFolder(kDataFolder, 0x16);
  disk.AddFile(state.ListFilePath, ListFile(80, {"C:\\Ombrix" + kFolderShown}));
  disk.FailRead(state.ListFilePath, 23);
  Type("Secret");
  RunUnlock();

  EXPECT_EQ(ui.fileErrors.size(), 1u);
  EXPECT_TRUE(view.locked);
  EXPECT_EQ(Stored("Secret"), PasswordCheck::Accepted);
}

// Whatever fails while the list file is read or its rows go into the list
// view, the unlock ends as for an unreadable file: locked, the text kept, the
// file untouched, and no save able to replace it until a load succeeds.
struct LoadFailure {
  const char* label;
  std::function<void(FakeDisk&, FakeListView&, const std::string& listFile)> inject;
  std::string message;  // "" for a file error, shown in the error box
};

class FailedLoad : public UnlockTest, public testing::WithParamInterface<LoadFailure> {};

TEST_P(FailedLoad, LeavesTheWindowLockedAndTheListFileAsItWas) {
  GivenPassword("Secret");
  disk.AddFolder("C:\\Фото");
  const std::string content =
      ListFile(80, {"C:\\Фото" + kFolderShown, "C:\\Ombrix" + kFolderShown, "C:\\Фото" + kFolderShown});
  disk.AddFile(state.ListFilePath, content);
  GetParam().inject(disk, list, state.ListFilePath);
  int drawingOffAtTheBox = -1;
  ui.onShow = [&] { drawingOffAtTheBox = list.updateDepth; };
  Type("Secret");
  RunUnlock();

  EXPECT_EQ(drawingOffAtTheBox, 0) << "the list is drawn again before the failure shows";
  if (GetParam().message.empty()) {
    ASSERT_EQ(ui.fileErrors.size(), 1u);
    EXPECT_EQ(ui.fileErrors[0].Path(), state.ListFilePath);
    EXPECT_TRUE(ui.messages.empty());
  } else {
    EXPECT_TRUE(ui.fileErrors.empty());
    EXPECT_EQ(ui.messages, Messages{GetParam().message});
  }
  EXPECT_EQ(view.calls, (Calls{"open", "locked", "focus"}));
  EXPECT_EQ(view.password, "Secret");
  EXPECT_TRUE(list.lines.empty()) << "no row of a list that did not load whole";
  EXPECT_TRUE(ui.cursors.empty()) << "the pass must not run";
  EXPECT_TRUE(state.ListIncomplete);
  EXPECT_EQ(state.SavedListText, "");
  EXPECT_EQ(state.WidestWidth, 0);

  // The user cannot add to a locked window; a save at closing must still not
  // write over the file, even if something had marked the list modified.
  list.lines = {"C:\\New" + kFolderShown};
  state.ListModified = true;
  SaveList(state, platform);
  EXPECT_EQ(disk.Content(state.ListFilePath), content);

  // Once the fault is gone, Enter loads every row and saving works again.
  disk.ClearFailures();
  list = FakeListView();
  RunUnlock();
  EXPECT_FALSE(view.locked);
  EXPECT_EQ(list.lines.size(), 3u);
  EXPECT_FALSE(state.ListIncomplete);
}

INSTANTIATE_TEST_SUITE_P(
    All, FailedLoad,
    testing::Values(
        LoadFailure{"OpenRefused",
                    [](FakeDisk& disk, FakeListView&, const std::string& file) {
                      disk.FailOpen(file, error_code::kAccessDenied);
                    },
                    ""},
        LoadFailure{"ReadFails",
                    [](FakeDisk& disk, FakeListView&, const std::string& file) { disk.FailRead(file, 23); }, ""},
        LoadFailure{"OutOfMemoryWhileReading",
                    [](FakeDisk& disk, FakeListView&, const std::string& file) {
                      disk.ThrowOnRead(file, [] { throw std::bad_alloc(); });
                    },
                    kListNotLoaded + "\n" + std::string(msg::kOutOfMemory.bytes)},
        LoadFailure{"ListBoxRefusesARow",
                    [](FakeDisk&, FakeListView& list, const std::string&) {
                      list.FailAtRow(2, [] { throw std::runtime_error(msg::kListBoxFull.bytes); });
                    },
                    kListNotLoaded + "\n" + std::string(msg::kListBoxFull.bytes)},
        LoadFailure{"OutOfMemoryWhileFilling",
                    [](FakeDisk&, FakeListView& list, const std::string&) {
                      list.FailAtRow(1, [] { throw std::bad_alloc(); });
                    },
                    kListNotLoaded + "\n" + std::string(msg::kOutOfMemory.bytes)},
        LoadFailure{"NotAStandardException",
                    [](FakeDisk&, FakeListView& list, const std::string&) {
                      list.FailAtRow(0, [] { throw 42; });
                    },
                    kListNotLoaded + "\n" + std::string(msg::kUnknownException.bytes)}),
    [](const testing::TestParamInfo<LoadFailure>& info) { return info.param.label; });

class ChangePasswordTest : public UnlockTest {
 protected:
  // An open window whose list was changed since it was loaded.
  void GivenOpenWindowWithUnsavedEntry() {
    GivenPassword("Старый");
    disk.AddFolder("C:\\Фото");
    Type("Старый");
    RunUnlock();
    ASSERT_EQ(view.calls, Calls{"open"});
    view.calls.clear();
    list.lines = {"C:\\Фото" + kFolderShown};
    list.selected = 0;
    state.WidestWidth = 300;
    list.extent = 310;
    state.ListModified = true;
  }

  void RunChange() { ChangePassword(state, platform, view); }

  // The program started anew in the same folder, on the same disk.
  void Restart() {
    state = MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe");
    list = FakeListView();
    ui = FakeUi();
    view = FakeLockView();
  }
};

TEST_F(ChangePasswordTest, SavesKeepsThePasswordFileAndLocks) {
  GivenOpenWindowWithUnsavedEntry();
  const std::string passwordFile = disk.Content(state.PasswordFilePath);
  RunChange();

  EXPECT_EQ(disk.Content(state.ListFilePath), ListFile(300, {"C:\\Фото" + kFolderShown}));
  EXPECT_FALSE(state.ListModified);
  EXPECT_EQ(disk.Content(state.PasswordFilePath), passwordFile) << "no moment without a password";
  EXPECT_EQ(view.calls, (Calls{"locked", "clear", "focus"}));
  EXPECT_TRUE(list.lines.empty());
  EXPECT_TRUE(state.PasswordChangePending);
  EXPECT_EQ(state.WidestWidth, 300);
  EXPECT_EQ(list.extent, 310);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChangePasswordTest, NextUnlockSetsTheNewPasswordAndBringsTheListBack) {
  GivenOpenWindowWithUnsavedEntry();
  RunChange();
  Type("Новый");
  RunUnlock();

  EXPECT_FALSE(state.PasswordChangePending);
  EXPECT_EQ(list.lines, std::vector<std::string>{"C:\\Фото" + kFolderShown});
  EXPECT_EQ(Stored("Новый"), PasswordCheck::Accepted);
  EXPECT_EQ(Stored("Старый"), PasswordCheck::Wrong);
}

TEST_F(ChangePasswordTest, FailedSaveStopsItBeforeAnythingElse) {
  GivenOpenWindowWithUnsavedEntry();
  const std::string passwordFile = disk.Content(state.PasswordFilePath);
  disk.FailCreate(error_code::kAccessDenied);
  EXPECT_THROW(RunChange(), FileError);

  EXPECT_EQ(disk.Content(state.PasswordFilePath), passwordFile);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(list.lines.size(), 1u);
  EXPECT_TRUE(state.ListModified);
  EXPECT_FALSE(state.PasswordChangePending);
}

// A new run: the pending change was never stored anywhere.
TEST_F(ChangePasswordTest, AfterACloseTheOldPasswordStillOpensAndNoOtherText) {
  GivenOpenWindowWithUnsavedEntry();
  RunChange();
  Restart();

  Type("Другой");
  RunUnlock();
  EXPECT_EQ(ui.messages, Messages{kWrongPassword});
  EXPECT_TRUE(view.locked);
  Type("Старый");
  RunUnlock();
  EXPECT_FALSE(view.locked);
  EXPECT_EQ(list.lines, std::vector<std::string>{"C:\\Фото" + kFolderShown});
}

TEST_F(ChangePasswordTest, AfterTheNewPasswordOnlyItOpens) {
  GivenOpenWindowWithUnsavedEntry();
  RunChange();
  Type("Новый");
  RunUnlock();
  ASSERT_FALSE(view.locked);

  for (const char* old : {"Старый", "Другой"}) {
    Restart();
    Type(old);
    RunUnlock();
    EXPECT_TRUE(view.locked) << old;
  }
  Restart();
  Type("Новый");
  RunUnlock();
  EXPECT_FALSE(view.locked);
}

TEST_F(ChangePasswordTest, PasswordFileThatCannotBeReplacedKeepsTheOldOneAndTheChangePending) {
  GivenOpenWindowWithUnsavedEntry();
  RunChange();
  const std::string passwordFile = disk.Content(state.PasswordFilePath);
  const std::vector<std::string> namesBefore = disk.Names();
  disk.FailReplace(state.PasswordFilePath, error_code::kDiskFull);
  Type("Новый");
  try {
    RunUnlock();
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Op(), FileOp::Replace);
    EXPECT_EQ(e.Path(), state.PasswordFilePath);
    EXPECT_EQ(e.Code(), error_code::kDiskFull);
  }
  EXPECT_TRUE(view.locked);
  EXPECT_TRUE(state.PasswordChangePending);
  EXPECT_EQ(disk.Content(state.PasswordFilePath), passwordFile);
  EXPECT_EQ(disk.Names(), namesBefore) << "the new file's temporary file is gone too";
  EXPECT_TRUE(list.lines.empty());

  // Still pending: once the file can be replaced, the next text is stored.
  disk.ClearFailures();
  Type("Другой");
  RunUnlock();
  EXPECT_FALSE(view.locked);
  EXPECT_EQ(Stored("Другой"), PasswordCheck::Accepted);
}

TEST_F(ChangePasswordTest, WorksWhenThePasswordFileIsAlreadyGone) {
  GivenOpenWindowWithUnsavedEntry();
  disk.Remove(state.PasswordFilePath);
  EXPECT_NO_THROW(RunChange());
  EXPECT_TRUE(state.PasswordChangePending);
  EXPECT_TRUE(view.locked);
}

}  // namespace
