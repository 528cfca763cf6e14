#include "commands/Invariants.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/EventBoundary.h"
#include "attributes/Attributes.h"
#include "fakes/TestWorld.h"
#include "list/Entry.h"
#include "support/ReferenceList.h"
#include "support/ReferenceScramble.h"
#include "support/Require.h"

namespace {

using Rows = std::vector<std::string>;

std::optional<std::string> FileContent(const FuzzDisk& disk, const std::string& path) {
  if (!disk.Exists(path)) return std::nullopt;
  return disk.Content(path);
}

Rows RowsOf(const std::optional<std::string>& listFile) {
  return listFile ? reference::RowsOfFile(*listFile) : Rows{};
}

// Names compare as the file system compares them.
std::string Folded(const std::string& path) {
  std::string folded;
  for (const unsigned char c : path) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF))
      folded += static_cast<char>(c + 32);
    else
      folded += c == 0xA8 ? static_cast<char>(0xB8) : static_cast<char>(c);
  }
  return folded;
}

// `kept` is `from` with only rows left out that the pass may drop.
bool KeptAllButDroppable(CommandWorld& world, const Rows& kept, const Rows& from) {
  size_t k = 0;
  for (const std::string& row : from) {
    if (k < kept.size() && kept[k] == row) {
      ++k;
      continue;
    }
    if (!world.MayDrop(row)) return false;
  }
  return k == kept.size();
}

// What the item's attributes are, past any failure planned for reads.
bool IsHiddenNow(CommandWorld& world, const std::string& path) {
  return IsHiddenOnDisk(world.disk.FakeDisk::ReadAttributes(path).attributes);
}

// After a pass with nothing failing: every listed item on a volume that
// answers has the attributes its marker states; of two rows for one item the
// later decides.
void CheckDiskFollowsRows(CommandWorld& world, const Rows& rows) {
  std::map<std::string, std::pair<std::string, bool>> decided;
  for (const std::string& row : rows)
    if (KindOf(row) != EntryKind::Neither && world.Reachable(PathOf(row)))
      decided[Folded(PathOf(row))] = {PathOf(row), StateOf(row) == EntryState::Hidden};
  for (const auto& [key, item] : decided) REQUIRE(IsHiddenNow(world, item.first) == item.second);
}

bool ValidPasswordFile(const std::optional<std::string>& file) {
  return file && !file->empty() && file->size() <= 100;
}

void CheckUnchangedList(const Snapshot& before, const Snapshot& after) {
  REQUIRE(after.rows == before.rows);
  REQUIRE(after.state.ListModified == before.state.ListModified);
}

void CheckNoAttributeWrites(const Snapshot& before, const Snapshot& after) {
  REQUIRE(after.attributeWrites == before.attributeWrites);
}

// The list file holds the old version or, after a save, the new one: the
// list as it stood, under the width the program kept.
void CheckListFileVersion(const Snapshot& before, const Snapshot& after, const StepRecord& step) {
  const bool saves = step.kind == StepKind::Save || step.kind == StepKind::Close || step.kind == StepKind::ChangePassword;
  const bool due = before.state.ListModified && !before.state.ListIncomplete;
  if (!saves || !due) {
    REQUIRE(after.listFile == before.listFile);
    return;
  }
  if (before.rows.empty()) {
    REQUIRE(after.listFile == before.listFile || !after.listFile);
    return;
  }
  const std::string newVersion = reference::ListFile(before.state.WidestWidth, before.rows);
  REQUIRE(after.listFile == before.listFile || after.listFile == newVersion);
  if (before.listFile == newVersion) return;
  const bool written = after.listFile == newVersion;
  REQUIRE(written == !step.failed);
  if (written && !step.restarted) {
    REQUIRE(!after.state.ListModified);
    REQUIRE(after.state.SavedListText == newVersion.substr(4));
    REQUIRE(after.state.SavedWidth == before.state.WidestWidth);
  }
}

