// Fails the Nth disk operation of a command, for every N, and checks what the
// user is left with: each file whole (the old one or the new one) and a
// program state that tells the truth about the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/EventBoundary.h"
#include "fakes/TestWorld.h"
#include "gate/PasswordFile.h"
#include "gate/Unlock.h"
#include "list/ListFile.h"
#include "platform/ListText.h"

namespace {

using Lines = std::vector<std::string>;
// A file's allowed contents; nullopt stands for "absent".
using Versions = std::vector<std::optional<std::string>>;

const std::string kDataFolder = "C:\\Ombrix\\Latent list";
const std::string kOldPassword = "Старый";
const std::string kNewPassword = "Новый";

std::string Header(int32_t width) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((width >> shift) & 0xFF));
  return bytes;
}

// The entries of the list file: items that are there, one of them hidden, and
// one long line of neither kind, so that the text takes two I/O blocks.
const Lines kEntries = {"C:\\Фото" + marker::kFolderHidden, "C:\\a.txt" + marker::kFileShown,
                        "C:\\Docs" + marker::kFolderShown, "C:\\" + std::string(12300, 'n') + marker::kNeither};
const std::string kOldList = Header(150) + JoinListText(kEntries);
const std::string kAdded = "C:\\New" + marker::kFolderShown;

struct World : TestWorld {
  World() {
    state = MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe");
    disk.AddFolder("C:\\Ombrix");
    disk.AddFolder(kDataFolder, 0x16);
    disk.AddFolder("C:\\Фото", 0x16);
    disk.AddFile("C:\\a.txt", "a");
    disk.AddFolder("C:\\Docs");
    disk.AddFolder("C:\\New");
    disk.AddFile(state.ListFilePath, kOldList);
    StorePassword(disk, state.PasswordFilePath, keys, kOldPassword);
  }

  std::optional<std::string> File(const std::string& path) const {
    if (!disk.Exists(path)) return std::nullopt;
    return disk.Content(path);
  }
  std::string PasswordBytes(const std::string& password) const {
    FakeDisk scratch;
    scratch.AddFolder("C:\\p");
    StorePassword(scratch, "C:\\p\\f", keys, password);
    return scratch.Content("C:\\p\\f");
  }

  // The leftovers of two killed saves; their removal counts as steps too.
  void AddLeftovers() {
    disk.AddFile(kDataFolder + "\\Latent list OX.ini.318-2.tmp", kOldList);
    disk.AddFile(kDataFolder + "\\Password OX.ini.77-1.tmp", "\x01");
  }

  void Type(const std::string& text) { view.password = text; }
  // The open window after an unlock with the old password.
  void OpenWindow() {
    Type(kOldPassword);
    Unlock(state, platform, view);
    if (view.locked) throw std::logic_error("the fixture's unlock failed");
  }
  // An entry added since the list was loaded, not saved yet.
  void AddEntry() {
    list.Append(kAdded);
    state.ListModified = true;
  }
  std::string NewList() const { return Header(state.WidestWidth) + JoinListText(list.lines); }

  FakeLockView view;
  const KeyStream keys = MakeKeyStream(ScrambleKey());
};

struct Scenario {
  const char* label;
  // Builds the state before the command; its operations are not counted.
  std::function<void(World&)> arrange;
  // The command, or the commands in order, as the user gives them; the first
  // that fails stops the rest, as it would stop the user.
  std::vector<std::function<void(World&)>> commands;
  // What each file may hold afterwards, given the world after arrange.
  std::function<Versions(const World&)> listVersions;
  std::function<Versions(const World&)> passwordVersions;
};

// True when every command ran to its end.
bool RunCommands(World& w, const Scenario& scenario) {
  for (const auto& command : scenario.commands) {
    if (!RunGuarded(w.ui, w.state, [&] { command(w); })) return false;
  }
  return true;
}

bool Allowed(const Versions& versions, const std::optional<std::string>& content) {
  return std::find(versions.begin(), versions.end(), content) != versions.end();
}

// The program state must agree with what is on disk, and closing the window
// now (which saves) must keep every entry.
void ExpectStateAgreesWithDisk(World& w) {
  const std::optional<std::string> listFile = w.File(w.state.ListFilePath);
  const Lines fileRows = listFile ? SplitListText(listFile->substr(4)) : Lines{};

  if (w.view.locked) {
    EXPECT_TRUE(w.list.lines.empty()) << "a locked window shows no entries";
  } else {
    EXPECT_FALSE(w.state.ListIncomplete) << "an open window has read its list";
    EXPECT_FALSE(w.state.PasswordChangePending);
    // Every listed item is there: a read that the fault made fail says
    // nothing of its item, so no row may leave.
    for (const std::string& row : fileRows) {
      EXPECT_TRUE(std::find(w.list.lines.begin(), w.list.lines.end(), row) != w.list.lines.end())
          << "lost entry " << row.substr(0, 40);
    }
    if (!w.state.ListModified) {
      EXPECT_TRUE(w.list.Text() == (listFile ? listFile->substr(4) : "")) << "unmodified, yet not what the file holds";
    }
  }

  const bool wasOpen = !w.view.locked;
  ASSERT_TRUE(RunGuarded(w.ui, w.state, [&] { SaveList(w.state, w.platform); })) << "closing";
  const std::optional<std::string> afterClose = w.File(w.state.ListFilePath);
  if (!wasOpen) {
    EXPECT_TRUE(afterClose == listFile) << "closing a locked window never touches the list file";
  } else if (!w.state.ListModified) {
    EXPECT_TRUE((afterClose ? afterClose->substr(4) : "") == w.list.Text())
        << "closed, the file holds the window's list";
  }
}

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.label; }

