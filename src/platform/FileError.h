#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "texts/Texts.h"

// A failure of a file operation that the user must hear about. The window's
// event boundary catches it and shows an error box naming the file and the
// system's reason; the command stops where it was.
enum class FileOp { Create, Open, Read, Write, MakeFolder, Delete, Replace, List };

// Error codes the logic looks at (the Win32 values, so the adapter passes
// GetLastError() through unchanged).
namespace error_code {
inline constexpr uint32_t kFileNotFound = 2;
inline constexpr uint32_t kPathNotFound = 3;
inline constexpr uint32_t kAccessDenied = 5;
inline constexpr uint32_t kSharingViolation = 32;
inline constexpr uint32_t kDiskFull = 112;
inline constexpr uint32_t kAlreadyExists = 183;
}  // namespace error_code

class FileError : public std::runtime_error {
 public:
  FileError(FileOp op, std::string path, uint32_t code)
      : std::runtime_error(kFileErrorWhat), op_(op), path_(std::move(path)), code_(code) {}

  FileOp Op() const { return op_; }
  // Windows-1251 bytes, as the logic holds every path.
  const std::string& Path() const { return path_; }
  uint32_t Code() const { return code_; }

 private:
  FileOp op_;
  std::string path_;
  uint32_t code_;
};

// True for the system's word that there is no such item (nor its folder): the
// one failure that means an item is absent rather than unreadable.
inline bool MeansNoSuchItem(uint32_t code) {
  return code == error_code::kFileNotFound || code == error_code::kPathNotFound;
}

// True when an open failed because there is no such file.
inline bool IsMissingFile(const FileError& error) { return error.Op() == FileOp::Open && MeansNoSuchItem(error.Code()); }