// Whenever the program holds its list unmodified, the list file holds that
// list: a change it forgot to mark would be lost at the close.
void CheckUnmodifiedListIsOnDisk(const Snapshot& after) {
  if (after.locked || after.state.ListModified || after.state.ListIncomplete) return;
  REQUIRE(RowsOf(after.listFile) == after.rows);
  if (after.rows.empty() || !after.listFile) return;
  REQUIRE(reference::HeaderValue(*after.listFile) == after.state.WidestWidth);
  REQUIRE(after.state.SavedListText == after.listFile->substr(4));
}

void CheckUnlock(CommandWorld& world, const Snapshot& before, const Snapshot& after, const StepRecord& step) {
  const std::string& typed = step.typed;
  if (!before.passwordFieldReady || typed.empty()) {
    REQUIRE(after.locked && after.passwordFile == before.passwordFile);
    REQUIRE(after.state.PasswordChangePending == before.state.PasswordChangePending);
    CheckNoAttributeWrites(before, after);
    return;
  }
  const bool injected = after.struck != before.struck || after.refusedRows != before.refusedRows;
  const bool pending = before.state.PasswordChangePending;
  const std::string stored = reference::Scrambled(typed.substr(0, 100));
  // Only the stored text itself: a longer one of which it is the start is wrong.
  const bool rightText = ValidPasswordFile(before.passwordFile) && typed.size() <= 100 && *before.passwordFile == stored;
  const bool mayOpen = pending || !before.passwordFile || rightText;
  const bool opened = !after.locked;
  REQUIRE(!opened || mayOpen);
  if (!injected) REQUIRE(opened == mayOpen);

  // The password file: stored when there was none or a change was pending,
  // deleted when damaged, else as it was; a pending change whose store failed
  // stays pending over the old file.
  const bool stores = pending || !before.passwordFile;
  if (after.state.PasswordChangePending) REQUIRE(pending && after.passwordFile == before.passwordFile);
  if (stores && !after.state.PasswordChangePending && !step.failed) REQUIRE(after.passwordFile == stored);
  if (!stores && ValidPasswordFile(before.passwordFile)) REQUIRE(after.passwordFile == before.passwordFile);
  if (!stores && !ValidPasswordFile(before.passwordFile) && !step.failed) REQUIRE(!after.passwordFile);

  // Locked again with a failure shown but none thrown: the list could not be
  // loaded, and no save may replace it now.
  bool loadFailed = after.fileErrors > before.fileErrors;
  for (size_t i = before.messages; i < world.ui.messages.size(); ++i)
    loadFailed = loadFailed || world.ui.messages[i].rfind(kListNotLoadedLine, 0) == 0;
  if (!opened && !step.failed && loadFailed) REQUIRE(after.state.ListIncomplete);
  if (!opened) return;

  world.emptiedListUnsaved = false;
  // A pass that failed half-way leaves fewer rows than it meant to, and the
  // list file, which no save may touch now, holds them all.
  if (after.state.ListIncomplete) return;
  REQUIRE(KeptAllButDroppable(world, after.rows, RowsOf(before.listFile)));
  if (after.rows.size() != RowsOf(before.listFile).size()) REQUIRE(after.state.ListModified);
  if (!injected) CheckDiskFollowsRows(world, after.rows);
}

// Hide and show replace at most the selected row, keeping its path and kind,
// and leave its marker telling the truth about the item.
void CheckHideShow(CommandWorld& world, const Snapshot& before, const Snapshot& after, bool hide) {
  REQUIRE(after.rows.size() == before.rows.size());
  for (size_t i = 0; i < after.rows.size(); ++i)
    if (static_cast<int>(i) != before.selected) REQUIRE(after.rows[i] == before.rows[i]);
  const std::vector<int>& replaced = world.list.replaced;
  if (replaced.empty()) {
    CheckUnchangedList(before, after);
    return;
  }
  REQUIRE(replaced.size() == 1 && replaced.front() == before.selected);
  const std::string& was = before.rows[static_cast<size_t>(before.selected)];
  const std::string& now = after.rows[static_cast<size_t>(before.selected)];
  REQUIRE(PathOf(now) == PathOf(was) && KindOf(now) == KindOf(was) && KindOf(now) != EntryKind::Neither);
  REQUIRE((StateOf(now) == EntryState::Hidden) == hide);
  REQUIRE(IsHiddenNow(world, PathOf(now)) == hide);
  REQUIRE(after.state.ListModified);
  for (size_t i = before.attributeWrites; i < world.disk.attributeWrites.size(); ++i)
    REQUIRE(world.disk.attributeWrites[i].first == PathOf(was));
}

