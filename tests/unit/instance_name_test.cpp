#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/InstanceName.h"

namespace {

TEST(InstanceName, OneFolderGivesOneNameAndNoOtherFolderGivesIt) {
  EXPECT_EQ(InstanceNamesFor({0x1234ABCD, 0x0001000000000005}).claim, "Local\\Ombrix-1234ABCD-0001000000000005");

  const FolderIdentity folders[] = {
      {0, 0},
      {0x1234ABCD, 5},
      {0x1234ABCD, 6},
      {0x1234ABCE, 5},
      // The high half of the file index tells folders apart as well.
      {0x1234ABCD, 0x0000000100000005},
      {0xFFFFFFFF, 0xFFFFFFFFFFFFFFFF},
      // Serial and index are not run together: these two would read alike.
      {0x1, 0x23},
      {0x12, 0x3},
  };
  std::set<std::string> names;
  for (const FolderIdentity& folder : folders) {
    const InstanceNames first = InstanceNamesFor(folder);
    EXPECT_EQ(InstanceNamesFor(folder).claim, first.claim) << first.claim;
    EXPECT_EQ(InstanceNamesFor(folder).window, first.window) << first.window;
    // Mutexes and file mappings share one namespace.
    EXPECT_NE(first.claim, first.window);
    // A backslash after "Local\" would name a folder of the namespace that does not exist.
    EXPECT_EQ(first.claim.rfind("Local\\", 0), 0u) << first.claim;
    EXPECT_EQ(first.window.find('\\', 6), std::string::npos) << first.window;
    names.insert(first.claim);
    names.insert(first.window);
  }
  EXPECT_EQ(names.size(), 2 * std::size(folders));
}

}  // namespace
