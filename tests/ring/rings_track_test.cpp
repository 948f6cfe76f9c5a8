// Radii with units, the points of a ring, and the OziExplorer track of any
// number of rings: today's bytes for one and two, break flags and GPSBabel's
// segments for more.

#include <GeographicLib/GeodesicExact.hpp>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <vector>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

using track_test::crlfLines;
using track_test::readBytes;
using track_test::ScratchDirectory;
using track_test::splitFields;

// Every reading returns this moment, so files from writeRingsTrack and WriteRingTrack can be
// compared byte for byte.
constexpr rtl::LocalDateTime FixedMoment{2026, 12, 16, 9, 5, 7, 250};
rtl::LocalDateTime fixedClock() { return FixedMoment; }

// Each case gives a radius text, whether parseRadius accepts it, and if so the exact metres, the
// shown text and whether the value counts as whole metres.
struct RadiusCase {
    const char* name;
    const char* text;
    bool valid;
    long double metres;
    const char* shown;
    bool whole;
};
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
    EXPECT_EQ(radius->metres, c.metres);
    EXPECT_EQ(radius->text(), c.shown);
    EXPECT_EQ(radius->wholeMetres(), c.whole);
}

// These cases expect only lower-case units, no exponent and no trailing point. They also expect
// "3000000km" to be accepted as 3e9 m, with wholeMetres false even though the value is integral.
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
    {"BeyondThirtyTwoBits", "3000000km", true, 3e9L, "3000000km", false},
    {"Zero", "0", false, 0, "", false},
    {"ZeroWithUnit", "0.0km", false, 0, "", false},
    {"UnknownUnit", "5yd", false, 0, "", false},
    {"UpperCaseUnit", "5KM", false, 0, "", false},
    {"Empty", "", false, 0, "", false},
    {"PointAlone", ".", false, 0, "", false},
    {"TrailingPoint", "5.", false, 0, "", false},
    {"Exponent", "1e3", false, 0, "", false},
    {"TwoPoints", "1.2.3", false, 0, "", false},
    {"SixteenDigits", "1234567890123456", false, 0, "", false},
};
INSTANTIATE_TEST_SUITE_P(Ring, RadiusTest, testing::ValuesIn(Radii),
                         [](const testing::TestParamInfo<RadiusCase>& info) { return std::string(info.param.name); });

TEST(RadiusTimesTest, MultiplesStayExactInTheirUnit)
{
    const auto interval = ring::parseRadius("0.1nm");
    ASSERT_TRUE(interval);
    const auto third = ring::radiusTimes(*interval, 3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->text(), "0.3nm");
    EXPECT_EQ(third->metres, ring::parseRadius("0.3nm")->metres);
    EXPECT_FALSE(ring::radiusTimes(*interval, 0));
    // 999999999999999 has 15 digits, and doubling it needs 16, so the multiple is refused.
    EXPECT_FALSE(ring::radiusTimes(*ring::parseRadius("999999999999999"), 2)) << "digits would overflow";
}

