#pragma once

#include <optional>
#include <string>

#include "state/InstanceName.h"

// The identity of the folder that `path` leads to, or nullopt when the
// system cannot tell it (the folder is missing or refuses to be opened).
std::optional<FolderIdentity> ReadFolderIdentity(const std::wstring& path);
