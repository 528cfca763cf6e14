#include "list/AddRemove.h"

#include "list/Entry.h"
#include "list/ListWidth.h"
#include "list/SelectionGuard.h"

namespace {

void AppendEntry(ProgramState& state, ListView& list, const std::string& path, EntryKind kind) {
  const std::string entry = MakeEntry(path, kind, EntryState::Shown);
  list.Append(entry);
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
    const auto chosen = platform.ui.SelectDirectory("Выберите папку");
    if (!chosen) return;
    // An empty name stands for a folder whose name the code page cannot hold.
    if (chosen->empty() || !platform.disk.DirectoryExists(*chosen)) {
      platform.ui.ShowMessage("Этой папки нет.");
      return;
    }
    path = *chosen;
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
  for (const std::string& name : *names) {
    if (name.empty() || !platform.disk.FileExists(name)) continue;
    if (name == state.ExeName) continue;
    AppendEntry(state, list, name, EntryKind::File);
  }
  if (list.Count() == 0) return;
  SelectLastAndMarkModified(state, list);
}

void DropItem(ProgramState& state, Platform& platform, const std::string& path, bool windowLocked) {
  // The list changes only once the password has opened it.
  if (windowLocked) return;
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
