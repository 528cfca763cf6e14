#pragma once

#include <string>

// What a list file holds, byte for byte: each entry's path and marker in
// Windows-1251, the markers written out as bytes so that the source's own
// encoding cannot change them.
inline const std::string kShownFolder = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\x20\x20\x20\x20\x20\x20";
inline const std::string kHiddenFolder = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2\xC0";
inline const std::string kShownFile = "\x20\x20\xD4\xC0\xC9\xCB\x20\x20\x20\x20\x20\x20\x20\x20";
inline const std::string kHiddenFile = "\x20\x20\xD4\xC0\xC9\xCB\x20\xD1\xCA\xD0\xDB\xD2\x20\x20";

// A path of the scratch folder, which lies under an ASCII temporary path.
inline std::string Bytes(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }
