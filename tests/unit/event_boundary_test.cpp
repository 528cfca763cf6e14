/*
 * Passes throwing commands to RunGuarded and checks that it returns false, reports the failure in
 * one box and lets no exception out. FakeUi collects the boxes in two lists, messages and
 * fileErrors, which the tests compare with the expected texts and counts. The ListIncomplete flag
 * of ProgramState decides whether a message gets an extra line about the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/EventBoundary.h"
#include "expected/DesignValues.h"
#include "fakes/FakeUi.h"

namespace {

namespace msg = design::messages;

using Messages = std::vector<std::string>;

const std::string kAborted = msg::kCommandAborted.bytes;

// Each row expects one box in total, either a text in messages or one entry in fileErrors.
struct FailureCase {
  const char* label;
  std::function<void()> command;
  Messages messages;  // the program's own boxes
  size_t fileErrors;  // error boxes of file operations
};

class EventBoundary : public testing::TestWithParam<FailureCase> {};

TEST_P(EventBoundary, ReportsWhatTheCommandThrewAndLetsTheNextOneRun) {
  FakeUi ui;
  ProgramState state;
  EXPECT_FALSE(RunGuarded(ui, state, GetParam().command));
  EXPECT_EQ(ui.messages, GetParam().messages);
  EXPECT_EQ(ui.fileErrors.size(), GetParam().fileErrors);

  bool ran = false;
  // Uses the same ui and state as the failed run, so anything that failure left behind would show
  // here.
  EXPECT_TRUE(RunGuarded(ui, state, [&] { ran = true; }));
  EXPECT_TRUE(ran);
  // The failed run already left one box, so a total of 1 means that the second run added none.
  EXPECT_EQ(ui.messages.size() + ui.fileErrors.size(), 1u) << "a command that works shows nothing";
}

INSTANTIATE_TEST_SUITE_P(
    All, EventBoundary,
    testing::Values(
        FailureCase{"FileError", [] { throw FileError(FileOp::Replace, "C:\\list.ini", 5); }, {}, 1},
        FailureCase{"OutOfMemory",
                    [] { throw std::bad_alloc(); },
                    {kAborted + "\n" + std::string(msg::kOutOfMemory.bytes)},
                    0},
        FailureCase{"ListBoxRefusesARow",
                    [] { throw std::runtime_error(msg::kListBoxFull.bytes); },
                    {kAborted + "\n" + std::string(msg::kListBoxFull.bytes)},
                    0},
        FailureCase{"NotAStandardException",
                    [] { throw 42; },
                    {kAborted + "\n" + std::string(msg::kUnknownException.bytes)},
                    0}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.label; });

// The user hears that the list will not be saved from the failure that left
// it incomplete; every later failure is reported as any other.
TEST(EventBoundaryAndTheList, SaysTheListWillNotBeSavedWhenTheFailureLeftItIncomplete) {
  const std::string incomplete = msg::kListIncomplete.bytes;
  struct Case {
    const char* label;
    bool incompleteBefore;
    bool commandMarksIt;
    std::string message;
  } cases[] = {
      {"left incomplete by this command", false, true,
       kAborted + "\n" + incomplete + "\n" + std::string(msg::kOutOfMemory.bytes)},
      {"incomplete already", true, true, kAborted + "\n" + std::string(msg::kOutOfMemory.bytes)},
      {"the list untouched", false, false, kAborted + "\n" + std::string(msg::kOutOfMemory.bytes)},
  };
  for (const Case& c : cases) {
    FakeUi ui;
    ProgramState state;
    // Set before the call, because only a change from false to true during the command adds the
    // extra line. A flag that was already true gives the shorter message, even if the command sets
    // it again.
    state.ListIncomplete = c.incompleteBefore;
    EXPECT_FALSE(RunGuarded(ui, state, [&] {
      // Has to come before the throw, or the flag would still be unchanged when the failure is
      // reported.
      if (c.commandMarksIt) state.ListIncomplete = true;
      throw std::bad_alloc();
    }));
    EXPECT_EQ(ui.messages, Messages{c.message}) << c.label;
  }
}

// A box that cannot be shown (no memory left even for its text) must not
// carry the failure out through the window system.
class UiThatCannotShow : public FakeUi {
 public:
  // This throws while an earlier failure is being reported, so RunGuarded has to stop a second
  // exception too. Both kinds of box are overridden because a FileError takes the other path.
  void ShowMessage(const std::string&) override { throw std::bad_alloc(); }
  void ShowFileError(const FileError&) override { throw std::bad_alloc(); }
};

TEST(EventBoundaryWithoutABox, StillStopsTheFailure) {
  UiThatCannotShow ui;
  const ProgramState state;
  EXPECT_FALSE(RunGuarded(ui, state, [] { throw std::runtime_error("x"); }));
  EXPECT_FALSE(RunGuarded(ui, state, [] { throw FileError(FileOp::Write, "C:\\a", 112); }));
  // A command that succeeds needs no box, so it returns true even with this ui.
  EXPECT_TRUE(RunGuarded(ui, state, [] {}));
}

}  // namespace
