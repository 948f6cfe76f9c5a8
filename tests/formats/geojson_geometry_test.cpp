// GeoJSON geometry at the edges of the plane: a ring across the antimeridian
// cut there, a ring round a pole closed over the pole, one round both poles
// as the world with a hole or a notched outline, and a ring that touches
// neither left whole; GDAL reads the written files. Then the numbers the
// file is written in.

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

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
