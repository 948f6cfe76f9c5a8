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
// nothing beyond U+10FFFF, no sequence cut short, no continuation byte
// alone; a text that is not is read as Windows-1252. Every conversion that
// reads UTF-8 takes the same bytes as well-formed: UTF-16 and Windows-1252
// get one U+FFFD or "?" for each byte that does not start a well-formed
// character. The columns come from Python's strict UTF-8 codec and its
// cp1252 codec, the five bytes it leaves undefined read as the C1 controls.
struct Utf8Case {
    const char* name;
    std::string text;
    bool wellFormed;
    std::u16string utf16;  // utf8ToUtf16's result
    std::string cp1252;    // utf8ToCp1252's result
    std::string asUtf8;    // utf8OrCp1252ToUtf8's result
};
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8CheckTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8CheckTest, TellsUtf8FromWindows1252)
{
    EXPECT_EQ(rtl::isUtf8(GetParam().text), GetParam().wellFormed);
    EXPECT_EQ(rtl::utf8OrCp1252ToUtf8(GetParam().text), GetParam().asUtf8);
}

TEST_P(Utf8CheckTest, ConvertsToUtf16AndWindows1252)
{
    EXPECT_EQ(rtl::utf8ToUtf16(GetParam().text), GetParam().utf16);
    EXPECT_EQ(rtl::utf8ToCp1252(GetParam().text), GetParam().cp1252);
    // Well-formed UTF-8 comes back from its UTF-16 byte for byte.
    if (GetParam().wellFormed) {
        EXPECT_EQ(rtl::utf16ToUtf8(GetParam().utf16), GetParam().text);
    }
}

