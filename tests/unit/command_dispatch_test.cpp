/*
 * Runs DispatchCommand for a table of commands, once with the window locked and once with it open,
 * and compares the outcome with the row's two flags. The callbacks only record: one notes the
 * handler it was given, the other counts entries to the boundary and then calls the command. No
 * handler is called by these callbacks, so handlers are compared by address alone. A separate test
 * lets the boundary return false, which must come out as Failed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandDispatch.h"

namespace {

struct DispatchCase {
  const char* label;
  CommandId command;
  CommandHandler handler;  // nullptr: none
  bool actsLocked;
  bool actsOpen;
};

// The unlock acts only while locked, help in both states, every other
// command only while open; Space's row runs nothing.
const DispatchCase kCases[] = {
    {"Unlock", CommandId::Unlock, &Panel3Click, true, false},
    {"AddFolder", CommandId::AddFolder, &mmopClick, false, true},
    {"AddFiles", CommandId::AddFiles, &mmofClick, false, true},
    {"Hide", CommandId::Hide, &mmcClick, false, true},
    {"Show", CommandId::Show, &mmpClick, false, true},
    {"Exit", CommandId::Exit, &mmvClick, false, true},
    {"Save", CommandId::Save, &mmsClick, false, true},
    {"DeleteSelected", CommandId::DeleteSelected, &mmuClick, false, true},
    {"DeleteAll", CommandId::DeleteAll, &mmuvClick, false, true},
    {"Undo", CommandId::Undo, &mmoClick, false, true},
    {"ChangePassword", CommandId::ChangePassword, &mmiClick, false, true},
    {"Help", CommandId::Help, &mmc3Click, true, true},
    {"OpenSelected", CommandId::OpenSelected, &OpenSelected, false, true},
    {"OpenFile", CommandId::OpenFile, &mmb1Click, false, true},
    {"OpenContainingFolder", CommandId::OpenContainingFolder, &mmn1Click, false, true},
    {"OpenFolder", CommandId::OpenFolder, &mmm1Click, false, true},
    {"None", CommandId::None, nullptr, false, false},
};

class Dispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, RunsTheHandlerOnlyInTheStatesOfTheCommand) {
  const DispatchCase& c = GetParam();
  for (const WindowState state : {WindowState::Locked, WindowState::Open}) {
    // Picks the flag for this state: the Unlock row gives true for Locked and false for Open.
    const bool acts = state == WindowState::Locked ? c.actsLocked : c.actsOpen;
    SCOPED_TRACE(state == WindowState::Locked ? "locked" : "open");
    // Declared inside the loop, so nothing recorded while locked counts for the open state.
    std::vector<CommandHandler> ran;
    int boundaryEntered = 0;
    const CommandRun run = DispatchCommand(
        state, c.command, [&](CommandHandler handler) { ran.push_back(handler); },
        [&](auto&& command) {
          ++boundaryEntered;
          // The boundary has to make this call itself; without it ran would stay empty even for an
          // accepted command.
          command();
          return true;
        });
    EXPECT_EQ(run, acts ? CommandRun::Completed : CommandRun::Refused);
    // A refused command never reaches the boundary, which is where a
    // failure would show its box.
    EXPECT_EQ(boundaryEntered, acts ? 1 : 0);
    // Comparing whole vectors also catches a handler that is run twice.
    EXPECT_EQ(ran, acts ? std::vector<CommandHandler>{c.handler} : std::vector<CommandHandler>{});
  }
}

// The label becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryCommand, Dispatch, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DispatchCase>& info) { return info.param.label; });

TEST(DispatchOutcome, AFailureAtTheBoundaryIsNotARefusal) {
  std::vector<CommandHandler> ran;
  const CommandRun run = DispatchCommand(
      WindowState::Open, CommandId::Save, [&](CommandHandler handler) { ran.push_back(handler); },
      [](auto&& command) {
        // The command runs before the boundary reports false, so the handler is recorded although
        // the outcome is Failed.
        command();
        return false;
      });
  EXPECT_EQ(run, CommandRun::Failed);
  EXPECT_EQ(ran, std::vector<CommandHandler>{&mmsClick});
}

}  // namespace
