/*
 * Builds on disk the input of an unlock run: numbered files and folders, and two program folders,
 * A and B, whose list files name the same items with different states. The constructor makes the
 * items and both lists in one pass, measures the entries for the width headers, then writes each
 * list and its password file. NextFolder afterwards hands out A and B in turn, starting with A.
 * Failures are thrown as std::runtime_error, and nothing already made is removed.
 */
#include "UnlockFixture.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "Floors.h"
#include "gate/PasswordFile.h"
#include "gate/Scramble.h"
#include "list/Entry.h"
#include "win32/Cp1251.h"
#include "win32/ScopedWin.h"
#include "win32/Win32Disk.h"

namespace {

constexpr int kItemsPerFolder = 1000;

// A folder that already exists is accepted, so a fixture can be built again under the same root.
void MakeFolder(const std::wstring& path) {
  if (!::CreateDirectoryW(path.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    throw std::runtime_error("cannot make a fixture folder");
}

void MakeFile(const std::wstring& path) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make a fixture file");
  ::CloseHandle(file);
}


// Items 0 to 999 go to d000 and the next thousand to d001; item 2500 is in d002.
std::wstring FolderOf(const std::wstring& items, int i) {
  wchar_t name[16];
  std::swprintf(name, 16, L"d%03d", i / kItemsPerFolder);
  return items + L"\\" + name;
}

// The test for a folder must stay the same as the one in the constructor, which decides what is
// created and which kind is listed.
std::wstring ItemPath(const std::wstring& items, int i) {
  wchar_t name[32];
  // Every fifth item is a folder, the others are files.
  std::swprintf(name, 32, i % 5 == 4 ? L"folder %06d" : L"item %06d.txt", i);
  return FolderOf(items, i) + L"\\" + name;
}

// The width header the program itself would have saved: the widest entry in
// the list's font.
class WidestEntry {
 public:
  WidestEntry()
      : font_(::CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif")),
        previous_(::SelectObject(screen_.Get(), font_.Get())) {}
  // The font is deselected here because the members are destroyed after this body runs, and a font
  // still selected into a device context can't be deleted.
  ~WidestEntry() { ::SelectObject(screen_.Get(), previous_); }
  void Measure(const std::string& entry) {
    const std::wstring wide = Widen(entry);
    SIZE size{};
    ::GetTextExtentPoint32W(screen_.Get(), wide.c_str(), static_cast<int>(wide.size()), &size);
    if (size.cx > widest_) widest_ = size.cx;
  }
  int32_t Widest() const { return widest_; }

 private:
  // The order of these members matters: previous_ is initialised by selecting font_ into screen_,
  // so both must be declared, and thus constructed, before it.
  ScopedGetDC screen_{nullptr};
  ScopedFont font_;
  HGDIOBJ previous_;
  int32_t widest_ = 0;
};

// Copies the width in the machine's own byte order, just as FloorUnlock copies it back out.
std::string Header(int32_t width) {
  std::string header(4, '\0');
  std::memcpy(header.data(), &width, 4);
  return header;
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
  // Widens the name character by character without converting it, which is right for ASCII names.
  const std::wstring base = root + L"\\" + std::wstring(shape.name.begin(), shape.name.end());
  const std::wstring items = base + L"\\items";
  MakeFolder(base);
  MakeFolder(items);

  std::string listA;
  std::string listB;
  WidestEntry widestA;
  WidestEntry widestB;
  for (int i = 0; i < shape.entries; ++i) {
    // Runs at items 0, 1000, 2000 and so on, so each folder exists before the first item is put
    // into it.
    if (i % kItemsPerFolder == 0) MakeFolder(FolderOf(items, i));
    const std::wstring path = ItemPath(items, i);
    // With thirdGone set, items 2, 5, 8 and so on are not created but still appear in both lists.
    const bool gone = shape.thirdGone && i % 3 == 2;
    const bool folder = i % 5 == 4;
    if (!gone) folder ? MakeFolder(path) : MakeFile(path);
    const std::optional<std::string> narrow = NarrowExact(path);
    if (!narrow) throw std::runtime_error("the fixture's path must be Windows-1251");
    const EntryKind kind = folder ? EntryKind::Folder : EntryKind::File;
    // With writeEvery 2, entries 0, 2, 4 and so on are hidden in list A; with 1, all are. It must
    // not be 0, as it is a divisor.
    const EntryState stateA = i % shape.writeEvery == 0 ? EntryState::Hidden : EntryState::Shown;
    const std::string entryA = MakeEntry(*narrow, kind, stateA);
    const std::string entryB = MakeEntry(*narrow, kind, EntryState::Shown);
    widestA.Measure(entryA);
    widestB.Measure(entryB);
    listA += entryA + "\r\n";
    listB += entryB + "\r\n";
  }
  // The header goes in front only now, because the widest entry is known once the loop has seen
  // them all.
  listA.insert(0, Header(widestA.Widest()));
  listB.insert(0, Header(widestB.Widest()));
  folderA_ = base + L"\\A";
  folderB_ = base + L"\\B";
  MakeProgramFolder(folderA_, listA);
  MakeProgramFolder(folderB_, listB);
}

// The caller must run the unlock on each folder it takes. Skipping one breaks the alternation, and
// the next run finds the items already in the state its list asks for.
std::wstring UnlockFixture::NextFolder() {
  const std::wstring folder = nextIsA_ ? folderA_ : folderB_;
  nextIsA_ = !nextIsA_;
  return folder;
}
