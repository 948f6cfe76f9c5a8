// The one reader of a ring request's texts: every field's rules and
// reasons, each limit at itself and one past, and the rings a centre gets
// from the request's values and its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ring/DS04RING.h"

namespace {

using ring::RingField;

// Returns by reference the unit that lengthUnitNamed finds, dereferencing its result with no
// check, so only names it knows can be passed; the rows below use "nm" and "mi".
const ring::LengthUnit& unit(const char* name) { return *ring::lengthUnitNamed(name); }

// Joins each radius's own text with commas and puts no comma before the first, so radii 1000m and
// 2.5nm give "1000m,2.5nm" and an empty list gives "". Both FieldCase::read and CentreCase::radii
// are written in this form.
std::string texts(const std::vector<ring::Radius>& radii)
{
    std::string shown;
    for (const ring::Radius& radius : radii)
        shown += (shown.empty() ? "" : ",") + radius.text();
    return shown;
}

// One row of RingFieldTest: the field and text given to setRingValue, and either the value
// expected, shown as `shown` renders it, or the exact reason for a refusal.
struct FieldCase {
    const char* name;
    RingField field;
    std::string text;
    // The value read, shown: a list as radius texts joined by commas, a
    // count in digits; or, when refused, the whole reason.
    std::string read;
    // When true, `read` is the reason, and the test also requires that the refusal left every
    // value unset.
    bool refused = false;
    // When set, the test passes it with the label "in the Unit box"; the WindowUnitWritten reason
    // quotes that label.
    const ring::LengthUnit* unit = nullptr;  // the window's unit, chosen apart; none: units written
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// Renders only the member that `field` fills, in the form FieldCase::read uses: the radius list
// through texts, the interval by its text, counts in decimal digits. An unset optional, or any
// other field, shows as "", so a row that expects a value fails visibly when nothing was read.
std::string shown(const ring::RingValues& values, RingField field)
{
    switch (field) {
    case RingField::Radius: return texts(values.radii);
    case RingField::Interval: return values.interval ? values.interval->text() : "";
    case RingField::Rings: return values.rings ? std::to_string(*values.rings) : "";
    case RingField::Radials: return values.radials ? std::to_string(*values.radials) : "";
    default: return "";
    }
}

class RingFieldTest : public testing::TestWithParam<FieldCase> {};

// Each row starts from default RingValues, so the checks see only what this one call set.
TEST_P(RingFieldTest, ReadsOrRefusesWithTheReason)
{
    const FieldCase& c = GetParam();
    ring::RingValues values;
    // With a row's unit, the reader gets that unit and the label of the box it is chosen in;
    // without one, the default writing expects any unit in the text itself.
    const ring::DistanceWriting writing = c.unit ? ring::DistanceWriting{c.unit, "in the Unit box"}
                                                 : ring::DistanceWriting{};
    // setRingValue fills `values` in place and returns a fault, or nothing when the text was
    // taken.
    const std::optional<ring::RingFieldFault> fault = ring::setRingValue(values, c.field, c.text, writing);
    if (c.refused) {
        ASSERT_TRUE(fault) << "read " << shown(values, c.field);
        EXPECT_EQ(fault->field, c.field);
        EXPECT_EQ(fault->reason, c.read);
        // Comparing with a default-constructed RingValues proves that no member, not only the
        // field asked for, was touched.
        EXPECT_EQ(values, ring::RingValues{}) << "a refusal sets nothing";
        return;
    }
    // The streamed reason is evaluated only when the assertion fails, which is exactly when
    // `fault` holds a value, so it never reads an empty optional.
    ASSERT_FALSE(fault) << fault->reason;
    EXPECT_EQ(shown(values, c.field), c.read);
}

// Limits as text, for the RingsMost and RadialsMost rows and for building the expected reasons, so
// the rows follow the constants if they change.
const std::string MaxRings = std::to_string(ring::MaxRings);
const std::string MaxRadials = std::to_string(ring::MaxRadials);

// A list of `count` radii of 1 m.
std::string listOf(int count)
{
    // Starting with one item and adding ",1" for each further one puts commas only between items:
    // a count of 3 gives "1,1,1". The loop never runs for a count of 1 or less, so the result is
    // always at least "1".
    std::string list = "1";
    for (int i = 1; i < count; ++i)
        list += ",1";
    return list;
}

// Each limit is tested at itself and one past, built from the constants where the reason allows
// it. For the decimals rows, a limit of 18 gives "0." followed by 17 zeros and a 1, which is 18
// decimals and is taken; one more zero makes 19 and is refused. ListAtMostRings expects MaxRings
// copies of whatever parseRadius("1") shows, so the expected text follows that function and is not
// a literal.
const FieldCase Fields[] = {
    // Lists: blanks after commas, units in any case, signs.
    {"ListWithBlanks", RingField::Radius, "1000, 5000 ,\t2.5NM", "1000m,5000m,2.5nm"},
    {"ListOfOne", RingField::Radius, " 3 km ", "3km"},
    {"ListSigns", RingField::Radius, "+1km,-5km", "1km,-5km"},
    {"ListEmptyItem", RingField::Radius, "1,,2", "radius 2 of the list is empty", true},
    {"ListTrailingComma", RingField::Radius, "1,2,", "radius 3 of the list is empty", true},
    {"ListBadItemNamed", RingField::Radius, "1, x",
     "radius 2: 'x' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, km, nm, mi or ft",
     true},
    {"ListBlank", RingField::Radius, "  ", "no distance is given", true},
    {"ListAtMostRings", RingField::Radius, listOf(ring::MaxRings), texts(std::vector<ring::Radius>(
                                                                      ring::MaxRings, *ring::parseRadius("1")))},
    {"ListOnePastMostRings", RingField::Radius, listOf(ring::MaxRings + 1),
     "the list holds " + std::to_string(ring::MaxRings + 1) + " radii; at most " + MaxRings + " are taken", true},
    // Distances: the reasons told apart.
    {"Exponent", RingField::Interval, "1.5e3", "1500m"},
    {"ExponentBeyondTheLongest", RingField::Interval, "1e400", "'1e400' is more than 2147483647 m either way", true},
    {"ExponentBeyondTheDecimals", RingField::Interval, "1e-19", "'1e-19' has more than 18 decimals", true},
    {"ExponentAtTheDecimals", RingField::Interval, "1e-18km", "0.000000000000000001km"},
    {"LongestAtItself", RingField::Interval, "2147483647", "2147483647m"},
    {"LongestOnePast", RingField::Interval, "2147483648", "'2147483648' is more than 2147483647 m either way", true},
    {"LongestNegativeAtItself", RingField::Interval, "-2147483647", "-2147483647m"},
    {"LongestNegativeOnePast", RingField::Interval, "-2147483648", "'-2147483648' is more than 2147483647 m either way",
     true},
    {"FifteenDigits", RingField::Interval, "0.000123456789012345", "0.000123456789012345m"},
    {"SixteenDigits", RingField::Interval, "0.0001234567890123456",
     "'0.0001234567890123456' has more than 15 digits (leading zeros not counted)", true},
    {"Zero", RingField::Interval, "0.00km", "a ring needs a radius other than 0 metres", true},
    {"UnknownUnit", RingField::Interval, "5 parsecs",
     "'5 parsecs' has the unknown unit 'parsecs' (units: m, km, nm, mi or ft)", true},
    {"NoNumber", RingField::Interval, "km",
     "'km' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, km, nm, mi or ft", true},
    {"DecimalComma", RingField::Interval, "1,5",
     "'1,5' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, km, nm, mi or ft", true},
    {"PointsBothSides", RingField::Interval, "1.", "1m"},
    {"MinusZero", RingField::Interval, "-0", "a ring needs a radius other than 0 metres", true},
    {"BlanksAndTabsAlone", RingField::Interval, " \t \t", "no distance is given", true},
    {"DecimalsWrittenAtTheMost", RingField::Interval, "0." + std::string(ring::MaxDistanceDecimals - 1, '0') + "1",
     "0." + std::string(ring::MaxDistanceDecimals - 1, '0') + "1m"},
    {"DecimalsWrittenOnePast", RingField::Interval, "0." + std::string(ring::MaxDistanceDecimals, '0') + "1",
     "'0." + std::string(ring::MaxDistanceDecimals, '0') + "1' has more than " +
         std::to_string(ring::MaxDistanceDecimals) + " decimals",
     true},
    {"ListOfACommaBetweenBlanks", RingField::Radius, " , ", "radius 1 of the list is empty", true},
    {"LeadingPoint", RingField::Interval, ".5", "0.5m"},
    // The window: the unit chosen apart, none written.
    {"WindowUnit", RingField::Interval, "2.5", "2.5nm", false, &unit("nm")},
    {"WindowUnitWritten", RingField::Interval, "5km",
     "'5km' holds a unit: choose the unit in the Unit box and write the number alone", true, &unit("nm")},
    {"WindowList", RingField::Radius, "1, 2", "1mi,2mi", false, &unit("mi")},
    // Counts: a leading sign, blanks, the limits at themselves and one past.
    {"RingsPlus", RingField::Rings, "+3", "3"},
    {"RingsBlanks", RingField::Rings, " 3\t", "3"},
    {"RingsLeast", RingField::Rings, "1", "1"},
    {"RingsBelowLeast", RingField::Rings, "0", "'0' is not a whole number from 1 to " + MaxRings, true},
    {"RingsMost", RingField::Rings, MaxRings, MaxRings},
    {"RingsPastMost", RingField::Rings, std::to_string(ring::MaxRings + 1),
     "'" + std::to_string(ring::MaxRings + 1) + "' is not a whole number from 1 to " + MaxRings, true},
    {"RingsFraction", RingField::Rings, "1.5", "'1.5' is not a whole number from 1 to " + MaxRings, true},
    {"RingsHuge", RingField::Rings, "99999999999999999999",
     "'99999999999999999999' is not a whole number from 1 to " + MaxRings, true},
    {"RingsSignAlone", RingField::Rings, "+", "'+' is not a whole number from 1 to " + MaxRings, true},
    {"RadialsLeast", RingField::Radials, "0", "0"},
    {"RadialsMinusZero", RingField::Radials, "-0", "0"},
    {"RadialsBelowLeast", RingField::Radials, "-1", "'-1' is not a whole number from 0 to " + MaxRadials, true},
    {"RadialsMost", RingField::Radials, MaxRadials, MaxRadials},
    {"RadialsPastMost", RingField::Radials, std::to_string(ring::MaxRadials + 1),
     "'" + std::to_string(ring::MaxRadials + 1) + "' is not a whole number from 0 to " + MaxRadials, true},
    {"RadialsTrailingSign", RingField::Radials, "8-", "'8-' is not a whole number from 0 to " + MaxRadials, true},
    {"RadialsEmpty", RingField::Radials, "", "'' is not a whole number from 0 to " + MaxRadials, true},
};
// The row names become the test names, so each must be unique and made only of letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Ring, RingFieldTest, testing::ValuesIn(Fields),
                         [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// The last argument of setRingValue decides what a blank text does: with true it is taken as "set
// nothing", with false it is refused like any other unreadable count.
TEST(RingFieldTest, BlankSetsNothingOnlyWhenAsked)
{
    ring::RingValues values;
    // No fault is returned, and the next line checks that the values stayed default.
    EXPECT_FALSE(ring::setRingValue(values, RingField::Rings, " \t", {}, true));
    EXPECT_EQ(values, ring::RingValues{});
    EXPECT_TRUE(ring::setRingValue(values, RingField::Rings, " \t", {}, false));
}

// The whole 32-bit range, as halomark-ring reads its colour, fill style and
// ellipsoid code: both ends taken, one past each refused, and a value that
// would wrap round 32 bits refused rather than read as its remainder.
TEST(WholeNumberTest, The32BitRangeAtBothEnds)
{
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // Both ends of the int32 range are read back as themselves.
    EXPECT_EQ(ring::readWholeNumber(std::to_string(least), least, most).value, least);
    EXPECT_EQ(ring::readWholeNumber(std::to_string(most), least, most).value, most);
    // The limit is widened to int64 before it is stepped past, so the text is "-2147483649" and no
    // signed overflow occurs in the test itself.
    EXPECT_FALSE(ring::readWholeNumber(std::to_string(std::int64_t{least} - 1), least, most).value);
    EXPECT_FALSE(ring::readWholeNumber(std::to_string(std::int64_t{most} + 1), least, most).value);
    // Both texts leave 1 once reduced to 32 bits, a value inside the range, so only a reader that
    // checks the full value before narrowing refuses them.
    EXPECT_FALSE(ring::readWholeNumber("4294967297", least, most).value) << "2^32 + 1, not 1";
    EXPECT_FALSE(ring::readWholeNumber("-4294967295", least, most).value) << "-(2^32 - 1), not 1";
}

TEST(RingPointsTest, LimitsAtThemselvesAndOnePast)
{
    // Reading::value is an optional, empty when refused; `fault` holds the reason.
    EXPECT_EQ(ring::readRingPoints(std::to_string(ring::MinRingPoints)).value, ring::MinRingPoints);
    EXPECT_FALSE(ring::readRingPoints(std::to_string(ring::MinRingPoints - 1)).value);
    EXPECT_EQ(ring::readRingPoints(std::to_string(ring::MaxRingPoints)).value, ring::MaxRingPoints);
    // The literal names 3 and 1000000 as the range, so it checks the reason's wording and ties
    // MinRingPoints and MaxRingPoints to these values: changing either constant requires changing
    // this text.
    EXPECT_EQ(ring::readRingPoints(std::to_string(ring::MaxRingPoints + 1)).fault,
              "'1000001' is not a whole number from 3 to 1000000");
}

TEST(RadialStartTest, LimitsOnBothSides)
{
    // Both ends of the degree range are taken, fractions just outside it are refused, blanks
    // around the number are trimmed, and "1e2" is refused although 100 is in range.
    EXPECT_EQ(ring::readRadialStart("360").value, 360);
    EXPECT_EQ(ring::readRadialStart("-360").value, -360);
    EXPECT_EQ(ring::readRadialStart("-360.5").fault, "'-360.5' is not a number of degrees from -360 to 360");
    EXPECT_EQ(ring::readRadialStart("360.000001").fault, "'360.000001' is not a number of degrees from -360 to 360");
    EXPECT_EQ(ring::readRadialStart(" 22.5 ").value, 22.5L);
    EXPECT_FALSE(ring::readRadialStart("1e2").value) << "degrees take no exponent";
}

// Values that do not go together, and the last ring of a count.
TEST(RingValuesFaultTest, TellsWhatDoesNotGoTogether)
{
    // A list together with a count is reported against the Radius field, not the Rings field.
    ring::RingValues both;
    both.radii = {*ring::parseRadius("1km")};
    both.rings = 2;
    EXPECT_EQ(ring::ringValuesFault(both)->field, RingField::Radius);
    both.rings.reset();
    both.interval = ring::parseRadius("1km");
    // An interval with a list is a conflict even without a count.
    EXPECT_EQ(ring::ringValuesFault(both)->field, RingField::Radius) << "an interval alone with a list";

    ring::RingValues counted;
    counted.rings = 3;
    // Counted rings reach count times interval, and that product must fit within 2147483647 m,
    // whatever its sign.
    counted.interval = ring::parseRadius("715827882");  // 3 x is 2147483646
    EXPECT_FALSE(ring::ringValuesFault(counted));
    counted.interval = ring::parseRadius("715827883");  // 3 x is 2147483649
    EXPECT_EQ(ring::ringValuesFault(counted)->reason, "3 x 715827883m is more than 2147483647 m either way");
    counted.interval = ring::parseRadius("-715827883");
    // The negative product, -2147483649, fails the same bound, and the reason shows the interval
    // with its sign.
    EXPECT_EQ(ring::ringValuesFault(counted)->reason, "3 x -715827883m is more than 2147483647 m either way");
}

// A distance of many decimals times a count is taken for its length,
// however many digits the product has, as long as they fit.
TEST(RingValuesFaultTest, AManyDigitProductIsTakenForItsLength)
{
    ring::RingValues values;
    values.rings = 100;
    // 100 x 0.12345678901234 km is 12.345678901234 km: many decimals, but few enough digits.
    values.interval = ring::parseRadius("0.12345678901234km");
    EXPECT_FALSE(ring::ringValuesFault(values)) << "a 12.3 km outermost ring";
    values.rings = 9999;
    values.interval = ring::parseRadius("1.0000000000000m");
    EXPECT_FALSE(ring::ringValuesFault(values));
    values.rings = ring::MaxRings;
    values.interval = ring::parseRadius("0.000999999999999999km");
    // The reason shows 10000 as the count. Fifteen nines times 10000 is 9999999999999990000, which
    // has 19 digits, one more than the 18 allowed.
    EXPECT_EQ(ring::ringValuesFault(values)->reason, "10000 x 0.000999999999999999km has more than 18 digits");
    // Fifteen nines times a thousand has the most digits a product may have.
    values.rings = 1000;
    EXPECT_FALSE(ring::ringValuesFault(values)) << "18 digits";
    // Times 1000, the same distance keeps all 18 digits as decimals of a kilometre, trailing zeros
    // included.
    EXPECT_EQ(ring::radiusTimes(*values.interval, 1000)->text(), "0.999999999999999000km");
}

// One row of CentreRingsTest. When `faultField` is set, both functions must refuse, with that
// field and `reason`; otherwise the remaining members describe the rings that are made.
struct CentreCase {
    const char* name;
    ring::RingValues request;
    ring::RingValues own;
    std::string radii;               // the rings' radii, when made
    std::vector<std::size_t> numbers;
    int radials = 0;
    std::string radialLength;
    std::optional<RingField> faultField = {};
    std::string reason = {};
};
void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.name; }

// The parse result is dereferenced with no check, so each row's text must be one that parseRadius
// reads.
ring::Radius r(const char* text) { return *ring::parseRadius(text); }

// Sets only the list and the radials, leaving the count and the interval unset, so that a row can
// be told apart from a counted one.
ring::RingValues listOfRadii(std::vector<ring::Radius> radii, std::optional<int> radials = {})
{
    ring::RingValues values;
    values.radii = std::move(radii);
    values.radials = radials;
    return values;
}

// Any of the three may be left unset, so a row can give half of a count-and-interval pair on
// either side.
ring::RingValues countOf(std::optional<std::int32_t> rings, std::optional<ring::Radius> interval,
                         std::optional<int> radials = {})
{
    ring::RingValues values;
    values.rings = rings;
    values.interval = interval;
    values.radials = radials;
    return values;
}

class CentreRingsTest : public testing::TestWithParam<CentreCase> {};

// centreRings and centreRingsFault are run on the same inputs and must agree: a refusal from one
// means a fault from the other with the same reason.
TEST_P(CentreRingsTest, OwnValuesOverTheRequests)
{
    const CentreCase& c = GetParam();
    const ring::Reading<ring::CentreRings> rings = ring::centreRings(c.request, c.own);
    const std::optional<ring::RingFieldFault> fault = ring::centreRingsFault(c.request, c.own);
    if (c.faultField) {
        ASSERT_FALSE(rings.value);
        EXPECT_EQ(rings.fault, c.reason);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->field, *c.faultField);
        EXPECT_EQ(fault->reason, c.reason);
        return;
    }
    ASSERT_TRUE(rings.value) << rings.fault;
    EXPECT_FALSE(fault);
    std::vector<ring::Radius> radii;
    std::vector<std::size_t> numbers;
    // The radii and the numbers are collected apart, so each can be compared with its own member
    // of the row.
    for (const ring::NumberedRing& ring : rings.value->rings) {
        radii.push_back(ring.radius);
        numbers.push_back(ring.number);
    }
    EXPECT_EQ(texts(radii), c.radii);
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(rings.value->radials, c.radials);
    EXPECT_EQ(rings.value->radialLength.text(), c.radialLength);
    // The spoke length is a length, so it stays positive even when every ring is negative, as the
    // SpokeToTheLongestNegative row shows.
    EXPECT_GT(rings.value->radialLength.metres, 0);
}

// The centre's own values replace the request's field by field: a request of 3 x 1 km with an own
// count of 5 gives 1 km to 5 km, and an own interval of 500 against a request count of 2 gives
// 500m and 1000m. A counted ring keeps the interval's decimals, so 1.5km x 2 shows "3.0km".
// Numbers rank rings by length: 5, 1 and 3 km are numbered 3, 1 and 2. Equal lengths share a
// number, and the next length skips one: 1km, 1000m and -2km become 1, 1 and 3.
const CentreCase Centres[] = {
    {"RequestsList", listOfRadii({r("1km"), r("2km")}, 4), {}, "1km,2km", {1, 2}, 4, "2km"},
    {"RequestsCount", countOf(3, r("1.5km")), {}, "1.5km,3.0km,4.5km", {1, 2, 3}, 0, "4.5km"},
    {"OwnListOverACount", countOf(3, r("1km")), listOfRadii({r("20km"), r("40km")}), "20km,40km", {1, 2}, 0, "40km"},
    {"OwnCountTimesTheRequestsInterval", countOf(3, r("1km")), countOf(5, {}), "1km,2km,3km,4km,5km",
     {1, 2, 3, 4, 5}, 0, "5km"},
    {"OwnIntervalTimesTheRequestsCount", countOf(2, r("1km")), countOf({}, r("500")), "500m,1000m", {1, 2}, 0,
     "1000m"},
    {"OwnRadialsOverTheRequests", listOfRadii({r("1km")}, 8), listOfRadii({}, 0), "1km", {1}, 0, "1km"},
    {"OwnCountWithoutAnyInterval", listOfRadii({r("1km")}), countOf(5, {}), "", {}, 0, "", RingField::Rings,
     "a ring count of 5 needs an interval"},
    {"OwnIntervalWithoutAnyCount", listOfRadii({r("1km")}), countOf({}, r("2nm")), "", {}, 0, "",
     RingField::Interval, "an interval of 2nm needs a ring count"},
    {"OwnCountTooFar", countOf(2, r("1000km")), countOf(3000, {}), "", {}, 0, "", RingField::Rings,
     "3000 x 1000km is more than 2147483647 m either way"},
    {"OwnIntervalTooFar", countOf(3000, r("1km")), countOf({}, r("1000km")), "", {}, 0, "", RingField::Interval,
     "3000 x 1000km is more than 2147483647 m either way"},
    {"NothingAskedFor", {}, {}, "", {}, 0, "", RingField::Radius,
     "no rings are asked for: a radius, or a ring count and an interval, is needed"},
    // Each half of "a count and an interval" alone asks for nothing.
    {"RequestsCountWithoutInterval", countOf(3, {}), {}, "", {}, 0, "", RingField::Radius,
     "no rings are asked for: a radius, or a ring count and an interval, is needed"},
    {"RequestsIntervalWithoutCount", countOf({}, r("1km")), {}, "", {}, 0, "", RingField::Radius,
     "no rings are asked for: a radius, or a ring count and an interval, is needed"},
    {"OwnCountAndIntervalOverTheRequestsList", listOfRadii({r("1km")}), countOf(2, r("-3nm")), "-3nm,-6nm", {1, 2},
     0, "6nm"},
    // Numbers from the centre outward, by length either way; equal lengths share one.
    {"NumbersByLength", listOfRadii({r("5km"), r("1km"), r("3km")}), {}, "5km,1km,3km", {3, 1, 2}, 0, "5km"},
    {"NumbersShared", listOfRadii({r("1km"), r("1000"), r("-2km")}), {}, "1km,1000m,-2km", {1, 1, 3}, 0, "2km"},
    // The spoke runs to the outermost ring by length, whatever its sign.
    {"SpokeToTheLongestNegative", listOfRadii({r("1km"), r("-5km")}, 1), {}, "1km,-5km", {1, 2}, 1, "5km"},
    {"SpokeToTheLongestPositive", listOfRadii({r("-1km"), r("5km")}, 1), {}, "-1km,5km", {1, 2}, 1, "5km"},
    {"SpokeToTheLongestNegativeFirst", listOfRadii({r("-5km"), r("1km")}, 1), {}, "-5km,1km", {2, 1}, 1, "5km"},
    {"SpokeToTheLongestAmongNegatives", listOfRadii({r("-1km"), r("-5km"), r("-2km")}, 1), {}, "-1km,-5km,-2km",
     {1, 3, 2}, 1, "5km"},
    {"NegativeCountOutward", countOf(2, r("-1km"), 2), {}, "-1km,-2km", {1, 2}, 2, "2km"},
};
// As with the field rows, each row name must be unique and a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Ring, CentreRingsTest, testing::ValuesIn(Centres),
                         [](const testing::TestParamInfo<CentreCase>& info) { return std::string(info.param.name); });

TEST(TracksDescriptionTest, NamesTheFirstAndLastRings)
{
    // The first and last radii, and the count, are put into the exact texts written here.
    EXPECT_EQ(ring::tracksDescription(r("20km"), r("40km"), 2), "Range ring at 20km.");
    EXPECT_EQ(ring::tracksDescription(r("20km"), r("60km"), 3), "Range rings at 20km to 60km.");
    // A single ring whose first and last are the same must match defaultDescription for its
    // metres.
    EXPECT_EQ(ring::tracksDescription(r("1500"), r("1500"), 1), ring::defaultDescription(1500));
}

}  // namespace
