#pragma once

#include "state/ProgramState.h"
#include "platform/Platform.h"

// The reason the system shows while the program holds up the session's end.
inline constexpr const char* kListNotSavedReason = "Список скрытых папок и файлов не сохранён.";

// Whether the session may end now, asked by the system (WM_QUERYENDSESSION).
// The list is saved first, as at closing. The answer is no, and the system is
// told why, when that save fails (the FileError is passed on), and when the
// question came between the entries of a long pass (Ui::StayResponsive): its
// list is half done, and saving it could lose entries for good.
bool AnswerSessionEnd(ProgramState& state, Platform& platform, bool passRunning);