void CheckDelete(const Snapshot& before, const Snapshot& after) {
  if (before.rows.empty() || before.selected < 0) {
    CheckUnchangedList(before, after);
    return;
  }
  Rows expected = before.rows;
  expected.erase(expected.begin() + before.selected);
  REQUIRE(after.rows == expected);
  REQUIRE(after.state.ListModified);
}

void CheckUndo(CommandWorld& world, const Snapshot& before, const Snapshot& after) {
  if (!before.state.ListModified) {
    CheckUnchangedList(before, after);
    CheckNoAttributeWrites(before, after);
    return;
  }
  REQUIRE(after.state.ListModified);
  // Put back in part, the list is incomplete and never saved.
  if (after.state.ListIncomplete) return;
  REQUIRE(KeptAllButDroppable(world, after.rows, reference::RowsOfText(before.state.SavedListText)));
  if (after.struck == before.struck) CheckDiskFollowsRows(world, after.rows);
}

// Adding only appends rows with the shown marker of their kind, for names
// that were offered, in their order.
void CheckAdd(const Snapshot& before, const Snapshot& after, const StepRecord& step) {
  CheckNoAttributeWrites(before, after);
  if (before.locked) {
    CheckUnchangedList(before, after);
    return;
  }
  REQUIRE(after.rows.size() >= before.rows.size());
  REQUIRE(std::equal(before.rows.begin(), before.rows.end(), after.rows.begin()));
  size_t offered = 0;
  for (size_t i = before.rows.size(); i < after.rows.size(); ++i) {
    const std::string& row = after.rows[i];
    while (offered < step.offered.size() && row != step.offered[offered] + marker::kFileShown &&
           row != step.offered[offered] + marker::kFolderShown)
      ++offered;
    REQUIRE(offered < step.offered.size());
    const std::string& name = step.offered[offered++];
    REQUIRE(!name.empty());
    if (row == name + marker::kFileShown) REQUIRE(step.kind != StepKind::AddFolder && name != kExeName);
    if (row == name + marker::kFolderShown) REQUIRE(step.kind != StepKind::AddFiles);
  }
  if (after.rows.size() > before.rows.size()) REQUIRE(after.state.ListModified);
  if (step.kind != StepKind::AddFiles) REQUIRE(after.rows.size() <= before.rows.size() + 1);
}

// A new run starts from the list file: it must hold the list as it was (or,
// for a list the window held only in part, as the file held it).
void CheckClosed(const Snapshot& before, const Snapshot& after, bool emptiedListUnsaved) {
  if (before.locked || before.state.ListIncomplete) {
    if (!emptiedListUnsaved) REQUIRE(RowsOf(after.listFile) == RowsOf(before.listFile));
    return;
  }
  if (!before.rows.empty()) REQUIRE(RowsOf(after.listFile) == before.rows);
}

void CheckChangePassword(CommandWorld& world, const Snapshot& before, const Snapshot& after, const StepRecord& step) {
  CheckNoAttributeWrites(before, after);
  if (!after.locked) {
    // Only a failed save stops the change.
    REQUIRE(step.failed && after.rows == before.rows);
    return;
  }
  REQUIRE(after.state.PasswordChangePending);
  if (!before.rows.empty() && !before.state.ListIncomplete) REQUIRE(RowsOf(after.listFile) == before.rows);
  world.emptiedListUnsaved = before.rows.empty() && before.state.ListModified;
}

bool ReportsInternalError(const std::string& message) {
  return message.rfind(kCommandAbortedLine, 0) == 0 || message.rfind(kListNotLoadedLine, 0) == 0;
}

