#pragma once

#include <cstdint>
#include <set>
#include <string>

// A fresh, empty folder under the temporary folder, made the current directory
// for the life of this object. Removed with everything in it afterwards,
// whatever attributes the test left on its contents.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::wstring& Path() const { return path_; }
  // `relative` under the folder.
  std::wstring operator/(const std::wstring& relative) const { return path_ + L"\\" + relative; }

  void WriteFile(const std::wstring& relative, const std::string& bytes) const;
  void MakeFolder(const std::wstring& relative) const;

 private:
  std::wstring path_;
  std::wstring previousDirectory_;
};

// Attributes of an item, or INVALID_FILE_ATTRIBUTES.
uint32_t AttributesOf(const std::wstring& path);
// Size of a file in bytes, or -1 when it cannot be opened.
int64_t FileSizeOf(const std::wstring& path);
// The whole content of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::wstring& path);
// The names of the files and folders directly in `folder`.
std::set<std::wstring> NamesIn(const std::wstring& folder);
