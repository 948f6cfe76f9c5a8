// The GPX, KML, GeoJSON and CSV writers, each read back by independent
// readers (GDAL, GPSBabel, xmllint, pugixml) for its counts and geometry
// types, with every point within 1 mm of GeographicLib's exact geodesic.

#include <GeographicLib/GeodesicExact.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "formats/formats.h"
#include "tests/formats/format_readers.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

using format_test::LonLat;
using track_test::readBytes;
using track_test::ScratchDirectory;

// Two named centres, a radius that is not whole metres and one that is, and
// 73 points a ring (5 degrees apart).
formats::RingSet twoCentres()
{
    formats::RingSet set;
    set.centres = {{{-33.9248L, 18.4241L}, "Cape Town"}, {{51.4778L, -0.0015L}, "Greenwich & <Park>"}};
    set.radii = {*ring::parseRadius("1mi"), *ring::parseRadius("5km")};
    set.points = 73;
    return set;
}

// Within 1 mm of the exact geodesic: point k of the r-th ring of the set.
void expectRingPositions(const formats::RingSet& set, std::size_t ringIndex, const std::vector<LonLat>& positions)
{
    const formats::Centre& centre = set.centres.at(ringIndex / set.radii.size());
    const ring::Radius& radius = set.radii.at(ringIndex % set.radii.size());
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(set.points)) << "ring " << ringIndex;
    const GeographicLib::GeodesicExact& exact = GeographicLib::GeodesicExact::WGS84();
    for (std::size_t k = 0; k < positions.size(); ++k) {
        double lat2, lon2, apart;
        exact.Direct(static_cast<double>(centre.position.Latitude), static_cast<double>(centre.position.Longitude),
                     360.0 * static_cast<double>(k) / (set.points - 1), static_cast<double>(radius.metres), lat2,
                     lon2);
        EXPECT_GE(positions[k].first, -180.0);
        EXPECT_LE(positions[k].first, 180.0);
        exact.Inverse(lat2, lon2, positions[k].second, positions[k].first, apart);
        EXPECT_LT(apart, 1e-3) << "ring " << ringIndex << " point " << k;
    }
}

// GPSBabel reads the file's tracks back as one segment a ring, every point
// within 1 mm of the exact geodesic.
void expectGpsBabelReadsEveryRing(const formats::RingSet& set, const std::string& file, const std::string& format)
{
    const std::size_t rings = set.centres.size() * set.radii.size();
    const auto points = static_cast<std::size_t>(set.points);
    const auto babel = format_test::babelRead(file, format, "-t");
    ASSERT_EQ(babel.status, 0);
    EXPECT_EQ(babel.trackSegments, rings);
    ASSERT_EQ(babel.points.size(), rings * points);
    for (std::size_t r = 0; r < rings; ++r)
        expectRingPositions(set, r, {babel.points.begin() + static_cast<long>(r * points),
                                     babel.points.begin() + static_cast<long>((r + 1) * points)});
}

class RingWritersTest : public testing::Test {
protected:
    std::string path(const char* name) const { return scratch_.file(name); }
    const ScratchDirectory scratch_{"halomark-formats"};
};

TEST_F(RingWritersTest, GpxReadByGdalAndGpsBabel)
{
    const formats::RingSet set = twoCentres();
    const std::string file = path("rings.gpx");
    formats::writeGpx(set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo, test_support::GpsBabel}));
    auto layers = format_test::ogrLayers(file);
    EXPECT_EQ(layers["waypoints"].features, 2);
    EXPECT_EQ(layers["waypoints"].geometry, "Point");
    EXPECT_EQ(layers["tracks"].features, 4);
    EXPECT_EQ(layers["tracks"].geometry, "Multi Line String");
    const auto tracks = format_test::ogrPositions(file, "tracks");
    ASSERT_EQ(tracks.size(), 4u);
    for (std::size_t r = 0; r < tracks.size(); ++r)
        expectRingPositions(set, r, tracks[r]);

    expectGpsBabelReadsEveryRing(set, file, "gpx");
    const std::string names =
        format_test::run("gpsbabel -i gpx -f " + format_test::quoted(file) + " -o unicsv -F -").text;
    EXPECT_NE(names.find("Greenwich & <Park>"), std::string::npos) << names;
}

