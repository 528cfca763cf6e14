/*
 * Checks the two halves of the Windows extended path form. NeedsExtendedForm decides by length and
 * prefix whether a path needs it, and ExtendedForm builds it or returns the path unchanged. The
 * second does not look at the length: even the four characters of d:\x get the prefix.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/ExtendedPath.h"

namespace {

// A drive path of exactly `length` characters.
std::wstring DrivePath(size_t length) { return L"C:\\" + std::wstring(length - 3, L'd'); }

TEST(ExtendedPath, LongPathsNeedTheFormUnlessTheyHaveASystemPrefix) {
  // The limit itself counts as long: one character less gives false, exactly kExtendedPathFrom
  // gives true.
  EXPECT_FALSE(NeedsExtendedForm(DrivePath(kExtendedPathFrom - 1)));
  EXPECT_TRUE(NeedsExtendedForm(DrivePath(kExtendedPathFrom)));
  EXPECT_TRUE(NeedsExtendedForm(DrivePath(400)));
  EXPECT_TRUE(NeedsExtendedForm(L"\\\\server\\share\\" + std::wstring(300, L'u')));
  // Length decides here even for a relative path, which ExtendedForm would leave as it is.
  EXPECT_TRUE(NeedsExtendedForm(L"relative\\" + std::wstring(300, L'r')));
  // The prefix outweighs the length: this path has 404 characters and still needs nothing.
  EXPECT_FALSE(NeedsExtendedForm(L"\\\\?\\" + DrivePath(400)));
  EXPECT_FALSE(NeedsExtendedForm(L"\\\\.\\" + DrivePath(400)));
  EXPECT_FALSE(NeedsExtendedForm(L""));
}

TEST(ExtendedPath, FullPathsGetTheirFormAndEverythingElseStaysAsItIs) {
  struct Case {
    const char* label;
    std::wstring path;
    std::wstring form;  // empty: unchanged
  };
  // Windows does not normalize a path behind the extended prefix. Forward slashes, dot components,
  // doubled separators and trailing dots or spaces would then be taken literally and could name
  // something else, so such paths must come back unchanged. In a UNC path the prefix replaces the
  // two leading backslashes.
  const Case cases[] = {
      {"drive path", L"C:\\Фото\\a.txt", L"\\\\?\\C:\\Фото\\a.txt"},
      {"lower-case drive", L"d:\\x", L"\\\\?\\d:\\x"},
      {"drive root", L"C:\\", L"\\\\?\\C:\\"},
      {"trailing separator", L"C:\\dir\\", L"\\\\?\\C:\\dir\\"},
      // A space before a separator is part of a name that Windows keeps.
      {"space ending an inner name", L"C:\\dir \\a", L"\\\\?\\C:\\dir \\a"},
      {"dots inside names", L"C:\\a.b\\...c\\d.txt", L"\\\\?\\C:\\a.b\\...c\\d.txt"},
      {"UNC path", L"\\\\server\\share\\dir\\a.txt", L"\\\\?\\UNC\\server\\share\\dir\\a.txt"},
      {"UNC share root", L"\\\\server\\share", L"\\\\?\\UNC\\server\\share"},
      {"already extended", L"\\\\?\\C:\\x", L""},
      {"already extended UNC", L"\\\\?\\UNC\\server\\share\\x", L""},
      {"device path", L"\\\\.\\CON", L""},
      {"relative", L"dir\\a.txt", L""},
      {"drive-relative", L"C:dir\\a.txt", L""},
      {"rooted without a drive", L"\\dir\\a.txt", L""},
      {"forward slashes", L"C:/dir/a.txt", L""},
      {"forward slash inside", L"C:\\dir/a.txt", L""},
      {"dot component", L"C:\\dir\\.\\a.txt", L""},
      {"dot-dot component", L"C:\\dir\\..\\a.txt", L""},
      {"doubled separator", L"C:\\dir\\\\a.txt", L""},
      {"trailing dot", L"C:\\dir\\a.", L""},
      {"name ending in a dot inside", L"C:\\dir.\\a", L""},
      {"trailing space", L"C:\\dir\\a ", L""},
      {"UNC without a share", L"\\\\server", L""},
      {"UNC with an empty share", L"\\\\server\\\\x", L""},
      {"UNC with a dot-dot", L"\\\\server\\share\\..\\x", L""},
      {"empty", L"", L""},
  };
  for (const Case& c : cases) {
    // An empty form stands for the path itself, which also suits the row whose path is empty.
    EXPECT_EQ(ExtendedForm(c.path), c.form.empty() ? c.path : c.form) << c.label;
  }
}

}  // namespace
