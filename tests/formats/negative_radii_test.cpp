// A negative radius in every format and every feature that uses a radius:
// the ring is drawn through the opposite azimuths, keeps its sign in its
// name, label and attributes, and is numbered by its length; the spokes run
// outward to the outermost ring by length, whatever its sign. The files are
// read back by GDAL, the positions checked with GeographicLib.

#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "formats/formats.h"
#include "tests/formats/format_readers.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

using format_test::LonLat;

constexpr double Lat = -33.9248, Lon = 18.4241;

// Three rings given as 1 km, -3 km and 2 km around "Cape", five points a
// ring (azimuths 0, 90, 180, 270), two spokes, north and south.
formats::RingSet signedSet()
{
    formats::RingSet set;
    set.centres = {{{Lat, Lon}, "Cape"}};
    set.rings.radii = {*ring::parseRadius("1km"), *ring::parseRadius("-3km"), *ring::parseRadius("2km")};
    set.rings.radials = 2;
    set.points = 5;
    return set;
}

// Where the geodesic from the centre at `azimuth` is after `metres`, by
// GeographicLib; a negative distance runs the other way.
LonLat onGeodesic(double azimuth, double metres)
{
    double lat = 0, lon = 0;
    GeographicLib::Geodesic::WGS84().Direct(Lat, Lon, azimuth, metres, lat, lon);
    return {lon, lat};
}

double fromTheCentre(const LonLat& position)
{
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(Lat, Lon, position.second, position.first, metres);
    return metres;
}

void expectNear(const LonLat& got, const LonLat& expected, const std::string& what)
{
    EXPECT_NEAR(got.first, expected.first, 1e-6) << what;
    EXPECT_NEAR(got.second, expected.second, 1e-6) << what;
}

// A ring as every format must show it: its number, its radius in metres,
// its name or label, and its first point, at azimuth 0 (or 180 when negative).
struct ExpectedRing {
    const char* number;
    double metres;
    const char* name;   // GPX and GeoJSON
    const char* label;  // KML
};
const ExpectedRing Rings[] = {
    {"1", 1000, "Range ring at 1km around Cape.", "Cape 1 km"},
    {"3", -3000, "Range ring at -3km around Cape.", "Cape -3 km"},
    {"2", 2000, "Range ring at 2km around Cape.", "Cape 2 km"},
};

// How a format's features read in GDAL.
struct SignCase {
    const char* name;
    formats::FileFormat format;
    const char* file;
    const char* options;  // ogrinfo's
    const char* layers;   // all when empty
    const char* nameField;
    bool labelled;        // the name is the label (KML)
    const char* fieldPrefix;  // of the attributes ("halomark_" in GPX)
};
void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }

class NegativeRadiusTest : public testing::TestWithParam<SignCase> {};

