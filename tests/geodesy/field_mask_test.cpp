// Texts are Windows-1252: "\xB0" is the degree sign.
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "geodesy/DS02GEO.h"

namespace {

using geodesy::FieldMask;

// Shared name generator for every parameterised suite below. It uses the case's name field, so
// each table needs unique names of letters, digits and underscores.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// ------------------------------------------------------------ the mask table

TEST(MaskTableTest, GivesBothMasksOfEachFormat)
{
    // Each call returns an optional pair of masks, latitude and longitude, for one position_format
    // index.
    const auto dd = geodesy::masksForFormat(geodesy::position_format::DecimalDegrees);
    const auto dm = geodesy::masksForFormat(geodesy::position_format::DegreesMinutes);
    const auto dms = geodesy::masksForFormat(geodesy::position_format::DegreesMinutesSeconds);
    ASSERT_TRUE(dd && dm && dms);
    // In these masks "0" is a digit position, "L" a letter position, and ">" a mark that takes no
    // position. Every other character is a literal. So "00.00000\xB0 >L" has 12 characters but 11
    // positions.
    EXPECT_EQ(dd->latitude, "00.00000\xB0 >L");
    EXPECT_EQ(dd->longitude, "000.00000\xB0 >L");
    EXPECT_EQ(dm->latitude, "00\xB0 00.00000' >L");
    EXPECT_EQ(dm->longitude, "000\xB0 00.00000' >L");
    EXPECT_EQ(dms->latitude, "00\xB0 00' 00.000\" >L");
    EXPECT_EQ(dms->longitude, "000\xB0 00' 00.000\" >L");
}

TEST(MaskTableTest, NoMasksWithoutAFormat)
{
    // Only indices 0 to 2 have masks. Indices below, just above and further past that range give
    // an empty optional.
    EXPECT_FALSE(geodesy::masksForFormat(-1).has_value());
    EXPECT_FALSE(geodesy::masksForFormat(3).has_value());
    EXPECT_FALSE(geodesy::masksForFormat(7).has_value());
}

// The position-format table: each row at its index, found by its name, and
// its masks as long as what its formatter writes, so that a formatted
// position fills its field exactly.
TEST(PositionFormatTableTest, RowsStandAtTheirIndexAndName)
{
    // The table holds exactly three formats, the same indices 0 to 2 that masksForFormat accepts.
    const auto formats = geodesy::positionFormats();
    ASSERT_EQ(formats.size(), 3u);
    for (const geodesy::PositionFormat& format : formats) {
        SCOPED_TRACE(std::string(format.name));
        // Pointer equality requires both lookups to return addresses into the same table that
        // positionFormats exposes, not copies.
        EXPECT_EQ(geodesy::positionFormatAt(format.index), &format);
        EXPECT_EQ(geodesy::positionFormatNamed(format.name), &format);
        EXPECT_EQ(geodesy::masksForFormat(format.index)->latitude, format.masks.latitude);
        const FieldMask latitude(format.masks.latitude);
        const FieldMask longitude(format.masks.longitude);
        // The formatted text's length must equal the mask's position count. For decimal degrees
        // that is 11 for a latitude and 12 for a longitude, which has three degree digits.
        EXPECT_EQ(format.format(geodesy::coordinate_kind::Latitude, -33.9248).size(), latitude.positions());
        EXPECT_EQ(format.format(geodesy::coordinate_kind::Longitude, 18.4241).size(), longitude.positions());
        // The example is a latitude in the format: it reads back as 33.9248 S.
        EXPECT_NEAR(format.parse(geodesy::coordinate_kind::Latitude, format.example), -33.9248, 1e-5);
    }
    // Lookup by name is exact: "DM" matches no row, and neither does the empty name.
    EXPECT_EQ(geodesy::positionFormatNamed("dd")->index, geodesy::position_format::DecimalDegrees);
    EXPECT_EQ(geodesy::positionFormatNamed("dms")->index, geodesy::position_format::DegreesMinutesSeconds);
    EXPECT_EQ(geodesy::positionFormatNamed("DM"), nullptr);
    EXPECT_EQ(geodesy::positionFormatNamed(""), nullptr);
    EXPECT_EQ(geodesy::positionFormatAt(-1), nullptr);
    EXPECT_EQ(geodesy::positionFormatAt(3), nullptr);
}

// The latitude field spells out the ";1;_" suffix, while the longitude field puts the minutes mark
// after ">L", a layout differing from the degrees-minutes longitude mask. maxLength equals each
// mask's position count (15 and 16), and text is the blank text with only the literals.
TEST(MaskTableTest, InitialFields)
{
    const geodesy::InitialField latitude = geodesy::initialLatitudeField();
    EXPECT_EQ(latitude.mask, "00\xB0 00.00000' >L;1;_");
    EXPECT_EQ(latitude.text, "  \xB0   .     '  ");
    EXPECT_EQ(latitude.maxLength, 15);
    const geodesy::InitialField longitude = geodesy::initialLongitudeField();
    EXPECT_EQ(longitude.mask, "000\xB0 00.00000 >L'");
    EXPECT_EQ(longitude.text, "   \xB0   .       '");
    EXPECT_EQ(longitude.maxLength, 16);
}

// ------------------------------------------------- each mask of the table

// One mask of the table, as the model reads it.
struct MaskCase {
    const char* name;
    // The mask is fetched through a function, so masksForFormat runs inside each test when the
    // fixture is built, not while this table is initialised.
    std::function<std::string_view()> mask;
    // Each position: "0" a digit, "L" a letter, any other character the literal.
    std::string layout;
    // Index of the single letter position. For every case but InitialLongitude it is the last
    // position.
    std::size_t letterPosition;  // 0-based
    std::string filled;          // a complete text, as the format writes it
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

// These dereference the optional unchecked. The cases call them only with indices 0 to 2, which
// MaskTableTest shows have masks.
std::string_view latitudeMask(int format) { return geodesy::masksForFormat(format)->latitude; }
std::string_view longitudeMask(int format) { return geodesy::masksForFormat(format)->longitude; }

// Apart from InitialLongitude, the filled texts are 33.9248 S and 18.4241 E in each format. For
// example, 0.9248 degrees times 60 is 55.488 minutes, and 0.488 minutes times 60 is 29.28 seconds.
const MaskCase MaskCases[] = {
    {"DD_Latitude", [] { return latitudeMask(0); }, "00.00000\xB0 L", 10, "33.92480\xB0 S"},
    {"DD_Longitude", [] { return longitudeMask(0); }, "000.00000\xB0 L", 11, "018.42410\xB0 E"},
    {"DM_Latitude", [] { return latitudeMask(1); }, "00\xB0 00.00000' L", 14, "33\xB0 55.48800' S"},
    {"DM_Longitude", [] { return longitudeMask(1); }, "000\xB0 00.00000' L", 15, "018\xB0 25.44600' E"},
    {"DMS_Latitude", [] { return latitudeMask(2); }, "00\xB0 00' 00.000\" L", 16, "33\xB0 55' 29.280\" S"},
    {"DMS_Longitude", [] { return longitudeMask(2); }, "000\xB0 00' 00.000\" L", 17, "018\xB0 25' 26.760\" E"},
    {"InitialLatitude", [] { return geodesy::initialLatitudeField().mask; }, "00\xB0 00.00000' L", 14,
     "33\xB0 55.48800' S"},
    // The minutes mark is the last position, a literal after the letter.
    {"InitialLongitude", [] { return geodesy::initialLongitudeField().mask; }, "000\xB0 00.00000 L'", 14,
     "018\xB0 30.75000 E'"},
};

class TableMaskTest : public testing::TestWithParam<MaskCase> {
protected:
    // A fresh FieldMask is parsed from the case's mask for each test.
    FieldMask mask_{GetParam().mask()};

