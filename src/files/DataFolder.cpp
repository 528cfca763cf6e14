#include "files/DataFolder.h"

#include <cstdint>

#include "platform/FileAttributes.h"
#include "platform/FileError.h"

namespace {

constexpr uint32_t kDataFolderAttributes = kAttrSystem | kAttrHidden;

void Hide(Disk& disk, const std::string& folder) {
  if (disk.FileGetAttr(folder) != static_cast<int32_t>(kAttrDirectory | kDataFolderAttributes)) {
    // A refused write leaves the folder visible but harms nothing else.
    (void)disk.FileSetAttr(folder, kDataFolderAttributes);
  }
}

}  // namespace

void PrepareDataFolder(Disk& disk, const std::string& folder) {
  if (!disk.DirectoryExists(folder)) disk.MkDir(folder);
  Hide(disk, folder);
}

void RemakeMissingDataFolder(Disk& disk, const std::string& folder) {
  if (disk.DirectoryExists(folder)) return;
  try {
    disk.MkDir(folder);
  } catch (const FileError&) {
    // See the header: the save's own error, naming the list file, tells the user.
    return;
  }
  Hide(disk, folder);
}
