#include "files/StaleTempFiles.h"

#include <map>

#include "files/TempFileName.h"
#include "platform/FileError.h"

void RemoveStaleTempFiles(Disk& disk, const std::vector<std::string>& targets) {
  // One listing per folder, however many of the targets it holds.
  std::map<std::string, std::vector<std::string>> fileNamesByFolder;
  for (const std::string& target : targets) {
    const size_t slash = target.find_last_of('\\');
    if (slash == std::string::npos) continue;
    fileNamesByFolder[target.substr(0, slash)].push_back(target.substr(slash + 1));
  }
  for (const auto& [folder, fileNames] : fileNamesByFolder) {
    std::vector<std::string> names;
    try {
      names = disk.ListFiles(folder);
    } catch (const FileError&) {
      continue;  // see the header: a folder that cannot be listed keeps its leftovers for now
    }
    for (const std::string& name : names) {
      for (const std::string& fileName : fileNames) {
        if (!IsTempFileNameOf(name, fileName)) continue;
        (void)disk.DeleteFile(folder + "\\" + name);  // see the header
        break;
      }
    }
  }
}
