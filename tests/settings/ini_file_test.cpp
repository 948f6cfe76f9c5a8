// Halomark.ini read tolerantly, line by line, as a hand-edited file has it:
// blank and whitespace-only lines, both kinds of comment, headings and keys
// with blanks around them, each line end; and written so that it reads back,
// the file kept as it was but for what changed.
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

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
                      IniCase{"CommentWithEqualsIsNoValue", "[A]\n;k=v\n", "A", "k", std::nullopt},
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

// -------------------------------------------------------------- writing

struct IniWriteCase {
    const char* name;
    std::string read;     // the file as it was
    void (*change)(settings::IniValues&);
    std::string written;  // the file written back
};
void PrintTo(const IniWriteCase& c, std::ostream* out) { *out << c.name; }

class IniWriteTest : public ::testing::TestWithParam<IniWriteCase> {};

TEST_P(IniWriteTest, KeepsTheFileButWhatChanged)
{
    const IniWriteCase& c = GetParam();
    settings::IniValues values = settings::IniValues::parse(c.read);
    c.change(values);
    EXPECT_EQ(values.text(), c.written);
    // What is written reads back as set.
    EXPECT_EQ(settings::IniValues::parse(values.text()).text(), c.written);
}

constexpr std::string_view KeysAB[] = {"a", "b"};

INSTANTIATE_TEST_SUITE_P(
    Settings, IniWriteTest,
    ::testing::Values(
        IniWriteCase{"NewFileInTheOrderSet", "",
                     [](auto& v) {
                         v.set("B", "two", "2");
                         v.set("A", "one", "a\nb");  // a line break cannot end the value early
                         v.set("", "loose", "x");
                     },
                     "loose=x\n[B]\ntwo=2\n\n[A]\none=a b\n"},
        IniWriteCase{"ValueRewrittenInItsPlace", "; mine\n[A]\n# about k\nk = old\nz=1\n",
                     [](auto& v) { v.set("A", "k", "new"); }, "; mine\n[A]\n# about k\nk=new\nz=1\n"},
        IniWriteCase{"NewKeyAfterTheSectionsLastValue", "[A]\nk=1\n\n[B]\nk=2\n",
                     [](auto& v) { v.set("A", "n", "3"); }, "[A]\nk=1\nn=3\n\n[B]\nk=2\n"},
        IniWriteCase{"OtherSectionsAndTheirJunkKeptAsTheyWere", "[Other]\n  odd = spaced  \njunk line\n[A]\nk=1\n",
                     [](auto& v) { v.set("A", "k", "2"); }, "[Other]\n  odd = spaced  \njunk line\n[A]\nk=2\n"},
        IniWriteCase{"CrLfAndByteOrderMarkNotWrittenBack", "\xEF\xBB\xBF[A]\r\nk=1\r\n",
                     [](auto& v) { v.set("A", "k", "2"); }, "[A]\nk=2\n"},
        IniWriteCase{"TidiedSectionLosesUnknownKeysAndJunk",
                     "[A]\n; kept\na=1\njunk=1\nnot a value\nb=2\n\n[B]\njunk=kept\n",
                     [](auto& v) { v.keepOnly("A", KeysAB); }, "[A]\n; kept\na=1\nb=2\n\n[B]\njunk=kept\n"},
        IniWriteCase{"TidiedSectionKeepsAKeysLastLineOnly", "[A]\na=1\nb=1\na=2\n",
                     [](auto& v) { v.keepOnly("A", KeysAB); }, "[A]\nb=1\na=2\n"},
        IniWriteCase{"TidiedSectionThatStandsTwice", "[A]\nx=1\n[B]\n[A]\na=1\ny=2\n",
                     [](auto& v) { v.keepOnly("A", KeysAB); }, "[A]\n[B]\n[A]\na=1\n"}),
    [](const ::testing::TestParamInfo<IniWriteCase>& info) { return std::string(info.param.name); });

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
    // Sections in the order first set, the values outside any section first.
    EXPECT_EQ(values.text(), "loose=x\n[B]\ntwo=2\n\n[A]\none=a b\nthree=c d\n");
}

TEST(IniFileTest, AKeyWithALineBreakIsWrittenOnOneLine)
{
    settings::IniValues values;
    values.set("A", "k\r\nl", "v");
    EXPECT_EQ(values.text(), "[A]\nk  l=v\n");
    EXPECT_EQ(settings::IniValues::parse(values.text()).value("A", "k  l"), "v");
}

}  // namespace
