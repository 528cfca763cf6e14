#pragma once

#include "platform/LockView.h"
#include "platform/Platform.h"
#include "state/ProgramState.h"

// The Открыть button and Enter in the locked state. While a password change
// is pending, the text is stored as the new password in place of the old one,
// unchecked. Throws FileError when the data folder or the password file fails;
// the window then stays locked, and a pending change stays pending.
void Unlock(ProgramState& state, Platform& platform, LockView& view);

// Изменить пароль: saves the list and locks the window with the change
// pending, so that the next unlock stores a new password. The password file is
// left alone until then. Throws FileError when the save fails; the window then
// stays open.
void ChangePassword(ProgramState& state, Platform& platform, LockView& view);