    // `filled` with the position made unfilled.
    std::string withBlankAt(std::size_t index) const
    {
        std::string text = GetParam().filled;
        text[index] = ' ';
        return text;
    }
};

// Rebuilds the layout string from slotAt and literalAt, so a mis-parsed ">" or suffix shows up as
// an extra or shifted position. Every table mask, with or without an explicit suffix, keeps
// literals in the text and uses '_'.
TEST_P(TableMaskTest, ReadsThePositions)
{
    const MaskCase& c = GetParam();
    ASSERT_EQ(mask_.positions(), c.layout.size());
    std::string layout;
    for (std::size_t i = 0; i < mask_.positions(); ++i) {
        switch (mask_.slotAt(i)) {
        case FieldMask::Slot::Digit: layout += '0'; break;
        case FieldMask::Slot::Letter: layout += 'L'; break;
        case FieldMask::Slot::Literal: layout += mask_.literalAt(i); break;
        }
    }
    EXPECT_EQ(layout, c.layout);
    EXPECT_EQ(mask_.slotAt(c.letterPosition), FieldMask::Slot::Letter);
    EXPECT_TRUE(mask_.literalsInText());
    EXPECT_EQ(mask_.placeholder(), '_');
}

// The ">" mark upper-cases from its position to the end of the mask. For InitialLongitude this
// includes the trailing minutes mark after the letter. Lower-case letters become upper case only
// through normalised.
TEST_P(TableMaskTest, UpperCasesOnlyAfterTheMark)
{
    const MaskCase& c = GetParam();
    for (std::size_t i = 0; i < mask_.positions(); ++i)
        EXPECT_EQ(mask_.upperCaseAt(i), i >= c.letterPosition) << "position " << i;
    EXPECT_EQ(mask_.normalised(c.letterPosition, 's'), 'S');
    EXPECT_EQ(mask_.normalised(c.letterPosition, 'e'), 'E');
}

// A text the format writes is a fixed point: conform and returnedText give it back unchanged
// (literals are kept), and it counts as complete.
TEST_P(TableMaskTest, FormattedTextFitsUnchanged)
{
    const MaskCase& c = GetParam();
    ASSERT_EQ(c.filled.size(), mask_.positions());
    EXPECT_EQ(mask_.conform(c.filled), c.filled);
    EXPECT_EQ(mask_.returnedText(c.filled), c.filled);
    EXPECT_TRUE(mask_.isComplete(c.filled));
    EXPECT_EQ(mask_.firstUnfilled(c.filled), std::nullopt);
}

// Editable positions are blank in blankText but shown as the placeholder. Conforming the shown
// text turns the '_' back into blanks. firstUnfilled is 0 because position 0 is a digit in every
// mask.
TEST_P(TableMaskTest, BlankTextHasOnlyTheLiterals)
{
    const MaskCase& c = GetParam();
    std::string expected = c.layout;
    std::string shown = c.layout;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!mask_.isLiteral(i)) {
            expected[i] = ' ';
            shown[i] = '_';
        }
    }
    EXPECT_EQ(mask_.blankText(), expected);
    EXPECT_EQ(mask_.displayText(mask_.blankText()), shown);
    EXPECT_EQ(mask_.conform(shown), expected);  // placeholders are no digits
    EXPECT_FALSE(mask_.isComplete(mask_.blankText()));
    EXPECT_EQ(mask_.firstUnfilled(mask_.blankText()), 0u);
}

