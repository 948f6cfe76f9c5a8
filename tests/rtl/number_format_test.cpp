#include "rtl/number_format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>

namespace {

struct FixedCase {
    const char* name;
    long double value;
    int width;
    int decimals;
    const char* expected;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class FormatFixedTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, WritesTheExpectedText)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(rtl::formatFixed(c.value, c.width, c.decimals), c.expected);
    // appendFixed writes the same text after what the buffer already holds.
    std::string text = "x,";
    rtl::appendFixed(text, c.value, c.width, c.decimals);
    EXPECT_EQ(text, "x," + std::string(c.expected));
}

// Ties are decided on the 18-digit decimal text, away from zero, which is
// where this formatting parts ways with printf (printf gives "33.01562").
const FixedCase FixedCases[] = {
    {"TieRoundsAwayFromZero", 33.015625L, 8, 5, "33.01563"},
    {"DoubleTieRoundsUp", static_cast<long double>(0.125), 4, 2, "0.13"},
    {"PadsOnTheLeft", 5.5L, 8, 5, " 5.50000"},
    {"NeverCutsWhenLonger", 123456.5L, 3, 1, "123456.5"},
    {"NoPointWithoutDecimals", 33.0L, 2, 0, "33"},
    {"ZeroDecimalsRoundsHalfUp", 2.5L, 3, 0, "  3"},
    {"ZeroDecimalsRoundsDown", 2.49L, 3, 0, "  2"},
    {"CarryIntoNewDigit", 9.999996L, 8, 5, "10.00000"},
    {"CarryThroughFraction", 0.999999999L, 1, 5, "1.00000"},
    {"SmallValueRoundsUp", 0.000005L, 8, 5, " 0.00001"},
    {"SmallValueRoundsToZero", 0.0000049L, 8, 5, " 0.00000"},
    {"Negative", -18.4241L, 11, 6, " -18.424100"},
    {"NegativeRoundingToZeroHasNoSign", -1.7e-18L, 11, 6, "   0.000000"},
    {"NegativeZeroHasNoSign", -0.0L, 4, 1, " 0.0"},
    {"Zero", 0.0L, 11, 6, "   0.000000"},
    {"EighteenDigitsThenZeros", 1234567890123456789012.0L, 1, 2, "1234567890123456790000.00"},
    // The double nearest 0.1 is 0.10000000000000000555...: only its first 18
    // digits are written, rounded, and zeros follow.
    {"DigitsBeyondEighteenAreZero", static_cast<long double>(0.1), 1, 20, "0.10000000000000000600"},
    {"DayCount", 46372.4131944444444L, 13, 7, "46372.4131944"},
    {"NaN", std::numeric_limits<long double>::quiet_NaN(), 5, 2, "  NAN"},
    {"Infinity", std::numeric_limits<long double>::infinity(), 5, 2, "  INF"},
    {"NegativeInfinity", -std::numeric_limits<long double>::infinity(), 5, 2, " -INF"},
};

INSTANTIATE_TEST_SUITE_P(Rtl, FormatFixedTest, testing::ValuesIn(FixedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatIntegerTest, RightAlignsInTheWidth)
{
    EXPECT_EQ(rtl::formatInteger(0, 7), "      0");
    EXPECT_EQ(rtl::formatInteger(1, 1), "1");
    EXPECT_EQ(rtl::formatInteger(-500, 2), "-500");
    EXPECT_EQ(rtl::formatInteger(-12345678, 3), "-12345678");
}

TEST(FormatTextTest, RightAlignsAndNeverCuts)
{
    EXPECT_EQ(rtl::formatText("a|b", 5), "  a|b");
    EXPECT_EQ(rtl::formatText("abcdef", 3), "abcdef");
    EXPECT_EQ(rtl::formatText("", 2), "  ");
}

}  // namespace

namespace {

// formatFixed answers ordinary values on an exact integer route; the general
// route through the 18-digit text is the reference it must agree with, on
// values drawn across magnitudes and on values near the rounding ties.
TEST(FormatFixedRoutesTest, FastRouteAgreesWithTheDecimalTextRoute)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-8, 20);
    std::uniform_int_distribution<int> decimals(0, 9);
    for (int i = 0; i < 200000; ++i) {
        const long double value = static_cast<long double>(mantissa(random)) * std::pow(10.0L, exponent(random));
        const int places = decimals(random);
        ASSERT_EQ(rtl::formatFixed(value, 1, places), rtl::formatFixedExact(value, 1, places))
            << std::setprecision(21) << value << " with " << places << " decimals";
    }
}

// The units of a fixed text are its digits with its sign: on the same
// values, across magnitudes and on both routes, and nothing where the text
// holds more digits than a 64-bit whole number takes or is no number.
TEST(FormatFixedRoutesTest, ScaledUnitsAreTheDigitsOfTheText)
{
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-8, 8);
    std::uniform_int_distribution<int> decimals(0, 9);
    for (int i = 0; i < 200000; ++i) {
        const long double value = static_cast<long double>(mantissa(random)) * std::pow(10.0L, exponent(random));
        const int places = decimals(random);
        const std::string text = rtl::formatFixedExact(value, 0, places);
        std::string digits = text;
        std::erase(digits, '.');
        const std::optional<std::int64_t> units = rtl::scaledToUnits(value, places);
        ASSERT_TRUE(units.has_value()) << text;
        ASSERT_EQ(*units, std::stoll(digits)) << std::setprecision(21) << value << " with " << places << " decimals";
    }
    EXPECT_EQ(rtl::scaledToUnits(-0.0000000004L, 9), 0);
    EXPECT_EQ(rtl::scaledToUnits(0, 3), 0);
    EXPECT_EQ(rtl::scaledToUnits(1e8L, 9), std::nullopt);
    EXPECT_EQ(rtl::scaledToUnits(std::numeric_limits<long double>::quiet_NaN(), 9), std::nullopt);
    EXPECT_EQ(rtl::scaledToUnits(-std::numeric_limits<long double>::infinity(), 9), std::nullopt);
}

TEST(FormatFixedRoutesTest, AgreesNextToTies)
{
    // k + 1/2 units of the last decimal, and the 80-bit neighbours around it.
    for (int places = 0; places <= 9; ++places) {
        for (long double k : {0.0L, 1.0L, 33.0L, 179.0L, 46372.0L, 123456789.0L}) {
            const long double tie = (k + 0.5L) / std::pow(10.0L, places);
            long double below = tie;
            long double above = tie;
            for (int step = 0; step < 40; ++step) {
                for (long double value : {below, above, -below, -above})
                    ASSERT_EQ(rtl::formatFixed(value, 1, places), rtl::formatFixedExact(value, 1, places))
                        << std::setprecision(21) << value << " with " << places << " decimals";
                below = std::nextafter(below, 0.0L);
                above = std::nextafter(above, 1e30L);
            }
        }
    }
}

}  // namespace
