#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstddef>
#include <optional>
#include <string>

// The shell's drop handle of one WM_DROPFILES; released when this goes away,
// whatever the handler did with it.
class DroppedFiles {
 public:
  explicit DroppedFiles(HDROP drop) : drop_(drop) {}
  ~DroppedFiles() {
    if (drop_ != nullptr) ::DragFinish(drop_);
  }
  DroppedFiles(const DroppedFiles&) = delete;
  DroppedFiles& operator=(const DroppedFiles&) = delete;

  // The first dropped name, or nullopt when there is none or it is longer
  // than `maxLength` characters: a name cut short would name another item.
  std::optional<std::wstring> FirstName(std::size_t maxLength) const;

 private:
  HDROP drop_;
};
