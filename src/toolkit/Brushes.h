#pragma once

#include <windows.h>

#include "win32/ScopedWin.h"

// A solid brush of `colour`. Throws WindowError when the system cannot make it.
ScopedBrush MakeSolidBrush(COLORREF colour);
