#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "gate/PasswordLimit.h"

// The password file holds the password's bytes run through a bit scrambling
// driven by a 100-digit key. It keeps the password from casual view only:
// anyone with the program can undo it.
inline constexpr int kKeyStreamLength = 600;

// The key every build uses unless configured otherwise (OMBRIX_SCRAMBLE_KEY).
std::string_view ScrambleKey();

// The key written six times in a row, as digit values 0..9.
using KeyStream = std::array<uint8_t, kKeyStreamLength>;
KeyStream MakeKeyStream(std::string_view key);

// The 600-byte working buffer of one unlock.
using PasswordBuffer = std::array<uint8_t, kKeyStreamLength>;

// Five passes over the first n bytes (1 <= n <= 100); byte i, pass p uses
// digit p*n+i; a digit d <= 7 flips bit d. Applying it twice restores the bytes.
void ScramblePassword(const KeyStream& keys, PasswordBuffer& buffer, int n);
