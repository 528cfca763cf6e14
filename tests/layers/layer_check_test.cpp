/*
 * Runs the floor rules on small tables of includes written in memory, so no source tree is read.
 * One table feeds ParseFloors and LayerFaults together and compares the whole list of faults,
 * wording and order included. A second one feeds ResolveInclude with a set of names in place of
 * the disk. Between them, a plain test covers the floor tables that ParseFloors must refuse.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "LayerCheck.h"

namespace {

// Floor 1 holds three folders, so that circles within a floor can be tried with two and with three
// of them. The comment and the blank line are there to be skipped.
const char* const kFloors =
    "# comment\n"
    "0 | ports state | the bottom\n"
    "\n"
    "1 | list attributes gate | the logic\n"
    "2 | . | the top\n";

struct FaultCase {
  const char* label;
  std::vector<Include> includes;
  // Empty when the includes keep to the floors.
  std::vector<std::string> faults;
};

class Layers : public testing::TestWithParam<FaultCase> {};

TEST_P(Layers, NamesEveryIncludeThatBreaksTheFloors) {
  EXPECT_EQ(LayerFaults(ParseFloors(kFloors), GetParam().includes), GetParam().faults);
}

// The circle texts begin at attributes, not at the first include given, because the edges sit in a
// map sorted by folder name. In the last case newdir appears in three includes but is reported
// once, with the first file that showed it. The labels become test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    All, Layers,
    testing::Values(
        FaultCase{"DownWithinAFolderAndAcrossAFloorOneWay",
                  {{"list/A.cpp", "ports/Disk.h"},
                   {"list/A.cpp", "list/A.h"},
                   {"Top.cpp", "list/A.h"},
                   {"Top.cpp", "Top.h"},
                   {"attributes/H.cpp", "list/A.h"},
                   {"ports/Ui.h", "state/State.h"}},
                  {}},
        FaultCase{"UpAFloor",
                  {{"list/ListFile.cpp", "ports/Disk.h"}, {"list/ListFile.cpp", "Top.h"}},
                  {"src/list/ListFile.cpp includes \"Top.h\": list (floor 1, the logic) reaches up to . (floor 2, the "
                   "top)"}},
        FaultCase{"TwoFoldersOfAFloorEachWay",
                  {{"list/Undo.cpp", "attributes/Reconcile.h"}, {"attributes/HideShow.cpp", "list/Entry.h"}},
                  {"circle between folders: src/attributes/HideShow.cpp includes \"list/Entry.h\"; src/list/Undo.cpp "
                   "includes \"attributes/Reconcile.h\""}},
        // Named by its upward includes, not once more as a circle.
        FaultCase{"CircleThroughThreeFloors",
                  {{"ports/Ui.h", "list/A.h"}, {"list/A.h", "Top.h"}, {"Top.cpp", "ports/Ui.h"}},
                  {"src/ports/Ui.h includes \"list/A.h\": ports (floor 0, the bottom) reaches up to list (floor 1, the "
                   "logic)",
                   "src/list/A.h includes \"Top.h\": list (floor 1, the logic) reaches up to . (floor 2, the top)"}},
        FaultCase{"CircleThroughThreeFoldersOfAFloor",
                  {{"list/Undo.cpp", "attributes/Reconcile.h"}, {"attributes/Reconcile.cpp", "gate/Key.h"},
                   {"gate/Unlock.cpp", "list/ListFile.h"}, {"gate/Unlock.cpp", "ports/Disk.h"}},
                  {"circle between folders: src/attributes/Reconcile.cpp includes \"gate/Key.h\"; src/gate/Unlock.cpp "
                   "includes \"list/ListFile.h\"; src/list/Undo.cpp includes \"attributes/Reconcile.h\""}},
        FaultCase{"FolderWithoutAFloor",
                  {{"newdir/X.cpp", "ports/Disk.h"}, {"newdir/Y.cpp", "list/A.h"}, {"list/A.cpp", "newdir/X.h"}},
                  {"src/newdir has no floor (newdir/X.cpp)"}}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.label; });

TEST(Floors, RefusesALineItCannotReadAndAFolderOnTwoFloors) {
  // There is no bar at all, so the line is refused before stoi, whose invalid_argument would not
  // be a runtime_error.
  EXPECT_THROW(ParseFloors("0 texts platform\n"), std::runtime_error);
  EXPECT_THROW(ParseFloors("0 | list | logic\n1 | list | again\n"), std::runtime_error);
}

struct ResolveCase {
  const char* label;
  const char* from;
  const char* name;
  // The paths, relative to src/, for which exists answers true.
  std::set<std::string> files;
  const char* resolved;
};

class Resolve : public testing::TestWithParam<ResolveCase> {};

TEST_P(Resolve, FindsTheFileAsTheCompilerDoes) {
  const ResolveCase& c = GetParam();
  const auto exists = [&](const std::string& path) { return c.files.contains(path); };
  EXPECT_EQ(ResolveInclude(c.from, c.name, exists), c.resolved);
}

// UnderSrc first tries "list/platform/Disk.h", which is not in the set, and falls back to the name
// itself. UpAndOver joins to "win32/../platform/Disk.h", which is found once normalized. Generated
// has an empty set, so its name comes back although nothing confirms it.
INSTANTIATE_TEST_SUITE_P(
    All, Resolve,
    testing::Values(ResolveCase{"BesideInTheTop", "Unit1.h", "Form1Description.h", {"Form1Description.h"},
                                "Form1Description.h"},
                    ResolveCase{"BesideInAFolder", "res/Ombrix.rc", "resource.h", {"res/resource.h"}, "res/resource.h"},
                    ResolveCase{"UnderSrc", "list/A.cpp", "platform/Disk.h", {"platform/Disk.h"}, "platform/Disk.h"},
                    ResolveCase{"UpAndOver", "win32/X.cpp", "../platform/Disk.h", {"platform/Disk.h"},
                                "platform/Disk.h"},
                    ResolveCase{"Generated", "gate/Scramble.cpp", "gate/ScrambleKeyConfig.h", {},
                                "gate/ScrambleKeyConfig.h"}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return info.param.label; });

}  // namespace