TEST(RingDescriptionTest, WholeMetresReadAsTheCreateCommandsText)
{
    EXPECT_EQ(ring::ringDescription(ring::radiusOfMetres(1500)), ring::defaultDescription(1500));
    EXPECT_EQ(ring::ringDescription(*ring::parseRadius("1mi")), "Range ring at 1mi.");
    const std::vector<ring::Radius> three{*ring::parseRadius("1km"), *ring::parseRadius("2km"),
                                          *ring::parseRadius("3km")};
    // Here tracksDescription takes the radii as a span. Three radii give the range from first to
    // last in the plural.
    EXPECT_EQ(ring::tracksDescription(three), "Range rings at 1km to 3km.");
    // A span of the first two alone gives the singular text naming only the first radius.
    EXPECT_EQ(ring::tracksDescription(std::span(three).first(2)), "Range ring at 1km.");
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
        // n points cover 360° in n − 1 steps, so 73 points lie 5° apart and the last one is at
        // 360.
        const double azimuth = 360.0 * k / (c.points - 1);
        double lat2, lon2;
        exact.Direct(c.lat, c.lon, azimuth, static_cast<double>(radius->metres), lat2, lon2);
        double apart;
        exact.Inverse(lat2, lon2, static_cast<double>(points[static_cast<std::size_t>(k)].Latitude),
                      static_cast<double>(points[static_cast<std::size_t>(k)].Longitude), apart);
        EXPECT_LT(apart, 1e-3) << "point " << k << " at azimuth " << azimuth;
    }
    // The points at azimuths 0 and 360 must be bit-for-bit equal, closing the ring.
    EXPECT_EQ(points.front().Latitude, points.back().Latitude);
    EXPECT_EQ(points.front().Longitude, points.back().Longitude);
}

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
    EXPECT_EQ(ring::normalisedLongitude(180), -180);
    EXPECT_EQ(ring::normalisedLongitude(-180), -180);
    EXPECT_EQ(ring::normalisedLongitude(179.5L), 179.5L);
    EXPECT_EQ(ring::normalisedLongitude(190), -170);
    EXPECT_EQ(ring::normalisedLongitude(-190), 170);
    EXPECT_EQ(ring::normalisedLongitude(540), -180);
    // -725 plus two full turns is -5, inside the half-open range [-180, 180).
    EXPECT_EQ(ring::normalisedLongitude(-725), -5);
}

class RingsTrackTest : public testing::Test {
protected:
    // The point lines' date text follows LC_TIME, so "C" fixes its form.
    void SetUp() override { std::setlocale(LC_TIME, "C"); }
    std::string path(const char* name) const { return scratch_.file(name); }
    const ScratchDirectory scratch_{"halomark-rings"};
};

// The radius text must parse, because the optional result is dereferenced without a check.
ring::TrackRing ringOf(TGeoPosition centre, const char* radius) { return {centre, *ring::parseRadius(radius)}; }

// One ring and two rings of whole metres give WriteRingTrack's bytes.
TEST_F(RingsTrackTest, OneAndTwoRingsAreTodaysBytes)
{
    const TGeoPosition centre{-33.9248L, 18.4241L};
    const ring::TrackRing one[] = {ringOf(centre, "1.5km")};
    // The three numbers after the point count match WriteRingTrack's code, fill style and colour
    // arguments, here 0, 1 and 5.
    ring::writeRingsTrack(one, 361, 0, 1, 5, "Range ring at 1500m.", path("one.plt"), fixedClock);
    WriteRingTrack(centre, 1500, 1500, 0, 1, 5, "Range ring at 1500m.", path("today1.plt"), fixedClock);
    EXPECT_EQ(readBytes(path("one.plt")), readBytes(path("today1.plt")));

    // "2nm" is 2 × 1852 = 3704 m, which is why the direct call below uses 1000 and 3704.
    const ring::TrackRing two[] = {ringOf(centre, "1000"), ringOf(centre, "2nm")};
    ring::writeRingsTrack(two, 361, 7, 3, 5, "Range ring at 1000m.", path("two.plt"), fixedClock);
    // Code 7, fill style 3 and colour 5. The radii differ, so WriteRingTrack writes two rings.
    WriteRingTrack(centre, 1000, 3704, 7, 3, 5, "Range ring at 1000m.", path("today2.plt"), fixedClock);
    EXPECT_EQ(readBytes(path("two.plt")), readBytes(path("today2.plt")));
}

// Each case gives radius texts for rings about one centre and the number of points per ring.
struct GeneralCase {
    const char* name;
    std::vector<const char*> radii;
    int points;
};
void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.name; }
class GeneralTrackTest : public RingsTrackTest, public testing::WithParamInterface<GeneralCase> {};

