/*
 * Makes a new temporary folder, moves the process into it and, on destruction, moves back and
 * deletes the tree; the free functions beside it read attributes, sizes, contents and names for
 * checks. The current directory belongs to the whole process, so two of these objects must be
 * destroyed in the reverse order of their making. The writing helpers throw when they fail,
 * whereas the reading ones tell of a failure only through what they return.
 */
#include "support/ScratchFolder.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

namespace {

std::wstring CurrentDirectory() {
  wchar_t buffer[MAX_PATH * 4] = {};
  const DWORD length = ::GetCurrentDirectoryW(MAX_PATH * 4, buffer);
  return std::wstring(buffer, length);
}

// Clears the attributes first because a read-only item cannot be deleted. Failures are passed
// over, so an item that cannot be deleted stays behind along with the folders above it.
void RemoveTree(const std::wstring& path) {
  ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring child = path + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        ::SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(child.c_str());
      }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryW(path.c_str());
}

}  // namespace

ScratchFolder::ScratchFolder() : previousDirectory_(CurrentDirectory()) {
  wchar_t temp[MAX_PATH + 1] = {};
  if (::GetTempPathW(MAX_PATH + 1, temp) == 0) throw std::runtime_error("GetTempPathW failed");
  // CreateDirectoryW fails on a name that exists, so success proves that the folder is new. After
  // a failure the next number is tried, up to 1000 times in all.
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    const std::wstring candidate = std::wstring(temp) + L"ombrix-form-" + std::to_wstring(::GetCurrentProcessId()) +
                                   L"-" + std::to_wstring(::GetTickCount()) + L"-" + std::to_wstring(attempt);
    if (::CreateDirectoryW(candidate.c_str(), nullptr)) {
      path_ = candidate;
      break;
    }
  }
  if (path_.empty()) throw std::runtime_error("no scratch folder could be made");
  if (!::SetCurrentDirectoryW(path_.c_str())) throw std::runtime_error("SetCurrentDirectoryW failed");
}

// Leaves the folder before removing it, since Windows does not delete a process's current
// directory.
ScratchFolder::~ScratchFolder() {
  ::SetCurrentDirectoryW(previousDirectory_.c_str());
  RemoveTree(path_);
}

void ScratchFolder::WriteFile(const std::wstring& relative, const std::string& bytes) const {
  const std::wstring path = *this / relative;
  // CREATE_ALWAYS empties an existing file of that name, so a second write replaces the first.
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create a fixture file");
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
  if (!ok || written != bytes.size()) throw std::runtime_error("cannot write a fixture file");
}

void ScratchFolder::MakeFolder(const std::wstring& relative) const {
  if (!::CreateDirectoryW((*this / relative).c_str(), nullptr)) throw std::runtime_error("cannot make a fixture folder");
}

uint32_t AttributesOf(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()); }

int64_t FileSizeOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  // The size comes in two 32-bit halves: high 1 and low 5 give 4294967301.
  return (static_cast<int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::string ReadWholeFile(const std::wstring& path) {
  // Shares reading only, so a file that another handle still has open for writing comes back as
  // empty.
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string content;
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) content.append(buffer, got);
  ::CloseHandle(file);
  return content;
}

std::set<std::wstring> NamesIn(const std::wstring& folder) {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.insert(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}
