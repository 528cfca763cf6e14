// Random sessions of the program: keys through the key router, the menu
// commands, closes and restarts, the user's password, and a disk that
// changes and fails underneath, with the invariants checked after each step.
//
// Input: one byte whose bit 0 picks a user's machine (password "pw", a saved
// list and its items) over a first run, then steps as commands/Steps.cpp
// reads them: an operation byte and its arguments.
//
// With OMBRIX_FUZZ_TRACE set, each step is printed as it runs, which is how a
// finding is read: OMBRIX_FUZZ_TRACE=1 build/fuzz/fuzz/commands_fuzz FILE
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "commands/CommandWorld.h"
#include "commands/Invariants.h"
#include "commands/Steps.h"
#include "support/ByteReader.h"

namespace {

// Long enough for a session to unlock, change, save, restart and unlock again.
constexpr int kMaxSteps = 200;

void Trace(const StepRecord& step, const CommandWorld& world) {
  const bool refused = step.command && !step.reachedHandler;
  std::fprintf(stderr, "%-15s%s%s%s -> %s, %zu rows, row %d selected%s%s, %d disk failures so far\n",
               StepName(step.kind), refused ? " (refused)" : "", step.failed ? " (failed)" : "",
               step.restarted ? " (new run)" : "",
               world.lock.locked ? "locked" : "open", world.list.lines.size(), world.list.selected,
               world.state.ListModified ? ", modified" : "", world.state.PasswordChangePending ? ", change pending" : "",
               world.disk.Struck());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool trace = std::getenv("OMBRIX_FUZZ_TRACE") != nullptr;
  ByteReader input(data, size);
  CommandWorld world((input.Byte() & 1) != 0);
  for (int step = 0; step < kMaxSteps && !input.AtEnd(); ++step) {
    world.list.replaced.clear();
    world.ui.cursors.clear();
    const Snapshot before = TakeSnapshot(world);
    const StepRecord record = RunStep(world, input);
    if (trace) Trace(record, world);
    CheckStep(world, before, record);
  }
  return 0;
}