// A failure that is neither a file error nor a row the list box refused is a
// fault of the program, which the event boundary reports with a line of its
// own and the exception's text.
void CheckNoInternalError(const CommandWorld& world, const Snapshot& before) {
  if (world.refusedRows != before.refusedRows) return;
  for (size_t i = before.messages; i < world.ui.messages.size(); ++i) {
    const std::string& message = world.ui.messages[i];
    if (ReportsInternalError(message)) std::fprintf(stderr, "reported: %s\n", message.c_str());
    REQUIRE(!ReportsInternalError(message));
  }
}

// Injected failures are what may leave the list view short of entries; only
// a load that succeeds, or a new run, makes it whole again.
void CheckIncompleteList(const Snapshot& before, const Snapshot& after, const StepRecord& step) {
  const bool injected = after.struck != before.struck || after.refusedRows != before.refusedRows;
  if (after.state.ListIncomplete && !before.state.ListIncomplete) {
    REQUIRE(injected && !step.restarted);
    // Nothing more is done on a partial list: the window locks and shows none of it.
    REQUIRE(after.locked && after.rows.empty());
  }
  if (before.state.ListIncomplete && !after.state.ListIncomplete)
    REQUIRE(step.restarted || (step.kind == StepKind::Unlock && !after.locked));
}

// Whether the step has just saved the list or opened it with nothing
// failing, after which no temporary file of a save may be left.
bool CleanedUp(const Snapshot& before, const Snapshot& after, const StepRecord& step) {
  if (step.failed || after.struck != before.struck) return false;
  const bool saveDue = before.state.ListModified && !before.state.ListIncomplete;
  switch (step.kind) {
    case StepKind::Unlock: return before.locked && !after.locked;
    case StepKind::Save: return saveDue;
    case StepKind::Close: return saveDue && step.restarted;
    case StepKind::ChangePassword: return saveDue && after.locked;
    default: return false;
  }
}

// Files in the data folder that are not the program's stay; after a save or
// an unlock the program's temporary files are gone, those of killed saves
// included, and nothing else is there but its two files.
void CheckDataFolder(CommandWorld& world, const Snapshot& before, const Snapshot& after, const StepRecord& step) {
  const std::string folder = world.DataFolder() + "\\";
  for (auto it = world.foreignFiles.begin(); it != world.foreignFiles.end();) {
    const std::string path = folder + it->first;
    if (!it->second) REQUIRE(world.disk.Exists(path) && world.disk.Content(path) == "foreign");
    it = it->second && !world.disk.Exists(path) ? world.foreignFiles.erase(it) : std::next(it);
  }
  if (!CleanedUp(before, after, step)) return;
  for (const std::string& name : world.disk.Names()) {
    if (name.rfind(folder, 0) != 0) continue;
    const std::string file = name.substr(folder.size());
    const auto foreign = world.foreignFiles.find(file);
    const bool stays = foreign != world.foreignFiles.end() && !foreign->second;
    REQUIRE(stays || name == world.state.ListFilePath || name == world.state.PasswordFilePath);
  }
}

// The states in which each command may act, as the window's design gives
// them: the unlock only while locked, help in both states, every other
// command only while open.
bool MayAct(CommandId command, bool locked) {
  switch (command) {
    case CommandId::None: return false;
    case CommandId::Unlock: return locked;
    case CommandId::Help: return true;
    default: return !locked;
  }
}

// A command sent in a state it does not act in leaves no trace: no message,
// box or dialog, no change to the window, the state, the list or the disk.
void CheckNothingChanged(const CommandWorld& world, const Snapshot& before, const Snapshot& after) {
  REQUIRE(after.locked == before.locked && after.passwordFieldReady == before.passwordFieldReady);
  REQUIRE(after.rows == before.rows && after.selected == before.selected);
  REQUIRE(after.state == before.state);
  REQUIRE(after.listFile == before.listFile && after.passwordFile == before.passwordFile);
  REQUIRE(after.diskNames == before.diskNames && after.attributeWrites == before.attributeWrites);
  REQUIRE(after.struck == before.struck && after.refusedRows == before.refusedRows);
  REQUIRE(after.messages == before.messages && after.fileErrors == before.fileErrors);
  REQUIRE(after.dialogs == before.dialogs && after.shellOpens == before.shellOpens);
  REQUIRE(after.refusals == before.refusals && after.lockCalls == before.lockCalls);
  REQUIRE(after.emptiedListUnsaved == before.emptiedListUnsaved);
  REQUIRE(world.ui.cursors.empty());
}

}  // namespace