// No GPX 1.1 schema ships with Debian, so the file is checked for what the
// schema asks of it: well-formed (xmllint), the namespace and version, the
// elements in the schema's order, and latitudes and longitudes in range.
TEST_F(RingWritersTest, GpxHasTheSchemasStructure)
{
    formats::RingSet set = twoCentres();
    set.centres.push_back({{-16.5L, 179.99L}, ""});  // a ring across the antimeridian
    const std::string file = path("rings.gpx");
    formats::writeGpx(set, file);
    if (format_test::installed("xmllint")) {
        EXPECT_EQ(format_test::run("xmllint --noout " + format_test::quoted(file)).status, 0);
    }
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.c_str()));
    const pugi::xml_node gpx = document.document_element();
    EXPECT_STREQ(gpx.name(), "gpx");
    EXPECT_STREQ(gpx.attribute("version").value(), "1.1");
    EXPECT_STREQ(gpx.attribute("xmlns").value(), "http://www.topografix.com/GPX/1/1");
    EXPECT_STRNE(gpx.attribute("creator").value(), "");
    const auto expectPosition = [](const pugi::xml_node& node) {
        const double lat = node.attribute("lat").as_double(999), lon = node.attribute("lon").as_double(999);
        EXPECT_TRUE(lat >= -90 && lat <= 90) << node.attribute("lat").value();
        EXPECT_TRUE(lon >= -180 && lon < 180) << node.attribute("lon").value();  // the schema's longitudeType
    };
    std::string order;
    std::size_t points = 0;
    for (const pugi::xml_node& child : gpx.children()) {
        order += std::string(child.name()) + " ";
        if (std::string_view(child.name()) == "wpt")
            expectPosition(child);
        if (std::string_view(child.name()) != "trk")
            continue;
        std::string inner;
        for (const pugi::xml_node& part : child.children())
            inner += std::string(part.name()) + " ";
        EXPECT_EQ(inner, "name desc trkseg ");
        for (const pugi::xml_node& point : child.child("trkseg").children()) {
            EXPECT_STREQ(point.name(), "trkpt");
            expectPosition(point);
            ++points;
        }
    }
    EXPECT_EQ(order, "wpt wpt wpt trk trk trk trk trk trk ");
    EXPECT_EQ(points, 6u * 73u);
}

TEST_F(RingWritersTest, KmlReadByGdalAndGpsBabel)
{
    const formats::RingSet set = twoCentres();
    const std::string file = path("rings.kml");
    formats::writeKml(set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo, test_support::GpsBabel}));
    auto layers = format_test::ogrLayers(file);
    ASSERT_EQ(layers.size(), 2u) << "a layer a folder";
    EXPECT_EQ(layers["Cape Town"].features, 3);
    EXPECT_EQ(layers["Greenwich & <Park>"].features, 3);
    const auto capeTown = format_test::ogrPositions(file, "Cape Town");
    ASSERT_EQ(capeTown.size(), 3u);
    ASSERT_EQ(capeTown[0].size(), 1u);
    EXPECT_NEAR(capeTown[0][0].first, 18.4241, 1e-9);
    EXPECT_NEAR(capeTown[0][0].second, -33.9248, 1e-9);
    expectRingPositions(set, 0, capeTown[1]);
    expectRingPositions(set, 1, capeTown[2]);

    expectGpsBabelReadsEveryRing(set, file, "kml");
}