class FaultAtEveryStep : public testing::TestWithParam<Scenario> {};

TEST_P(FaultAtEveryStep, LeavesEachFileWholeAndTheStateTruthful) {
  const Scenario& scenario = GetParam();
  int steps = 0;
  {
    World clean;
    scenario.arrange(clean);
    clean.AddLeftovers();
    clean.disk.FailOperation(0);
    ASSERT_TRUE(RunCommands(clean, scenario)) << "the scenario fails without a fault";
    steps = clean.disk.OperationCount();
  }
  ASSERT_GT(steps, 0);
  std::cout << "[ steps    ] " << scenario.label << ": " << steps << " disk operations\n";

  for (int n = 1; n <= steps; ++n) {
    World w;
    scenario.arrange(w);
    w.AddLeftovers();
    const Versions listVersions = scenario.listVersions(w);
    const Versions passwordVersions = scenario.passwordVersions(w);
    std::set<std::string> allowedNames{w.state.ListFilePath, w.state.PasswordFilePath};
    for (const std::string& name : w.disk.Names()) allowedNames.insert(name);

    w.disk.FailOperation(n);
    RunCommands(w, scenario);
    SCOPED_TRACE(testing::Message() << scenario.label << ": operation " << n << " of " << steps << " failed, on "
                                    << w.disk.FailedPath().substr(0, 60));
    ASSERT_FALSE(w.disk.FailedPath().empty()) << "the fault never happened";

    EXPECT_TRUE(Allowed(listVersions, w.File(w.state.ListFilePath)))
        << "the list file holds " << w.disk.Content(w.state.ListFilePath).size() << " bytes";
    const std::optional<std::string> password = w.File(w.state.PasswordFilePath);
    EXPECT_TRUE(Allowed(passwordVersions, password)) << "password file of " << (password ? password->size() : 0);
    if (w.state.PasswordChangePending) {
      EXPECT_EQ(password, w.PasswordBytes(kOldPassword)) << "pending: the old password still holds";
    }
    for (const std::string& name : w.disk.Names()) {
      EXPECT_TRUE(allowedNames.count(name) != 0) << "left behind: " << name;
    }
    ExpectStateAgreesWithDisk(w);
  }
}

Versions OldList(const World&) { return {kOldList}; }
Versions OldOrNewList(const World& w) { return {kOldList, w.NewList()}; }
Versions OldPassword(const World& w) { return {w.PasswordBytes(kOldPassword)}; }

INSTANTIATE_TEST_SUITE_P(
    All, FaultAtEveryStep,
    testing::Values(
        Scenario{"Save",
                 [](World& w) {
                   w.OpenWindow();
                   w.AddEntry();
                 },
                 {[](World& w) { SaveList(w.state, w.platform); }}, OldOrNewList, OldPassword},
        // As the unlock runs it: the window open around it, locked again
        // when it fails.
        Scenario{"Load", [](World&) {},
                 {[](World& w) {
                   w.view.ShowOpenState();
                   try {
                     LoadList(w.state, w.platform);
                   } catch (...) {
                     w.view.ShowLockedState();
                     throw;
                   }
                 }},
                 OldList, OldPassword},
        Scenario{"Unlock", [](World& w) { w.Type(kOldPassword); },
                 {[](World& w) { Unlock(w.state, w.platform, w.view); }}, OldList, OldPassword},
        Scenario{"UnlockWithAWrongPassword", [](World& w) { w.Type("Другой"); },
                 {[](World& w) { Unlock(w.state, w.platform, w.view); }}, OldList, OldPassword},
        Scenario{"UnlockWithADamagedPasswordFile",
                 [](World& w) {
                   w.disk.AddFile(w.state.PasswordFilePath, "");
                   w.Type("Другой");
                 },
                 {[](World& w) { Unlock(w.state, w.platform, w.view); }}, OldList,
                 // Deleted on purpose: it protects nothing.
                 [](const World&) { return Versions{std::string(), std::nullopt}; }},
        Scenario{"FirstUnlock",
                 [](World& w) {
                   w.disk.Remove(w.state.PasswordFilePath);
                   w.Type(kNewPassword);
                 },
                 {[](World& w) { Unlock(w.state, w.platform, w.view); }}, OldList,
                 [](const World& w) { return Versions{std::nullopt, w.PasswordBytes(kNewPassword)}; }},
        Scenario{"PasswordChange",
                 [](World& w) {
                   w.OpenWindow();
                   w.AddEntry();
                 },
                 {[](World& w) { ChangePassword(w.state, w.platform, w.view); },
                  [](World& w) {
                    w.Type(kNewPassword);
                    Unlock(w.state, w.platform, w.view);
                  }},
                 OldOrNewList,
                 [](const World& w) {
                   return Versions{w.PasswordBytes(kOldPassword), w.PasswordBytes(kNewPassword)};
                 }}),
    [](const testing::TestParamInfo<Scenario>& info) { return info.param.label; });

}  // namespace
