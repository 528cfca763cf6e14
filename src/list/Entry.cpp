/*
 * Builds and takes apart list entries, each a path with a fixed-length marker at its end.
 * MakeEntry gets the marker from Marker and appends it; PathOf cuts it off again, while KindOf and
 * StateOf each look at a single byte counted from the end, so the path's length doesn't matter.
 * Nothing here keeps state, and the marker texts, offsets and letter bytes must change together.
 */
#include "list/Entry.h"

#include <stdexcept>

#include "texts/Texts.h"

namespace {

// Spaces pad each marker to kMarkerLength; a different length would make PathOf cut in the wrong
// place.
constexpr std::string_view kFolderShown = "  ПАПКА       ";
constexpr std::string_view kFolderHidden = "  ПАПКА СКРЫТА";
constexpr std::string_view kFileShown = "  ФАЙЛ        ";
constexpr std::string_view kFileHidden = "  ФАЙЛ СКРЫТ  ";

// Positions counted from the end of the entry: marker positions 2 and 10.
constexpr size_t kKindFromEnd = 12;
constexpr size_t kStateFromEnd = 4;

constexpr unsigned char kFolderKindByte = 0xCF;   // 'П'
constexpr unsigned char kFileKindByte = 0xD4;     // 'Ф'
constexpr unsigned char kFolderHiddenByte = 0xD0;  // 'Р' of СКРЫТА
constexpr unsigned char kFileHiddenByte = 0xDB;    // 'Ы' of СКРЫТ

// Needs fromEnd <= entry.size(), or the unsigned subtraction wraps. With a 4-byte path the entry
// has 18 bytes, and 18 - 12 = 6 is marker position 2.
unsigned char ByteFromEnd(std::string_view entry, size_t fromEnd) {
  return static_cast<unsigned char>(entry[entry.size() - fromEnd]);
}

}  // namespace

std::string_view Marker(EntryKind kind, EntryState state) {
  const bool hidden = state == EntryState::Hidden;
  switch (kind) {
    case EntryKind::Folder:
      return hidden ? kFolderHidden : kFolderShown;
    case EntryKind::File:
      return hidden ? kFileHidden : kFileShown;
    case EntryKind::Neither:
      break;
  }
  throw std::invalid_argument(kNotFolderOrFile);
}

// The marker isn't checked: a longer line of neither kind loses its last 14 bytes too.
std::string PathOf(std::string_view entry) {
  if (entry.size() <= kMarkerLength) return {};
  return std::string(entry.substr(0, entry.size() - kMarkerLength));
}

EntryKind KindOf(std::string_view entry) {
  if (entry.size() < kKindFromEnd) return EntryKind::Neither;
  switch (ByteFromEnd(entry, kKindFromEnd)) {
    case kFolderKindByte:
      return EntryKind::Folder;
    case kFileKindByte:
      return EntryKind::File;
    default:
      return EntryKind::Neither;
  }
}

EntryState StateOf(std::string_view entry) {
  // An entry of either kind is at least 12 bytes long, so the state byte is
  // inside it.
  switch (KindOf(entry)) {
    // ПАПКА is one letter longer than ФАЙЛ, so position 10 falls on a different letter of the
    // hidden word for each kind.
    case EntryKind::Folder:
      return ByteFromEnd(entry, kStateFromEnd) == kFolderHiddenByte ? EntryState::Hidden : EntryState::Shown;
    case EntryKind::File:
      return ByteFromEnd(entry, kStateFromEnd) == kFileHiddenByte ? EntryState::Hidden : EntryState::Shown;
    case EntryKind::Neither:
      break;
  }
  return EntryState::Shown;
}

std::string MakeEntry(std::string_view path, EntryKind kind, EntryState state) {
  const std::string_view marker = Marker(kind, state);
  std::string entry;
  entry.reserve(path.size() + marker.size());
  entry.append(path);
  entry.append(marker);
  return entry;
}
