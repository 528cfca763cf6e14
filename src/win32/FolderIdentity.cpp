#include "win32/FolderIdentity.h"

#include <windows.h>

#include "win32/ScopedWin.h"

std::optional<FolderIdentity> ReadFolderIdentity(const std::wstring& path) {
  // No access is asked for, so a folder the user may not list still answers;
  // backup semantics is what lets CreateFileW open a folder at all.
  ScopedHandle folder(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder.Valid()) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(folder.Get(), &information)) return std::nullopt;
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return std::nullopt;
  return FolderIdentity{information.dwVolumeSerialNumber,
                        (static_cast<uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}
