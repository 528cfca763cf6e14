#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "list/Entry.h"

namespace {

struct MarkerCase {
  const char* label;
  EntryKind kind;
  EntryState state;
  std::string_view bytes;
};

// The bytes as the list file holds them, written out so that a source or
// compiler charset mix-up cannot slip through.
const MarkerCase kMarkers[] = {
    {"FolderShown", EntryKind::Folder, EntryState::Shown, "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\x20\x20\x20\x20\x20\x20"},
    {"FolderHidden", EntryKind::Folder, EntryState::Hidden, "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2\xC0"},
    {"FileShown", EntryKind::File, EntryState::Shown, "\x20\x20\xD4\xC0\xC9\xCB\x20\x20\x20\x20\x20\x20\x20\x20"},
    {"FileHidden", EntryKind::File, EntryState::Hidden, "\x20\x20\xD4\xC0\xC9\xCB\x20\xD1\xCA\xD0\xDB\xD2\x20\x20"},
};

class Markers : public testing::TestWithParam<MarkerCase> {};

TEST_P(Markers, AreTheListFileBytes) {
  const MarkerCase& c = GetParam();
  EXPECT_EQ(Marker(c.kind, c.state), c.bytes);
  EXPECT_EQ(Marker(c.kind, c.state).size(), kMarkerLength);
}

TEST_P(Markers, EntryOfAPathReadsBackItsPathKindAndState) {
  const MarkerCase& c = GetParam();
  for (const std::string path : {"C:\\\xD4\xEE\xF2\xEE", "D:\\Old files  ", "X"}) {
    const std::string entry = MakeEntry(path, c.kind, c.state);
    EXPECT_EQ(entry, path + std::string(c.bytes));
    EXPECT_EQ(PathOf(entry), path) << "spaces at the end belong to the path";
    EXPECT_EQ(KindOf(entry), c.kind);
    EXPECT_EQ(StateOf(entry), c.state);
  }
}

INSTANTIATE_TEST_SUITE_P(All, Markers, testing::ValuesIn(kMarkers),
                         [](const testing::TestParamInfo<MarkerCase>& info) { return info.param.label; });

TEST(Markers, OnlyFoldersAndFilesHaveOne) {
  EXPECT_THROW(Marker(EntryKind::Neither, EntryState::Shown), std::invalid_argument);
  EXPECT_THROW(MakeEntry("C:\\A", EntryKind::Neither, EntryState::Hidden), std::invalid_argument);
}

struct LineCase {
  const char* label;
  std::string_view line;
  std::string_view path;
  EntryKind kind;
  EntryState state;
};

const LineCase kLines[] = {
    {"Empty", "", "", EntryKind::Neither, EntryState::Shown},
    {"ElevenBytes", "\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2", "", EntryKind::Neither, EntryState::Shown},
    // 12 and 13 bytes: the kind comes from the first or second byte.
    {"TwelveBytesFolder", "\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2\xC0", "", EntryKind::Folder, EntryState::Hidden},
    {"ThirteenBytesFile", "\x20\xD4\xC0\xC9\xCB\x20\xD1\xCA\xD0\xDB\xD2\x20\x20", "", EntryKind::File, EntryState::Hidden},
    {"FourteenBytes", "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2\xC0", "", EntryKind::Folder, EntryState::Hidden},
    {"FifteenBytes", "A\x20\x20\xD4\xC0\xC9\xCB\x20\x20\x20\x20\x20\x20\x20\x20", "A", EntryKind::File, EntryState::Shown},
    // A folder is tested against 'Р' alone and a file against 'Ы' alone.
    {"FolderWithYeryIsShown", "C:\\A\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xDB\xDB\xD2\xC0", "C:\\A", EntryKind::Folder,
     EntryState::Shown},
    {"FileWithErIsShown", "C:\\A\x20\x20\xD4\xC0\xC9\xCB\x20\xD1\xCA\xD0\xD0\xD2\x20\x20", "C:\\A", EntryKind::File,
     EntryState::Shown},
    // Lower-case 'п' is not the kind character.
    {"UnknownKindByte", "C:\\A\x20\x20\xEF\xE0\xEF\xEA\xE0\x20\xD1\xCA\xD0\xDB\xD2\xE0", "C:\\A", EntryKind::Neither,
     EntryState::Shown},
    {"PlainText", "C:\\Some hand-written line", "C:\\Some han", EntryKind::Neither, EntryState::Shown},
};

class Lines : public testing::TestWithParam<LineCase> {};

TEST_P(Lines, ReadFromTheirOwnBytes) {
  const LineCase& c = GetParam();
  EXPECT_EQ(PathOf(c.line), c.path);
  EXPECT_EQ(KindOf(c.line), c.kind);
  EXPECT_EQ(StateOf(c.line), c.state);
}

INSTANTIATE_TEST_SUITE_P(All, Lines, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.label; });

TEST(Lines, ShortLinesReadNothingBeforeTheirStart) {
  // Every short line is a tail of this buffer, so the byte 12 from its end is
  // always the folder kind byte in front of it, and its byte 4 from the end
  // reads 'Р': a read outside the line would make it a hidden folder.
  const std::string buffer = "\xCF" "abcdefg" "\xD0" "xyz";
  const std::string_view whole(buffer);
  for (size_t length = 0; length < 12; ++length) {
    const std::string_view line = whole.substr(whole.size() - length);
    EXPECT_EQ(KindOf(line), EntryKind::Neither) << length << " bytes";
    EXPECT_EQ(StateOf(line), EntryState::Shown) << length << " bytes";
    EXPECT_EQ(PathOf(line), "") << length << " bytes";
  }
}

}  // namespace
