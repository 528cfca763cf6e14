#pragma once

#include <string>

// One shape of the unlock: how many entries, whether a third of their items
// are gone, and how many of the present ones need an attribute write.
struct UnlockShape {
  std::string name;
  int entries;
  bool thirdGone;
  int writeEvery;  // every writeEvery-th entry needs a write: 2 for half, 1 for all
};

// The items of one shape on disk, 1,000 to a folder, and two program folders
// whose list files name them. List A marks every writeEvery-th entry hidden,
// list B marks every entry shown; the items start shown, so a run on A hides
// those items and the next run, on B, shows them again: every run finds the
// same writes to make. Each program folder holds the password "bench".
class UnlockFixture {
 public:
  static constexpr const char* kPassword = "bench";

  UnlockFixture(const std::wstring& root, const UnlockShape& shape);

  // The program folder for the next run; runs alternate between A and B.
  std::wstring NextFolder();

 private:
  std::wstring folderA_;
  std::wstring folderB_;
  bool nextIsA_ = true;
};
