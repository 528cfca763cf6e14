#include "attributes/HideShow.h"

#include <optional>
#include <string>

#include "attributes/Attributes.h"
#include "list/Entry.h"
#include "list/ListWidth.h"
#include "list/SelectionGuard.h"
#include "texts/Texts.h"

namespace {

struct SelectedItem {
  int row;
  std::string path;
  EntryKind kind;
};

// The steps hide and show share: the guard, then an entry of a known kind
// whose item is present. An entry of neither kind is left alone: rewriting
// its row would give it a marker-less text whose last 14 bytes would then be
// read as a marker.
std::optional<SelectedItem> PresentSelectedItem(Platform& platform) {
  std::optional<int> row = GuardSelection(platform.list, platform.ui);
  if (!row) return std::nullopt;
  const std::string text = platform.list.Line(*row);
  const EntryKind kind = KindOf(text);
  if (kind == EntryKind::Neither) return std::nullopt;
  std::string path = PathOf(text);
  // Either kind of item counts: the marker may be out of date.
  if (!platform.disk.DirectoryExists(path) && !platform.disk.FileExists(path)) {
    platform.ui.ShowMessage(kind == EntryKind::Folder ? kNoSuchFolder : kNoSuchFile);
    return std::nullopt;
  }
  return SelectedItem{*row, std::move(path), kind};
}

}  // namespace

void HideSelected(ProgramState& state, Platform& platform) {
  std::optional<SelectedItem> item = PresentSelectedItem(platform);
  if (!item) return;
  if (platform.disk.FileSetAttr(item->path, kHiddenAttributes) != 0) return;
  const std::string entry = MakeEntry(item->path, item->kind, EntryState::Hidden);
  platform.list.SetLine(item->row, entry);
  TrackEntryWidth(state, platform.list, entry);
  state.ListModified = true;
}

void ShowSelected(ProgramState& state, Platform& platform) {
  std::optional<SelectedItem> item = PresentSelectedItem(platform);
  if (!item) return;
  if (!IsHiddenOnDisk(platform.disk.FileGetAttr(item->path))) return;
  if (platform.disk.FileSetAttr(item->path, kShownAttributes) != 0) return;
  platform.list.SetLine(item->row, MakeEntry(item->path, item->kind, EntryState::Shown));
  state.ListModified = true;
}
