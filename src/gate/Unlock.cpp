#include "gate/Unlock.h"

#include <string>

#include "attributes/Attributes.h"
#include "attributes/Reconcile.h"
#include "gate/PasswordFile.h"
#include "gate/Scramble.h"
#include "list/ListFile.h"
#include "platform/FileError.h"

namespace {

// Creates the data folder when it is missing and keeps it System + Hidden.
// MkDir throws when the folder cannot be made (a file of that name, say).
void PrepareDataFolder(const ProgramState& state, Disk& disk) {
  const std::string folder = DataFolderPath(state.ProgramDir);
  if (!disk.DirectoryExists(folder)) disk.MkDir(folder);
  if (disk.FileGetAttr(folder) != static_cast<int32_t>(kAttrDirectory | kHiddenAttributes)) {
    // A refused write leaves the folder visible but harms nothing else.
    (void)disk.FileSetAttr(folder, kHiddenAttributes);
  }
}

PasswordCheck PasswordStep(const ProgramState& state, Disk& disk, const std::string& typed) {
  const KeyStream keys = MakeKeyStream(ScrambleKey());
  if (disk.FileExists(state.PasswordFilePath)) return CheckPassword(disk, state.PasswordFilePath, keys, typed);
  StorePassword(disk, state.PasswordFilePath, keys, typed);
  return PasswordCheck::Accepted;
}

// The list file could not be read: back to the locked window with the typed
// text still there, so Enter tries again once the file can be read.
void Relock(Platform& platform, LockView& view, const FileError& error) {
  platform.ui.ShowFileError(error);
  view.ShowLockedState();
  platform.list.Clear();
  view.FocusPassword();
}

}  // namespace

void Unlock(ProgramState& state, Platform& platform, LockView& view) {
  // Until the timer fires the field holds the prompt, which must never
  // become a password.
  if (!view.PasswordFieldReady()) return;
  const std::string typed = view.PasswordText();
  if (typed.empty()) return;

  PrepareDataFolder(state, platform.disk);
  PasswordCheck outcome = PasswordStep(state, platform.disk, typed);

  // After a password change the file is gone and the text was just stored;
  // whatever the check found, this attempt opens the list.
  if (state.PasswordChangePending) {
    state.PasswordChangePending = false;
    outcome = PasswordCheck::Accepted;
  }

  switch (outcome) {
    case PasswordCheck::Damaged: {
      platform.ui.ShowMessage("Файл с паролем испорчен, введите новый пароль");
      // The message promises that the next text becomes the password; a file
      // that stays would bring the same message back at every attempt with no
      // word of why, so a failed delete is reported.
      uint32_t code = 0;
      if (!platform.disk.DeleteFile(state.PasswordFilePath, &code))
        throw FileError(FileOp::Delete, state.PasswordFilePath, code);
      return;
    }
    case PasswordCheck::Wrong:
      platform.ui.ShowMessage("Не правильно ввели пароль");
      return;
    case PasswordCheck::Accepted:
      break;
  }

  view.ShowOpenState();
  try {
    LoadList(state, platform);
  } catch (const FileError& error) {
    Relock(platform, view, error);
    return;
  }
  ReconcileEntries(state, platform, FocusList::Yes);
}

void ChangePassword(ProgramState& state, Platform& platform, LockView& view) {
  SaveList(state, platform);

  Disk& disk = platform.disk;
  if (disk.FileExists(state.PasswordFilePath)) {
    // A password file left behind would keep the old password in force while
    // the window asked for a new one.
    uint32_t code = 0;
    if (!disk.DeleteFile(state.PasswordFilePath, &code))
      throw FileError(FileOp::Delete, state.PasswordFilePath, code);
  }

  view.ShowLockedState();
  view.ClearPassword();
  platform.list.Clear();
  view.FocusPassword();
  state.PasswordChangePending = true;
}
