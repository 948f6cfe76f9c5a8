/*
 * Tests rtl::textToFloat on text it accepts, against the exact long double expected, and on text
 * it rejects, where it must throw rtl::ConvertError quoting the text. Each table row carries a
 * name that PrintTo and the instantiation's name lambda turn into gtest's case name. A last test
 * switches the numeric locale and checks the point is still read, then restores the saved locale.
 */
#include "rtl/number_conversion.h"

#include <clocale>
#include <gtest/gtest.h>

#include "rtl/errors.h"

namespace {

struct AcceptedCase {
    const char* name;
    const char* text;
    long double expected;
};

// gtest finds this overload by argument-dependent lookup, so a failing row prints as its name
// rather than as raw bytes.
void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class AcceptedTextTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedTextTest, ConvertsToTheNearest80BitValue)
{
    const AcceptedCase& c = GetParam();
    // Exact equality: each L literal is compiled to the nearest long double, so the conversion
    // must land on that very value.
    EXPECT_EQ(rtl::textToFloat(c.text), c.expected);
}

const AcceptedCase AcceptedCases[] = {
    {"Integer", "33", 33.0L},
    {"Fraction", "33.92480000", 33.9248L},
    {"BlanksAtBothEnds", "  5  ", 5.0L},
    {"PlusSign", "+1.5", 1.5L},
    {"MinusSign", "-0.25", -0.25L},
    {"PointOnly", ".", 0.0L},
    {"LeadingPoint", ".5", 0.5L},
    {"TrailingPoint", "5.", 5.0L},
    {"Exponent", "1.5e3", 1500.0L},
    {"UpperCaseExponentWithSign", "25E-1", 2.5L},
    {"ExponentWithoutDigitsIsZero", "18.5e", 18.5L},
    {"ExponentSignWithoutDigitsIsZero", "18.5E+", 18.5L},
    // 80-bit, not double: 0.1 keeps 64 significant bits.
    {"EightyBitPrecision", "0.1", 0.1L},
    {"Underflow", "1e-99999", 0.0L},
};

// gtest test names must be identifiers, which every name in the table is.
INSTANTIATE_TEST_SUITE_P(Rtl, AcceptedTextTest, testing::ValuesIn(AcceptedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RejectedCase {
    const char* name;
    const char* text;
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class RejectedTextTest : public testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedTextTest, RaisesTheConversionErrorNamingTheText)
{
    const RejectedCase& c = GetParam();
    try {
        rtl::textToFloat(c.text);
        // Reached only when no exception comes; an exception of another type escapes the catch and
        // gtest reports it as a failure.
        FAIL() << "accepted '" << c.text << "'";
    } catch (const rtl::ConvertError& error) {
        EXPECT_EQ(std::string(error.what()),
                  std::string("'") + c.text + "' is not a valid floating point value");
    }
}

const RejectedCase RejectedCases[] = {
    {"Empty", ""},
    {"BlanksOnly", "  "},
    {"SignOnly", "-"},
    {"ExponentOnly", "e5"},
    {"LetterAfterNumber", "33.5125000X"},
    {"LowerCaseHemisphere", "5.5n"},
    {"InnerBlank", "3 5"},
    {"TabIsNoBlank", "\t5"},
    {"TrailingTabIsNoBlank", "5\t"},
    {"TabsAlone", "\t \t"},
    {"TwoPoints", "1.2.3"},
    {"CommaIsNoSeparator", "1,5"},
    {"DoubleSign", "+-1"},
    {"Overflow", "1e99999"},
    {"NanText", "nan"},
    {"InfText", "inf"},
    {"HexText", "0x10"},
    {"DegreeSign", "5\xB0"},
};

INSTANTIATE_TEST_SUITE_P(Rtl, RejectedTextTest, testing::ValuesIn(RejectedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberConversionTest, ReadsThePointWhateverTheProcessLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The returned name may be overwritten by the next setlocale call, so it is copied before the
    // switch.
    const std::string saved = previous ? previous : "C";
    // A comma-separator locale is not always installed; the test still checks
    // the C locale then, and the point is read in both.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(rtl::textToFloat("2.5"), 2.5L);
    // Restores the locale so later tests in the process do not run under the switched one.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
