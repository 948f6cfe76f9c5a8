// GeoJSON geometry at the edges of the plane: a ring across the antimeridian
// cut there, a ring round a pole closed over the pole, one round both poles
// as the world with a hole or a notched outline, and a ring that touches
// neither left whole; GDAL reads the written files. Then the numbers the
// file is written in.

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

#include "formats/formats.h"
#include "formats/geojson_geometry.h"
#include "tests/formats/format_readers.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

using Part = std::vector<std::pair<double, double>>;

// A written path in degrees.
Part degreesOf(const formats::RingGeometry::Path& path)
{
    Part part;
    for (const auto& [lon, lat] : path)
        part.emplace_back(static_cast<double>(lon) * 1e-9, static_cast<double>(lat) * 1e-9);
    return part;
}

// Twice the signed area in the lon/lat plane: positive counter-clockwise.
double signedArea(const Part& part)
{
    double sum = 0;
    for (std::size_t i = 0; i + 1 < part.size(); ++i)
        sum += part[i].first * part[i + 1].second - part[i + 1].first * part[i].second;
    return sum;
}

struct GeometryCase {
    const char* name;
    double lat, lon;
    const char* radius;
    bool polygon;
    std::size_t parts;       // 1: a single geometry, more: a Multi one
    std::size_t paths;       // in each part: 1, or 2 for a polygon with a hole
    int poleOnRing;          // 0 none, 1 north, -1 south: the closing over the pole
    const char* gdalType;    // as ogrinfo names the written file's geometry
};
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
class GeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, PartsStayWithinTheirSideAndClose)
{
    const GeometryCase& c = GetParam();
    const formats::RingCircle circle{{c.lat, c.lon}, ring::parseRadius(c.radius)->metres, 0};
    const auto points = ring::ringPoints(circle.centre, circle.metres, circle.ellipsoid, 361);
    const formats::RingGeometry geometry =
        c.polygon ? formats::polygonGeometry(circle, points) : formats::lineGeometry(circle, points);
    ASSERT_EQ(geometry.parts.size(), c.parts);
    EXPECT_EQ(geometry.multi, c.parts > 1);
    std::size_t onAntimeridian = 0;
    for (const auto& paths : geometry.parts) {
        ASSERT_EQ(paths.size(), c.paths) << "a hole only where the ring holds both poles";
        for (std::size_t hole = 1; hole < paths.size(); ++hole)
            EXPECT_LT(signedArea(degreesOf(paths[hole])), 0) << "a hole runs clockwise";
        const Part part = degreesOf(paths.front());
        for (std::size_t i = 0; i < part.size(); ++i) {
            EXPECT_GE(part[i].first, -180.0);
            EXPECT_LE(part[i].first, 180.0);
            EXPECT_LE(std::abs(part[i].second), 90.0);
            if (std::abs(part[i].first) == 180)
                ++onAntimeridian;
            // No step of a part jumps across the plane, but for the edge
            // along the pole that closes a polygon round it.
            if (i > 0 && !(std::abs(part[i].second) == 90 && std::abs(part[i - 1].second) == 90)) {
                EXPECT_LE(std::abs(part[i].first - part[i - 1].first), 180.0) << "step " << i;
            }
        }
        if (c.polygon) {
            EXPECT_EQ(part.front(), part.back()) << "a polygon's ring is closed";
            EXPECT_GT(signedArea(part), 0) << "counter-clockwise";
        }
    }
    if (c.parts > 1 || c.poleOnRing != 0) {
        EXPECT_GE(onAntimeridian, 2u) << "cut points lie on the antimeridian";
    }
    if (c.poleOnRing != 0) {
        const Part part = degreesOf(geometry.parts.front().front());
        const double pole = 90.0 * c.poleOnRing;
        std::size_t atPole = 0;
        for (const auto& position : part)
            atPole += position.second == pole ? 1 : 0;
        EXPECT_EQ(atPole, 2u) << "closed over the pole at -180 and 180";
    }

    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    const track_test::ScratchDirectory scratch("halomark-geojson");
    const std::string file = scratch.file("ring.geojson");
    formats::RingSet set;
    set.centres = {{{c.lat, c.lon}, "edge"}};
    set.rings.radii = {*ring::parseRadius(c.radius)};
    set.polygons = c.polygon;
    formats::writeRingFile(formats::FileFormat::GeoJson, set, file);
    const auto layers = format_test::ogrLayers(file);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers.begin()->second.geometry, c.gdalType);
    EXPECT_EQ(layers.begin()->second.features, 1);
}

