#pragma once

#include <string>
#include <string_view>

// An entry is a full path followed at once by a 14-byte marker that names
// its kind and state. All bytes are Windows-1251.
inline constexpr size_t kMarkerLength = 14;

enum class EntryKind { Folder, File, Neither };
enum class EntryState { Shown, Hidden };

std::string_view Marker(EntryKind kind, EntryState state);  // Folder or File only

// The entry without its last 14 bytes (empty for 14 bytes or fewer).
std::string PathOf(std::string_view entry);
// From the byte 12 from the end; Neither for lines shorter than 12 bytes.
EntryKind KindOf(std::string_view entry);
// From the byte 4 from the end: a folder is hidden on 'Р', a file on 'Ы'.
// Shown for entries of neither kind.
EntryState StateOf(std::string_view entry);
std::string MakeEntry(std::string_view path, EntryKind kind, EntryState state);
