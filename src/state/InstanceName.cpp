/*
 * Builds the names of two kernel objects from a folder's identity, in fixed-width hexadecimal.
 */
#include "state/InstanceName.h"

namespace {

std::string Hex(uint64_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(static_cast<size_t>(digits), '0');
  // Fills from the last digit backwards: 0x1A in 8 digits gives 0000001A.
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = kDigits[value & 0xF];
  return text;
}

}  // namespace

InstanceNames InstanceNamesFor(const FolderIdentity& folder) {
  const std::string base = "Local\\Ombrix-" + Hex(folder.volumeSerial, 8) + "-" + Hex(folder.fileIndex, 16);
  return InstanceNames{base, base + "-window"};
}
