#include "gate/Unlock.h"

#include <optional>
#include <string>

#include "attributes/Reconcile.h"
#include "files/DataFolder.h"
#include "files/StaleTempFiles.h"
#include "gate/PasswordFile.h"
#include "gate/Scramble.h"
#include "list/ListFile.h"
#include "platform/FailureReport.h"
#include "platform/FileError.h"
#include "texts/Texts.h"

namespace {

// Checks the typed text against the password file, or stores it as the
// password: when there is no file, and over whatever the file holds while a
// password change is pending. The store replaces the file in one step, so
// until the new password is in place the old one still opens the list.
// Whether there is a file is what its open says, not an existence test: a
// test that failed for another reason would let any text become the password.
PasswordCheck PasswordStep(const ProgramState& state, Disk& disk, const std::string& typed) {
  const KeyStream keys = MakeKeyStream(ScrambleKey());
  if (!state.PasswordChangePending) {
    try {
      return CheckPassword(disk, state.PasswordFilePath, keys, typed);
    } catch (const FileError& error) {
      if (!IsMissingFile(error)) throw;
    }
  }
  StorePassword(disk, state.PasswordFilePath, keys, typed);
  return PasswordCheck::Accepted;
}

// The list could not be loaded (LoadList left the list view without its
// rows): back to the locked window with the typed text still there, so Enter
// tries again once the file can be read. Runs inside the catch block whose
// exception it reports.
void Relock(Platform& platform, LockView& view) {
  view.ShowLockedState();
  ReportCurrentFailure(platform.ui, kListNotLoadedLine);
  view.FocusPassword();
}

}  // namespace

void Unlock(ProgramState& state, Platform& platform, LockView& view) {
  // Until the timer fires the field holds the prompt, which must never
  // become a password.
  if (!view.PasswordFieldReady()) return;
  const std::string typed = view.PasswordText();
  if (typed.empty()) return;

  PrepareDataFolder(platform.disk, DataFolderPath(state.ProgramDir));
  const PasswordCheck outcome = PasswordStep(state, platform.disk, typed);
  // A pending change is done once its password is stored; a store that
  // failed has thrown and leaves it pending, over the old file still whole.
  state.PasswordChangePending = false;

  switch (outcome) {
    case PasswordCheck::Damaged: {
      platform.ui.ShowMessage(kPasswordFileDamaged);
      // The message promises that the next text becomes the password; a file
      // that stays would bring the same message back at every attempt with no
      // word of why, so a failed delete is reported.
      uint32_t code = 0;
      if (!platform.disk.DeleteFile(state.PasswordFilePath, &code))
        throw FileError(FileOp::Delete, state.PasswordFilePath, code);
      return;
    }
    case PasswordCheck::Wrong:
      platform.ui.ShowMessage(kWrongPassword);
      return;
    case PasswordCheck::Accepted:
      break;
  }

  view.ShowOpenState();
  // The list is drawn once, when the pass is done: the rows the load puts in
  // and the ones the pass takes out again cost one redraw of the list and
  // its scroll bars, not two.
  std::optional<ListUpdate> quiet(std::in_place, platform.list);
  bool loaded = false;
  try {
    loaded = LoadList(state, platform);
  } catch (...) {
    quiet.reset();
    Relock(platform, view);
    return;
  }
  RemoveStaleTempFiles(platform.disk, {state.ListFilePath, state.PasswordFilePath});
  // The rows just loaded need not be read back from the list view.
  if (loaded)
    ReconcileEntries(state, platform, FocusList::Yes, state.SavedListText);
  else
    ReconcileEntries(state, platform, FocusList::Yes);
}

void ChangePassword(ProgramState& state, Platform& platform, LockView& view) {
  SaveList(state, platform);
  // The password file stays as it is: the change lives only in this run, so
  // if the program closes or dies before the next unlock stores the new
  // password, the old one still opens the list and no moment is left without
  // a password.
  view.ShowLockedState();
  view.ClearPassword();
  platform.list.Clear();
  view.FocusPassword();
  state.PasswordChangePending = true;
}
