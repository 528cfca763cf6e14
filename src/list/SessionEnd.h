#pragma once

#include "platform/Platform.h"
#include "state/ProgramState.h"

// Whether the session may end now, asked by the system (WM_QUERYENDSESSION).
// The list is saved first, as at closing. The answer is no, and the system is
// told why, when that save fails (the FileError is passed on), and when the
// question came between the entries of a long pass (Ui::StayResponsive): its
// list is half done, and saving it could lose entries for good.
bool AnswerSessionEnd(ProgramState& state, Platform& platform, bool passRunning);
