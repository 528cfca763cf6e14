#pragma once

#include <cstdint>

#include "platform/FileAttributes.h"

// What hiding writes (System + Hidden) and what showing writes (Archive),
// each as the whole value.
inline constexpr uint32_t kHiddenAttributes = kAttrSystem | kAttrHidden;
inline constexpr uint32_t kShownAttributes = kAttrArchive;

// An item counts as hidden when it could be read and carries both System and
// Hidden, whatever else it carries (Windows adds Archive on every write).
bool IsHiddenOnDisk(int32_t attributes);
