// placeholder: to be written
#include "gate/Unlock.h"
void Unlock(ProgramState&, Platform&, LockView&) {}
void ChangePassword(ProgramState&, Platform&, LockView&) {}
