#include "rtl/text.h"

#include <gtest/gtest.h>

namespace {

TEST(TrimTest, RemovesControlsAndBlanksAtBothEndsOnly)
{
    EXPECT_EQ(rtl::trim(" \t/tmp/rings \r\n"), "/tmp/rings");
    EXPECT_EQ(rtl::trim(std::string("\0a b\x1f", 5)), "a b");
    EXPECT_EQ(rtl::trim("   "), "");
    EXPECT_EQ(rtl::trim("\xB0"), "\xB0");  // above code 32: kept
}

struct CodePageCase {
    const char* name;
    const char* cp1252;
    const char* utf8;
};

void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.name; }

class CodePageTest : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTest, ConvertsBothWays)
{
    EXPECT_EQ(rtl::cp1252ToUtf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(rtl::utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

const CodePageCase CodePageCases[] = {
    {"Ascii", "33.5 N", "33.5 N"},
    {"DegreeSign", "33\xB0 55.48800' S", "33\xC2\xB0 55.48800' S"},
    {"EuroSign", "\x80", "\xE2\x82\xAC"},
    {"LatinSmallYWithDiaeresis", "\xFF", "\xC3\xBF"},
    {"UndefinedCodeAsControl", "\x81", "\xC2\x81"},
};

INSTANTIATE_TEST_SUITE_P(Rtl, CodePageTest, testing::ValuesIn(CodePageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodePageTest, UnmappableAndMalformedBecomeQuestionMarks)
{
    EXPECT_EQ(rtl::utf8ToCp1252("\xE2\x86\x92"), "?");       // an arrow
    EXPECT_EQ(rtl::utf8ToCp1252("a\xC2"), "a?");             // cut sequence
    EXPECT_EQ(rtl::utf8ToCp1252("\xC0\xB0"), "??");          // overlong form
    EXPECT_EQ(rtl::utf8ToCp1252("\xF0\x9F\x97\xBA"), "?");  // outside the BMP
}

TEST(Utf8PrefixTest, NeverSplitsACharacter)
{
    EXPECT_EQ(rtl::utf8Prefix("abc", 5), "abc");
    EXPECT_EQ(rtl::utf8Prefix("abcdef", 4), "abcd");
    EXPECT_EQ(rtl::utf8Prefix("ab\xC3\xA9", 3), "ab");
    EXPECT_EQ(rtl::utf8Prefix("ab\xE2\x82\xAC", 4), "ab");
    EXPECT_EQ(rtl::utf8Prefix("ab\xE2\x82\xAC", 5), "ab\xE2\x82\xAC");
    // A four-byte character cut after each of its first three bytes.
    for (std::size_t kept = 1; kept <= 3; ++kept)
        EXPECT_EQ(rtl::utf8Prefix("a\xF0\x9F\x97\xBA", 1 + kept), "a") << kept;
    EXPECT_EQ(rtl::utf8Prefix("a\xF0\x9F\x97\xBA", 5), "a\xF0\x9F\x97\xBA");
}

TEST(Utf8PrefixTest, BytesThatAreNotUtf8AreCutWhereTheyStand)
{
    EXPECT_EQ(rtl::utf8Prefix(std::string(200, '\x80'), 128), std::string(128, '\x80'));
    EXPECT_EQ(rtl::utf8Prefix("ab\xB0\xB0", 3), "ab\xB0");
}

struct Utf16Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }

class Utf16Test : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Test, ConvertsBothWays)
{
    EXPECT_EQ(rtl::utf8ToUtf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(rtl::utf16ToUtf8(GetParam().utf16), GetParam().utf8);
}

const Utf16Case Utf16Cases[] = {
    {"Empty", "", u""},
    {"Ascii", "C:\\Tracks/ring.plt", u"C:\\Tracks/ring.plt"},
    {"TwoBytes", "K\xC3\xB8" "benhavn \xC2\xB0", u"K\u00F8benhavn \u00B0"},
    {"ThreeBytes", "\xE2\x82\xAC\xE5\x9C\xB0", u"\u20AC\u5730"},
    {"SurrogatePair", "\xF0\x9F\x97\xBA.plt", u"\U0001F5FA.plt"},
    {"HighestCode", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
};

INSTANTIATE_TEST_SUITE_P(Rtl, Utf16Test, testing::ValuesIn(Utf16Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16Test, MalformedAndUnpairedBecomeReplacementCharacters)
{
    EXPECT_EQ(rtl::utf8ToUtf16("a\xC2"), u"a\uFFFD");              // cut sequence
    EXPECT_EQ(rtl::utf8ToUtf16("\xC0\xB0"), u"\uFFFD\uFFFD");       // overlong form
    EXPECT_EQ(rtl::utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
    EXPECT_EQ(rtl::utf16ToUtf8(std::u16string(1, u'\xD800') + u"x"), "\xEF\xBF\xBDx");  // lone high
    EXPECT_EQ(rtl::utf16ToUtf8(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");         // lone low
}

// Well-formed UTF-8 as RFC 3629 has it: no overlong form, no surrogate,
// nothing beyond U+10FFFF, no sequence cut short; a text that is not is read
// as Windows-1252.
struct Utf8Case {
    const char* name;
    std::string text;
    bool wellFormed;
    std::string asUtf8;  // utf8OrCp1252ToUtf8's result
};
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8CheckTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8CheckTest, TellsUtf8FromWindows1252)
{
    EXPECT_EQ(rtl::isUtf8(GetParam().text), GetParam().wellFormed);
    EXPECT_EQ(rtl::utf8OrCp1252ToUtf8(GetParam().text), GetParam().asUtf8);
}

const Utf8Case Utf8Cases[] = {
    {"Empty", "", true, ""},
    {"Ascii", "Cape Town", true, "Cape Town"},
    {"LoneEuroSign", "\x80", false, "\xE2\x82\xAC"},
    {"HighByteBetweenAscii", "a\x80" "b", false, "a\xE2\x82\xAC" "b"},
    {"LatinSmallEAcute", "caf\xE9", false, "caf\xC3\xA9"},
    {"TwoBytes", "K\xC3\xB8", true, "K\xC3\xB8"},
    {"ThreeBytes", "\xE2\x82\xAC", true, "\xE2\x82\xAC"},
    {"FourBytes", "\xF0\x9F\x97\xBA", true, "\xF0\x9F\x97\xBA"},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
    {"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", false, "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
    {"OverlongSlash", "\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
    {"Surrogate", "\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"SequenceCutShort", "\xE2\x82", false, "\xC3\xA2\xE2\x80\x9A"},
};
INSTANTIATE_TEST_SUITE_P(Rtl, Utf8CheckTest, testing::ValuesIn(Utf8Cases),
                         [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

}  // namespace
