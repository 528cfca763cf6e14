#include "gate/PasswordFile.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "files/SafeSave.h"
#include "texts/Texts.h"

namespace {

int StoredLength(const std::string& typed) {
  return static_cast<int>(std::min<size_t>(typed.size(), kMaxPasswordBytes));
}

}  // namespace

void StorePassword(Disk& disk, const std::string& path, const KeyStream& keys, const std::string& typed) {
  // An empty password file reads as damaged at the next unlock.
  if (typed.empty()) throw std::invalid_argument(kEmptyPassword);
  const int n = StoredLength(typed);
  PasswordBuffer buffer{};
  std::copy_n(typed.begin(), n, buffer.begin());
  ScramblePassword(keys, buffer, n);
  const std::string_view bytes(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(n));
  SaveFileSafely(disk, path, {bytes});
}

PasswordCheck CheckPassword(Disk& disk, const std::string& path, const KeyStream& keys, const std::string& typed) {
  const int n = StoredLength(typed);
  const auto file = OpenReadRetrying(disk, path);
  const int64_t size = file->Size();
  if (size <= 0 || size > kMaxPasswordBytes) return PasswordCheck::Damaged;

  PasswordBuffer buffer{};
  file->Read(reinterpret_cast<char*>(buffer.data()), static_cast<size_t>(size));
  if (size != n) return PasswordCheck::Wrong;

  ScramblePassword(keys, buffer, n);
  // The whole typed text counts: a text longer than what could be stored never
  // matches, however its first bytes compare.
  const std::string_view stored(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(size));
  return stored == typed ? PasswordCheck::Accepted : PasswordCheck::Wrong;
}