// firstUnfilled returns the lowest unfilled editable position, not the first one blanked. With the
// letter and the last digit both blank, it reports the digit, which lies earlier. A text shorter
// than the mask counts as unfilled from its end.
TEST_P(TableMaskTest, FirstUnfilledIsTheEarliestBlank)
{
    const MaskCase& c = GetParam();
    EXPECT_EQ(mask_.firstUnfilled(withBlankAt(c.letterPosition)), c.letterPosition);
    EXPECT_EQ(mask_.firstUnfilled(withBlankAt(1)), 1u);
    const std::size_t lastDigit = c.layout.find_last_of('0');
    std::string twoBlanks = withBlankAt(c.letterPosition);
    twoBlanks[lastDigit] = ' ';
    EXPECT_EQ(mask_.firstUnfilled(twoBlanks), lastDigit);
    // A text cut short is unfilled from where it ends.
    EXPECT_EQ(mask_.firstUnfilled(std::string_view(c.filled).substr(0, c.letterPosition)), c.letterPosition);
}

// For decimal-degree latitude "00.00000\xB0 L", the first literal is 2 and the next editable is 3,
// and going back from 3 gives 1. For degrees-minutes, the degree sign and blank at 2 and 3 are
// skipped to 4. Past the letter nothing is editable, and from one past the end the cursor goes
// back to the letter, skipping InitialLongitude's trailing mark.
TEST_P(TableMaskTest, CursorSkipsTheLiterals)
{
    const MaskCase& c = GetParam();
    // Over the literals after the degrees ("." or the degree sign and a blank).
    const std::size_t literal = c.layout.find_first_not_of("0L");
    const std::size_t afterLiterals = c.layout.find_first_of("0L", literal);
    EXPECT_EQ(mask_.nextEditable(literal), afterLiterals);
    EXPECT_EQ(mask_.previousEditable(afterLiterals), literal - 1);
    EXPECT_EQ(mask_.nextEditable(0), 0u);
    EXPECT_EQ(mask_.previousEditable(0), std::nullopt);
    EXPECT_EQ(mask_.nextEditable(c.letterPosition), c.letterPosition);
    EXPECT_EQ(mask_.nextEditable(c.letterPosition + 1), std::nullopt);
    EXPECT_EQ(mask_.previousEditable(mask_.positions()), c.letterPosition);
}