const GeometryCase Geometries[] = {
    {"PlainLine", -33.9, 18.4, "10km", false, 1, 1, 0, "Line String"},
    {"PlainPolygon", -33.9, 18.4, "10km", true, 1, 1, 0, "Polygon"},
    {"LineAcrossTheAntimeridian", -16.5, 179.95, "20km", false, 2, 1, 0, "Multi Line String"},
    {"LineAcrossFromTheWest", 52.0, -179.9, "50km", false, 2, 1, 0, "Multi Line String"},
    {"PolygonAcrossTheAntimeridian", -16.5, 179.95, "20km", true, 2, 1, 0, "Multi Polygon"},
    {"LineRoundTheNorthPole", 89.0, 30.0, "200km", false, 1, 1, 0, "Line String"},
    {"PolygonRoundTheNorthPole", 89.0, 30.0, "200km", true, 1, 1, 1, "Polygon"},
    {"PolygonRoundTheSouthPole", -88.5, -120.0, "300km", true, 1, 1, -1, "Polygon"},
    {"PolygonCentredOnThePole", 90.0, 0.0, "100nm", true, 1, 1, 1, "Polygon"},
    {"NearThePoleButNotRoundIt", 85.0, 179.0, "100km", true, 2, 1, 0, "Multi Polygon"},
    // Both poles: the world with the uncovered cap as a hole, or, where the
    // cap crosses the antimeridian, the world's outline notched round it.
    {"PolygonRoundBothPoles", 0.0, 100.0, "12000km", true, 1, 2, 0, "Polygon"},
    {"PolygonRoundBothPolesCapAcrossTheAntimeridian", 0.0, 0.0, "15000km", true, 1, 1, 0, "Polygon"},
    {"LineRoundBothPolesCapAcrossTheAntimeridian", 0.0, 0.0, "15000km", false, 2, 1, 0, "Multi Line String"},
};
INSTANTIATE_TEST_SUITE_P(Formats, GeometryTest, testing::ValuesIn(Geometries),
                         [](const testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The written numbers: nine decimals at most, rounded once from 80 bits as
// the other formats round them, and no minus sign on a zero.
struct NumberCase {
    const char* name;
    long double degrees;
    std::int64_t units;
    const char* text;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
class GeoJsonNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(GeoJsonNumberTest, RoundedOnceAndWrittenWithAtMostNineDecimals)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(formats::geojson::writtenUnits(c.degrees), c.units);
    EXPECT_EQ(formats::geojson::decimalText(c.units), c.text);
}

const NumberCase Numbers[] = {
    {"Zero", 0.0L, 0, "0.0"},
    {"TinyNegativeIsZero", -1e-12L, 0, "0.0"},
    {"SmallestNegative", -1e-9L, -1, "-0.000000001"},
    {"TrailingZerosDropped", 18.4241L, 18424100000, "18.4241"},
    {"Antimeridian", -180.0L, -180000000000, "-180.0"},
    {"TieRoundsAway", 89.9999999995L, 90000000000, "90.0"},
    // Printed by the JSON library from its double as -61.438503592000004.
    {"NineDecimalsStayNine", -61.438503592L, -61438503592, "-61.438503592"},
};
INSTANTIATE_TEST_SUITE_P(Formats, GeoJsonNumberTest, testing::ValuesIn(Numbers),
                         [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(GeoJsonNumber, NotANumberIsRefused)
{
    EXPECT_THROW(formats::geojson::writtenUnits(std::numeric_limits<long double>::quiet_NaN()), rtl::ConvertError);
}

}  // namespace

namespace {

// The shortcut: a ring that ringClearOfTheEdges proves clear of +-180 and
// the poles is written as its points, without the walk. Wherever the bound
// says so, the shortcut must give what the walk gives; at the bound the ring
// really is clear (GeographicLib's own ring, dense, says so), and the bound
// gives away little of the ring's room.

bool sameGeometry(const formats::RingGeometry& a, const formats::RingGeometry& b)
{
    return a.multi == b.multi && a.parts == b.parts;
}

// The ring of `circle` at `points` points, through both routes.
testing::AssertionResult shortcutIsTheWalk(const formats::RingCircle& circle, int points)
{
    const auto ring = ring::ringPoints(circle.centre, circle.metres, circle.ellipsoid, points);
    if (!sameGeometry(formats::lineGeometry(circle, ring), formats::walkedLineGeometry(circle, ring)))
        return testing::AssertionFailure() << "the line differs from the walk's";
    if (!sameGeometry(formats::polygonGeometry(circle, ring), formats::walkedPolygonGeometry(circle, ring)))
        return testing::AssertionFailure() << "the polygon differs from the walk's";
    return testing::AssertionSuccess();
}

// Random rings anywhere, near the edges more often, of every size: wherever
// the bound lets a ring skip the walk, both give the same geometry; and the
// bound lets most small rings skip it and keeps every ring near an edge to
// the walk.
TEST(GeoJsonShortcutTest, RandomRingsTheBoundClearsGiveTheWalksGeometry)
{
    std::mt19937_64 random(34);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    const int pointCounts[] = {ring::MinRingPoints, 4, 37, 91};
    int clear = 0, walked = 0;
    for (int k = 0; k < 3000; ++k) {
        formats::RingCircle circle;
        circle.centre.Latitude = k % 5 == 0 ? uniform(85, 90) * (k % 2 == 0 ? 1 : -1) : uniform(-90, 90);
        circle.centre.Longitude = k % 7 == 0 ? uniform(179, 180) * (k % 3 == 0 ? 1 : -1) : uniform(-180, 180);
        circle.metres = std::exp(uniform(0, std::log(2e7))) * (k % 11 == 0 ? -1 : 1);
        circle.ellipsoid = static_cast<std::int32_t>(k % 27);
        const bool skips = formats::ringClearOfTheEdges(circle);
        (skips ? clear : walked) += 1;
        if (skips) {
            EXPECT_TRUE(shortcutIsTheWalk(circle, pointCounts[k % 4]))
                << "centre " << circle.centre.Latitude << ", " << circle.centre.Longitude << " radius "
                << circle.metres << " ellipsoid " << circle.ellipsoid;
        }
    }
    EXPECT_GT(clear, 1000);
    EXPECT_GT(walked, 500);
}

// Which way a boundary row pushes its ring towards an edge.
enum class Push { CentreEast, CentreWest, CentreNorth, Radius };

struct BoundCase {
    const char* name;
    double lat, lon, metres;  // the ring where the push starts, clear of the edges
    std::int32_t ellipsoid;
    Push push;
    double end;               // the pushed value where the ring is near the edge
    double slack;             // of the ring's width, what the bound may give away towards +-180
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

formats::RingCircle pushed(const BoundCase& c, double t)
{
    formats::RingCircle circle{{c.lat, c.lon}, c.metres, c.ellipsoid};
    switch (c.push) {
    case Push::CentreEast:
    case Push::CentreWest: circle.centre.Longitude = t; break;
    case Push::CentreNorth: circle.centre.Latitude = t; break;
    case Push::Radius: circle.metres = t; break;
    }
    return circle;
}

// GeographicLib's ring at 3600 azimuths: the widest longitude either way of
// the centre (unwrapped), and the latitude nearest a pole.
struct RingExtent {
    double east = 0, west = 0, polewards = 0;
};
RingExtent oracleExtent(const formats::RingCircle& circle)
{
    const GeographicLib::Geodesic wgs84 = GeographicLib::Geodesic::WGS84();
    RingExtent extent{-1e9, 1e9, 0};
    for (int k = 0; k < 3600; ++k) {
        double lat, lon;
        wgs84.Direct(static_cast<double>(circle.centre.Latitude), 0, k * 0.1, static_cast<double>(circle.metres), lat,
                     lon);
        extent.east = std::max(extent.east, lon);
        extent.west = std::min(extent.west, lon);
        extent.polewards = std::max(extent.polewards, std::abs(lat));
    }
    const double lon0 = static_cast<double>(circle.centre.Longitude);
    extent.east += lon0;
    extent.west += lon0;
    return extent;
}

class GeoJsonBoundTest : public testing::TestWithParam<BoundCase> {};

TEST_P(GeoJsonBoundTest, AtTheBoundTheRingIsClearAndTheShortcutIsTheWalk)
{
    const BoundCase& c = GetParam();
    const double start = c.push == Push::CentreNorth ? c.lat : c.push == Push::Radius ? c.metres : c.lon;
    ASSERT_TRUE(formats::ringClearOfTheEdges(pushed(c, start)));
    ASSERT_FALSE(formats::ringClearOfTheEdges(pushed(c, c.end)));
    // The last value the bound clears, and the first it does not.
    double inside = start, outside = c.end;
    for (int i = 0; i < 200 && inside != outside; ++i) {
        const double middle = inside + (outside - inside) / 2;
        if (middle == inside || middle == outside)
            break;
        (formats::ringClearOfTheEdges(pushed(c, middle)) ? inside : outside) = middle;
    }
    const formats::RingCircle atTheBound = pushed(c, inside);
    EXPECT_TRUE(formats::ringClearOfTheEdges(atTheBound));
    EXPECT_FALSE(formats::ringClearOfTheEdges(pushed(c, outside)));
    for (const int points : {ring::MinRingPoints, 37, ring::DefaultRingPoints})
        EXPECT_TRUE(shortcutIsTheWalk(atTheBound, points)) << points << " points";

    // The ring at the bound keeps clear of the edges, by no more than the
    // bound's own slack: the row's share of the ring's width from +-180,
    // and three quarters of the widest step the walk takes as it is.
    const RingExtent extent = oracleExtent(atTheBound);
    EXPECT_LT(extent.polewards, 90);
    const double width = extent.east - extent.west;
    switch (c.push) {
    case Push::CentreEast:
        EXPECT_LT(extent.east, 180);
        EXPECT_GT(extent.east, 180 - c.slack * width - 2e-6);
        break;
    case Push::CentreWest:
        EXPECT_GT(extent.west, -180);
        EXPECT_LT(extent.west, -180 + c.slack * width + 2e-6);
        break;
    case Push::CentreNorth:
        EXPECT_LE(width, 90);
        break;
    case Push::Radius:
        EXPECT_LE(width, 90);
        EXPECT_GT(width, 0.75 * 90);
        break;
    }
}

const BoundCase Bounds[] = {
    // Towards +-180: small rings, and a large one, on WGS 84.
    {"SmallRingTowardsTheAntimeridianEast", -16.5, 170, 5000, 0, Push::CentreEast, 179.999, 1e-3},
    {"SmallRingTowardsTheAntimeridianWest", 52.0, -170, 1000, 0, Push::CentreWest, -179.9999, 1e-3},
    {"LargeRingTowardsTheAntimeridian", 10.0, 100, 1500000, 0, Push::CentreEast, 179, 5e-2},
    {"RingFarNorthTowardsTheAntimeridian", 70.0, 100, 20000, 0, Push::CentreEast, 179.9, 1e-2},
    // Towards a pole, where the ring's longitudes spread: the bound gives
    // way once the ring's steps could pass 90 degrees.
    {"RingTowardsTheNorthPole", 60.0, 20, 50000, 0, Push::CentreNorth, 89.9, 0},
    // At the equator, a ring widening towards 90 degrees of longitude.
    {"RingWideningOnTheEquator", 0.0, 0, 1000000, 0, Push::Radius, 6000000, 0},
};
INSTANTIATE_TEST_SUITE_P(Formats, GeoJsonBoundTest, testing::ValuesIn(Bounds),
                         [](const auto& info) { return std::string(info.param.name); });

// Rings that really reach an edge, or come within the written unit of it,
// are never let through: touching +-180, centred on it, round a pole,
// touching a pole, and not a number.
TEST(GeoJsonBoundTest, RingsThatReachAnEdgeAreWalked)
{
    const formats::RingCircle reaching[] = {
        {{0, 179.9}, 11131.94, 0},           // to 1e-7 degree short of 180, on the equator
        {{0, -179.9}, 11132, 0},             // past -180
        {{10, 180}, 1, 0},                   // centred on the antimeridian
        {{-45, -180}, 100, 26},
        {{89.99, 0}, 500, 0},                // round the north pole
        {{90, 0}, 1, 0},                     // on it
        {{-80, 20}, 1116825.8574, 0},        // touching the south pole
        {{std::numeric_limits<double>::quiet_NaN(), 0}, 1000, 0},
        {{0, 0}, std::numeric_limits<double>::infinity(), 0},
    };
    for (const formats::RingCircle& circle : reaching)
        EXPECT_FALSE(formats::ringClearOfTheEdges(circle))
            << "centre " << circle.centre.Latitude << ", " << circle.centre.Longitude << " radius " << circle.metres;
}

}  // namespace
