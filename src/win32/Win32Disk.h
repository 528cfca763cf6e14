#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Disk.h"

// <windows.h> maps these names onto its W functions; undo that here as well,
// so the overrides below keep the names that Disk declares whatever was
// included first.
#undef DeleteFile
#undef ReplaceFile

// The real file system, through the W functions. Paths arrive as
// Windows-1251 bytes and are widened with code page 1251; long ones reach the
// system in the extended-length form.
class Win32Disk final : public Disk {
 public:
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  AttributeRead ReadAttributes(const std::string& path) override;
  uint32_t FileSetAttr(const std::string& path, uint32_t attributes) override;
  bool DeleteFile(const std::string& path, uint32_t* error = nullptr) override;
  void MkDir(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& folder) override;
  std::unique_ptr<InputFile> OpenRead(const std::string& path) override;
  std::unique_ptr<TempFile> CreateTempBeside(const std::string& target) override;
  void ReplaceFile(const std::string& from, const std::string& to) override;
  void Pause(int milliseconds) override;

 private:
  // The system's form of the path asked about last: the pass reads an item's
  // attributes and may then write them, and one conversion serves both.
  const std::wstring& SystemPathOf(const std::string& path);

  std::string lastPath_;
  std::wstring lastSystemPath_;
  // Numbers this run's temporary files; the process id in the name keeps
  // other runs apart.
  uint32_t tempCounter_ = 0;
};
