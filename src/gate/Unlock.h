#pragma once

#include "app/ProgramState.h"
#include "platform/LockView.h"
#include "platform/Platform.h"

// The Открыть button and Enter in the locked state. Throws FileError when the
// data folder or the password file fails; the window then stays locked.
void Unlock(ProgramState& state, Platform& platform, LockView& view);

// Изменить пароль: saves the list, deletes the password file and locks the
// window so that the next unlock stores a new password. Throws FileError when
// the save or the delete fails; the window then stays open.
void ChangePassword(ProgramState& state, Platform& platform, LockView& view);
