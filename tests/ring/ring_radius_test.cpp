// Radii with units, their multiples and descriptions, and the points of a ring.

#include <GeographicLib/GeodesicExact.hpp>
#include <gtest/gtest.h>
#include <vector>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"

namespace {


// Each case gives an input text, whether parseRadius accepts it, and if so the exact metres, the
// shown text and whether the value is a whole number of metres.
struct RadiusCase {
    const char* name;
    const char* text;
    bool valid;
    long double metres;
    const char* shown;
    bool whole;
};
// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const RadiusCase& c, std::ostream* os) { *os << c.name; }

class RadiusTest : public testing::TestWithParam<RadiusCase> {};

TEST_P(RadiusTest, ParsesAndShowsAsGiven)
{
    const RadiusCase& c = GetParam();
    const auto radius = ring::parseRadius(c.text);
    // The assertion stops the test so a refused text never reaches the dereferences below.
    ASSERT_EQ(radius.has_value(), c.valid) << c.text;
    if (!radius)
        return;
    // The metres are compared exactly, not within a tolerance, so each expected value must be the
    // very long double the parser produces.
    EXPECT_EQ(radius->metres, c.metres);
    EXPECT_EQ(radius->text(), c.shown);
    EXPECT_EQ(radius->wholeMetres(), c.whole);
}

// "3 nm" is 3 × 1852 = 5556 m, and "2E+2nm" is 200 × 1852 = 370400 m, shown as "200nm".
// "2147483.647km" is 2147483647 m and is accepted, while "3000000km" is refused. The shown text
// keeps the typed digits, lower-cases the unit and drops the blanks and the plus sign.
const RadiusCase Radii[] = {
    {"PlainMetres", "1500", true, 1500, "1500m", true},
    {"Metres", "1500m", true, 1500, "1500m", true},
    {"PlusSign", "+1500", true, 1500, "1500m", true},
    {"Negative", "-20", true, -20, "-20m", true},
    {"Kilometres", "1.5km", true, 1500, "1.5km", true},
    {"TrailingZeroKept", "2.50km", true, 2500, "2.50km", true},
    {"BlankBeforeUnit", "3 nm", true, 5556, "3nm", true},
    {"NauticalMile", "1nm", true, 1852, "1nm", true},
    {"StatuteMileIsNotRounded", "1mi", true, 1609.344L, "1mi", false},
    {"Feet", "10ft", true, 3.048L, "10ft", false},
    {"ThousandFeet", "1000ft", true, 304.8L, "1000ft", false},
    {"LeadingPoint", ".5km", true, 500, "0.5km", true},
    {"FractionOfAMetre", "0.25", true, 0.25L, "0.25m", false},
    {"BeyondTheLongest", "3000000km", false, 0, "", false},
    {"LongestInKilometres", "2147483.647km", true, 2147483647, "2147483.647km", true},
    {"Zero", "0", false, 0, "", false},
    {"ZeroWithUnit", "0.0km", false, 0, "", false},
    {"UnknownUnit", "5yd", false, 0, "", false},
    {"UpperCaseUnit", "5KM", true, 5000, "5km", true},
    {"BlanksAround", " \t5 km\t ", true, 5000, "5km", true},
    {"Empty", "", false, 0, "", false},
    {"PointAlone", ".", false, 0, "", false},
    {"TrailingPoint", "5.", true, 5, "5m", true},
    {"Exponent", "1e3", true, 1000, "1000m", true},
    {"NegativeExponent", "1.5e-3km", true, 1.5L, "0.0015km", false},
    {"ExponentInCapitals", "2E+2nm", true, 370400, "200nm", true},
    {"TwoPoints", "1.2.3", false, 0, "", false},
    // Rounded once: the digits times the unit over a power of ten, each exact.
    {"FifteenDigitsAfterZeros", "0.000123456789012345km", true, 123456789012345.0L * 1000 / 1e18L,
     "0.000123456789012345km", false},
    {"SixteenDigits", "1234567890123456", false, 0, "", false},
    {"SixteenDigitsAfterZeros", "0.0001234567890123456km", false, 0, "", false},
};
// Each case's name becomes the test's name, so the names must be unique and valid gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Ring, RadiusTest, testing::ValuesIn(Radii),
                         [](const testing::TestParamInfo<RadiusCase>& info) { return std::string(info.param.name); });

TEST(RadiusTimesTest, MultiplesStayExactInTheirUnit)
{
    const auto interval = ring::parseRadius("0.1nm");
    ASSERT_TRUE(interval);
    const auto third = ring::radiusTimes(*interval, 3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->text(), "0.3nm");
    // The multiple's metres must equal, exactly, those of parsing "0.3nm" directly.
    EXPECT_EQ(third->metres, ring::parseRadius("0.3nm")->metres);
    // A multiplier of 0 is refused, just as a zero radius is refused by the parser.
    EXPECT_FALSE(ring::radiusTimes(*interval, 0));
    // A multiple keeps its digits exact up to MaxProductDigits digits, one past is refused.
    const auto fifteenDigits = ring::parseRadius("0.00999999999999999km");
    ASSERT_TRUE(fifteenDigits);
    // 15 significant digits times 1000 gives 999999999999999000, which has 18 digits and is
    // accepted, shown with its three trailing zeros. Times 1001 would need 19 digits.
    const auto eighteen = ring::radiusTimes(*fifteenDigits, 1000);
    ASSERT_TRUE(eighteen) << "18 digits";
    EXPECT_EQ(eighteen->text(), "9.99999999999999000km");
    EXPECT_EQ(eighteen->metres, ring::parseRadius("9.99999999999999km")->metres);
    EXPECT_FALSE(ring::radiusTimes(*fifteenDigits, 1001)) << "19 digits";
}