INSTANTIATE_TEST_SUITE_P(Geodesy, TableMaskTest, testing::ValuesIn(MaskCases), caseName<MaskCase>);

// ------------------------------------------------------------- the suffix

struct SuffixCase {
    const char* name;
    const char* mask;
    std::size_t positions;
    bool literalsInText;
    char placeholder;
};

void PrintTo(const SuffixCase& c, std::ostream* os) { *os << c.name; }

class SuffixTest : public testing::TestWithParam<SuffixCase> {};

TEST_P(SuffixTest, ReadsTheSuffix)
{
    const SuffixCase& c = GetParam();
    const FieldMask mask(c.mask);
    EXPECT_EQ(mask.positions(), c.positions);
    EXPECT_EQ(mask.literalsInText(), c.literalsInText);
    EXPECT_EQ(mask.placeholder(), c.placeholder);
    EXPECT_EQ(mask.maskText(), c.mask);
}

// The suffix is ";flag;placeholder" with a flag of 0 or 1, and its characters take no position.
// "00.0 >L" gives 6 positions. An incomplete or malformed suffix stays in the mask as literals:
// "00;1" gives 4 positions. maskText returns the string as given, suffix included.
const SuffixCase SuffixCases[] = {
    {"NoSuffixMeansLiteralsAndUnderscore", "00.0 >L", 6, true, '_'},
    {"LiteralsKept", "00.0 >L;1;_", 6, true, '_'},
    {"LiteralsLeftOut", "00.0 >L;0;*", 6, false, '*'},
    {"BlankPlaceholder", "00;1; ", 2, true, ' '},
    // Not a whole suffix: its characters are literals of the mask.
    {"OneFieldIsNoSuffix", "00;1", 4, true, '_'},
    {"OtherFlagIsNoSuffix", "00;x;_", 6, true, '_'},
    {"Empty", "", 0, true, '_'},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, SuffixTest, testing::ValuesIn(SuffixCases), caseName<SuffixCase>);

// With flag 0, returnedText drops the literals: "12.5\xB0 N" becomes "125N". Blanks in editable
// positions stay, so "1 .5\xB0 N" becomes "1 5N". conform still keeps the literals in place.
TEST(FieldMaskTest, LiteralsLeftOutOfTheReturnedText)
{
    const FieldMask mask("00.0\xB0 >L;0;_");
    EXPECT_EQ(mask.conform("12.5\xB0 N"), "12.5\xB0 N");
    EXPECT_EQ(mask.returnedText("12.5\xB0 N"), "125N");
    EXPECT_EQ(mask.returnedText("1 .5\xB0 N"), "1 5N");
}

// ------------------------------------------------------ what may be typed

