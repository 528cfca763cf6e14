#pragma once

#include <string>

#include "platform/FileError.h"

// The error box's text for a failed file operation: a Russian line naming the
// file in quotes, then the system's reason in the system's own language and
// the error code. UTF-16, so a reason in any language shows as it should.
std::wstring FileErrorText(const FileError& error);
