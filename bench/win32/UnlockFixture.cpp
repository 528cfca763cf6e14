#include "UnlockFixture.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "gate/PasswordFile.h"
#include "gate/Scramble.h"
#include "list/Entry.h"
#include "platform/win32/Cp1251.h"
#include "platform/win32/Win32Disk.h"

namespace {

constexpr int kItemsPerFolder = 1000;
constexpr int32_t kWidthHeader = 300;

void MakeFolder(const std::wstring& path) {
  if (!::CreateDirectoryW(path.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    throw std::runtime_error("cannot make a fixture folder");
}

void MakeFile(const std::wstring& path) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make a fixture file");
  ::CloseHandle(file);
}

void WriteWholeFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create a fixture list");
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
  if (!ok || written != bytes.size()) throw std::runtime_error("cannot write a fixture list");
}

std::wstring FolderOf(const std::wstring& items, int i) {
  wchar_t name[16];
  std::swprintf(name, 16, L"d%03d", i / kItemsPerFolder);
  return items + L"\\" + name;
}

std::wstring ItemPath(const std::wstring& items, int i) {
  wchar_t name[32];
  // Every fifth item is a folder, the others are files.
  std::swprintf(name, 32, i % 5 == 4 ? L"folder %06d" : L"item %06d.txt", i);
  return FolderOf(items, i) + L"\\" + name;
}

void MakeProgramFolder(const std::wstring& folder, const std::string& list) {
  MakeFolder(folder);
  const std::wstring data = folder + L"\\Latent list";
  MakeFolder(data);
  WriteWholeFile(data + L"\\Latent list OX.ini", list);
  Win32Disk disk;
  const std::optional<std::string> passwordFile = NarrowExact(data + L"\\Password OX.ini");
  if (!passwordFile) throw std::runtime_error("the fixture's path must be Windows-1251");
  StorePassword(disk, *passwordFile, MakeKeyStream(ScrambleKey()), UnlockFixture::kPassword);
}

}  // namespace

UnlockFixture::UnlockFixture(const std::wstring& root, const UnlockShape& shape) {
  const std::wstring base = root + L"\\" + std::wstring(shape.name.begin(), shape.name.end());
  const std::wstring items = base + L"\\items";
  MakeFolder(base);
  MakeFolder(items);

  std::string header(4, '\0');
  std::memcpy(header.data(), &kWidthHeader, 4);
  std::string listA = header;
  std::string listB = header;
  for (int i = 0; i < shape.entries; ++i) {
    if (i % kItemsPerFolder == 0) MakeFolder(FolderOf(items, i));
    const std::wstring path = ItemPath(items, i);
    const bool gone = shape.thirdGone && i % 3 == 2;
    const bool folder = i % 5 == 4;
    if (!gone) folder ? MakeFolder(path) : MakeFile(path);
    const std::optional<std::string> narrow = NarrowExact(path);
    if (!narrow) throw std::runtime_error("the fixture's path must be Windows-1251");
    const EntryKind kind = folder ? EntryKind::Folder : EntryKind::File;
    const EntryState stateA = i % shape.writeEvery == 0 ? EntryState::Hidden : EntryState::Shown;
    listA += MakeEntry(*narrow, kind, stateA) + "\r\n";
    listB += MakeEntry(*narrow, kind, EntryState::Shown) + "\r\n";
  }
  folderA_ = base + L"\\A";
  folderB_ = base + L"\\B";
  MakeProgramFolder(folderA_, listA);
  MakeProgramFolder(folderB_, listB);
}

std::wstring UnlockFixture::NextFolder() {
  const std::wstring folder = nextIsA_ ? folderA_ : folderB_;
  nextIsA_ = !nextIsA_;
  return folder;
}