const Utf8Case Utf8Cases[] = {
    {"Empty", "", true, u"", "", ""},
    {"Ascii", "Cape Town", true, u"Cape Town", "Cape Town", "Cape Town"},
    {"LoneEuroSign", "\x80", false, u"\xFFFD", "?", "\xE2\x82\xAC"},
    {"HighByteBetweenAscii", "a\x80" "b", false, u"a\xFFFD" u"b", "a?b", "a\xE2\x82\xAC" "b"},
    {"LatinSmallEAcute", "caf\xE9", false, u"caf\xFFFD", "caf?", "caf\xC3\xA9"},
    {"TwoBytes", "K\xC3\xB8", true, u"K\x00F8", "K\xF8", "K\xC3\xB8"},
    {"ThreeBytes", "\xE2\x82\xAC", true, u"\x20AC", "\x80", "\xE2\x82\xAC"},
    {"FourBytes", "\xF0\x9F\x97\xBA", true, u"\xD83D\xDDFA", "?", "\xF0\x9F\x97\xBA"},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", true, u"\xDBFF\xDFFF", "?", "\xF4\x8F\xBF\xBF"},
    {"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", false, u"\xFFFD\xFFFD\xFFFD\xFFFD", "????",
     "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
    {"OverlongSlash", "\xC0\xAF", false, u"\xFFFD\xFFFD", "??", "\xC3\x80\xC2\xAF"},
    {"Surrogate", "\xED\xA0\x80", false, u"\xFFFD\xFFFD\xFFFD", "???", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"SequenceCutShort", "\xE2\x82", false, u"\xFFFD\xFFFD", "??", "\xC3\xA2\xE2\x80\x9A"},
    // Each bound of RFC 3629 at itself and one past: the least and most code
    // point of each length and the overlong forms below them, the
    // surrogates' range, U+10FFFF and the lead bytes beyond it.
    {"OverlongNul", "\xC0\x80", false, u"\xFFFD\xFFFD", "??", "\xC3\x80\xE2\x82\xAC"},
    {"OverlongTwoBytesAtTheBound", "\xC1\xBF", false, u"\xFFFD\xFFFD", "??", "\xC3\x81\xC2\xBF"},
    {"OverlongThreeBytes", "\xE0\x80\x80", false, u"\xFFFD\xFFFD\xFFFD", "???", "\xC3\xA0\xE2\x82\xAC\xE2\x82\xAC"},
    {"OverlongThreeBytesAtTheBound", "\xE0\x9F\xBF", false, u"\xFFFD\xFFFD\xFFFD", "???", "\xC3\xA0\xC5\xB8\xC2\xBF"},
    {"OverlongFourBytes", "\xF0\x80\x80\x80", false, u"\xFFFD\xFFFD\xFFFD\xFFFD", "????", "\xC3\xB0\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
    {"OverlongFourBytesAtTheBound", "\xF0\x8F\xBF\xBF", false, u"\xFFFD\xFFFD\xFFFD\xFFFD", "????", "\xC3\xB0\xC2\x8F\xC2\xBF\xC2\xBF"},
    {"LeastTwoByteCodePoint", "\xC2\x80", true, u"\x0080", "?", "\xC2\x80"},
    {"LeastThreeByteCodePoint", "\xE0\xA0\x80", true, u"\x0800", "?", "\xE0\xA0\x80"},
    {"LeastFourByteCodePoint", "\xF0\x90\x80\x80", true, u"\xD800\xDC00", "?", "\xF0\x90\x80\x80"},
    {"MostTwoByteCodePoint", "\xDF\xBF", true, u"\x07FF", "?", "\xDF\xBF"},
    {"MostThreeByteCodePoint", "\xEF\xBF\xBF", true, u"\xFFFF", "?", "\xEF\xBF\xBF"},
    {"BelowTheSurrogates", "\xED\x9F\xBF", true, u"\xD7FF", "?", "\xED\x9F\xBF"},
    {"FirstSurrogate", "\xED\xA0\x80", false, u"\xFFFD\xFFFD\xFFFD", "???", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"LastHighSurrogate", "\xED\xAF\xBF", false, u"\xFFFD\xFFFD\xFFFD", "???", "\xC3\xAD\xC2\xAF\xC2\xBF"},
    {"FirstLowSurrogate", "\xED\xB0\x80", false, u"\xFFFD\xFFFD\xFFFD", "???", "\xC3\xAD\xC2\xB0\xE2\x82\xAC"},
    {"LastSurrogate", "\xED\xBF\xBF", false, u"\xFFFD\xFFFD\xFFFD", "???", "\xC3\xAD\xC2\xBF\xC2\xBF"},
    {"AboveTheSurrogates", "\xEE\x80\x80", true, u"\xE000", "?", "\xEE\x80\x80"},
    {"LeadF5", "\xF5\x80\x80\x80", false, u"\xFFFD\xFFFD\xFFFD\xFFFD", "????", "\xC3\xB5\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
    {"LargestFourByteForm", "\xF7\xBF\xBF\xBF", false, u"\xFFFD\xFFFD\xFFFD\xFFFD", "????", "\xC3\xB7\xC2\xBF\xC2\xBF\xC2\xBF"},
    {"FiveByteForm", "\xF8\x88\x80\x80\x80", false, u"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD", "?????", "\xC3\xB8\xCB\x86\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
    {"FiveByteLeadWithFourByteValue", "\xF8\xA0\x80\x80", false, u"\xFFFD\xFFFD\xFFFD\xFFFD", "????", "\xC3\xB8\xC2\xA0\xE2\x82\xAC\xE2\x82\xAC"},
    {"SixByteForm", "\xFC\x84\x80\x80\x80\x80", false, u"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD", "??????", "\xC3\xBC\xE2\x80\x9E\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
    {"ByteFE", "\xFE", false, u"\xFFFD", "?", "\xC3\xBE"},
    {"ByteFF", "\xFF", false, u"\xFFFD", "?", "\xC3\xBF"},
    {"TwoByteCutAtTheEnd", "a\xC3", false, u"a\xFFFD", "a?", "a\xC3\x83"},
    {"ThreeByteCutAtTheEnd", "a\xE2\x82", false, u"a\xFFFD\xFFFD", "a??", "a\xC3\xA2\xE2\x80\x9A"},
    {"FourByteCutAtTheEnd", "a\xF0\x9F\x97", false, u"a\xFFFD\xFFFD\xFFFD", "a???", "a\xC3\xB0\xC5\xB8\xE2\x80\x94"},
    {"TwoByteCutBeforeAscii", "\xC3" "A", false, u"\xFFFD" u"A", "?A", "\xC3\x83" "A"},
    {"ThreeByteCutBeforeAscii", "\xE2\x82" "A", false, u"\xFFFD\xFFFD" u"A", "??A", "\xC3\xA2\xE2\x80\x9A" "A"},
    {"FourByteCutBeforeAscii", "\xF0\x9F\x97" "A", false, u"\xFFFD\xFFFD\xFFFD" u"A", "???A", "\xC3\xB0\xC5\xB8\xE2\x80\x94" "A"},
    {"LoneFirstContinuation", "\x80", false, u"\xFFFD", "?", "\xE2\x82\xAC"},
    {"LoneLastContinuation", "\xBF", false, u"\xFFFD", "?", "\xC2\xBF"},
    {"ContinuationsBetweenAscii", "a\x80\xBF" "b", false, u"a\xFFFD\xFFFD" u"b", "a??b", "a\xE2\x82\xAC\xC2\xBF" "b"},
    {"LeadAfterALead", "\xC3\xC3\xA9", false, u"\xFFFD\x00E9", "?\xE9", "\xC3\x83\xC3\x83\xC2\xA9"},
    {"NoBreakSpace", "\xC2\xA0", true, u"\x00A0", "\xA0", "\xC2\xA0"},
    {"LatinSmallYWithDiaeresis", "\xC3\xBF", true, u"\x00FF", "\xFF", "\xC3\xBF"},
    {"FiveUnmappedBytesAsUtf8", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", true, u"\x0081\x008D\x008F\x0090\x009D", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"FiveUnmappedBytesAlone", "\x81\x8D\x8F\x90\x9D", false, u"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD", "?????", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
};
INSTANTIATE_TEST_SUITE_P(Rtl, Utf8CheckTest, testing::ValuesIn(Utf8Cases),
                         [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

// Every byte of Windows-1252 in every direction the program converts it:
// to UTF-8 and back, to UTF-16, and as a text of unknown code page. The
// code points of 0x80..0x9F are Python's cp1252 codec's, the five bytes it
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) the C1 controls of the
// same value; the other bytes are Latin-1's.
constexpr char16_t HighCodePoints[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

TEST(Windows1252Test, EveryByteInEveryDirection)
{
    for (int value = 0; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const char16_t code = value >= 0x80 && value < 0xA0 ? HighCodePoints[value - 0x80] : char16_t(value);
        const std::string utf8 = rtl::cp1252ToUtf8(byte);
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << value);
        EXPECT_EQ(rtl::utf8ToUtf16(utf8), std::u16string(1, code));
        EXPECT_EQ(rtl::utf16ToUtf8(std::u16string(1, code)), utf8);
        EXPECT_EQ(rtl::utf8ToCp1252(utf8), byte);
        EXPECT_TRUE(rtl::isUtf8(utf8));
        // A byte above 127 alone is never UTF-8, so it is read as Windows-1252.
        EXPECT_EQ(rtl::isUtf8(byte), value < 0x80);
        EXPECT_EQ(rtl::utf8OrCp1252ToUtf8(byte), utf8);
    }
}

// The code points Windows-1252 has no byte for become "?": U+0080 (0x80 is
// the euro sign), the C1 controls other than the five, and all above U+00FF
// that are not among its 27 letters and signs.
TEST(Windows1252Test, CodePointsWithoutAByteBecomeQuestionMarks)
{
    for (const char* utf8 : {"\xC2\x80", "\xC2\x82", "\xC2\x8C", "\xC2\x8E", "\xC2\x9C", "\xC2\x9E", "\xC2\x9F",
                             "\xC4\x80", "\xE2\x82\xAB", "\xEF\xBF\xBD"})
        EXPECT_EQ(rtl::utf8ToCp1252(utf8), "?") << testing::PrintToString(std::string(utf8));
}

// UTF-16 to UTF-8 alone: a pair makes one character of four bytes; a
// surrogate without its partner, at either end of each range, becomes U+FFFD.
class Utf16ToUtf8Test : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16ToUtf8Test, PairsOrReplacesEachSurrogate)
{
    EXPECT_EQ(rtl::utf16ToUtf8(GetParam().utf16), GetParam().utf8);
}

const std::string Replacement = "\xEF\xBF\xBD";
const Utf16Case Utf16ToUtf8Cases[] = {
    {"FirstPair", "\xF0\x90\x80\x80", u"\xD800\xDC00"},
    {"LastPair", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    {"BelowTheSurrogates", "\xED\x9F\xBF", u"\xD7FF"},
    {"AboveTheSurrogates", "\xEE\x80\x80", u"\xE000"},
    {"LastCodeUnit", "\xEF\xBF\xBF", u"\xFFFF"},
    {"LoneFirstHigh", Replacement, u"\xD800"},
    {"LoneLastHigh", Replacement, u"\xDBFF"},
    {"LoneFirstLow", Replacement, u"\xDC00"},
    {"LoneLastLow", Replacement, u"\xDFFF"},
    {"LowBeforeHigh", Replacement + Replacement, u"\xDC00\xD800"},
    {"HighBeforeAscii", Replacement + "a", u"\xDBFF" u"a"},
    {"HighBeforeAPair", Replacement + "\xF0\x90\x80\x80", u"\xD800\xD800\xDC00"},
    {"HighBeforeAHigh", Replacement + Replacement, u"\xDBFF\xDBFF"},
};
INSTANTIATE_TEST_SUITE_P(Rtl, Utf16ToUtf8Test, testing::ValuesIn(Utf16ToUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
