// The settings texts in the file's code page: stored bytes read as the
// Windows program or this one wrote them, and values written back.
#include "settings/settings_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

struct DecodeCase {
    const char* name;
    std::string stored;  // the field's meaningful bytes
    std::string text;    // UTF-8
};
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeTextTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextTest, ReadsTheFilesCodePage)
{
    EXPECT_EQ(settings::decodeText(GetParam().stored), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DecodeTextTest,
    testing::Values(
        DecodeCase{"Ascii", "D:\\Rings", "D:\\Rings"},
        DecodeCase{"Windows1252AccentedLetter", "C:\\Caf\xE9", "C:\\Caf\xC3\xA9"},
        DecodeCase{"Windows1252EuroAndDegree", "\x80 \xB0", "\xE2\x82\xAC \xC2\xB0"},
        DecodeCase{"Utf8AccentedLetter", "/home/caf\xC3\xA9", "/home/caf\xC3\xA9"},
        DecodeCase{"Utf8Cyrillic", "\xD0\x9A\xD0\xBE\xD0\xBB\xD1\x8C\xD1\x86\xD0\xBE.plt",
                   "\xD0\x9A\xD0\xBE\xD0\xBB\xD1\x8C\xD1\x86\xD0\xBE.plt"},
        // Not UTF-8, so Windows-1252: "Ã" alone, an overlong form, a cut sequence.
        DecodeCase{"LeadByteWithoutContinuation", "\xC3 x", "\xC3\x83 x"},
        DecodeCase{"OverlongForm", "\xC0\xB0", "\xC3\x80\xC2\xB0"},
        DecodeCase{"CutSequenceAtTheEnd", "a\xE2\x82", "a\xC3\xA2\xE2\x80\x9A"},
        DecodeCase{"SurrogateIsNotUtf8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        DecodeCase{"UpToTheFirstNul", std::string("/data/rings\0\0\0", 14), "/data/rings"},
        DecodeCase{"NulInTheMiddle", std::string("abc\0def", 7), "abc"},
        DecodeCase{"HighBytesBehindANulDoNotCount", std::string("caf\xC3\xA9\0\xE9", 7), "caf\xC3\xA9"},
        // Both sides of each bound of UTF-8: the least code point of a length,
        // the surrogates' range, U+10FFFF, and a lead byte where a
        // continuation byte belongs.
        DecodeCase{"OverlongTwoBytesAtTheBound", "\xC1\xBF", "\xC3\x81\xC2\xBF"},
        DecodeCase{"OverlongThreeBytesAtTheBound", "\xE0\x9F\xBF", "\xC3\xA0\xC5\xB8\xC2\xBF"},
        DecodeCase{"LeastThreeByteCodePointIsUtf8", "\xE0\xA0\x80", "\xE0\xA0\x80"},
        DecodeCase{"LastSurrogateIsNotUtf8", "\xED\xBF\xBF", "\xC3\xAD\xC2\xBF\xC2\xBF"},
        DecodeCase{"BelowTheSurrogatesIsUtf8", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        DecodeCase{"LastCodePointIsUtf8", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        DecodeCase{"BeyondTheLastCodePointIsNotUtf8", "\xF5\x80\x80\x80",
                   "\xC3\xB5\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
        DecodeCase{"LeadByteAfterALeadByte", "\xC3\xC3", "\xC3\x83\xC3\x83"}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

struct EncodeCase {
    const char* name;
    std::string text;  // UTF-8
    std::size_t capacity;
    std::string stored;
};
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeTextTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTextTest, WritesWindows1252WhereItHoldsTheText)
{
    EXPECT_EQ(settings::encodeText(GetParam().text, GetParam().capacity), GetParam().stored);
}

const std::string Cyrillic = "\xD0\x9A\xD0\xBE\xD0\xBB\xD1\x8C\xD1\x86\xD0\xBE";  // six letters

INSTANTIATE_TEST_SUITE_P(
    Values, EncodeTextTest,
    testing::Values(
        EncodeCase{"Ascii", "D:\\Rings", 128, "D:\\Rings"},
        EncodeCase{"AccentedLetterInWindows1252", "C:\\Caf\xC3\xA9", 128, "C:\\Caf\xE9"},
        EncodeCase{"EuroInWindows1252", "\xE2\x82\xAC", 64, "\x80"},
        EncodeCase{"AQuestionMarkStaysOne", "what?", 64, "what?"},
        EncodeCase{"AccentedLetterBeforeAQuestionMark", "caf\xC3\xA9?", 64, "caf\xE9?"},
        EncodeCase{"CyrillicInUtf8", Cyrillic + ".plt", 64, Cyrillic + ".plt"},
        EncodeCase{"MixedInUtf8", "caf\xC3\xA9 " + Cyrillic, 64, "caf\xC3\xA9 " + Cyrillic},
        EncodeCase{"Windows1252CutToTheCapacity", std::string(200, 'y'), 128, std::string(128, 'y')},
        EncodeCase{"Utf8CutWithoutSplittingALetter", std::string(61, 'a') + Cyrillic, 64,
                   std::string(61, 'a') + "\xD0\x9A"}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

// Each text field of the record at its capacity and one character past it,
// the capacity read from the record's type: a character of one stored byte
// (ASCII, or a letter Windows-1252 holds) or of two, three or four (kept as
// UTF-8) is kept whole or not at all.
struct CapacityCase {
    std::string name;
    std::size_t capacity;
    std::string character;  // UTF-8
    std::size_t storedBytes;
    std::size_t count;      // characters given
};
void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.name; }

std::vector<CapacityCase> capacityRows()
{
    const std::pair<const char*, std::size_t> fields[] = {
        {"ExeDir", decltype(TConfigRecord::ExeDir)::capacity},
        {"TrackfileDir", decltype(TConfigRecord::TrackfileDir)::capacity},
        {"TrackFileName", decltype(TConfigRecord::TrackFileName)::capacity},
    };
    const std::tuple<const char*, std::string, std::size_t> characters[] = {
        {"Ascii", "d", 1},
        {"Windows1252Letter", "\xC3\xA9", 1},
        {"TwoByteLetter", "\xD0\x96", 2},
        {"ThreeByteLetter", "\xE5\x9C\xB0", 3},
        {"FourByteLetter", "\xF0\x9F\x97\xBA", 4},
    };
    std::vector<CapacityCase> rows;
    for (const auto& [field, capacity] : fields)
        for (const auto& [character, utf8, bytes] : characters) {
            const std::size_t most = capacity / bytes;
            rows.push_back({std::string(field) + character + "AtTheCapacity", capacity, utf8, bytes, most});
            rows.push_back({std::string(field) + character + "OnePast", capacity, utf8, bytes, most + 1});
        }
    return rows;
}

class FieldCapacityTest : public testing::TestWithParam<CapacityCase> {};

template <std::size_t Capacity>
void expectKept(const CapacityCase& c, const std::string& given, const std::string& kept)
{
    TShortString<Capacity> field;
    settings::storeText(field, given);
    EXPECT_EQ(settings::readText(field), kept);
    EXPECT_EQ(field.Length, std::min(c.count, Capacity / c.storedBytes) * c.storedBytes);
}

TEST_P(FieldCapacityTest, KeepsWholeCharactersUpToTheCapacity)
{
    const CapacityCase& c = GetParam();
    std::string given, kept;
    for (std::size_t i = 0; i < c.count; ++i) {
        given += c.character;
        if (i < c.capacity / c.storedBytes)
            kept += c.character;
    }
    static_assert(std::is_same_v<decltype(TConfigRecord::ExeDir), decltype(TConfigRecord::TrackfileDir)>);
    if (c.capacity == decltype(TConfigRecord::TrackFileName)::capacity)
        expectKept<decltype(TConfigRecord::TrackFileName)::capacity>(c, given, kept);
    else
        expectKept<decltype(TConfigRecord::TrackfileDir)::capacity>(c, given, kept);
}

INSTANTIATE_TEST_SUITE_P(Record, FieldCapacityTest, testing::ValuesIn(capacityRows()),
                         [](const testing::TestParamInfo<CapacityCase>& info) { return info.param.name; });

TEST(SettingsTextTest, AWindows1252TextIsCutByCharacters)
{
    std::string accented;
    for (int i = 0; i < 200; ++i)
        accented += "\xC3\xA9";  // é, one byte in Windows-1252
    EXPECT_EQ(settings::encodeText(accented, 128), std::string(128, '\xE9'));
}

TEST(SettingsTextTest, AValueReadingTheSameKeepsTheFieldsBytes)
{
    // "Ã©" as the Windows program writes it (C3 A9) reads as the UTF-8 "é";
    // stored back unchanged it must stay C3 A9, not become E9. The bytes
    // behind it are left over from a longer value.
    TShortString<64> field;
    const std::string bytes = "Caf\xC3\xA9-old-name";
    std::copy(bytes.begin(), bytes.end(), field.Chars);
    field.Length = 5;
    const TShortString<64> before = field;
    ASSERT_EQ(settings::readText(field), "Caf\xC3\xA9");

    settings::storeText(field, "Caf\xC3\xA9");
    EXPECT_EQ(std::string(field.Chars, sizeof field.Chars), std::string(before.Chars, sizeof before.Chars));
    EXPECT_EQ(field.Length, 5);

    settings::storeText(field, "Cafe");
    EXPECT_EQ(settings::readText(field), "Cafe");
    EXPECT_EQ(field.Length, 4);
}

TEST(SettingsTextTest, ACyrillicNameComesBackAsWritten)
{
    TShortString<64> field;
    settings::storeText(field, Cyrillic + ".plt");
    EXPECT_EQ(settings::readText(field), Cyrillic + ".plt");
}

}  // namespace
