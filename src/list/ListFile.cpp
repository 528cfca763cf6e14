#include "list/ListFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/DataFolder.h"
#include "files/SafeSave.h"
#include "files/StaleTempFiles.h"
#include "list/ListWidth.h"
#include "platform/FileError.h"
#include "texts/Texts.h"

namespace {

constexpr size_t kHeaderSize = 4;

// ERROR_FILE_TOO_LARGE: the list's size is kept as a signed 32-bit number, so
// a larger file cannot be a list this program wrote.
constexpr uint32_t kFileTooLarge = 223;

std::string HeaderBytes(int32_t width) {
  const auto value = static_cast<uint32_t>(width);
  std::string bytes(kHeaderSize, '\0');
  for (size_t i = 0; i < kHeaderSize; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
  return bytes;
}

int32_t HeaderValue(const char (&bytes)[kHeaderSize]) {
  uint32_t value = 0;
  for (size_t i = 0; i < kHeaderSize; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return static_cast<int32_t>(value);
}

struct ListFileContents {
  int32_t width;
  std::string text;
};

// Nothing when there is no file or it is too short to hold an entry. The
// file's absence is what the open says, not an existence test before it: a
// test that fails for another reason would pass an unread list for none.
std::optional<ListFileContents> ReadListFile(Disk& disk, const std::string& path, const BetweenRows& betweenBlocks) {
  std::unique_ptr<InputFile> file;
  try {
    file = OpenReadRetrying(disk, path);
  } catch (const FileError& error) {
    if (IsMissingFile(error)) return std::nullopt;
    throw;
  }
  const int64_t size = file->Size();
  if (size > std::numeric_limits<int32_t>::max()) throw FileError(FileOp::Read, path, kFileTooLarge);
  if (size <= static_cast<int64_t>(kHeaderSize)) return std::nullopt;

  char header[kHeaderSize];
  file->Read(header, kHeaderSize);
  std::string text(static_cast<size_t>(size) - kHeaderSize, '\0');
  for (size_t done = 0; done < text.size();) {
    if (done > 0) betweenBlocks();
    const size_t block = std::min(text.size() - done, static_cast<size_t>(kIoBlockSize));
    file->Read(text.data() + done, block);
    done += block;
  }
  return ListFileContents{HeaderValue(header), std::move(text)};
}

std::vector<std::string_view> Transfers(std::string_view header, std::string_view text) {
  std::vector<std::string_view> transfers{header};
  for (size_t pos = 0; pos < text.size(); pos += kIoBlockSize) transfers.push_back(text.substr(pos, kIoBlockSize));
  return transfers;
}

void WriteListIfModified(ProgramState& state, Platform& platform) {
  // The list file holds entries that the list view lacks (an unread file,
  // rows a failed change left out); writing the view over it would lose them.
  if (state.ListIncomplete) return;
  if (!state.ListModified) return;

  Disk& disk = platform.disk;
  if (platform.list.Count() == 0) {
    // Not reported: the list stays modified, so the next save deletes it again.
    if (disk.FileExists(state.ListFilePath)) (void)disk.DeleteFile(state.ListFilePath);
  } else {
    std::string text = platform.list.Text();
    const std::string header = HeaderBytes(state.WidestWidth);
    // Deleted from outside while the list was open, the folder would make
    // every save and every close fail, and the list in the window, by then
    // its only copy, would go with the program.
    RemakeMissingDataFolder(disk, DataFolderPath(state.ProgramDir));
    SaveFileSafely(disk, state.ListFilePath, Transfers(header, text));
    state.SavedListText = std::move(text);
    state.SavedWidth = state.WidestWidth;
    state.ListModified = false;
  }
  RemoveStaleTempFiles(disk, {state.ListFilePath, state.PasswordFilePath});
}

}  // namespace

void SaveList(ProgramState& state, Platform& platform) {
  WriteListIfModified(state, platform);
  // Nothing of this run is left unsaved: a session end held up for the list
  // may go on.
  platform.ui.UnblockShutdown();
}

void SaveListCommand(ProgramState& state, Platform& platform) {
  // A save that does nothing shows nothing, as one that worked does: the user
  // must hear that this one cannot.
  if (state.ListIncomplete) {
    platform.ui.ShowMessage(kListIncompleteLine);
    return;
  }
  SaveList(state, platform);
}

bool LoadList(ProgramState& state, Platform& platform) {
  // Until its rows are in the list view the file counts as unread, so that
  // whatever fails on the way (the file, memory, the list box) leaves no save
  // able to replace it.
  state.ListIncomplete = true;
  // A list of a million entries takes seconds to read and show.
  const BetweenRows stayResponsive = [&platform] { platform.ui.StayResponsive(); };
  std::optional<ListFileContents> contents = ReadListFile(platform.disk, state.ListFilePath, stayResponsive);
  if (!contents) {
    state.ListIncomplete = false;
    return false;
  }

  ListView& list = platform.list;
  try {
    ListUpdate quiet(list);
    list.SetText(contents->text, stayResponsive);
    if (list.Count() > 0) list.Select(0);
    list.SetHorizontalExtent(HorizontalExtentFor(contents->width));
  } catch (...) {
    // Some of the rows must never pass for the list.
    list.Clear();
    throw;
  }
  state.SavedWidth = contents->width;
  state.WidestWidth = contents->width;
  state.SavedListText = std::move(contents->text);
  state.ListIncomplete = false;
  return true;
}
