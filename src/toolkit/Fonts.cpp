#include "toolkit/Fonts.h"

#include <cwchar>

#include "toolkit/Dpi.h"
#include "toolkit/WindowError.h"

ScopedFont MakeFont(const wchar_t* face, int designPixels, int dpi) {
  LOGFONTW font{};
  // A negative height asks for the character height, not the cell height.
  font.lfHeight = -ScaleToDpi(designPixels, dpi);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = RUSSIAN_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  // The face decides; a family hint would steer the fallback for a missing serif face.
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  HFONT handle = ::CreateFontIndirectW(&font);
  if (handle == nullptr) throw WindowError("CreateFontIndirectW");
  return ScopedFont(handle);
}