// The general form: the same header, the true point count, every ring with
// azimuth rising and a break flag on the first point of each ring after the
// first; GPSBabel reads one segment a ring.
TEST_P(GeneralTrackTest, BreaksBetweenRingsAndOneSegmentEach)
{
    const GeneralCase& c = GetParam();
    const TGeoPosition centre{51.4778L, -0.0015L};
    std::vector<ring::TrackRing> rings;
    for (const char* radius : c.radii)
        rings.push_back(ringOf(centre, radius));
    const std::string file = path("rings.plt");
    // The description contains a comma, which must come out as a bar.
    ring::writeRingsTrack(rings, c.points, 0, 1, 5, "Rings, three", file, fixedClock);
    const auto lines = crlfLines(readBytes(file));
    // Each ring gives exactly points lines, and the count line states their total.
    const std::size_t count = rings.size() * static_cast<std::size_t>(c.points);
    ASSERT_EQ(lines.size(), 6 + count);
    EXPECT_EQ(lines[0], "OziExplorer Track Point File Version 2.1");
    // "Rings| three" is 12 characters, right-aligned to 35 by 23 blanks.
    EXPECT_EQ(lines[4], "0,1,5,                       Rings| three,0,10,1,5");
    EXPECT_EQ(lines[5], std::to_string(count));
    const GeographicLib::GeodesicExact& exact = GeographicLib::GeodesicExact::WGS84();
    for (std::size_t i = 0; i < count; ++i) {
        const auto fields = splitFields(lines[6 + i]);
        ASSERT_EQ(fields.size(), 6u) << lines[6 + i];
        const std::size_t ringIndex = i / static_cast<std::size_t>(c.points);
        const std::size_t k = i % static_cast<std::size_t>(c.points);
        // Field 2 is the break flag: "1" only on the first point of each ring after the first.
        // Line numbers in the messages count from 1.
        EXPECT_EQ(fields[2], k == 0 && ringIndex > 0 ? "1" : "0") << "line " << 7 + i;
        double lat2, lon2;
        // Every ring rises in azimuth, k × 360 / (points − 1), checked against the WGS84 geodesic
        // for code 0.
        exact.Direct(51.4778, -0.0015, 360.0 * static_cast<double>(k) / (c.points - 1),
                     static_cast<double>(rings[ringIndex].radius.metres), lat2, lon2);
        EXPECT_NEAR(std::stod(fields[0]), lat2, 5e-7 + 2e-9) << "line " << 7 + i;
        EXPECT_NEAR(std::stod(fields[1]), lon2, 5e-7 + 2e-9) << "line " << 7 + i;
    }

    // The file's own content is checked first, and a missing GPSBabel then fails the test.
    ASSERT_TRUE(test_support::toolsInstalled({test_support::GpsBabel}));
    const std::string gpx = path("rings.gpx");
    const std::string command = "gpsbabel -t -i ozi -f '" + file + "' -o gpx -F '" + gpx + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string text = readBytes(gpx);
    const auto occurrences = [&text](const std::string& what) {
        std::size_t n = 0;
        // Each search resumes one byte past the previous match, so every occurrence is counted.
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    // GPSBabel must find one track segment per ring, showing that the break flags split the track,
    // and one track point per point line.
    EXPECT_EQ(occurrences("<trkseg>"), rings.size());
    EXPECT_EQ(occurrences("<trkpt "), count);
}

// TwoEqualRings keeps both rings and 722 point lines even though 1000 and 1km are equal.
// TwoRingsOtherPointCount uses 73 points per ring.
const GeneralCase GeneralSets[] = {
    {"ThreeRings", {"1km", "2km", "3km"}, 361},
    {"OneRingNotWholeMetres", {"1mi"}, 361},
    {"TwoRingsOtherPointCount", {"1000", "2000"}, 73},
    {"TwoEqualRings", {"1000", "1km"}, 361},
};
INSTANTIATE_TEST_SUITE_P(Ring, GeneralTrackTest, testing::ValuesIn(GeneralSets),
                         [](const testing::TestParamInfo<GeneralCase>& info) { return std::string(info.param.name); });

}  // namespace
