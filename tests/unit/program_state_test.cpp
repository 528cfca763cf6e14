/*
 * Checks that MakeProgramState derives the program folder and both file paths from the current
 * directory, keeps the program name as given, and starts with clear flags and zero widths.
 */
#include <gtest/gtest.h>

#include "state/ProgramState.h"

namespace {

struct PathCase {
  const char* label;
  const char* currentDirectory;
  const char* programDir;
};

class ProgramPaths : public testing::TestWithParam<PathCase> {};

TEST_P(ProgramPaths, DeriveFromTheCurrentDirectory) {
  const PathCase& c = GetParam();
  ProgramState state = MakeProgramState(c.currentDirectory, "D:\\Tools\\Ombrix.exe");
  EXPECT_EQ(state.ProgramDir, c.programDir);
  // The separator is added here, so a root such as "C:\" must first lose its own: "C:" then gives
  // "C:\Latent list" with a single backslash.
  EXPECT_EQ(state.PasswordFilePath, std::string(c.programDir) + "\\Latent list\\Password OX.ini");
  EXPECT_EQ(state.ListFilePath, std::string(c.programDir) + "\\Latent list\\Latent list OX.ini");
  EXPECT_EQ(state.ExeName, "D:\\Tools\\Ombrix.exe");
  EXPECT_FALSE(state.ListModified);
  EXPECT_FALSE(state.PasswordChangePending);
  EXPECT_EQ(state.DropKind, 0);
  EXPECT_EQ(state.WidestWidth, 0);
  EXPECT_EQ(state.SavedWidth, 0);
}

// With two trailing backslashes one stays in ProgramDir, and the derived paths then contain a
// doubled one.
INSTANTIATE_TEST_SUITE_P(
    All, ProgramPaths,
    testing::Values(PathCase{"DriveRoot", "C:\\", "C:"}, PathCase{"Folder", "C:\\Ombrix", "C:\\Ombrix"},
                    // Only one trailing backslash is removed.
                    PathCase{"TwoBackslashes", "C:\\Ombrix\\\\", "C:\\Ombrix\\"},
                    PathCase{"Cyrillic", "D:\\Программы\\Ombrix", "D:\\Программы\\Ombrix"}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.label; });

}  // namespace
