// The password file's bytes and a typed text through the check and the store.
//
// Input: three bytes L, P and options, then L bytes of typed text, P bytes of
// a second text to try after the store, and the rest as the password file.
// Options bit 0: there is no password file. Bits 1-3: the store's temporary
// file fails at 1 create, 2 write, 3 flush, 4 replace; other values, never.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "gate/PasswordFile.h"
#include "gate/Scramble.h"
#include "platform/FileError.h"
#include "support/ByteReader.h"
#include "support/FuzzDisk.h"
#include "support/ReferenceScramble.h"
#include "support/Require.h"

namespace {

const std::string kDataFolder = "C:\\P\\Latent list";
const std::string kPasswordFile = kDataFolder + "\\Password OX.ini";


// What the check must say of `typed` against a file of these bytes.
PasswordCheck ExpectedCheck(const std::string& file, const std::string& typed) {
  if (file.empty() || file.size() > kMaxPasswordBytes) return PasswordCheck::Damaged;
  return typed == reference::Scrambled(file) ? PasswordCheck::Accepted : PasswordCheck::Wrong;
}

PasswordCheck Check(FuzzDisk& disk, const std::string& typed) {
  return CheckPassword(disk, kPasswordFile, MakeKeyStream(ScrambleKey()), typed);
}

size_t ItemsInDataFolder(const FuzzDisk& disk) {
  size_t count = 0;
  for (const std::string& name : disk.Names())
    if (name.rfind(kDataFolder + "\\", 0) == 0) ++count;
  return count;
}

void CheckStoreRefused(FuzzDisk& disk, bool hadFile, const std::string& file) {
  REQUIRE(disk.Exists(kPasswordFile) == hadFile);
  if (hadFile) REQUIRE(disk.Content(kPasswordFile) == file);
  REQUIRE(ItemsInDataFolder(disk) == (hadFile ? 1u : 0u));
}

// A stored password opens with exactly the text that was stored, and the
// file it leaves is never one the check calls damaged.
void CheckStored(FuzzDisk& disk, const std::string& typed, const std::string& probe) {
  const std::string stored = typed.substr(0, kMaxPasswordBytes);
  REQUIRE(disk.Content(kPasswordFile) == reference::Scrambled(stored));
  REQUIRE(ItemsInDataFolder(disk) == 1);
  REQUIRE(Check(disk, stored) == PasswordCheck::Accepted);
  REQUIRE(Check(disk, typed) == (typed == stored ? PasswordCheck::Accepted : PasswordCheck::Wrong));
  REQUIRE(Check(disk, probe) == (probe == stored ? PasswordCheck::Accepted : PasswordCheck::Wrong));
  std::string flipped = stored;
  flipped.back() = static_cast<char>(flipped.back() ^ 0x20);
  REQUIRE(Check(disk, flipped) == PasswordCheck::Wrong);
  REQUIRE(Check(disk, stored.substr(0, stored.size() - 1)) == PasswordCheck::Wrong);
  REQUIRE(Check(disk, stored + stored.back()) == PasswordCheck::Wrong);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteReader input(data, size);
  const uint8_t typedLength = input.Byte();
  const uint8_t probeLength = input.Byte();
  const uint8_t options = input.Byte();
  const std::string typed = input.Bytes(typedLength);
  const std::string probe = input.Bytes(probeLength);
  const std::string file = input.Rest();
  const bool hadFile = (options & 1) == 0;

  FuzzDisk disk;
  disk.AddFolder("C:\\P");
  disk.AddFolder(kDataFolder, 0x16);
  if (hadFile) {
    disk.AddFile(kPasswordFile, file);
    REQUIRE(Check(disk, typed) == ExpectedCheck(file, typed));
  }

  if (typed.empty()) {
    // The unlock never stores an empty text: it would read as damaged.
    bool refused = false;
    try {
      StorePassword(disk, kPasswordFile, MakeKeyStream(ScrambleKey()), typed);
    } catch (const std::invalid_argument&) {
      refused = true;
    }
    REQUIRE(refused);
    CheckStoreRefused(disk, hadFile, file);
    return 0;
  }

  constexpr DiskCall kStoreSteps[] = {DiskCall::Create, DiskCall::Write, DiskCall::Close, DiskCall::Replace};
  const int failingStep = (options >> 1) & 7;
  if (failingStep >= 1 && failingStep <= 4) disk.Plan({kStoreSteps[failingStep - 1], 0, -1, 5});
  bool failed = false;
  try {
    StorePassword(disk, kPasswordFile, MakeKeyStream(ScrambleKey()), typed);
  } catch (const FileError& error) {
    failed = true;
    REQUIRE(error.Path() == kPasswordFile);
  }
  REQUIRE(failed == (disk.Struck() > 0));
  if (failed) {
    CheckStoreRefused(disk, hadFile, file);
    return 0;
  }
  CheckStored(disk, typed, probe);
  return 0;
}
