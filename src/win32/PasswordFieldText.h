#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the password field keeps of a text, however it came there: typed,
// pasted, or put there by another program (WM_SETTEXT, WM_CHAR). Only what
// can be typed back at the next unlock and stored as it is: no space (the
// Space key never reaches the field), no control character, nothing that
// Windows-1251 cannot hold, and no more characters than the password file
// holds bytes. Anything else would become a password that opens nothing.
struct KeptPasswordText {
  std::wstring text;
  // Where `caret` stood, counted in the kept text.
  size_t caret = 0;
};
KeptPasswordText KeepTypablePassword(std::wstring_view text, size_t caret);
