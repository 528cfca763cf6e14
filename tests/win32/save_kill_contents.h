#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The two large lists that the kill test's child saves in turn. They differ
// in every line and in length, so any mix or cut of them is neither.
inline std::string KillTestList(int which) {
  const int lines = which == 0 ? 9000 : 9500;
  // Width header, then entries in Windows-1251 with the file-shown marker.
  std::string text = which == 0 ? std::string("\x96\x00\x00\x00", 4) : std::string("\xC8\x00\x00\x00", 4);
  char line[96];
  for (int i = 0; i < lines; ++i) {
    std::snprintf(line, sizeof line, "C:\\\xCF\xE0\xEF\xEA\xE0 %d\\\xD4\xE0\xE9\xEB %06d.txt", which, i * 7 + which);
    text += line;
    text += "\x20\x20\xD4\xC0\xC9\xCB\x20\x20\x20\x20\x20\x20\x20\x20\r\n";
  }
  return text;
}

// The transfers of one save: the header, then blocks of at most 12288 bytes,
// as the list is saved by the program.
inline std::vector<std::string_view> KillTestTransfers(const std::string& list) {
  constexpr size_t kHeader = 4;
  constexpr size_t kBlock = 12288;
  std::vector<std::string_view> transfers{std::string_view(list).substr(0, kHeader)};
  for (size_t at = kHeader; at < list.size(); at += kBlock) transfers.push_back(std::string_view(list).substr(at, kBlock));
  return transfers;
}
