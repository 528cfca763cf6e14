#include "win32/Win32Disk.h"

#include <windows.h>

#include <optional>
#include <utility>

#include "files/ExtendedPath.h"
#include "files/TempFileName.h"
#include "platform/FileError.h"
#include "win32/Cp1251.h"
#include "win32/ScopedWin.h"

#undef DeleteFile
#undef ReplaceFile

namespace {

// The full path that Windows would make of `path`, or `path` itself when it
// cannot: the call it is given to then reports the system's own error.
std::wstring FullPathName(const std::wstring& path) {
  std::wstring full(path.size() + MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    // Too small a buffer gives the size needed, terminator included.
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

// A path as the system is handed it: a long one made full first, the way
// Windows would read it, then put in the extended-length form, so that it
// works whatever the system's long-path setting and still names the same item.
std::wstring SystemPath(const std::string& path) {
  std::wstring wide = Widen(path);
  if (!NeedsExtendedForm(wide)) return wide;
  return ExtendedForm(FullPathName(wide));
}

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

// A search handle of FindFirstFileExW, which FindClose (not CloseHandle) ends.
class ScopedFind {
 public:
  explicit ScopedFind(HANDLE search) : search_(search) {}
  ~ScopedFind() {
    // Nothing can be done about a search that does not close.
    if (Valid()) (void)::FindClose(search_);
  }
  ScopedFind(const ScopedFind&) = delete;
  ScopedFind& operator=(const ScopedFind&) = delete;
  bool Valid() const { return search_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return search_; }

 private:
  HANDLE search_;
};

}  // namespace

const std::wstring& Win32Disk::SystemPathOf(const std::string& path) {
  if (path != lastPath_) {
    lastSystemPath_ = SystemPath(path);
    lastPath_ = path;
  }
  return lastSystemPath_;
}

bool Win32Disk::FileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(SystemPathOf(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32Disk::DirectoryExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(SystemPathOf(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

AttributeRead Win32Disk::ReadAttributes(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(SystemPathOf(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return AttributeRead{-1, ::GetLastError()};
  return AttributeRead{static_cast<int32_t>(attributes), 0};
}

uint32_t Win32Disk::FileSetAttr(const std::string& path, uint32_t attributes) {
  if (::SetFileAttributesW(SystemPathOf(path).c_str(), attributes)) return 0;
  return ::GetLastError();
}

bool Win32Disk::DeleteFile(const std::string& path, uint32_t* error) {
  if (::DeleteFileW(SystemPath(path).c_str())) return true;
  if (error != nullptr) *error = ::GetLastError();
  return false;
}

void Win32Disk::MkDir(const std::string& path) {
  if (!::CreateDirectoryW(SystemPath(path).c_str(), nullptr)) {
    throw FileError(FileOp::MakeFolder, path, ::GetLastError());
  }
}

std::vector<std::string> Win32Disk::ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  ScopedFind search(::FindFirstFileExW(SystemPath(folder + "\\*").c_str(), FindExInfoBasic, &found,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
  if (!search.Valid()) {
    const DWORD error = ::GetLastError();
    // An empty folder (not even "." and "..", as a drive's root) has no files.
    if (error == ERROR_FILE_NOT_FOUND) return names;
    throw FileError(FileOp::List, folder, error);
  }
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    // A name that Windows-1251 cannot hold is no file of this program's.
    if (std::optional<std::string> name = NarrowExact(found.cFileName)) names.push_back(std::move(*name));
  } while (::FindNextFileW(search.Get(), &found));
  const DWORD error = ::GetLastError();
  if (error != ERROR_NO_MORE_FILES) throw FileError(FileOp::List, folder, error);
  return names;
}

std::unique_ptr<InputFile> Win32Disk::OpenRead(const std::string& path) {
  ScopedHandle handle(::CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle.Valid()) throw FileError(FileOp::Open, path, ::GetLastError());
  return std::make_unique<Win32InputFile>(path, std::move(handle));
}

std::unique_ptr<TempFile> Win32Disk::CreateTempBeside(const std::string& target) {
  // A crash can leave a temporary file behind, and a later run may get the
  // same process id: skip every name that is taken instead of failing on it.
  constexpr int kMaxAttempts = 10000;
  const DWORD processId = ::GetCurrentProcessId();
  std::string path;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    path = TempFileName(target, processId, ++tempCounter_);
    ScopedHandle handle(::CreateFileW(SystemPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle.Valid()) return std::make_unique<Win32TempFile>(path, std::move(handle));
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) throw FileError(FileOp::Create, path, error);
  }
  throw FileError(FileOp::Create, path, ERROR_FILE_EXISTS);
}

void Win32Disk::ReplaceFile(const std::string& from, const std::string& to) {
  if (!::MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw FileError(FileOp::Replace, to, ::GetLastError());
  }
}

void Win32Disk::Pause(int milliseconds) { ::Sleep(milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0); }
