#pragma once

#include <string>
#include <string_view>

namespace reference {

// The password file's bytes for a stored password of 1 to 100 bytes, from the
// mask rule: byte i of n is flipped by every digit d <= 7 at key positions
// p*n + i (p = 0..4, taken mod 100), one bit 2^d per digit. The same call
// turns the file back into the password.
std::string Scrambled(std::string_view bytes);

}  // namespace reference
