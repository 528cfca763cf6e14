#include "list/AddRemove.h"

#include "list/Entry.h"
#include "list/ListWidth.h"
#include "list/SelectionGuard.h"
#include "texts/Texts.h"

namespace {

// The list file holds Windows-1251 bytes: a name outside them could only be
// kept in a look-alike spelling, which may name another item. The user hears
// which names were left out instead of wondering where they went.
void ReportRefused(Ui& ui, const ShellNames& names) {
  if (!names.refused.empty()) ui.ShowRefusedNames(kRefusedNamesLine, names.refused);
}

void AppendEntry(ProgramState& state, ListView& list, const std::string& path, EntryKind kind) {
  const std::string entry = MakeEntry(path, kind, EntryState::Shown);
  list.Append(entry);
  // Marked at once: should a later step of the command fail, the row in view
  // is still saved rather than dropped without a word at the close.
  state.ListModified = true;
  TrackEntryWidth(state, list, entry);
}

void SelectLastAndMarkModified(ProgramState& state, ListView& list) {
  list.Select(list.Count() - 1);
  state.ListModified = true;
}

}  // namespace

void AddFolder(ProgramState& state, Platform& platform) {
  std::string path;
  if (state.DropKind != kNoDrop) {
    state.DropKind = kNoDrop;
    path = state.DroppedPath;
  } else {
    const auto chosen = platform.ui.SelectDirectory(kChooseAFolder);
    if (!chosen) return;
    if (!chosen->refused.empty()) {
      ReportRefused(platform.ui, *chosen);
      return;
    }
    // An empty path stands for a folder that has no file-system path.
    path = chosen->paths.empty() ? std::string() : chosen->paths.front();
    if (!platform.disk.DirectoryExists(path)) {
      platform.ui.ShowMessage(kNoSuchFolderWithStop);
      return;
    }
  }
  AppendEntry(state, platform.list, path, EntryKind::Folder);
  SelectLastAndMarkModified(state, platform.list);
}

void AddFiles(ProgramState& state, Platform& platform) {
  ListView& list = platform.list;
  if (state.DropKind != kNoDrop) {
    state.DropKind = kNoDrop;
    if (state.DroppedPath == state.ExeName) return;
    AppendEntry(state, list, state.DroppedPath, EntryKind::File);
    SelectLastAndMarkModified(state, list);
    return;
  }

  const auto names = platform.ui.OpenFiles();
  if (!names) return;
  for (const std::string& name : names->paths) {
    if (!platform.disk.FileExists(name)) continue;
    if (name == state.ExeName) continue;
    AppendEntry(state, list, name, EntryKind::File);
  }
  if (list.Count() != 0) SelectLastAndMarkModified(state, list);
  ReportRefused(platform.ui, *names);
}

void DropItem(ProgramState& state, Platform& platform, const ShellNames& dropped, bool windowLocked) {
  // The list changes only once the password has opened it.
  if (windowLocked) return;
  if (!dropped.refused.empty()) {
    ReportRefused(platform.ui, dropped);
    return;
  }
  if (dropped.paths.empty()) return;
  const std::string& path = dropped.paths.front();
  if (path.empty() || path.size() > kMaxDroppedPathLength) return;

  if (platform.disk.DirectoryExists(path)) {
    state.DroppedPath = path;
    state.DropKind = kDroppedFolder;
    AddFolder(state, platform);
  } else if (platform.disk.FileExists(path)) {
    state.DroppedPath = path;
    state.DropKind = kDroppedFile;
    AddFiles(state, platform);
  }
}

void DeleteSelected(ProgramState& state, Platform& platform) {
  const auto row = GuardSelection(platform.list, platform.ui);
  if (!row) return;
  platform.list.Delete(*row);
  RecomputeWidestWidth(state, platform.list);
  state.ListModified = true;
}

void DeleteAll(ProgramState& state, Platform& platform) {
  platform.list.Clear();
  state.ListModified = true;
  state.WidestWidth = 0;
  platform.list.SetHorizontalExtent(0);
}
