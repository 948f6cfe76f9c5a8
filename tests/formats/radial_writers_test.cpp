// Radials in the written files, read back by GDAL and GPSBabel: every point
// of a spoke on GeographicLib's exact geodesic within 1 mm, the cut at the
// antimeridian included, and the attributes that name each feature.

#include <GeographicLib/GeodesicExact.hpp>
#include <algorithm>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "formats/formats.h"
#include "tests/formats/format_readers.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

using format_test::LonLat;
using track_test::ScratchDirectory;

constexpr double Lat = -16.5, Lon = 179.9;  // spokes east of here cross the antimeridian

// One named centre near the antimeridian, two rings, four radials from 45 degrees.
formats::RingSet spokedSet()
{
    formats::RingSet set;
    set.centres = {{{Lat, Lon}, "Reef"}};
    set.rings.radii = {*ring::parseRadius("10km"), *ring::parseRadius("30km")};
    set.points = 37;
    set.rings.radials = 4;
    set.radialStart = 45;
    return set;
}

// Every position lies on the exact geodesic from the centre at `azimuth`,
// within 1 mm; the first is the centre and the last 30 km out.
void expectOnSpoke(const std::vector<LonLat>& positions, double azimuth)
{
    const GeographicLib::GeodesicExact& exact = GeographicLib::GeodesicExact::WGS84();
    ASSERT_GE(positions.size(), 2u);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        double s, azi1, azi2, m12, lat, lon, apart;
        exact.Inverse(Lat, Lon, positions[k].second, positions[k].first, s, azi1, azi2, m12);
        exact.Direct(Lat, Lon, azimuth, s, lat, lon);
        exact.Inverse(lat, lon, positions[k].second, positions[k].first, apart);
        EXPECT_LT(apart, 1e-3) << "azimuth " << azimuth << " point " << k;
    }
    double end;
    exact.Inverse(Lat, Lon, positions.back().second, positions.back().first, end);
    EXPECT_NEAR(end, 30000, 1e-3);
}

class RadialWritersTest : public testing::Test {
protected:
    const ScratchDirectory scratch_{"halomark-radials"};
};

TEST_F(RadialWritersTest, GeoJsonSpokesOnTheGeodesicCutAtTheAntimeridian)
{
    const std::string file = scratch_.file("spokes.geojson");
    formats::writeRingFile(formats::FileFormat::GeoJson, spokedSet(), file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    const auto layers = format_test::ogrLayers(file);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers.begin()->second.features, 6);
    const std::string layer = layers.begin()->first;
    const auto radials = format_test::ogrPositions(file, layer, "kind = 'radial'");
    ASSERT_EQ(radials.size(), 4u);
    for (std::size_t r = 0; r < radials.size(); ++r)
        expectOnSpoke(radials[r], 45.0 + 90.0 * static_cast<double>(r));
    const std::string fields =
        format_test::run("ogrinfo -ro -al -geom=SUMMARY -where \"kind = 'radial'\" " + format_test::quoted(file)).text;
    for (const char* text : {"azimuth (Real) = 45", "azimuth (Real) = 315", "ring (Integer) = 4",
                             "radius (Integer) = 30", "radius_m (Real) = 30000", "centre_name (String) = Reef",
                             "MULTILINESTRING : 2 geometries", "name (String) = Radial at 135\xC2\xB0 to 30km around Reef."})
        EXPECT_NE(fields.find(text), std::string::npos) << text << "\n" << fields;
}

TEST_F(RadialWritersTest, CsvSpokesInRowsOfTheirOwn)
{
    const std::string file = scratch_.file("spokes.csv");
    formats::writeRingFile(formats::FileFormat::Csv, spokedSet(), file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    const auto rows = format_test::run("ogr2ogr -f CSV /vsistdout/ " + format_test::quoted(file) +
                                       " -oo X_POSSIBLE_NAMES=longitude -oo Y_POSSIBLE_NAMES=latitude"
                                       " -oo AUTODETECT_TYPE=YES -where \"kind = 'radial'\" -lco GEOMETRY=AS_WKT");
    std::vector<std::vector<LonLat>> spokes(4);
    const std::regex point(R"re(POINT \(([^ ]+) ([^)]+)\)",Reef,"?1"?,radial,"?(\d)"?,"?30"?,km,"?30000(?:\.0)?"?,)re");
    for (std::sregex_iterator it(rows.text.begin(), rows.text.end(), point), end; it != end; ++it)
        spokes.at(std::stoul((*it)[3]) - 1).emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    for (std::size_t r = 0; r < spokes.size(); ++r)
        expectOnSpoke(spokes[r], 45.0 + 90.0 * static_cast<double>(r));
}

// In an OziExplorer track each spoke is a segment: GPSBabel reads one
// segment a ring and a spoke.
TEST_F(RadialWritersTest, TrackSpokesAreSegments)
{
    const std::string file = scratch_.file("spokes.plt");
    formats::writeRingFile(formats::FileFormat::Plt, spokedSet(), file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::GpsBabel}));
    const auto babel = format_test::babelRead(file, "ozi", "-t");
    ASSERT_EQ(babel.status, 0);
    EXPECT_EQ(babel.trackSegments, 6u);
    const std::vector<std::string> lines = track_test::crlfLines(track_test::readBytes(file));
    std::size_t breaks = 0;
    for (std::size_t i = 6; i < lines.size(); ++i)
        breaks += track_test::splitFields(lines[i]).at(2) == "1" ? 1 : 0;
    EXPECT_EQ(breaks, 5u);
    EXPECT_EQ(std::to_string(lines.size() - 6), lines.at(5));
}