struct TypingCase {
    const char* name;
    const char* mask;
    std::size_t position;
    char typed;
    bool accepted;
    char becomes;  // what normalised() makes of it
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingTest : public testing::TestWithParam<TypingCase> {};

// accepts and normalised are checked separately. A refused character comes back from normalised
// unchanged, and a letter is upper-cased only at a position after ">".
TEST_P(TypingTest, AcceptsAndNormalises)
{
    const TypingCase& c = GetParam();
    const FieldMask mask(c.mask);
    EXPECT_EQ(mask.accepts(c.position, c.typed), c.accepted);
    EXPECT_EQ(mask.normalised(c.position, c.typed), c.becomes);
}

// Only '0' marks a digit position, so a "1" in the mask is a literal that accepts nothing. A
// position past the end accepts nothing. The Windows-1252 cases show that letters and their case
// mapping follow that code page. A letter without a single-character upper case is accepted and
// kept, and a non-letter byte in the same range is refused.
const TypingCase TypingCases[] = {
    {"DigitTakesZero", "0", 0, '0', true, '0'},
    {"DigitTakesNine", "0", 0, '9', true, '9'},
    {"DigitRefusesLetter", "0", 0, 'N', false, 'N'},
    {"DigitRefusesBlank", "0", 0, ' ', false, ' '},
    {"DigitRefusesPoint", "0", 0, '.', false, '.'},
    {"DigitRefusesSign", "0", 0, '-', false, '-'},
    {"LetterTakesUpperCase", "L", 0, 'N', true, 'N'},
    {"LetterKeepsLowerCaseBeforeMark", "L>L", 0, 'n', true, 'n'},
    {"LetterUpperCasedAfterMark", "L>L", 1, 'n', true, 'N'},
    {"LetterRefusesDigit", ">L", 0, '5', false, '5'},
    {"LetterRefusesDegreeSign", ">L", 0, '\xB0', false, '\xB0'},
    {"LetterRefusesBlank", ">L", 0, ' ', false, ' '},
    {"LetterRefusesApostrophe", ">L", 0, '\'', false, '\''},
    {"AccentedLetterUpperCased", ">L", 0, '\xE9', true, '\xC9'},
    {"YDiaeresisUpperCased", ">L", 0, '\xFF', true, '\x9F'},
    {"SCaronUpperCased", ">L", 0, '\x9A', true, '\x8A'},
    {"SharpSHasNoUpperCase", ">L", 0, '\xDF', true, '\xDF'},
    {"DivisionSignIsNoLetter", ">L", 0, '\xF7', false, '\xF7'},
    {"LiteralTakesNothing", "0.0", 1, '.', false, '.'},
    {"OtherDigitIsALiteral", "1", 0, '1', false, '1'},
    {"BeyondTheEndTakesNothing", "00", 2, '5', false, '5'},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, TypingTest, testing::ValuesIn(TypingCases), caseName<TypingCase>);

// ------------------------------------------------------ conforming a text

struct ConformCase {
    const char* name;
    const char* text;
    const char* conformed;
    std::optional<std::size_t> firstUnfilled;
};

void PrintTo(const ConformCase& c, std::ostream* os) { *os << c.name; }

class ConformTest : public testing::TestWithParam<ConformCase> {
protected:
    // Every conform case uses the degrees-minutes latitude mask: 15 positions, letter at 14.
    const FieldMask mask_{"00\xB0 00.00000' >L"};
};

// Conforming twice must give the same text, so conform's output always fits its own input rules.
TEST_P(ConformTest, BlanksWhatDoesNotFit)
{
    const ConformCase& c = GetParam();
    const std::string conformed = mask_.conform(c.text);
    EXPECT_EQ(conformed, c.conformed);
    EXPECT_EQ(mask_.firstUnfilled(conformed), c.firstUnfilled);
    EXPECT_EQ(mask_.conform(conformed), conformed);
}

// A short text is padded with blanks and a long one cut to 15 positions. Wrong literals are
// replaced by the mask's own, and a character of the wrong kind is blanked. Unlike normalised,
// conform keeps a lower-case letter, so "s" survives.
const ConformCase ConformCases[] = {
    {"FittingTextUnchanged", "33\xB0 55.48800' S", "33\xB0 55.48800' S", std::nullopt},
    {"LowerCaseLetterKept", "33\xB0 55.48800' s", "33\xB0 55.48800' s", std::nullopt},
    {"ShortTextFilledWithBlanks", "33\xB0 5", "33\xB0 5 .     '  ", 5},
    {"LongTextCut", "33\xB0 55.48800' SS", "33\xB0 55.48800' S", std::nullopt},
    {"WrongLiteralsPutBack", "33x 55,48800\" S", "33\xB0 55.48800' S", std::nullopt},
    {"DigitInLetterPosition", "33\xB0 55.48800' 5", "33\xB0 55.48800'  ", 14},
    {"LetterInDigitPosition", "3S\xB0 55.48800' S", "3 \xB0 55.48800' S", 1},
    {"PlaceholdersBecomeBlanks", "__\xB0 __.__" "___' _", "  \xB0   .     '  ", 0},
    {"Empty", "", "  \xB0   .     '  ", 0},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, ConformTest, testing::ValuesIn(ConformCases), caseName<ConformCase>);

}  // namespace

// ------------------------------------------------ a text that fits the mask

struct FitsCase {
    const char* name;
    const char* text;
    bool fits;
};

void PrintTo(const FitsCase& c, std::ostream* os) { *os << c.name; }

