#pragma once

#include <cstdint>
#include <string>

// Which folder a path leads to, whatever it is called: the serial number of
// its volume and the folder's file index on that volume.
struct FolderIdentity {
  uint32_t volumeSerial = 0;
  uint64_t fileIndex = 0;

  friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// The kernel objects through which the running copy of the program holds its
// home folder. They are named after the folder's identity, not its spelling,
// so that short names, subst drives, links and long paths of one folder all
// meet the same objects; "Local\" keeps them to the user's session.
struct InstanceNames {
  std::string claim;   // the mutex that the running copy owns
  std::string window;  // the small shared block that names its window
};

InstanceNames InstanceNamesFor(const FolderIdentity& folder);