TEST_P(NegativeRadiusTest, NamedNumberedAndDrawnByItsSign)
{
    const SignCase& c = GetParam();
    const test_support::ScratchDirectory scratch("halomark-signs");
    const std::string file = scratch.file(c.file);
    formats::writeRingFile(c.format, signedSet(), file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    std::vector<format_test::OgrFeature> features = format_test::ogrFeatures(file, c.options, c.layers);
    const std::string prefix = c.fieldPrefix;
    std::erase_if(features, [&](const format_test::OgrFeature& f) { return !f.fields.contains(prefix + "kind"); });
    ASSERT_EQ(features.size(), 5u) << "three rings and two radials";

    std::size_t rings = 0, radials = 0;
    for (const format_test::OgrFeature& feature : features) {
        const auto field = [&](const std::string& name) {
            const auto found = feature.fields.find(prefix + name);
            return found == feature.fields.end() ? std::string("(none)") : found->second;
        };
        ASSERT_FALSE(feature.positions.empty());
        if (field("kind") == "ring") {
            ASSERT_LT(rings, std::size(Rings));
            const ExpectedRing& expected = Rings[rings++];
            EXPECT_EQ(field("ring"), expected.number) << expected.name;
            EXPECT_EQ(std::stod(field("radius_m")), expected.metres) << expected.name;
            EXPECT_EQ(feature.fields.at(c.nameField), c.labelled ? expected.label : expected.name);
            expectNear(feature.positions.front(), onGeodesic(0, expected.metres), expected.name);
            expectNear(feature.positions[1], onGeodesic(90, expected.metres), expected.name);
        } else {
            const double azimuth = radials++ == 0 ? 0 : 180;
            EXPECT_EQ(std::stod(field("azimuth")), azimuth);
            EXPECT_EQ(std::stod(field("radius_m")), 3000) << "a spoke runs to the longest ring, outward";
            if (!c.labelled) {
                EXPECT_EQ(feature.fields.at(c.nameField),
                          "Radial at " + std::to_string(static_cast<int>(azimuth)) + "\xC2\xB0 to 3km around Cape.");
            }
            expectNear(feature.positions.front(), {Lon, Lat}, "a spoke's start");
            EXPECT_NEAR(fromTheCentre(feature.positions.back()), 3000, 1e-3);
            expectNear(feature.positions.back(), onGeodesic(azimuth, 3000), "a spoke's end");
        }
    }
    EXPECT_EQ(rings, 3u);
    EXPECT_EQ(radials, 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, NegativeRadiusTest,
    testing::Values(SignCase{"GeoJson", formats::FileFormat::GeoJson, "s.geojson", "", "", "name", false, ""},
                    SignCase{"Kml", formats::FileFormat::Kml, "s.kml", "", "", "Name", true, ""},
                    SignCase{"Gpx", formats::FileFormat::Gpx, "s.gpx", "-oo GPX_USE_EXTENSIONS=YES", "tracks",
                             "name", false, "halomark_"}),
    [](const auto& info) { return std::string(info.param.name); });

// CSV: a row a point, every row of the negative ring carrying its sign and
// its number by length; its first point lies the other way.
TEST(NegativeRadiusTest, CsvRowsOfTheNegativeRing)
{
    const test_support::ScratchDirectory scratch("halomark-signs");
    const std::string file = scratch.file("s.csv");
    formats::writeRingFile(formats::FileFormat::Csv, signedSet(), file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    const std::vector<format_test::OgrFeature> rows = format_test::ogrFeatures(
        file, "-oo X_POSSIBLE_NAMES=longitude -oo Y_POSSIBLE_NAMES=latitude -oo AUTODETECT_TYPE=YES");
    std::map<std::string, std::vector<LonLat>> byRing;  // "ring/3" or "radial/2": its points in order
    for (const format_test::OgrFeature& row : rows) {
        ASSERT_EQ(row.positions.size(), 1u);
        const std::string key = row.fields.at("kind") + "/" + row.fields.at("ring");
        byRing[key].push_back(row.positions.front());
        if (key == "ring/3") {
            EXPECT_EQ(row.fields.at("radius"), "-3");
            EXPECT_EQ(std::stod(row.fields.at("radius_m")), -3000);
        }
        if (row.fields.at("kind") == "radial") {
            EXPECT_EQ(row.fields.at("radius"), "3");
        }
    }
    ASSERT_EQ(byRing["ring/3"].size(), 5u);
    expectNear(byRing["ring/3"].front(), onGeodesic(180, 3000), "the negative ring's first point");
    ASSERT_FALSE(byRing["radial/2"].empty());
    expectNear(byRing["radial/2"].back(), onGeodesic(180, 3000), "the southern spoke's end");
}

// An OziExplorer track: the negative ring is the second segment, drawn
// from azimuth 180; the spokes end 3 km out.
TEST(NegativeRadiusTest, TrackSegmentsOfTheNegativeRing)
{
    const test_support::ScratchDirectory scratch("halomark-signs");
    const std::string file = scratch.file("s.plt");
    formats::writeRingFile(formats::FileFormat::Plt, signedSet(), file);
    const std::vector<std::string> lines = track_test::crlfLines(track_test::readBytes(file));
    std::vector<std::vector<LonLat>> segments;
    for (std::size_t i = 6; i < lines.size(); ++i) {
        const std::vector<std::string> fields = track_test::splitFields(lines[i]);
        if (segments.empty() || fields.at(2) == "1")
            segments.emplace_back();
        segments.back().emplace_back(std::stod(fields.at(1)), std::stod(fields.at(0)));
    }
    ASSERT_EQ(segments.size(), 5u);
    expectNear(segments[1].front(), onGeodesic(180, 3000), "the negative ring's first point");
    expectNear(segments[1][1], onGeodesic(270, 3000), "the negative ring's second point");
    EXPECT_NEAR(fromTheCentre(segments[3].back()), 3000, 1e-1);
    EXPECT_NEAR(fromTheCentre(segments[4].back()), 3000, 1e-1);
    expectNear(segments[4].back(), onGeodesic(180, 3000), "the southern spoke's end");
}

}  // namespace
