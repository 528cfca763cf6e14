#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "gate/Scramble.h"

namespace {

// Digit k of this key is k mod 10, so the masks can be worked out by hand.
std::string CountingKey() {
  std::string key;
  for (int i = 0; i < 100; ++i) key.push_back(static_cast<char>('0' + i % 10));
  return key;
}

std::string RepeatedDigitKey(char digit) { return std::string(100, digit); }

// Byte i of an n-byte password is combined with the exclusive-or, over the
// five passes p, of 2^d for the digit d at position p*n+i (8 and 9 add nothing).
uint8_t ExpectedMask(std::string_view key, int n, int i) {
  uint8_t mask = 0;
  for (int p = 0; p < 5; ++p) {
    const int d = key[static_cast<size_t>((p * n + i) % 100)] - '0';
    if (d <= 7) mask ^= static_cast<uint8_t>(1 << d);
  }
  return mask;
}

PasswordBuffer ScrambledZeros(std::string_view key, int n) {
  PasswordBuffer buffer{};
  ScramblePassword(MakeKeyStream(key), buffer, n);
  return buffer;
}

struct MaskCase {
  const char* label;
  std::string key;
  int n;
  std::vector<std::pair<int, uint8_t>> masks;  // (byte, mask) worked out by hand
};

class ScrambleMasks : public testing::TestWithParam<MaskCase> {};

TEST_P(ScrambleMasks, FlipTheBitsTheDigitsName) {
  const MaskCase& c = GetParam();
  const PasswordBuffer buffer = ScrambledZeros(c.key, c.n);
  for (const auto& [byte, mask] : c.masks) EXPECT_EQ(buffer[static_cast<size_t>(byte)], mask) << "byte " << byte;
  for (size_t i = static_cast<size_t>(c.n); i < buffer.size(); ++i)
    ASSERT_EQ(buffer[i], 0) << "byte " << i << " lies beyond the password";
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ScrambleMasks,
    testing::Values(
        // n = 1 reads positions 0..4: digits 0,1,2,3,4.
        MaskCase{"OneByteUsesFirstFiveDigits", CountingKey(), 1, {{0, 0x1F}}},
        // n = 2: byte 0 reads 0,2,4,6,8 and byte 1 reads 1,3,5,7,9.
        MaskCase{"TwoBytesInterleave", CountingKey(), 2, {{0, 0x55}, {1, 0xAA}}},
        // n = 100 reads positions 0..499: every pass sees the same digit for a
        // byte, so an odd five flips leave just that one bit.
        MaskCase{"HundredBytesUseFiveHundredDigits", CountingKey(), 100,
                 {{0, 0x01}, {3, 0x08}, {7, 0x80}, {8, 0x00}, {9, 0x00}, {97, 0x80}, {99, 0x00}}},
        MaskCase{"DigitSevenFlipsTheTopBit", RepeatedDigitKey('7'), 1, {{0, 0x80}}},
        MaskCase{"EightsChangeNothing", RepeatedDigitKey('8'), 50, {{0, 0x00}, {49, 0x00}}},
        MaskCase{"NinesChangeNothing", RepeatedDigitKey('9'), 100, {{0, 0x00}, {99, 0x00}}}),
    [](const testing::TestParamInfo<MaskCase>& info) { return info.param.label; });

TEST(Scramble, MaskOfTheBuiltInKeyFollowsItsDigitsForEveryLength) {
  const std::string_view key = ScrambleKey();
  for (int n = 1; n <= kMaxPasswordBytes; ++n) {
    const PasswordBuffer buffer = ScrambledZeros(key, n);
    for (int i = 0; i < n; ++i)
      ASSERT_EQ(buffer[static_cast<size_t>(i)], ExpectedMask(key, n, i)) << "n " << n << ", byte " << i;
  }
}

TEST(Scramble, MaskOfAByteDependsOnThePasswordLength) {
  // The position runs on across passes: byte 0 of a 1-byte and of a 2-byte
  // password see different digits.
  EXPECT_NE(ScrambledZeros(CountingKey(), 1)[0], ScrambledZeros(CountingKey(), 2)[0]);
}

TEST(Scramble, UndoesItselfForEveryLength) {
  const KeyStream keys = MakeKeyStream(ScrambleKey());
  PasswordBuffer original{};
  for (size_t i = 0; i < original.size(); ++i) original[i] = static_cast<uint8_t>(i * 37 + 11);
  for (int n = 1; n <= kMaxPasswordBytes; ++n) {
    PasswordBuffer buffer = original;
    ScramblePassword(keys, buffer, n);
    ScramblePassword(keys, buffer, n);
    ASSERT_EQ(buffer, original) << "n " << n;
  }
}

TEST(Scramble, RefusesLengthsOutsideOneToHundred) {
  const KeyStream keys = MakeKeyStream(ScrambleKey());
  PasswordBuffer buffer{};
  for (int n : {0, -1, 101}) EXPECT_THROW(ScramblePassword(keys, buffer, n), std::invalid_argument) << n;
  EXPECT_EQ(buffer, PasswordBuffer{});
}

TEST(KeyStream, RepeatsTheKeySixTimes) {
  const KeyStream keys = MakeKeyStream(CountingKey());
  for (size_t k : {0u, 9u, 99u, 100u, 255u, 499u, 599u}) EXPECT_EQ(keys[k], k % 10) << "position " << k;

  std::string key = RepeatedDigitKey('0');
  key[99] = '5';
  const KeyStream ends = MakeKeyStream(key);
  for (size_t k : {99u, 199u, 599u}) EXPECT_EQ(ends[k], 5) << "position " << k;
  EXPECT_EQ(ends[100], 0);
}

TEST(KeyStream, RefusesKeysThatAreNotHundredDigits) {
  std::string withLetter = CountingKey();
  withLetter[42] = 'a';
  for (const std::string& key : {std::string(99, '1'), std::string(101, '1'), withLetter, std::string()})
    EXPECT_THROW(MakeKeyStream(key), std::invalid_argument) << key.size() << " characters";
}

TEST(KeyStream, BuiltInKeyIsHundredDigits) {
  EXPECT_NO_THROW(MakeKeyStream(ScrambleKey()));
}

}  // namespace
