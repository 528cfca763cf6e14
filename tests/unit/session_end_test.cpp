/*
 * Checks the answer given when the session is about to end: a list that saves lets it end, while a
 * failed save or a running pass holds it. The fixture sets up an old file and a changed list, and
 * the tests compare the disk with the block and unblock calls the fake UI recorded.
 */
#include <gtest/gtest.h>

#include "expected/DesignValues.h"
#include "fakes/TestWorld.h"
#include "list/SessionEnd.h"

namespace {

using Calls = std::vector<std::string>;
const std::string kBlock = std::string("block ") + design::messages::kListNotSaved.bytes;

class SessionEnd : public testing::Test {
 protected:
  SessionEnd() {
    w.state = MakeProgramState("C:\\Ombrix", "C:\\Ombrix\\Ombrix.exe");
    w.disk.AddFolder("C:\\Ombrix");
    w.disk.AddFolder("C:\\Ombrix\\Latent list", 0x16);
    w.disk.AddFile(w.state.ListFilePath, "old file");
    w.list.lines = {"C:\\A" + marker::kFolderShown};
    w.state.ListModified = true;
  }
  TestWorld w;
};

TEST_F(SessionEnd, SavedListLetsTheSessionEnd) {
  EXPECT_TRUE(AnswerSessionEnd(w.state, w.platform, false));
  EXPECT_EQ(w.disk.Content(w.state.ListFilePath).substr(4), "C:\\A" + marker::kFolderShown + "\r\n");
  EXPECT_EQ(w.ui.shutdownCalls, Calls{"unblock"});
}

TEST_F(SessionEnd, AFailedSaveHoldsTheSessionWithTheReasonUntilASaveSucceeds) {
  w.disk.FailCreate(error_code::kAccessDenied);
  EXPECT_THROW(AnswerSessionEnd(w.state, w.platform, false), FileError);
  EXPECT_EQ(w.ui.shutdownCalls, Calls{kBlock});
  EXPECT_EQ(w.disk.Content(w.state.ListFilePath), "old file");

  // 0 turns the failure off. The recorded calls add up, so the earlier block stays in front of the
  // unblock.
  w.disk.FailCreate(0);
  EXPECT_TRUE(AnswerSessionEnd(w.state, w.platform, false));
  EXPECT_EQ(w.ui.shutdownCalls, (Calls{kBlock, "unblock"}));
}

TEST_F(SessionEnd, AQuestionDuringAPassIsRefusedAndNothingIsSaved) {
  // The disk would accept a save here, so the refusal comes from the flag alone.
  EXPECT_FALSE(AnswerSessionEnd(w.state, w.platform, true));
  EXPECT_EQ(w.ui.shutdownCalls, Calls{kBlock});
  EXPECT_EQ(w.disk.Content(w.state.ListFilePath), "old file");
  EXPECT_TRUE(w.state.ListModified);
}

}  // namespace
