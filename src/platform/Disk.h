#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// <windows.h> maps DeleteFile and ReplaceFile onto its W functions; a file
// that includes it first would otherwise see members of other names.
#undef DeleteFile
#undef ReplaceFile

// What one attribute read found.
struct AttributeRead {
  // The attribute value; -1 when the read failed.
  int32_t attributes = -1;
  // Why it failed: the system's error code; 0 when it did not.
  uint32_t error = 0;
};

// An open file for reading. Closed when destroyed.
class InputFile {
 public:
  virtual ~InputFile() = default;
  virtual int64_t Size() = 0;
  // Reads exactly n bytes (one transfer) or throws FileError(FileOp::Read).
  virtual void Read(char* buffer, size_t n) = 0;
};

// A new file being written beside the file it will replace. Destroying it
// without Close() closes the handle; the caller deletes the file.
class TempFile {
 public:
  virtual ~TempFile() = default;
  virtual const std::string& Path() const = 0;
  // Writes all n bytes (one transfer) or throws FileError(FileOp::Write);
  // a short write counts as a full disk.
  virtual void Write(const char* buffer, size_t n) = 0;
  // Flushes to the medium and closes; throws FileError(FileOp::Write).
  virtual void Close() = 0;
};

// The file system as the logic needs it. Paths are Windows-1251 bytes.
class Disk {
 public:
  virtual ~Disk() = default;

  // True for an existing file; a folder does not count.
  virtual bool FileExists(const std::string& path) = 0;
  virtual bool DirectoryExists(const std::string& path) = 0;
  // One attribute read, with the system's reason when it fails.
  virtual AttributeRead ReadAttributes(const std::string& path) = 0;
  // The attribute value, or -1 when the item cannot be read.
  int32_t FileGetAttr(const std::string& path) { return ReadAttributes(path).attributes; }
  // Writes the whole value; 0 on success, else the system's error code.
  virtual uint32_t FileSetAttr(const std::string& path, uint32_t attributes) = 0;
  // Deletes a file; false on failure (the code is in *error when given).
  virtual bool DeleteFile(const std::string& path, uint32_t* error = nullptr) = 0;
  // Creates one folder; throws FileError(FileOp::MakeFolder).
  virtual void MkDir(const std::string& path) = 0;
  // The names of the files directly in `folder`, without their folder and in
  // no particular order; folders are left out, and so are names that
  // Windows-1251 cannot hold. Throws FileError(FileOp::List).
  virtual std::vector<std::string> ListFiles(const std::string& folder) = 0;

  // Throws FileError(FileOp::Open).
  virtual std::unique_ptr<InputFile> OpenRead(const std::string& path) = 0;
  // Creates a new file with a name no other file or run holds, in the folder
  // of `target`. Throws FileError(FileOp::Create) naming the new file.
  virtual std::unique_ptr<TempFile> CreateTempBeside(const std::string& target) = 0;
  // Puts `from` in place of `to` (which may not exist yet) in one step, and
  // waits until the move is on the medium. Throws FileError(FileOp::Replace).
  virtual void ReplaceFile(const std::string& from, const std::string& to) = 0;

  // Waits; used between retries of an operation that another program's
  // brief hold on a file made fail.
  virtual void Pause(int milliseconds) = 0;
};