// A spoke over the north pole runs up its meridian to the pole's edge of the
// plane, along it to the meridian 180 degrees on, and down that one, uncut.
TEST(RadialGeometryTest, OverThePoleAlongItsEdge)
{
    const TGeoPosition centre{80, 10};
    const ring::RadialPath path = ring::radialPath(centre, 0, 2'500'000, 0);
    const formats::RingGeometry geometry = formats::radialGeometry({centre, 0, 0}, path);
    ASSERT_EQ(geometry.parts.size(), 1u);
    EXPECT_FALSE(geometry.multi);
    const auto& line = geometry.parts[0][0];
    constexpr std::int64_t Degree = 1'000'000'000;
    const auto up = std::find(line.begin(), line.end(), formats::RingGeometry::Position{10 * Degree, 90 * Degree});
    ASSERT_NE(up, line.end());
    ASSERT_NE(up + 1, line.end());
    EXPECT_EQ(*(up + 1), (formats::RingGeometry::Position{-170 * Degree, 90 * Degree}));
    EXPECT_EQ(line.front(), (formats::RingGeometry::Position{10 * Degree, 80 * Degree}));
    EXPECT_EQ(line.back().first, -170 * Degree);
}

// KML: a folder of rings and one of radials a centre, each placemark named
// as a map labels it, its attributes typed, the shared style with
// the colour asked for; with polygons the rings are Polygons, radials lines.
TEST_F(RadialWritersTest, KmlNamedStyledAndAttributed)
{
    formats::RingSet set = spokedSet();
    set.polygons = true;
    set.lineColour = 0x2040A0;  // a Windows colour: blue 0x20, green 0x40, red 0xA0
    set.lineWidth = 3;
    const std::string file = scratch_.file("spokes.kml");
    formats::writeRingFile(formats::FileFormat::Kml, set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo, test_support::GpsBabel, test_support::XmlLint}));
    EXPECT_EQ(format_test::run("xmllint --noout " + format_test::quoted(file)).status, 0);
    const auto layers = format_test::ogrLayers(file);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers.at("Reef").features, 3);
    EXPECT_EQ(layers.at("Reef radials").features, 4);
    const auto radials = format_test::ogrPositions(file, "Reef radials");
    ASSERT_EQ(radials.size(), 4u);
    for (std::size_t r = 0; r < radials.size(); ++r)
        expectOnSpoke(radials[r], 45.0 + 90.0 * static_cast<double>(r));
    const std::string rings = format_test::run("ogrinfo -ro -al " + format_test::quoted(file) + " Reef").text;
    for (const char* text : {"Name (String) = Reef 30 km", "Name (String) = Reef 10 km", "POLYGON ((",
                             "centre_index (Integer) = 1", "kind (String) = ring", "ring (Integer) = 2",
                             "radius (Real) = 30", "unit (String) = km", "radius_m (Real) = 30000"})
        EXPECT_NE(rings.find(text), std::string::npos) << text;
    const std::string spokes = format_test::run("ogrinfo -ro -al " + format_test::quoted(file) + " 'Reef radials'").text;
    for (const char* text : {"Name (String) = Reef 135\xC2\xB0", "LINESTRING (", "kind (String) = radial",
                             "azimuth (Real) = 315", "ring (Integer) = 4"})
        EXPECT_NE(spokes.find(text), std::string::npos) << text;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.c_str()));
    const pugi::xml_node style = document.child("kml").child("Document").child("Style");
    EXPECT_STREQ(style.child("LineStyle").child_value("color"), "ff2040a0");
    EXPECT_STREQ(style.child("LineStyle").child_value("width"), "3");
    const auto babel = format_test::babelRead(file, "kml", "-t");
    EXPECT_EQ(babel.status, 0);
}

// GPX: a track a ring and a radial, typed by kind, the attributes in the
// extensions, as GDAL reads them.
TEST_F(RadialWritersTest, GpxTracksTypedAndAttributed)
{
    const std::string file = scratch_.file("spokes.gpx");
    formats::writeRingFile(formats::FileFormat::Gpx, spokedSet(), file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo, test_support::GpsBabel, test_support::XmlLint}));
    EXPECT_EQ(format_test::run("xmllint --noout " + format_test::quoted(file)).status, 0);
    const auto babel = format_test::babelRead(file, "gpx", "-t");
    ASSERT_EQ(babel.status, 0);
    EXPECT_EQ(babel.trackSegments, 6u);
    const std::string tracks =
        format_test::run("ogrinfo -ro -al -oo GPX_USE_EXTENSIONS=YES " + format_test::quoted(file) + " tracks").text;
    for (const char* text : {"type (String) = radial", "type (String) = ring", "halomark_kind (String) = radial",
                             "halomark_centre_name (String) = Reef", "halomark_centre_index (Integer) = 1",
                             "halomark_ring (Integer) = 2", "halomark_radius (Integer) = 30",
                             "halomark_unit (String) = km", "halomark_radius_m (Real) = 30000",
                             "halomark_azimuth (Real) = 225", "name (String) = Range ring at 10km around Reef."})
        EXPECT_NE(tracks.find(text), std::string::npos) << text;
}

}  // namespace
