#include "open/OpenEntry.h"

#include <optional>

#include "list/Entry.h"
#include "list/SelectionGuard.h"
#include "texts/Texts.h"

namespace {

enum class Needs { File, FileOrFolder, Folder };
enum class Target { Item, ContainingFolder };

// The four open commands are one rule: behind the selection guard, the item
// the command needs must be on disk, or its message is shown; then the shell
// opens the item or the folder that holds it. None of them reads or writes
// attributes: opening a hidden item must leave it hidden, and its entry as it
// is.
struct OpenRule {
  Needs needs;
  const char* missing;
  Target target;
};

constexpr OpenRule kOpenSelected{Needs::FileOrFolder, kNothingThere, Target::Item};
constexpr OpenRule kOpenFile{Needs::File, kNoSuchFile, Target::Item};
constexpr OpenRule kOpenContainingFolder{Needs::File, kNoSuchFile, Target::ContainingFolder};
constexpr OpenRule kOpenFolder{Needs::Folder, kNoSuchFolderWithStop, Target::Item};

bool IsPresent(Disk& disk, const std::string& path, Needs needs) {
  switch (needs) {
    case Needs::File:
      return disk.FileExists(path);
    case Needs::Folder:
      return disk.DirectoryExists(path);
    case Needs::FileOrFolder:
      return disk.FileExists(path) || disk.DirectoryExists(path);
  }
  return false;
}

void Open(Platform& platform, const OpenRule& rule) {
  const std::optional<int> row = GuardSelection(platform.list, platform.ui);
  if (!row) return;
  const std::string path = PathOf(platform.list.Line(*row));
  if (!IsPresent(platform.disk, path, rule.needs)) {
    platform.ui.ShowMessage(rule.missing);
    return;
  }
  platform.ui.ShellOpen(rule.target == Target::ContainingFolder ? ExtractFileDir(path) : path);
}

}  // namespace

void OpenSelected(Platform& platform) { Open(platform, kOpenSelected); }
void OpenSelectedFile(Platform& platform) { Open(platform, kOpenFile); }
void OpenContainingFolder(Platform& platform) { Open(platform, kOpenContainingFolder); }
void OpenSelectedFolder(Platform& platform) { Open(platform, kOpenFolder); }

std::string ExtractFileDir(const std::string& path) {
  const size_t cut = path.find_last_of("\\:");
  if (cut == std::string::npos) return {};
  // A root keeps its backslash ("C:\", "\\"), so that it still names the root.
  const bool dropBackslash = cut > 0 && path[cut] == '\\' && path[cut - 1] != '\\' && path[cut - 1] != ':';
  return path.substr(0, dropBackslash ? cut : cut + 1);
}
