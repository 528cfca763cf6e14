/*
 * Takes the text background and the brush from one index, so both match.
 */
#include "toolkit/SystemColours.h"

LRESULT AnswerInSystemColours(HDC dc, SystemColours colours) {
  ::SetTextColor(dc, ::GetSysColor(colours.text));
  ::SetBkColor(dc, ::GetSysColor(colours.background));
  return reinterpret_cast<LRESULT>(::GetSysColorBrush(colours.background));
}
