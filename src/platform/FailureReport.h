#pragma once

#include "platform/Ui.h"

// Tells the user about the exception being handled, so call it only inside a
// catch block: a FileError in the error box that names the file and the
// system's reason, anything else as `line` (and `secondLine` below it, when
// given) with the exception's own text below them. Never throws: when even
// the box cannot be shown (no memory left for it), the failure goes untold
// rather than out through the window system.
void ReportCurrentFailure(Ui& ui, const char* line, const char* secondLine = nullptr) noexcept;
