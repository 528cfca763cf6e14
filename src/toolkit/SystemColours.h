#pragma once

#include <windows.h>

// The pairs of system colours that classic controls take in high contrast.
struct SystemColours {
  int background;  // COLOR_* indices
  int text;
};
// Forms, panels and buttons.
inline constexpr SystemColours kFaceColours{COLOR_BTNFACE, COLOR_BTNTEXT};
// Lists, text fields and the texts they hold.
inline constexpr SystemColours kFieldColours{COLOR_WINDOW, COLOR_WINDOWTEXT};

// The answer to a WM_CTLCOLOR* message in `colours`: the text and its
// background set on `dc`, and the system's own brush, which is never freed.
LRESULT AnswerInSystemColours(HDC dc, SystemColours colours);
