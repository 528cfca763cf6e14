/*
 * Builds each byte's whole mask before applying it once.
 */
#include "support/ReferenceScramble.h"

#include "gate/Scramble.h"

namespace reference {

std::string Scrambled(std::string_view bytes) {
  const std::string_view key = ScrambleKey();
  const size_t n = bytes.size();
  std::string out(bytes);
  for (size_t i = 0; i < n; ++i) {
    // For n = 3, byte 1 reads key positions 1, 4, 7, 10 and 13; a digit met twice cancels out.
    unsigned mask = 0;
    for (size_t pass = 0; pass < 5; ++pass) {
      const int digit = key[(pass * n + i) % key.size()] - '0';
      if (digit <= 7) mask ^= 1u << digit;
    }
    out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ mask);
  }
  return out;
}

}  // namespace reference
