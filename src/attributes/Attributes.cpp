#include "attributes/Attributes.h"

bool IsHiddenOnDisk(int32_t attributes) {
  // -1 is what a failed read gives; with every bit set it would otherwise
  // pass the bit test below.
  if (attributes == -1) return false;
  const uint32_t bits = static_cast<uint32_t>(attributes);
  return (bits & kHiddenAttributes) == kHiddenAttributes;
}
