#include "gate/Scramble.h"

#include <stdexcept>

#include "gate/ScrambleKeyConfig.h"
#include "texts/Texts.h"

namespace {

constexpr int kKeyDigits = 100;
constexpr int kPasses = 5;

}  // namespace

std::string_view ScrambleKey() { return OMBRIX_SCRAMBLE_KEY; }

KeyStream MakeKeyStream(std::string_view key) {
  // A shorter key or a stray character would silently give every build its
  // own password files; refuse it instead.
  if (key.size() != kKeyDigits) throw std::invalid_argument(kScrambleKeyLength);
  KeyStream keys{};
  for (int k = 0; k < kKeyStreamLength; ++k) {
    const char digit = key[static_cast<size_t>(k % kKeyDigits)];
    if (digit < '0' || digit > '9') throw std::invalid_argument(kScrambleKeyDigits);
    keys[static_cast<size_t>(k)] = static_cast<uint8_t>(digit - '0');
  }
  return keys;
}

void ScramblePassword(const KeyStream& keys, PasswordBuffer& buffer, int n) {
  if (n < 1 || n > kMaxPasswordBytes) throw std::invalid_argument(kPasswordLengthOutOfRange);
  // The position runs on across the passes, so each pass sees other digits
  // and the mask of a byte depends on the password's length.
  size_t j = 0;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int i = 0; i < n; ++i, ++j) {
      const uint8_t d = keys[j];
      if (d <= 7) buffer[static_cast<size_t>(i)] ^= static_cast<uint8_t>(1u << d);
    }
  }
}