TEST_F(RingWritersTest, GeoJsonReadByGdal)
{
    const formats::RingSet set = twoCentres();
    const std::string file = path("rings.geojson");
    formats::writeGeoJson(set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    auto layers = format_test::ogrLayers(file);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers.begin()->second.features, 4);
    EXPECT_EQ(layers.begin()->second.geometry, "Line String");
    const auto features = format_test::ogrPositions(file, layers.begin()->first);
    ASSERT_EQ(features.size(), 4u);
    for (std::size_t r = 0; r < features.size(); ++r)
        expectRingPositions(set, r, features[r]);
    const std::string properties = format_test::run("ogrinfo -ro -al " + format_test::quoted(file)).text;
    for (const char* property : {"radius_m (Real) = 1609.344", "radius (String) = 1mi", "unit (String) = km",
                                 "ellipsoid (String) = WGS_84", "centre_name (String) = Greenwich & <Park>",
                                 "name (String) = Range ring at 5km around Cape Town."})
        EXPECT_NE(properties.find(property), std::string::npos) << property;
}

TEST_F(RingWritersTest, GeoJsonPolygonsReadByGdal)
{
    formats::RingSet set = twoCentres();
    set.polygons = true;
    const std::string file = path("rings.geojson");
    formats::writeGeoJson(set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    auto layers = format_test::ogrLayers(file);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers.begin()->second.features, 4);
    EXPECT_EQ(layers.begin()->second.geometry, "Polygon");
    // Counter-clockwise: the points in reverse order of azimuth.
    auto features = format_test::ogrPositions(file, layers.begin()->first);
    ASSERT_EQ(features.size(), 4u);
    for (std::size_t r = 0; r < features.size(); ++r) {
        std::reverse(features[r].begin(), features[r].end());
        expectRingPositions(set, r, features[r]);
    }
}

TEST_F(RingWritersTest, CsvReadByGdal)
{
    const formats::RingSet set = twoCentres();
    const std::string file = path("rings.csv");
    formats::writeCsv(set, file);
    const std::string bytes = readBytes(file);
    EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1), "ring,point,latitude,longitude\r\n");
    EXPECT_NE(bytes.find("\r\n4,73,"), std::string::npos) << "rings count through the file";
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    const std::string options = "-oo X_POSSIBLE_NAMES=longitude -oo Y_POSSIBLE_NAMES=latitude";
    auto layers = format_test::ogrLayers(file, options);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers.begin()->second.features, 4 * 73);
    EXPECT_EQ(layers.begin()->second.geometry, "Point");
    const auto rows = format_test::run("ogr2ogr -f CSV /vsistdout/ " + format_test::quoted(file) + " " + options +
                                       " -lco GEOMETRY=AS_WKT");
    std::vector<std::vector<LonLat>> rings(4);
    const std::regex point(R"re(POINT \(([^ ]+) ([^)]+)\)","(\d+)","(\d+)")re");
    for (std::sregex_iterator it(rows.text.begin(), rows.text.end(), point), end; it != end; ++it)
        rings.at(std::stoul((*it)[3]) - 1).emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    for (std::size_t r = 0; r < rings.size(); ++r)
        expectRingPositions(set, r, rings[r]);
}

TEST_F(RingWritersTest, ProgressAfterEveryRing)
{
    formats::RingSet set = twoCentres();
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    set.progress = [&calls](std::size_t done, std::size_t all) { calls.emplace_back(done, all); };
    formats::writeCsv(set, path("rings.csv"));
    const std::vector<std::pair<std::size_t, std::size_t>> expected{{1, 4}, {2, 4}, {3, 4}, {4, 4}};
    EXPECT_EQ(calls, expected);
}

TEST_F(RingWritersTest, MissingDirectoryWritesNothing)
{
    const formats::RingSet set = twoCentres();
    using Writer = void (*)(const formats::RingSet&, const std::string&);
    for (const Writer writer : {Writer(formats::writeGpx), Writer(formats::writeKml), Writer(formats::writeGeoJson),
                                Writer(formats::writeCsv)})
        EXPECT_THROW(writer(set, path("missing/rings.out")), rtl::InOutError);
    EXPECT_TRUE(scratch_.entriesExcept("").empty());
}

}  // namespace