Snapshot TakeSnapshot(CommandWorld& world) {
  Snapshot snapshot;
  snapshot.locked = world.lock.locked;
  snapshot.passwordFieldReady = world.lock.ready;
  snapshot.rows = world.list.lines;
  snapshot.selected = world.list.selected;
  snapshot.state = world.state;
  snapshot.listFile = FileContent(world.disk, world.state.ListFilePath);
  snapshot.passwordFile = FileContent(world.disk, world.state.PasswordFilePath);
  snapshot.attributeWrites = world.disk.attributeWrites.size();
  snapshot.struck = world.disk.Struck();
  snapshot.emptiedListUnsaved = world.emptiedListUnsaved;
  snapshot.messages = world.ui.messages.size();
  snapshot.fileErrors = world.ui.fileErrors.size();
  snapshot.refusedRows = world.refusedRows;
  snapshot.dialogs = world.ui.browseCaptions.size() + static_cast<size_t>(world.ui.fileDialogs);
  snapshot.shellOpens = world.ui.shellOpens.size();
  snapshot.refusals = world.ui.refusals.size();
  snapshot.lockCalls = world.lock.calls.size();
  snapshot.diskNames = world.disk.Names();
  return snapshot;
}

void CheckStep(CommandWorld& world, const Snapshot& before, const StepRecord& step) {
  const Snapshot after = TakeSnapshot(world);
  REQUIRE(!after.locked || after.rows.empty());
  REQUIRE(world.ui.cursors.empty() || world.ui.cursors.back() == MouseCursor::Default);
  REQUIRE(after.selected >= -1 && after.selected < static_cast<int>(after.rows.size()));
  if (step.command) {
    const bool mayAct = MayAct(*step.command, before.locked);
    REQUIRE(step.reachedHandler == mayAct);
    if (!mayAct) {
      CheckNothingChanged(world, before, after);
      return;
    }
  }
  CheckListFileVersion(before, after, step);
  // The password change keeps the old password until the next unlock stores
  // the new one.
  REQUIRE(after.passwordFile == before.passwordFile || step.kind == StepKind::Unlock || step.kind == StepKind::World);
  CheckNoInternalError(world, before);
  CheckIncompleteList(before, after, step);
  CheckDataFolder(world, before, after, step);

  switch (step.kind) {
    case StepKind::Unlock: CheckUnlock(world, before, after, step); break;
    case StepKind::Hide: CheckHideShow(world, before, after, true); break;
    case StepKind::Show: CheckHideShow(world, before, after, false); break;
    case StepKind::DeleteSelected: CheckDelete(before, after); break;
    case StepKind::DeleteAll: REQUIRE(after.rows.empty() && after.state.ListModified); break;
    case StepKind::Undo: CheckUndo(world, before, after); break;
    case StepKind::ChangePassword: CheckChangePassword(world, before, after, step); break;
    case StepKind::AddFolder:
    case StepKind::AddFiles:
    case StepKind::Drop: CheckAdd(before, after, step); break;
    case StepKind::Close:
      if (step.restarted)
        CheckClosed(before, after, before.emptiedListUnsaved);
      else
        CheckUnchangedList(before, after);
      break;
    case StepKind::Kill: break;
    case StepKind::Open:
      REQUIRE(after.selected == before.selected);
      [[fallthrough]];
    case StepKind::Save:
    case StepKind::Nothing:
    case StepKind::UserAction:
    case StepKind::World:
      REQUIRE(after.rows == before.rows);
      if (step.kind != StepKind::Save) REQUIRE(after.state.ListModified == before.state.ListModified);
      CheckNoAttributeWrites(before, after);
      break;
  }
  if (!step.restarted) CheckUnmodifiedListIsOnDisk(after);
}
