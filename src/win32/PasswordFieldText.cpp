/*
 * Filters a password text one UTF-16 unit at a time and keeps the caret in step.
 */
#include "win32/PasswordFieldText.h"

#include <algorithm>

#include "gate/PasswordLimit.h"
#include "win32/Cp1251.h"

namespace {

bool Typable(wchar_t c) {
  if (c <= L' ' || c == L'\x7F') return false;
  return NarrowExact(std::wstring_view(&c, 1)).has_value();
}

}  // namespace

KeptPasswordText KeepTypablePassword(std::wstring_view text, size_t caret) {
  KeptPasswordText kept;
  kept.caret = caret;
  for (size_t i = 0; i < text.size(); ++i) {
    if (Typable(text[i])) {
      kept.text.push_back(text[i]);
    } else if (i < caret) {
      // With "a b" and caret 2, the space at index 1 goes, which leaves "ab" and caret 1.
      --kept.caret;
    }
  }
  const size_t limit = static_cast<size_t>(kMaxPasswordBytes);
  // Cut after the filter, so dropped characters use up none of the limit.
  if (kept.text.size() > limit) kept.text.resize(limit);
  kept.caret = std::min(kept.caret, kept.text.size());
  return kept;
}
