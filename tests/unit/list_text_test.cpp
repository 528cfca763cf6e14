/*
 * Checks SplitListText, which cuts a text into lines, and JoinListText, which puts lines together
 * again. A table of texts fixes the splitting rules: CR LF, a lone CR and a lone LF each end one
 * line, and a NUL ends the whole text. The last tests fix the joined bytes and feed them back to
 * the splitter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ListText.h"

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  const char* label;
  std::string text;
  Lines lines;
};

class SplitText : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitText, IntoLines) { EXPECT_EQ(SplitListText(GetParam().text), GetParam().lines); }

using namespace std::string_literals;

// The s suffix matters for the NUL cases: built from a plain literal, the string would stop at the
// first NUL. A break ends a line and does not open a new one, so "a\nbc\n" gives two lines, not
// three.
INSTANTIATE_TEST_SUITE_P(
    All, SplitText,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"CrLf", "a\r\nbc\r\n", {"a", "bc"}},
                    SplitCase{"LoneLf", "a\nbc\n", {"a", "bc"}}, SplitCase{"LoneCr", "a\rbc\r", {"a", "bc"}},
                    SplitCase{"Unterminated", "a\r\nbc", {"a", "bc"}},
                    SplitCase{"CrBeforeCrLf", "a\r\r\nb", {"a", "", "b"}},
                    SplitCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"TwoLoneLfs", "a\n\nb", {"a", "", "b"}},
                    SplitCase{"EveryBreakInTurn", "a\rb\nc\r\nd\re\r\n\nf", {"a", "b", "c", "d", "e", "", "f"}},
                    SplitCase{"OnlyABreak", "\r\n", {""}}, SplitCase{"TwoBreaks", "\r\n\r\n", {"", ""}},
                    SplitCase{"SpacesKept", "  a  \r\n", {"  a  "}},
                    SplitCase{"NulEndsTheText", "a\r\nb\0c\r\nd\r\n"s, {"a", "b"}},
                    SplitCase{"NulAfterABreak", "a\r\n\0b"s, {"a"}}, SplitCase{"NulFirst", "\0a\r\n"s, {}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.label; });

TEST(JoinText, PutsCrLfAfterEveryLine) {
  EXPECT_EQ(JoinListText({}), "");
  EXPECT_EQ(JoinListText({""}), "\r\n");
  EXPECT_EQ(JoinListText({"C:\\A", "", "b "}), "C:\\A\r\n\r\nb \r\n");
}

// The round trip holds only for lines free of CR, LF and NUL, which the splitter takes as breaks
// or as the end.
TEST(JoinText, SplitsBackIntoTheSameLines) {
  const Lines lines = {"C:\\\xD4\xEE\xF2\xEE", "", "x", " "};
  EXPECT_EQ(SplitListText(JoinListText(lines)), lines);
}

}  // namespace
