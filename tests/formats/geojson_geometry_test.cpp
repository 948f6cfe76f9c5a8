// GeoJSON geometry at the edges of the plane: a ring across the antimeridian
// cut there, a ring round a pole closed over the pole, and a ring that
// touches neither left whole; GDAL reads the written files.

#include <cmath>
#include <gtest/gtest.h>

#include "formats/formats.h"
#include "tests/formats/format_readers.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

using Part = std::vector<std::pair<double, double>>;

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
    int poleOnRing;          // 0 none, 1 north, -1 south: the closing over the pole
    const char* gdalType;    // as ogrinfo names the written file's geometry
};
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
class GeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, PartsStayWithinTheirSideAndClose)
{
    const GeometryCase& c = GetParam();
    const auto points = ring::ringPoints({c.lat, c.lon}, ring::parseRadius(c.radius)->metres, 0, 361);
    const formats::RingGeometry geometry =
        c.polygon ? formats::polygonGeometry(points, c.lat >= 0) : formats::lineGeometry(points);
    ASSERT_EQ(geometry.parts.size(), c.parts);
    EXPECT_EQ(geometry.multi, c.parts > 1);
    std::size_t onAntimeridian = 0;
    for (const Part& part : geometry.parts) {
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
        const Part& part = geometry.parts.front();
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
    set.radii = {*ring::parseRadius(c.radius)};
    set.polygons = c.polygon;
    formats::writeGeoJson(set, file);
    const auto layers = format_test::ogrLayers(file);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers.begin()->second.geometry, c.gdalType);
    EXPECT_EQ(layers.begin()->second.features, 1);
}

const GeometryCase Geometries[] = {
    {"PlainLine", -33.9, 18.4, "10km", false, 1, 0, "Line String"},
    {"PlainPolygon", -33.9, 18.4, "10km", true, 1, 0, "Polygon"},
    {"LineAcrossTheAntimeridian", -16.5, 179.95, "20km", false, 2, 0, "Multi Line String"},
    {"LineAcrossFromTheWest", 52.0, -179.9, "50km", false, 2, 0, "Multi Line String"},
    {"PolygonAcrossTheAntimeridian", -16.5, 179.95, "20km", true, 2, 0, "Multi Polygon"},
    {"LineRoundTheNorthPole", 89.0, 30.0, "200km", false, 1, 0, "Line String"},
    {"PolygonRoundTheNorthPole", 89.0, 30.0, "200km", true, 1, 1, "Polygon"},
    {"PolygonRoundTheSouthPole", -88.5, -120.0, "300km", true, 1, -1, "Polygon"},
    {"PolygonCentredOnThePole", 90.0, 0.0, "100nm", true, 1, 1, "Polygon"},
    {"NearThePoleButNotRoundIt", 85.0, 179.0, "100km", true, 2, 0, "Multi Polygon"},
};
INSTANTIATE_TEST_SUITE_P(Formats, GeometryTest, testing::ValuesIn(Geometries),
                         [](const testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

}  // namespace
