#include "platform/win32/Win32Disk.h"

#include <windows.h>

#include "platform/FileError.h"
#include "platform/win32/Cp1251.h"
#include "platform/win32/ScopedWin.h"

#undef DeleteFile
#undef ReplaceFile

namespace {

// A transfer is one ReadFile or WriteFile, whose count is a DWORD; the logic
// moves blocks of a few kilobytes, so a larger request is a programming error.
DWORD TransferSize(size_t n, FileOp op, const std::string& path) {
  if (n > MAXDWORD) throw FileError(op, path, ERROR_INVALID_PARAMETER);
  return static_cast<DWORD>(n);
}

class Win32InputFile final : public InputFile {
 public:
  Win32InputFile(std::string path, ScopedHandle handle) : path_(std::move(path)), handle_(std::move(handle)) {}

  int64_t Size() override {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle_.Get(), &size)) throw FileError(FileOp::Read, path_, ::GetLastError());
    return size.QuadPart;
  }

  void Read(char* buffer, size_t n) override {
    const DWORD wanted = TransferSize(n, FileOp::Read, path_);
    DWORD got = 0;
    if (!::ReadFile(handle_.Get(), buffer, wanted, &got, nullptr)) {
      throw FileError(FileOp::Read, path_, ::GetLastError());
    }
    // The caller asked for bytes that the size promised; fewer means the file
    // shrank under us, and a partial list must never pass for the whole one.
    if (got != wanted) throw FileError(FileOp::Read, path_, ERROR_HANDLE_EOF);
  }

 private:
  std::string path_;
  ScopedHandle handle_;
};

class Win32TempFile final : public TempFile {
 public:
  Win32TempFile(std::string path, ScopedHandle handle) : path_(std::move(path)), handle_(std::move(handle)) {}

  const std::string& Path() const override { return path_; }

  void Write(const char* buffer, size_t n) override {
    const DWORD wanted = TransferSize(n, FileOp::Write, path_);
    DWORD written = 0;
    if (!::WriteFile(handle_.Get(), buffer, wanted, &written, nullptr)) {
      throw FileError(FileOp::Write, path_, ::GetLastError());
    }
    if (written != wanted) throw FileError(FileOp::Write, path_, ERROR_DISK_FULL);
  }

  void Close() override {
    // Until the bytes are on the medium the file must not replace the old one.
    if (!::FlushFileBuffers(handle_.Get())) throw FileError(FileOp::Write, path_, ::GetLastError());
    if (!handle_.Close()) throw FileError(FileOp::Write, path_, ::GetLastError());
  }

 private:
  std::string path_;
  ScopedHandle handle_;
};

}  // namespace

bool Win32Disk::FileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32Disk::DirectoryExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int32_t Win32Disk::FileGetAttr(const std::string& path) {
  // INVALID_FILE_ATTRIBUTES is all bits set, which reads as -1.
  return static_cast<int32_t>(::GetFileAttributesW(Widen(path).c_str()));
}

uint32_t Win32Disk::FileSetAttr(const std::string& path, uint32_t attributes) {
  if (::SetFileAttributesW(Widen(path).c_str(), attributes)) return 0;
  return ::GetLastError();
}

bool Win32Disk::DeleteFile(const std::string& path, uint32_t* error) {
  if (::DeleteFileW(Widen(path).c_str())) return true;
  if (error != nullptr) *error = ::GetLastError();
  return false;
}

void Win32Disk::MkDir(const std::string& path) {
  if (!::CreateDirectoryW(Widen(path).c_str(), nullptr)) {
    throw FileError(FileOp::MakeFolder, path, ::GetLastError());
  }
}

std::unique_ptr<InputFile> Win32Disk::OpenRead(const std::string& path) {
  ScopedHandle handle(::CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle.Valid()) throw FileError(FileOp::Open, path, ::GetLastError());
  return std::make_unique<Win32InputFile>(path, std::move(handle));
}

std::unique_ptr<TempFile> Win32Disk::CreateTempBeside(const std::string& target) {
  // A crash can leave a temporary file behind, and a later run may get the
  // same process id: skip every name that is taken instead of failing on it.
  constexpr int kMaxAttempts = 10000;
  const std::string prefix = target + "." + std::to_string(::GetCurrentProcessId()) + "-";
  std::string path;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    path = prefix + std::to_string(++tempCounter_) + ".tmp";
    ScopedHandle handle(::CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle.Valid()) return std::make_unique<Win32TempFile>(path, std::move(handle));
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) throw FileError(FileOp::Create, path, error);
  }
  throw FileError(FileOp::Create, path, ERROR_FILE_EXISTS);
}

void Win32Disk::ReplaceFile(const std::string& from, const std::string& to) {
  if (!::MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw FileError(FileOp::Replace, to, ::GetLastError());
  }
}

void Win32Disk::Pause(int milliseconds) { ::Sleep(milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0); }