TEST(RingDescriptionTest, WholeMetresReadAsTheCreateCommandsText)
{
    // For whole metres the ring's description is the same text the default description gives.
    EXPECT_EQ(ring::ringDescription(ring::radiusOfMetres(1500)), ring::defaultDescription(1500));
    EXPECT_EQ(ring::ringDescription(*ring::parseRadius("1mi")), "Range ring at 1mi.");
    const std::vector<ring::Radius> three{*ring::parseRadius("1km"), *ring::parseRadius("2km"),
                                          *ring::parseRadius("3km")};
    // Given the first radius, the last and a count of 3, the description names the range in the
    // plural.
    EXPECT_EQ(ring::tracksDescription(three.front(), three.back(), 3), "Range rings at 1km to 3km.");
    // With a count of 2 the expected text names only the first radius, in the singular.
    EXPECT_EQ(ring::tracksDescription(three.front(), three[1], 2), "Range ring at 1km.");
}

// The points against GeographicLib's exact geodesic, within 1 mm, for
// radii that are not whole metres and point counts other than 361.
struct PointsCase {
    const char* name;
    double lat, lon;
    const char* radius;
    int points;
};
void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.name; }
class RingPointsTest : public testing::TestWithParam<PointsCase> {};

TEST_P(RingPointsTest, AgreeWithTheExactGeodesicWithinAMillimetre)
{
    const PointsCase& c = GetParam();
    const auto radius = ring::parseRadius(c.radius);
    ASSERT_TRUE(radius);
    // The third argument is the geoid code 0, and the points are checked against the WGS84
    // geodesic.
    const auto points = ring::ringPoints({c.lat, c.lon}, radius->metres, 0, c.points);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(c.points));
    const GeographicLib::GeodesicExact& exact = GeographicLib::GeodesicExact::WGS84();
    for (int k = 0; k < c.points; ++k) {
        // Azimuths run from 0 to 360 inclusive in points − 1 equal steps, so 5 points lie at 0,
        // 90, 180, 270 and 360.
        const double azimuth = 360.0 * k / (c.points - 1);
        double lat2, lon2;
        exact.Direct(c.lat, c.lon, azimuth, static_cast<double>(radius->metres), lat2, lon2);
        double apart;
        // Inverse returns the distance in metres between the exact point and the ring's point, and
        // under 1 mm passes.
        exact.Inverse(lat2, lon2, static_cast<double>(points[static_cast<std::size_t>(k)].Latitude),
                      static_cast<double>(points[static_cast<std::size_t>(k)].Longitude), apart);
        EXPECT_LT(apart, 1e-3) << "point " << k << " at azimuth " << azimuth;
    }
    // The point at azimuth 360 must be bit-for-bit equal to the first, closing the ring.
    EXPECT_EQ(points.front().Latitude, points.back().Latitude);
    EXPECT_EQ(points.front().Longitude, points.back().Longitude);
}

// The cases cover radii that are not whole metres (1mi, 1000ft), point counts other than 361, a
// centre half a degree from the pole, and a ring that crosses longitude 180.
const PointsCase PointSets[] = {
    {"OneMileCapeTown", -33.9248, 18.4241, "1mi", 361},
    {"TenNauticalMilesNorth", 60.1, 24.9, "10nm", 73},
    {"FeetAtTheEquator", 0, 0, "1000ft", 5},
    {"KilometresNearThePole", 89.5, 0, "100km", 181},
    {"AcrossTheAntimeridian", -16.5, 179.9, "25.5km", 97},
};
INSTANTIATE_TEST_SUITE_P(Ring, RingPointsTest, testing::ValuesIn(PointSets),
                         [](const testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

TEST(NormalisedLongitudeTest, FoldsIntoTheHalfOpenRange)
{
    // The range is [-180, 180): 180 and 540 fold to -180, -190 to 170, and -725 plus 720 gives -5.
    EXPECT_EQ(ring::normalisedLongitude(180), -180);
    EXPECT_EQ(ring::normalisedLongitude(-180), -180);
    EXPECT_EQ(ring::normalisedLongitude(179.5L), 179.5L);
    EXPECT_EQ(ring::normalisedLongitude(190), -170);
    EXPECT_EQ(ring::normalisedLongitude(-190), 170);
    EXPECT_EQ(ring::normalisedLongitude(540), -180);
    EXPECT_EQ(ring::normalisedLongitude(-725), -5);
}

}  // namespace