class FitsTest : public testing::TestWithParam<FitsCase> {
protected:
    // Same degrees-minutes latitude mask as the conform cases.
    const FieldMask mask_{"00\xB0 00.00000' >L"};
};

// fits is stricter than conform. It needs the exact length, every literal as in the mask, a digit
// in each digit position, and a letter in upper case where ">" applies. That is why "s" fails here
// though conform keeps it, and why the empty text fails.
TEST_P(FitsTest, FitsOnlyAFilledTextInTheMasksLayout)
{
    const FitsCase& c = GetParam();
    EXPECT_EQ(mask_.fits(c.text), c.fits);
}

const FitsCase FitsCases[] = {
    {"EveryPositionFilled", "33\xB0 55.48800' S", true},
    {"LowerCaseWhereTheMaskUpperCases", "33\xB0 55.48800' s", false},
    {"AccentedCapitalLetter", "33\xB0 55.48800' \xC9", true},
    {"OneDigitMissing", "33\xB0 55.4880' S", false},
    {"OneCharacterTooMany", "33\xB0 55.48800' SS", false},
    {"BlankInADigitPosition", "3 \xB0 55.48800' S", false},
    {"WrongLiteral", "33\xB0 55,48800' S", false},
    {"DigitInTheLetterPosition", "33\xB0 55.48800' 5", false},
    {"LetterInADigitPosition", "33\xB0 5O.48800' S", false},
    {"Empty", "", false},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, FitsTest, testing::ValuesIn(FitsCases), caseName<FitsCase>);

// The layouts of each format and kind: the texts of the format's own layout
// fit, shorter or differently laid out texts that the parsers would still read
// do not, and a latitude's layout is not a longitude's.
struct LayoutCase {
    const char* name;
    std::int32_t formatIndex;
    // A coordinate_kind value, Latitude or Longitude. The last case passes 3, a kind with no mask.
    std::int32_t kind;
    const char* text;
    bool fits;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

// fitsLayout checks the text against the format's mask for the given kind, so the same text can
// fit a latitude and not a longitude.
TEST_P(LayoutTest, TellsWhetherTheTextIsInTheFormatsLayout)
{
    const LayoutCase& c = GetParam();
    const geodesy::PositionFormat* format = geodesy::positionFormatAt(c.formatIndex);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(geodesy::fitsLayout(*format, c.kind, c.text), c.fits);
}

constexpr std::int32_t Lat = geodesy::coordinate_kind::Latitude;
constexpr std::int32_t Lon = geodesy::coordinate_kind::Longitude;

// A latitude text has one degree digit fewer than a longitude mask needs, and the reverse has one
// too many, so neither fits the other kind. Texts in another format's layout, or in the initial
// longitude field's layout, do not fit, and a kind outside 1 and 2 fits nothing.
const LayoutCase LayoutCases[] = {
    {"DdLatitude", 0, Lat, "33.92480\xB0 S", true},
    {"DdLongitude", 0, Lon, "018.42410\xB0 E", true},
    {"DdPlainNumber", 0, Lat, "-33.9248", false},
    {"DmLatitude", 1, Lat, "33\xB0 55.48800' S", true},
    {"DmLongitude", 1, Lon, "018\xB0 25.44600' E", true},
    {"DmLatitudeAsLongitude", 1, Lon, "33\xB0 55.48800' S", false},
    {"DmLongitudeAsLatitude", 1, Lat, "018\xB0 25.44600' E", false},
    {"DmWholeMinutes", 1, Lat, "33\xB0 5' S", false},
    {"DmDegreesOnly", 1, Lat, "5\xB0 N", false},
    {"DmOneDegreeDigit", 1, Lat, "5\xB0 30.00000' N", false},
    {"DmInitialLongitudeLayout", 1, Lon, "018\xB0 30.75000 E'", false},
    {"DmsLatitude", 2, Lat, "33\xB0 55' 29.280\" S", true},
    {"DmsLongitude", 2, Lon, "018\xB0 25' 26.760\" E", true},
    {"DmsWholeSeconds", 2, Lat, "33\xB0 55' 29\" S", false},
    {"DmsDmText", 2, Lat, "33\xB0 55.48800' S", false},
    {"KindOutsideOneAndTwo", 1, 3, "33\xB0 55.48800' S", false},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, LayoutTest, testing::ValuesIn(LayoutCases), caseName<LayoutCase>);
