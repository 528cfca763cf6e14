/*
 * Checks how a password is stored in a file and how a typed text is compared with it. Storing cuts
 * the text to 100 bytes, combines it with a mask made from a key stream and the length, and writes
 * the result at once. Checking goes by the size of the file, undoes the mask and compares the
 * whole typed text, answering Accepted, Wrong or Damaged; a file that cannot be opened or read
 * throws instead. The expected bytes come from a second implementation of the mask rule kept here,
 * so the two must change together.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "fakes/FakeDisk.h"
#include "gate/PasswordFile.h"
#include "platform/FileError.h"

namespace {

const std::string kFolder = "C:\\Ombrix\\Latent list";
const std::string kPath = kFolder + "\\Password OX.ini";

// The digit at position k is k % 10, which lets FileBytes compute a digit from its position
// without holding the key.
std::string CountingKey() {
  std::string key;
  for (int i = 0; i < 100; ++i) key.push_back(static_cast<char>('0' + i % 10));
  return key;
}

// The file bytes of `password` under CountingKey, from the mask rule: byte i
// is combined with 2^d for the digits d <= 7 at positions p*n+i, p = 0..4.
std::string FileBytes(const std::string& password) {
  const int n = static_cast<int>(password.size());
  std::string bytes = password;
  for (int i = 0; i < n; ++i)
    for (int p = 0; p < 5; ++p) {
      // For a length of 2, byte 0 meets the digits 0, 2, 4, 6 and 8. The 8 is skipped, and the
      // rest give 1 + 4 + 16 + 64 = 0x55. For a length of 100 the five positions of a byte share
      // one digit, and five flips of the same bit count as one, so this has to be XOR and not OR.
      const int d = (p * n + i) % 10;
      if (d <= 7) bytes[static_cast<size_t>(i)] ^= static_cast<char>(1 << d);
    }
  return bytes;
}

// Repeats the piece and cuts the result to exactly length bytes. The piece must not be empty, or
// the loop would never end.
std::string Repeated(const std::string& piece, size_t length) {
  std::string text;
  while (text.size() < length) text += piece;
  text.resize(length);
  return text;
}

// The folder exists from the start but the password file does not, so each test decides whether
// there is an old file.
class PasswordFile : public testing::Test {
 protected:
  PasswordFile() {
    disk.AddFolder("C:\\Ombrix");
    disk.AddFolder(kFolder);
  }

  FakeDisk disk;
  const KeyStream keys = MakeKeyStream(CountingKey());
};

TEST_F(PasswordFile, StoreWritesTheScrambledBytesInOneTransfer) {
  StorePassword(disk, kPath, keys, "ab");
  // Two bytes: byte 0 flips bits 0,2,4,6 and byte 1 bits 1,3,5,7.
  EXPECT_EQ(disk.Content(kPath), std::string({static_cast<char>('a' ^ 0x55), static_cast<char>('b' ^ 0xAA)}));
  EXPECT_EQ(disk.writeSizes, std::vector<size_t>{2});
}

// The old file has 23 bytes and the new password 6, so bytes left over from the old one would show
// in the comparison.
TEST_F(PasswordFile, StoreReplacesAnExistingFile) {
  disk.AddFile(kPath, FileBytes("an older and longer one"));
  StorePassword(disk, kPath, keys, "Пароль");
  EXPECT_EQ(disk.Content(kPath), FileBytes("Пароль"));
  EXPECT_EQ(CheckPassword(disk, kPath, keys, "Пароль"), PasswordCheck::Accepted);
}

// The mask depends on the length, so the cut has to come before the masking: the expected bytes
// are those of a 100-byte password, not the first 100 bytes of a masked longer one.
TEST_F(PasswordFile, StoreKeepsOnlyTheFirstHundredBytes) {
  const std::string longText = Repeated("Длинный пароль ", 150);
  StorePassword(disk, kPath, keys, longText);
  EXPECT_EQ(disk.Content(kPath), FileBytes(longText.substr(0, 100)));
  EXPECT_EQ(disk.writeSizes, std::vector<size_t>{100});
}

// The refusal comes before the file is created, so no empty file is left, which a later check
// would call damaged.
TEST_F(PasswordFile, StoreRefusesAnEmptyPassword) {
  EXPECT_THROW(StorePassword(disk, kPath, keys, ""), std::invalid_argument);
  EXPECT_FALSE(disk.Exists(kPath));
}

TEST_F(PasswordFile, StoreThatCannotCreateTheFileThrowsAndKeepsTheOldOne) {
  disk.AddFile(kPath, FileBytes("old"));
  disk.FailCreate(error_code::kAccessDenied);
  try {
    StorePassword(disk, kPath, keys, "new");
    // Reached only when nothing was thrown. FAIL also leaves the test, so the comparison below is
    // then skipped.
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Path(), kPath);
    EXPECT_EQ(e.Code(), error_code::kAccessDenied);
  }
  EXPECT_EQ(disk.Content(kPath), FileBytes("old"));
}

// Runs through the values 1 to 255 in passwords of at most 100 bytes, the longest that is stored
// whole: 1 to 100, 101 to 200 and 201 to 255.
TEST_F(PasswordFile, EveryByteValueSurvivesStoreAndCheck) {
  for (int first = 1; first < 256; first += 100) {
    std::string password;
    for (int b = first; b < first + 100 && b < 256; ++b) password.push_back(static_cast<char>(b));
    StorePassword(disk, kPath, keys, password);
    EXPECT_EQ(CheckPassword(disk, kPath, keys, password), PasswordCheck::Accepted) << "from byte " << first;
  }
}

struct CheckCase {
  const char* label;
  std::string fileContent;
  std::string typed;
  PasswordCheck expected;
  // Holds the stored size, not the typed one. It is empty when the size alone settles the answer,
  // as for 0 or 101 bytes.
  std::vector<size_t> reads;  // the transfers the check makes
};

// PasswordFile already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class CheckPasswordCases : public PasswordFile, public testing::WithParamInterface<CheckCase> {};

TEST_P(CheckPasswordCases, ComparesTheWholeTypedText) {
  const CheckCase& c = GetParam();
  disk.AddFile(kPath, c.fileContent);
  EXPECT_EQ(CheckPassword(disk, kPath, keys, c.typed), c.expected);
  EXPECT_EQ(disk.readSizes, c.reads);
  EXPECT_EQ(disk.Content(kPath), c.fileContent) << "the check never changes the file";
}

const std::string kHundred = Repeated("0123456789Пароль", 100);

INSTANTIATE_TEST_SUITE_P(
    All, CheckPasswordCases,
    testing::Values(CheckCase{"Same", FileBytes("Secret"), "Secret", PasswordCheck::Accepted, {6}},
                    CheckCase{"OneByte", FileBytes("x"), "x", PasswordCheck::Accepted, {1}},
                    CheckCase{"Cyrillic", FileBytes("Пароль"), "Пароль", PasswordCheck::Accepted, {6}},
                    CheckCase{"LetterCase", FileBytes("Secret"), "secret", PasswordCheck::Wrong, {6}},
                    CheckCase{"OneByteShort", FileBytes("Secret"), "Secre", PasswordCheck::Wrong, {6}},
                    CheckCase{"OneByteLonger", FileBytes("Secret"), "Secrets", PasswordCheck::Wrong, {6}},
                    CheckCase{"TrailingSpaceCounts", FileBytes("Secret"), "Secret ", PasswordCheck::Wrong, {6}},
                    // Unscrambled under the wrong length the bytes would differ.
                    CheckCase{"SameBytesOtherLength", FileBytes("ab"), "abc", PasswordCheck::Wrong, {2}},
                    CheckCase{"HundredBytes", FileBytes(kHundred), kHundred, PasswordCheck::Accepted, {100}},
                    CheckCase{"LongerTextThanStored", FileBytes(kHundred), kHundred + "!", PasswordCheck::Wrong,
                              {100}},
                    CheckCase{"EmptyFileIsDamaged", "", "Secret", PasswordCheck::Damaged, {}},
                    CheckCase{"HundredAndOneBytesIsDamaged", FileBytes(kHundred) + "x", kHundred + "x",
                              PasswordCheck::Damaged, {}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.label; });

// The check does not cut the typed text as the store does, so whoever passes a long text must cut
// it to 100 bytes first.
TEST_F(PasswordFile, LongTextStoredIsRefusedWholeAndAcceptedCutToHundred) {
  const std::string longText = Repeated("abcdefghij", 130);
  StorePassword(disk, kPath, keys, longText);
  EXPECT_EQ(CheckPassword(disk, kPath, keys, longText), PasswordCheck::Wrong);
  EXPECT_EQ(CheckPassword(disk, kPath, keys, longText.substr(0, 100)), PasswordCheck::Accepted);
}

TEST_F(PasswordFile, FileWrittenUnderOneKeyIsRefusedUnderAnother) {
  // A key of nines flips no bit, because only digits up to 7 do, so the file holds the plain text.
  // Under the counting key the same bytes unmask to something else.
  StorePassword(disk, kPath, MakeKeyStream(std::string(100, '9')), "Secret");
  EXPECT_EQ(disk.Content(kPath), "Secret");
  EXPECT_EQ(CheckPassword(disk, kPath, keys, "Secret"), PasswordCheck::Wrong);
}

TEST_F(PasswordFile, CheckWaitsForABrieflyHeldFile) {
  disk.AddFile(kPath, FileBytes("Secret"));
  disk.Busy(kPath, 2);
  // A file held for a moment must end in a normal answer and not in a FileError.
  EXPECT_EQ(CheckPassword(disk, kPath, keys, "Secret"), PasswordCheck::Accepted);
}

TEST_F(PasswordFile, CheckOfAFileThatCannotBeOpenedThrows) {
  disk.AddFile(kPath, FileBytes("Secret"));
  disk.FailOpen(kPath, error_code::kAccessDenied);
  try {
    CheckPassword(disk, kPath, keys, "Secret");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Op(), FileOp::Open);
    EXPECT_EQ(e.Path(), kPath);
    EXPECT_EQ(e.Code(), error_code::kAccessDenied);
  }
}

// A failed read must not pass for a wrong password or a damaged file, since it says nothing of the
// content.
TEST_F(PasswordFile, CheckOfAFileThatCannotBeReadThrows) {
  disk.AddFile(kPath, FileBytes("Secret"));
  disk.FailRead(kPath, 23);
  EXPECT_THROW(CheckPassword(disk, kPath, keys, "Secret"), FileError);
}

}  // namespace
