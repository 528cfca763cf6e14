#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandDispatch.h"

namespace {

// Which handler ran, by its designer name.
class RecordingHandlers final : public Form1Handlers {
 public:
  std::vector<std::string> ran;

  void Panel3Click() override { ran.push_back("Panel3Click"); }
  void mmopClick() override { ran.push_back("mmopClick"); }
  void mmofClick() override { ran.push_back("mmofClick"); }
  void mmcClick() override { ran.push_back("mmcClick"); }
  void mmpClick() override { ran.push_back("mmpClick"); }
  void mmvClick() override { ran.push_back("mmvClick"); }
  void mmsClick() override { ran.push_back("mmsClick"); }
  void mmuClick() override { ran.push_back("mmuClick"); }
  void mmuvClick() override { ran.push_back("mmuvClick"); }
  void mmoClick() override { ran.push_back("mmoClick"); }
  void mmiClick() override { ran.push_back("mmiClick"); }
  void mmc3Click() override { ran.push_back("mmc3Click"); }
  void OpenSelected() override { ran.push_back("OpenSelected"); }
  void mmb1Click() override { ran.push_back("mmb1Click"); }
  void mmn1Click() override { ran.push_back("mmn1Click"); }
  void mmm1Click() override { ran.push_back("mmm1Click"); }
};

struct DispatchCase {
  const char* label;
  CommandId command;
  const char* handler;  // nullptr: none
  bool actsLocked;
  bool actsOpen;
};

// The unlock acts only while locked, help in both states, every other
// command only while open; Space's row runs nothing.
const DispatchCase kCases[] = {
    {"Unlock", CommandId::Unlock, "Panel3Click", true, false},
    {"AddFolder", CommandId::AddFolder, "mmopClick", false, true},
    {"AddFiles", CommandId::AddFiles, "mmofClick", false, true},
    {"Hide", CommandId::Hide, "mmcClick", false, true},
    {"Show", CommandId::Show, "mmpClick", false, true},
    {"Exit", CommandId::Exit, "mmvClick", false, true},
    {"Save", CommandId::Save, "mmsClick", false, true},
    {"DeleteSelected", CommandId::DeleteSelected, "mmuClick", false, true},
    {"DeleteAll", CommandId::DeleteAll, "mmuvClick", false, true},
    {"Undo", CommandId::Undo, "mmoClick", false, true},
    {"ChangePassword", CommandId::ChangePassword, "mmiClick", false, true},
    {"Help", CommandId::Help, "mmc3Click", true, true},
    {"OpenSelected", CommandId::OpenSelected, "OpenSelected", false, true},
    {"OpenFile", CommandId::OpenFile, "mmb1Click", false, true},
    {"OpenContainingFolder", CommandId::OpenContainingFolder, "mmn1Click", false, true},
    {"OpenFolder", CommandId::OpenFolder, "mmm1Click", false, true},
    {"None", CommandId::None, nullptr, false, false},
};

class Dispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, RunsTheHandlerOnlyInTheStatesOfTheCommand) {
  const DispatchCase& c = GetParam();
  for (const WindowState state : {WindowState::Locked, WindowState::Open}) {
    const bool acts = state == WindowState::Locked ? c.actsLocked : c.actsOpen;
    SCOPED_TRACE(state == WindowState::Locked ? "locked" : "open");
    RecordingHandlers handlers;
    int boundaryEntered = 0;
    const CommandRun run = DispatchCommand(state, c.command, handlers, [&](auto&& handler) {
      ++boundaryEntered;
      handler();
      return true;
    });
    EXPECT_EQ(run, acts ? CommandRun::Completed : CommandRun::Refused);
    // A refused command never reaches the boundary, which is where a
    // failure would show its box.
    EXPECT_EQ(boundaryEntered, acts ? 1 : 0);
    EXPECT_EQ(handlers.ran, acts ? std::vector<std::string>{c.handler} : std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, Dispatch, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DispatchCase>& info) { return info.param.label; });

TEST(DispatchOutcome, AFailureAtTheBoundaryIsNotARefusal) {
  RecordingHandlers handlers;
  const CommandRun run =
      DispatchCommand(WindowState::Open, CommandId::Save, handlers, [](auto&& handler) {
        handler();
        return false;
      });
  EXPECT_EQ(run, CommandRun::Failed);
  EXPECT_EQ(handlers.ran, std::vector<std::string>{"mmsClick"});
}

}  // namespace
