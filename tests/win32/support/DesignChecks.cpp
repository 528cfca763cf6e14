/*
 * Compares what a control shows with the design's values. ExpectFont scales the design's font to
 * the dpi and sets it against FontDrawnBy, which reports both the LOGFONT the control asked for
 * and the face and height the system chose for it. ControlIdOf and Describe serve the tests around
 * it, one finding a control by its design name and the other wording rectangles for failure
 * messages.
 */
#include "support/DesignChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "WineCheck.h"
#include "win32/ScopedWin.h"

ControlId ControlIdOf(std::string_view designName) {
  const struct {
    const char* name;
    ControlId id;
  } ids[] = {{"ListBox1", ControlId::ListBox1}, {"Panel1", ControlId::Panel1}, {"Panel6", ControlId::Panel6},
             {"Panel7", ControlId::Panel7},     {"Panel9", ControlId::Panel9}, {"Panel5", ControlId::Panel5},
             {"Panel8", ControlId::Panel8},     {"Panel4", ControlId::Panel4}, {"Panel2", ControlId::Panel2},
             {"Edit1", ControlId::Edit1},       {"Panel3", ControlId::Panel3}};
  for (const auto& entry : ids) {
    if (designName == entry.name) return entry.id;
  }
  throw std::invalid_argument(std::string(designName));
}

// The size is worked out from the edges: {10, 20, 110, 50} reads "10,20 100x30".
std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

// A control that answers WM_GETFONT with null gives an empty DrawnFont, so ExpectFont then fails
// on the face name instead of measuring some other font.
DrawnFont FontDrawnBy(HWND control) {
  DrawnFont drawn;
  auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
  if (font == nullptr || ::GetObjectW(font, sizeof drawn.asked, &drawn.asked) == 0) return drawn;
  ScopedGetDC dc(control);
  // The face and metrics calls below report on the font selected into the DC, so it has to be
  // selected first.
  ScopedSelect selected(dc.Get(), font);
  wchar_t face[LF_FACESIZE] = {};
  ::GetTextFaceW(dc.Get(), LF_FACESIZE, face);
  drawn.face = face;
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc.Get(), &metrics);
  // A cell of 16 with 3 of internal leading is a character height of 13, the measure a negative
  // lfHeight asks for.
  drawn.characterHeight = metrics.tmHeight - metrics.tmInternalLeading;
  return drawn;
}

void ExpectFont(HWND control, const design::Font& expected, int dpi) {
  const DrawnFont drawn = FontDrawnBy(control);
  // MulDiv rounds to the nearest: 13 pixels at 144 dpi are 19.5, so 20 is expected and lfHeight
  // must be -20.
  const int pixels = ::MulDiv(expected.pixels, dpi, 96);
  EXPECT_STREQ(drawn.asked.lfFaceName, expected.face);
  EXPECT_EQ(drawn.asked.lfHeight, -pixels) << "a negative height asks for the character height";
  EXPECT_EQ(drawn.asked.lfCharSet, RUSSIAN_CHARSET) << "Cyrillic on every code page";
  if (!expected.standInAllowed) {
    EXPECT_EQ(drawn.face, expected.face) << "the face drawn, not a stand-in";
  }
  if (RunningUnderWine()) {
    // Wine rounds the cell height and the internal leading each on its own,
    // so the difference of the two may miss the asked height by one.
    EXPECT_LE(std::abs(drawn.characterHeight - pixels), 1) << "the character height drawn: " << drawn.characterHeight;
  } else {
    EXPECT_EQ(drawn.characterHeight, pixels) << "the character height drawn";
  }
}
