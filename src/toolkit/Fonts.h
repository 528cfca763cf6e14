#pragma once

#include "win32/ScopedWin.h"

// Every font of the program: Cyrillic character set, so the Russian texts draw
// whatever the system's code page, and sizes as character heights.
inline constexpr const wchar_t* kFormFace = L"MS Sans Serif";

// A font whose characters are `designPixels` high at 96 dpi, scaled to `dpi`.
// Throws WindowError when the system cannot make it.
ScopedFont MakeFont(const wchar_t* face, int designPixels, int dpi);

// Character height in pixels at 96 dpi of a size in points.
inline constexpr int PointsToDesignPixels(int points) { return (points * 96 + 36) / 72; }
