// Texts are Windows-1252: "\xB0" is the degree sign. A string literal goes on
// with a new piece after "\xB0" wherever a hexadecimal digit follows it.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

#include "geodesy/DS02GEO.h"
#include "rtl/errors.h"

namespace {

using geodesy::coordinate_kind::Latitude;
using geodesy::coordinate_kind::Longitude;

// Picks one of the three text layouts; each case table carries it, so a single parameterised test
// covers all three writers or all three readers.
enum class Format { DD, DM, DMS };

// Hands the value to the writer of the chosen layout. Per the cases below, kind (Latitude or
// Longitude) sets two or three degree digits and whether the letter is N/S or E/W.
std::string formatWith(Format format, std::int32_t kind, double value)
{
    switch (format) {
    case Format::DD: return LatLonToDD(kind, value);
    case Format::DM: return LatLonToDM(kind, value);
    case Format::DMS: return LatLonToDMS(kind, value);
    }
    // Reached only for a Format outside the three enumerators, which no case uses. The empty text
    // would then fail every comparison.
    return {};
}

// Reads text with the chosen layout's reader. A bad piece throws rtl::ConvertError, which is not
// caught here, so it reaches the test body.
double parseWith(Format format, std::int32_t kind, std::string_view text)
{
    switch (format) {
    case Format::DD: return DDToLatLon(kind, text);
    case Format::DM: return DMToLatLon(kind, text);
    case Format::DMS: return DMSToLatLon(kind, text);
    }
    // Like the last return of formatWith, reached only for a Format outside the enumerators.
    return 0;
}

// Gives each instantiated case the name from its table entry, so a failure reads as, say,
// Geodesy/FormatterTest.WritesTheLayout/DD_SouthLatitude. Googletest needs these names unique
// within a suite and made only of letters, digits and underscores.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// ---------------------------------------------------------------- formatters

struct FormatCase {
    const char* name;
    Format format;
    std::int32_t kind;
    // Signed degrees: a value below zero prints S or W, while -0.0 prints N or E.
    double value;
    // The exact Windows-1252 bytes the writer must produce.
    const char* expected;
};

// Googletest finds this overload by argument-dependent lookup when it prints a parameter, so
// failure output shows the case name instead of the raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatterTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatterTest, WritesTheLayout)
{
    const FormatCase& c = GetParam();
    // Compares strings byte for byte, so padding, rounding, the degree sign and the hemisphere
    // letter all have to match.
    EXPECT_EQ(formatWith(c.format, c.kind, c.value), c.expected);
}

// Each layout rounds only its last field and never carries into the one before, so a field can
// read 60. Worked example: -33.9248 is 33 degrees and 0.9248 * 60 = 55.488 minutes. DMS then takes
// 55 whole minutes and 0.488 * 60 = 29.28 seconds. 33.015625 is exact in binary (0.015625 = 1/64),
// so its fifth decimal is a true tie, and it rounds up to 33.01563.
const FormatCase FormatCases[] = {
    // decimal degrees
    {"DD_SouthLatitude", Format::DD, Latitude, -33.9248, "33.92480\xB0 S"},
    {"DD_EastLongitude", Format::DD, Longitude, 18.4241, "018.42410\xB0 E"},
    {"DD_LatitudeZeroFilled", Format::DD, Latitude, 5.5, "05.50000\xB0 N"},
    {"DD_LongitudeZeroFilledWest", Format::DD, Longitude, -0.25, "000.25000\xB0 W"},
    {"DD_ZeroLatitude", Format::DD, Latitude, 0.0, "00.00000\xB0 N"},
    {"DD_ZeroLongitude", Format::DD, Longitude, 0.0, "000.00000\xB0 E"},
    {"DD_NegativeZeroLatitudeIsNorth", Format::DD, Latitude, -0.0, "00.00000\xB0 N"},
    {"DD_NegativeZeroLongitudeIsEast", Format::DD, Longitude, -0.0, "000.00000\xB0 E"},
    {"DD_HemisphereFromSignNotDigits", Format::DD, Latitude, -0.000001, "00.00000\xB0 S"},
    {"DD_RoundsUpToNinety", Format::DD, Latitude, 89.999999, "90.00000\xB0 N"},
    {"DD_TieRoundsAwayFromZero", Format::DD, Latitude, 33.015625, "33.01563\xB0 N"},
    {"DD_NegativeTieRoundsAwayFromZero", Format::DD, Latitude, -33.015625, "33.01563\xB0 S"},
    {"DD_HundredDegreesLongitude", Format::DD, Longitude, 100.0, "100.00000\xB0 E"},
    {"DD_LatitudeBeyondTwoDigitsNotCut", Format::DD, Latitude, 123.5, "123.50000\xB0 N"},

    // degrees and decimal minutes
    {"DM_SouthLatitude", Format::DM, Latitude, -33.9248, "33\xB0 55.48800' S"},
    {"DM_EastLongitude", Format::DM, Longitude, 18.4241, "018\xB0 25.44600' E"},
    {"DM_LatitudeZeroFilled", Format::DM, Latitude, 5.5, "05\xB0 30.00000' N"},
    {"DM_LongitudeZeroFilledWest", Format::DM, Longitude, -0.25, "000\xB0 15.00000' W"},
    {"DM_ZeroLatitude", Format::DM, Latitude, 0.0, "00\xB0 00.00000' N"},
    {"DM_ZeroLongitude", Format::DM, Longitude, 0.0, "000\xB0 00.00000' E"},
    {"DM_NegativeZeroLongitudeIsEast", Format::DM, Longitude, -0.0, "000\xB0 00.00000' E"},
    {"DM_OneDigitLongitudeGetsTwoZeros", Format::DM, Longitude, 5.5, "005\xB0 30.00000' E"},
    {"DM_MinutesBelowTenZeroFilled", Format::DM, Latitude, 10.0875, "10\xB0 05.25000' N"},
    {"DM_NearlyNinety", Format::DM, Latitude, 89.999999, "89\xB0 59.99994' N"},
    {"DM_SixtyMinutesNotCarried", Format::DM, Latitude, 33.99999999, "33\xB0 60.00000' N"},
    {"DM_MinutesRoundUp", Format::DM, Latitude, 33.51666665, "33\xB0 31.00000' N"},
    {"DM_HundredDegreesLongitude", Format::DM, Longitude, 100.0, "100\xB0 00.00000' E"},
    {"DM_LatitudeBeyondTwoDigitsNotCut", Format::DM, Latitude, -100.5, "100\xB0 30.00000' S"},

    // degrees, minutes and seconds
    {"DMS_SouthLatitude", Format::DMS, Latitude, -33.9248, "33\xB0 55' 29.280\" S"},
    {"DMS_EastLongitude", Format::DMS, Longitude, 18.4241, "018\xB0 25' 26.760\" E"},
    {"DMS_LatitudeZeroFilled", Format::DMS, Latitude, 5.5, "05\xB0 30' 00.000\" N"},
    {"DMS_LongitudeZeroFilledWest", Format::DMS, Longitude, -0.25, "000\xB0 15' 00.000\" W"},
    {"DMS_ZeroLatitude", Format::DMS, Latitude, 0.0, "00\xB0 00' 00.000\" N"},
    {"DMS_AllFieldsBelowTen", Format::DMS, Latitude, 1.0 + 2.0 / 60 + 3.5 / 3600, "01\xB0 02' 03.500\" N"},
    {"DMS_NearlyNinety", Format::DMS, Latitude, 89.999999, "89\xB0 59' 59.996\" N"},
    {"DMS_SixtySecondsNotCarried", Format::DMS, Latitude, 33.99999999, "33\xB0 59' 60.000\" N"},
    {"DMS_SixtySecondsAfterWholeMinutes", Format::DMS, Latitude, 33.51666665, "33\xB0 30' 60.000\" N"},
    {"DMS_HundredDegreesLongitude", Format::DMS, Longitude, 100.0, "100\xB0 00' 00.000\" E"},
    // The double nearest 23/60 lies below it, while its product with 60
    // rounded to double is exactly 23: only the exact 80-bit product gives the
    // true 22 whole minutes (and then seconds that print as 60).
    {"DMS_WholeMinutesFromExactProduct", Format::DMS, Latitude, 0.3833333333333333, "00\xB0 22' 60.000\" N"},
    {"DMS_WholeMinutesFromExactProductPastOneDegree", Format::DMS, Longitude, -1.2833333333333332,
     "001\xB0 16' 60.000\" W"},
};

// Each entry becomes one test, named through caseName after its name field.
INSTANTIATE_TEST_SUITE_P(Geodesy, FormatterTest, testing::ValuesIn(FormatCases), caseName<FormatCase>);

// ------------------------------------------------------------------- parsers

struct ParseCase {
    const char* name;
    Format format;
    std::int32_t kind;
    // The text as typed, in Windows-1252 bytes.
    const char* text;
    // Its sign counts: -0.0 here is checked apart from 0.0.
    double expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParserTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParserTest, ReadsTheValue)
{
    const ParseCase& c = GetParam();
    // Exact: every expected value is the true value of its text rounded once
    // to double, which the 80-bit sums give.
    const double value = parseWith(c.format, c.kind, c.text);
    // Exact equality of doubles. It treats -0.0 and 0.0 as equal, which is why the sign is checked
    // separately on the next line.
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << "value " << value;
}

// The readers take S or W as negative whatever the kind. They read a blank digit as zero ('3
// .50000' gives 30.5), accept a lower-case e as an empty exponent, and check no range: 75 minutes
// give 33 + 75/60 = 34.25. Worked example: 33 + 55/60 + 29.28/3600 = 33.9248, made negative by the
// trailing S.
const ParseCase ParseCases[] = {
    // decimal degrees
    {"DD_SouthLatitude", Format::DD, Latitude, "33.92480\xB0 S", -33.9248},
    {"DD_EastLongitude", Format::DD, Longitude, "018.42410\xB0 E", 18.4241},
    {"DD_WestInLatitude", Format::DD, Latitude, "33.92480\xB0 W", -33.9248},
    {"DD_SouthInLongitude", Format::DD, Longitude, "018.42410\xB0 S", -18.4241},
    {"DD_BlankDigitIsZero", Format::DD, Latitude, "3 .50000\xB0 N", 30.5},
    {"DD_TinySouthGivesZero", Format::DD, Latitude, "00.00000\xB0 S", -0.0},
    {"DD_BlankTextGivesZero", Format::DD, Latitude, "  .     \xB0  ", 0.0},
    {"DD_LowerCaseEIsAnEmptyExponent", Format::DD, Longitude, "018.42410\xB0 e", 18.4241},
    {"DD_NoRangeCheck", Format::DD, Latitude, "99.99999\xB0 N", 99.99999},

    // degrees and decimal minutes
    {"DM_SouthLatitude", Format::DM, Latitude, "33\xB0 55.48800' S", -33.9248},
    {"DM_EastLongitude", Format::DM, Longitude, "018\xB0 25.44600' E", 18.4241},
    {"DM_InitialLongitudeLayout", Format::DM, Longitude, "018\xB0 30.75000 E'", 18.5125},
    {"DM_MinutesOfSeventyFive", Format::DM, Latitude, "33\xB0 75.00000' N", 34.25},
    {"DM_WestInLatitude", Format::DM, Latitude, "33\xB0 55.48800' W", -33.9248},
    {"DM_SouthInLongitude", Format::DM, Longitude, "018\xB0 25.44600' S", -18.4241},
    {"DM_WestAndSouthBothTaken", Format::DM, Latitude, "33\xB0 55.48800' WS", -33.9248},
    {"DM_LowerCaseEIsAnEmptyExponent", Format::DM, Latitude, "33\xB0 55.48800' e", 33.9248},
    {"DM_GraveAccentAsMinutesMark", Format::DM, Latitude, "33\xB0 55.48800` S", -33.9248},
    {"DM_BlankInsideMinutesIsZero", Format::DM, Latitude, "00\xB0 3 .50000' N", 30.5 / 60},
    {"DM_LeadingBlankDegrees", Format::DM, Latitude, " 5\xB0 30.00000' N", 5.5},
    {"DM_TrailingBlankDegrees", Format::DM, Latitude, "5 \xB0 30.00000' N", 5.5},
    // "E" before the degree sign is part of the degrees piece (an empty
    // exponent there) and not a hemisphere letter.
    {"DM_LetterBeforeDegreeSignNoSign", Format::DM, Latitude, "33E\xB0 55.48800' N", 33.9248},
    {"DM_SixtyMinutesAsTyped", Format::DM, Latitude, "33\xB0 60.00000' N", 34.0},
    // Rounded once to double from the 80-bit sum; a double sum of these
    // pieces gives 118.83643000000001.
    {"DM_SumRoundedOnceFrom80Bit", Format::DM, Longitude, "118\xB0 50.18580' E", 118.83643},

    // degrees, minutes and seconds
    {"DMS_SouthLatitude", Format::DMS, Latitude, "33\xB0 55' 29.280\" S", -33.9248},
    {"DMS_EastLongitude", Format::DMS, Longitude, "018\xB0 25' 26.760\" E", 18.4241},
    {"DMS_WestInLatitude", Format::DMS, Latitude, "33\xB0 55' 29.280\" W", -33.9248},
    {"DMS_SouthInLongitude", Format::DMS, Longitude, "018\xB0 25' 26.760\" S", -18.4241},
    {"DMS_GraveAccentAsSecondsMark", Format::DMS, Latitude, "33\xB0 55' 29.280` S", -33.9248},
    {"DMS_LowerCaseEIsAnEmptyExponent", Format::DMS, Latitude, "33\xB0 55' 29.280\" e", 33.9248},
    {"DMS_MinutesKeepTheirBlanks", Format::DMS, Latitude, "05\xB0  3 ' 00.000\" N", 5.05},
    {"DMS_BlankInsideSecondsIsZero", Format::DMS, Latitude, "00\xB0 00' 3 .000\" N", 30.0 / 3600},
    {"DMS_ZeroFilledFields", Format::DMS, Latitude, "05\xB0 30' 00.000\" N", 5.5},
    {"DMS_SixtySecondsAsTyped", Format::DMS, Latitude, "33\xB0 30' 60.000\" N", 33.516666666666666},
    // Exact value 63.4665158333...; a double sum of these pieces gives 63.46651583333334.
    {"DMS_SumRoundedOnceFrom80Bit", Format::DMS, Longitude, "063\xB0 27' 59.457\" E", 63.46651583333333},
};

// Named through caseName like the formatter cases, in the same Geodesy prefix.
INSTANTIATE_TEST_SUITE_P(Geodesy, ParserTest, testing::ValuesIn(ParseCases), caseName<ParseCase>);

// ------------------------------------------------------------ parse failures

struct ParseErrorCase {
    const char* name;
    Format format;
    std::int32_t kind;
    std::string text;
    // The exact what() text, which quotes the piece handed to the number conversion after the
    // reader has rewritten its marks.
    std::string message;
};

void PrintTo(const ParseErrorCase& c, std::ostream* os) { *os << c.name; }

class ParseErrorTest : public testing::TestWithParam<ParseErrorCase> {};

TEST_P(ParseErrorTest, NamesThePieceAsHandedOver)
{
    const ParseErrorCase& c = GetParam();
    // Only rtl::ConvertError is caught. Any other exception escapes to googletest, which reports
    // it as a failure of this test.
    try {
        const double value = parseWith(c.format, c.kind, c.text);
        // Reaching this line means the text was read, and every case counts that as a failure.
        ADD_FAILURE() << "parsed as " << value;
    } catch (const rtl::ConvertError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

// Worked rewrites, taken from the messages: in DD the degree sign and the blank each become '0',
// so '33.51250° X' reaches the conversion as '33.5125000X'. In DM the minutes mark, the blank and
// the first S each become '0', so "55.48800' SS" is handed over as '55.48800000S'. A missing
// degree sign or minutes mark gives the empty piece ''. Pieces are converted degrees first, then
// minutes, then seconds, so the first bad one is the one named.
const ParseErrorCase ParseErrorCases[] = {
    // decimal degrees: the piece is the whole text after its replacements
    {"DD_UnknownLetter", Format::DD, Latitude, "33.51250\xB0 X",
     "'33.5125000X' is not a valid floating point value"},
    {"DD_LowerCaseN", Format::DD, Latitude, "33.92480\xB0 n", "'33.9248000n' is not a valid floating point value"},
    {"DD_LowerCaseS", Format::DD, Latitude, "33.92480\xB0 s", "'33.9248000s' is not a valid floating point value"},
    {"DD_LowerCaseW", Format::DD, Longitude, "018.42410\xB0 w",
     "'018.4241000w' is not a valid floating point value"},
    {"DD_Empty", Format::DD, Latitude, "", "'' is not a valid floating point value"},

    // degrees and decimal minutes
    {"DM_InitialLatitudeText", Format::DM, Latitude, "  \xB0   .     '  ",
     "'  ' is not a valid floating point value"},
    {"DM_NoDegreeSign", Format::DM, Latitude, "33 55.48800' N", "'' is not a valid floating point value"},
    {"DM_DegreeSignFirst", Format::DM, Latitude, "\xB0 55.48800' N", "'' is not a valid floating point value"},
    {"DM_LowerCaseN", Format::DM, Latitude, "33\xB0 55.48800' n", "'55.4880000n' is not a valid floating point value"},
    {"DM_LowerCaseS", Format::DM, Latitude, "33\xB0 55.48800' s", "'55.4880000s' is not a valid floating point value"},
    {"DM_LowerCaseW", Format::DM, Longitude, "018\xB0 25.44600' w",
     "'25.4460000w' is not a valid floating point value"},
    {"DM_OnlyTheFirstSouthIsTaken", Format::DM, Latitude, "33\xB0 55.48800' SS",
     "'55.48800000S' is not a valid floating point value"},
    {"DM_LetterBeforeDegreeSign", Format::DM, Latitude, "S33\xB0 55.48800' N", "'S33' is not a valid floating point value"},
    {"DM_DegreesConvertedFirst", Format::DM, Latitude, "3x\xB0 5x.48800' N", "'3x' is not a valid floating point value"},
    {"DM_DegreeSignInMinutes", Format::DM, Latitude, "33\xB0 55.4\xB0" "800' N",
     "'55.4\xB0" "800000' is not a valid floating point value"},

    // degrees, minutes and seconds
    {"DMS_InitialLatitudeText", Format::DMS, Latitude, "  \xB0   .     '  ",
     "'  ' is not a valid floating point value"},
    {"DMS_NoDegreeSign", Format::DMS, Latitude, "33 55' 29.280\" S", "'' is not a valid floating point value"},
    {"DMS_NoMinutesMark", Format::DMS, Latitude, "33\xB0 55 29.280\" S", "'' is not a valid floating point value"},
    // The minutes piece ends with the blank that took the place of the mark.
    {"DMS_LetterInMinutes", Format::DMS, Latitude, "33\xB0 55S' 29.280\" N",
     "'55S ' is not a valid floating point value"},
    {"DMS_LowerCaseN", Format::DMS, Latitude, "33\xB0 55' 29.280\" n", "'29.28000n' is not a valid floating point value"},
    {"DMS_LowerCaseW", Format::DMS, Longitude, "018\xB0 25' 26.760\" w",
     "'26.76000w' is not a valid floating point value"},
    // A grave accent turns into a blank, so it does not stand for the minutes mark.
    {"DMS_GraveAccentIsNoMinutesMark", Format::DMS, Latitude, "33\xB0 55` 29.280\" S",
     "'' is not a valid floating point value"},
    {"DMS_BadSecondsDigit", Format::DMS, Latitude, "33\xB0 55' 29.2x0\" N", "'29.2x0000' is not a valid floating point value"},
    {"DMS_MinutesConvertedBeforeSeconds", Format::DMS, Latitude, "33\xB0 5x' 29.2x0\" N",
     "'5x ' is not a valid floating point value"},
};

// Named through caseName, in the same Geodesy prefix as the other suites.
INSTANTIATE_TEST_SUITE_P(Geodesy, ParseErrorTest, testing::ValuesIn(ParseErrorCases), caseName<ParseErrorCase>);

// ------------------------------------------------------------ round trip

// Each format written and read back over a sweep of the coordinate's range.
struct RoundTripCase {
    const char* name;
    Format format;
    std::int32_t kind;
    double range;       // degrees: the sweep covers -range .. +range
    double resolution;  // degrees: one unit of the last printed decimal
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public testing::TestWithParam<RoundTripCase> {};

// Steps across -range..+range. The off-grid test visits SweepSteps + 1 values, and the grid test
// picks a stride that gives about as many.
constexpr int SweepSteps = 10000;
// Slack for the binary rounding of values up to 180 degrees.
constexpr double Slack = 1e-11;

// Off the grid of printed values: each comes back to the nearest printed value,
// so within half a unit of the last decimal.
TEST_P(RoundTripTest, ComesBackWithinHalfAUnit)
{
    const RoundTripCase& c = GetParam();
    // A step that is no multiple of the resolution, so the fractions vary.
    const double step = 2 * c.range / SweepSteps * 0.9999371;
    // The step is just under 2 * range / SweepSteps, so the sweep ends inside the range. For range
    // 90 the step is 0.0179988678 and the last value is -90 + 179.988678 = 89.988678.
    for (int i = 0; i <= SweepSteps; ++i) {
        const double value = -c.range + i * step;
        const std::string text = formatWith(c.format, c.kind, value);
        const double back = parseWith(c.format, c.kind, text);
        // Tolerance for DD is 0.5e-5 + 1e-11 degrees; for DMS it is 1e-3 / 3600 / 2, about 1.39e-7
        // degrees. The ASSERT stops at the first miss, and the streamed text shows what was
        // written.
        ASSERT_NEAR(back, value, c.resolution / 2 + Slack) << "text \"" << text << "\"";
    }
}

// On the grid: a value that the format can show exactly comes back as itself.
TEST_P(RoundTripTest, GridValuesComeBackExactly)
{
    const RoundTripCase& c = GetParam();
    // The count of grid units from zero to range. For DD latitude that is 90 / 1e-5 = 9,000,000;
    // for DMS longitude it is 180 * 3600 * 1000 = 648,000,000.
    const long long units = static_cast<long long>(std::llround(c.range / c.resolution));
    // DD latitude gets 9,000,000 / 5000 + 1 = 1801, so about 18,000,000 / 1801 ≈ 9995 grid values
    // are visited. The + 1 keeps the stride at least 1 when units is below SweepSteps / 2.
    const long long stride = units / (SweepSteps / 2) + 1;  // odd-ish stride: many digit patterns
    // Starts exactly at -range. +range is reached only when the stride divides 2 * units, which
    // 1801 does not for DD latitude.
    for (long long n = -units; n <= units; n += stride) {
        // The resolution has no exact binary value, so this product is only near its printed
        // decimal. That is why the check below allows Slack instead of asking for exact equality.
        const double value = static_cast<double>(n) * c.resolution;
        const std::string text = formatWith(c.format, c.kind, value);
        const double back = parseWith(c.format, c.kind, text);
        ASSERT_NEAR(back, value, Slack) << "text \"" << text << "\"";
    }
}

// The resolution is one unit of the last printed decimal, in degrees. DD prints degrees to five
// decimals (1e-5). DM prints minutes to five decimals, so 1e-5 / 60. DMS prints seconds to three
// decimals, so 1e-3 / 3600.
const RoundTripCase RoundTripCases[] = {
    {"DD_Latitude", Format::DD, Latitude, 90, 1e-5},
    {"DD_Longitude", Format::DD, Longitude, 180, 1e-5},
    {"DM_Latitude", Format::DM, Latitude, 90, 1e-5 / 60},
    {"DM_Longitude", Format::DM, Longitude, 180, 1e-5 / 60},
    {"DMS_Latitude", Format::DMS, Latitude, 90, 1e-3 / 3600},
    {"DMS_Longitude", Format::DMS, Longitude, 180, 1e-3 / 3600},
};

// Six cases, each running both round-trip tests under its own name.
INSTANTIATE_TEST_SUITE_P(Geodesy, RoundTripTest, testing::ValuesIn(RoundTripCases), caseName<RoundTripCase>);

}  // namespace
