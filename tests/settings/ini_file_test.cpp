// Halomark.ini read tolerantly, line by line, as a hand-edited file has it:
// blank and whitespace-only lines, both kinds of comment, headings and keys
// with blanks around them, each line end; and written so that it reads back.
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct IniCase {
    const char* name;
    std::string text;
    std::string section, key;
    std::optional<std::string> value;
};
void PrintTo(const IniCase& c, std::ostream* out) { *out << c.name; }

class IniParseTest : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniParseTest, ReadsTolerantly)
{
    const IniCase& c = GetParam();
    EXPECT_EQ(settings::IniValues::parse(c.text).value(c.section, c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, IniParseTest,
    ::testing::Values(IniCase{"Plain", "[A]\nk=v\n", "A", "k", "v"},
                      IniCase{"BlanksDropped", "[ A ]\n  k =  v w  \n", "A", "k", "v w"},
                      IniCase{"CrLfAndByteOrderMark", "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v"},
                      IniCase{"LastOfTwiceWins", "[A]\nk=1\nk=2\n", "A", "k", "2"},
                      IniCase{"OtherSectionNotMixedIn", "[A]\nk=1\n[B]\nk=2\n", "A", "k", "1"},
                      IniCase{"CommentsAndJunkSkipped", "; c\n# c\n[A]\njunk\n=x\nk=v\n", "A", "k", "v"},
                      IniCase{"EqualsInTheValueKept", "[A]\nk=a=b\n", "A", "k", "a=b"},
                      IniCase{"BeforeAnyHeading", "k=v\n[A]\n", "", "k", "v"},
                      IniCase{"UnclosedHeadingIgnored", "[A]\n[B\nk=v\n", "A", "k", "v"},
                      IniCase{"MissingKey", "[A]\nk=v\n", "A", "other", std::nullopt},
                      IniCase{"NoLineEndAtTheEnd", "[A]\nk=v", "A", "k", "v"},
                      // Lines of blanks and tabs alone are blank lines, wherever they stand.
                      IniCase{"WhitespaceOnlyLinesSkipped", " \t \n[A]\n\t\n   \r\nk=v\n \n", "A", "k", "v"},
                      IniCase{"WhitespaceOnlyLineKeepsTheSection", "[A]\n \t\nk=v\n", "A", "k", "v"},
                      IniCase{"WhitespaceOnlyValueIsEmpty", "[A]\nk= \t \n", "A", "k", ""},
                      IniCase{"KeyOfBlanksSkipped", "[A]\n \t=v\n", "A", "", std::nullopt},
                      IniCase{"HeadingBetweenBlanks", " \t[A]\t \nk=v\n", "A", "k", "v"},
                      IniCase{"HeadingOfBlanksIsNoSection", "[A]\n[ \t ]\nk=v\n", "", "k", "v"},
                      // A comment holding "=" is still a comment, of either kind.
                      IniCase{"SemicolonCommentWithEquals", "[A]\n;k=v\n", "A", ";k", std::nullopt},
                      IniCase{"HashCommentWithEquals", "[A]\n#k=v\n", "A", "#k", std::nullopt},
                      IniCase{"CommentAfterBlanks", "[A]\n  ; k=v\n", "A", "; k", std::nullopt},
                      // A byte-order mark counts only at the start of the file.
                      IniCase{"ByteOrderMarkElsewhereKept", "[A]\n\xEF\xBB\xBFk=v\n", "A", "\xEF\xBB\xBFk", "v"}),
    [](const ::testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

TEST(IniFileTest, ValuesWrittenAreReadBack)
{
    settings::IniValues values;
    values.set("B", "two", "2");
    values.set("A", "one", "a\nb");    // a line break cannot end the value early
    values.set("A", "three", "c\rd");  // nor a carriage return
    values.set("", "loose", "x");
    const settings::IniValues back = settings::IniValues::parse(values.text());
    EXPECT_EQ(back.value("A", "one"), "a b");
    EXPECT_EQ(back.value("A", "three"), "c d");
    EXPECT_EQ(back.value("B", "two"), "2");
    EXPECT_EQ(back.value("", "loose"), "x");
    EXPECT_EQ(values.text(), "loose=x\n\n[A]\none=a b\nthree=c d\n\n[B]\ntwo=2\n");
}

TEST(IniFileTest, AKeyWithALineBreakIsWrittenOnOneLine)
{
    settings::IniValues values;
    values.set("A", "k\r\nl", "v");
    EXPECT_EQ(values.text(), "[A]\nk  l=v\n");
    EXPECT_EQ(settings::IniValues::parse(values.text()).value("A", "k  l"), "v");
}

}  // namespace
