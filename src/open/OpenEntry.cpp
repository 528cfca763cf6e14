#include "open/OpenEntry.h"

#include <optional>

#include "list/Entry.h"
#include "list/SelectionGuard.h"

namespace {

std::optional<std::string> SelectedPath(Platform& platform) {
  std::optional<int> row = GuardSelection(platform.list, platform.ui);
  if (!row) return std::nullopt;
  return PathOf(platform.list.Line(*row));
}

}  // namespace

// None of these reads or writes attributes: opening a hidden item must leave
// it hidden, and its entry as it is.

void OpenSelected(Platform& platform) {
  std::optional<std::string> path = SelectedPath(platform);
  if (!path) return;
  if (!platform.disk.FileExists(*path) && !platform.disk.DirectoryExists(*path)) {
    platform.ui.ShowMessage("Нечего нет");
    return;
  }
  platform.ui.ShellOpen(*path);
}

void OpenSelectedFile(Platform& platform) {
  std::optional<std::string> path = SelectedPath(platform);
  if (!path) return;
  if (!platform.disk.FileExists(*path)) {
    platform.ui.ShowMessage("Этого файла нет");
    return;
  }
  platform.ui.ShellOpen(*path);
}

void OpenContainingFolder(Platform& platform) {
  std::optional<std::string> path = SelectedPath(platform);
  if (!path) return;
  if (!platform.disk.FileExists(*path)) {
    platform.ui.ShowMessage("Этого файла нет");
    return;
  }
  platform.ui.ShellOpen(ExtractFileDir(*path));
}

void OpenSelectedFolder(Platform& platform) {
  std::optional<std::string> path = SelectedPath(platform);
  if (!path) return;
  if (!platform.disk.DirectoryExists(*path)) {
    platform.ui.ShowMessage("Этой папки нет.");
    return;
  }
  platform.ui.ShellOpen(*path);
}

std::string ExtractFileDir(const std::string& path) {
  const size_t cut = path.find_last_of("\\:");
  if (cut == std::string::npos) return {};
  // A root keeps its backslash ("C:\", "\\"), so that it still names the root.
  const bool dropBackslash = cut > 0 && path[cut] == '\\' && path[cut - 1] != '\\' && path[cut - 1] != ':';
  return path.substr(0, dropBackslash ? cut : cut + 1);
}
