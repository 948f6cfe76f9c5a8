// The GPX, KML, GeoJSON and CSV writers, each read back by independent
// readers (GDAL, GPSBabel, xmllint, pugixml) for its counts and geometry
// types, with every point within 1 mm of GeographicLib's exact geodesic.

#include <GeographicLib/GeodesicExact.hpp>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <set>

#include "formats/formats.h"
#include "tests/formats/format_readers.h"
#include "tests/formats/standard_stream.h"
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
    // The second centre's name holds "&" and "<", so the XML writers must escape it; later tests
    // look for it unescaped in what GDAL and GPSBabel read back.
    formats::RingSet set;
    set.centres = {{{-33.9248L, 18.4241L}, "Cape Town"}, {{51.4778L, -0.0015L}, "Greenwich & <Park>"}};
    // The order of the radii fixes the ring numbers at each centre: 1 mi (1609.344 m) is ring 1
    // and 5 km is ring 2, as the CSV and GeoJSON tests expect.
    set.rings.radii = {*ring::parseRadius("1mi"), *ring::parseRadius("5km")};
    // With 73 points the azimuth formula in expectRingPositions gives 0 degrees for the first
    // point and 360 for the last, so each ring closes on its own start.
    set.points = 73;
    return set;
}

// Within 1 mm of the exact geodesic: point k of the r-th ring of the set.
void expectRingPositions(const formats::RingSet& set, std::size_t ringIndex, const std::vector<LonLat>& positions)
{
    // Rings are indexed centre by centre: with two radii, index 3 is centre 3 / 2 = 1 (the second
    // centre) at radius 3 % 2 = 1 (its second radius).
    const formats::Centre& centre = set.centres.at(ringIndex / set.rings.radii.size());
    const ring::Radius& radius = set.rings.radii.at(ringIndex % set.rings.radii.size());
    // The count includes the closing point, so a reader that drops or adds the repeated last point
    // fails here before any distance is checked.
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(set.points)) << "ring " << ringIndex;
    const GeographicLib::GeodesicExact& exact = GeographicLib::GeodesicExact::WGS84();
    for (std::size_t k = 0; k < positions.size(); ++k) {
        double lat2, lon2, apart;
        // Point k lies at azimuth 360k / (points - 1); for 73 points k = 36 is due south (180) and
        // k = 72 is back at 360. GeographicLib takes latitude before longitude.
        exact.Direct(static_cast<double>(centre.position.Latitude), static_cast<double>(centre.position.Longitude),
                     360.0 * static_cast<double>(k) / (set.points - 1), static_cast<double>(radius.metres), lat2,
                     lon2);
        // Longitudes may touch either end of the range here; only the GPX schema check below
        // requires them to stay under 180.
        EXPECT_GE(positions[k].first, -180.0);
        EXPECT_LE(positions[k].first, 180.0);
        // LonLat holds longitude first, so the pair is swapped back into latitude, longitude. The
        // distance is in metres, so 1e-3 is 1 mm.
        exact.Inverse(lat2, lon2, positions[k].second, positions[k].first, apart);
        EXPECT_LT(apart, 1e-3) << "ring " << ringIndex << " point " << k;
    }
}

// GPSBabel reads the file's tracks back as one segment a ring, every point
// within 1 mm of the exact geodesic.
void expectGpsBabelReadsEveryRing(const formats::RingSet& set, const std::string& file, const std::string& format)
{
    // The count covers rings only, so this helper suits sets without radials.
    const std::size_t rings = set.centres.size() * set.rings.radii.size();
    const auto points = static_cast<std::size_t>(set.points);
    // GPSBabel's "-t" reads the file's tracks, which is where the rings are.
    const auto babel = format_test::babelRead(file, format, "-t");
    ASSERT_EQ(babel.status, 0);
    EXPECT_EQ(babel.trackSegments, rings);
    // GPSBabel's points come as one flat list in file order; the loop below slices it into
    // consecutive runs of set.points, one run a ring.
    ASSERT_EQ(babel.points.size(), rings * points);
    for (std::size_t r = 0; r < rings; ++r)
        expectRingPositions(set, r, {babel.points.begin() + static_cast<long>(r * points),
                                     babel.points.begin() + static_cast<long>((r + 1) * points)});
}

class RingWritersTest : public testing::Test {
protected:
    // File names are resolved inside this fixture's scratch directory.
    std::string path(const char* name) const { return scratch_.file(name); }
    const ScratchDirectory scratch_{"halomark-formats"};
};

TEST_F(RingWritersTest, GpxReadByGdalAndGpsBabel)
{
    const formats::RingSet set = twoCentres();
    const std::string file = path("rings.gpx");
    formats::writeRingFile(formats::FileFormat::Gpx, set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo, test_support::GpsBabel}));
    auto layers = format_test::ogrLayers(file);
    // One waypoint a centre and, below, one track a ring: 2 centres times 2 radii gives 4.
    EXPECT_EQ(layers["waypoints"].features, 2);
    EXPECT_EQ(layers["waypoints"].geometry, "Point");
    EXPECT_EQ(layers["tracks"].features, 4);
    // GDAL reads GPX tracks as multi line strings even when each track holds a single segment.
    EXPECT_EQ(layers["tracks"].geometry, "Multi Line String");
    const auto tracks = format_test::ogrPositions(file, "tracks");
    ASSERT_EQ(tracks.size(), 4u);
    for (std::size_t r = 0; r < tracks.size(); ++r)
        expectRingPositions(set, r, tracks[r]);

    expectGpsBabelReadsEveryRing(set, file, "gpx");
    // unicsv written to "-" puts the waypoints on standard output, where the escaped name must
    // come back as the plain text.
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
    // The third centre has no name and sits 0.01 degrees west of the antimeridian, so its rings
    // cross it and must wrap their longitudes to stay in range.
    set.centres.push_back({{-16.5L, 179.99L}, ""});  // a ring across the antimeridian
    const std::string file = path("rings.gpx");
    formats::writeRingFile(formats::FileFormat::Gpx, set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::XmlLint}));
    EXPECT_EQ(format_test::run("xmllint --noout " + format_test::quoted(file)).status, 0);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.c_str()));
    const pugi::xml_node gpx = document.document_element();
    EXPECT_STREQ(gpx.name(), "gpx");
    EXPECT_STREQ(gpx.attribute("version").value(), "1.1");
    EXPECT_STREQ(gpx.attribute("xmlns").value(), "http://www.topografix.com/GPX/1/1");
    EXPECT_STRNE(gpx.attribute("creator").value(), "");
    const auto expectPosition = [](const pugi::xml_node& node) {
        // A missing attribute reads as 999, which fails the range checks instead of passing as
        // zero.
        const double lat = node.attribute("lat").as_double(999), lon = node.attribute("lon").as_double(999);
        EXPECT_TRUE(lat >= -90 && lat <= 90) << node.attribute("lat").value();
        // Longitude 180 itself is outside the range, so a ring crossing the antimeridian must
        // write -180 there.
        EXPECT_TRUE(lon >= -180 && lon < 180) << node.attribute("lon").value();  // the schema's longitudeType
    };
    std::string order;
    std::size_t points = 0;
    for (const pugi::xml_node& child : gpx.children()) {
        // The children's names are joined in document order, so the expectation below also checks
        // their sequence.
        order += std::string(child.name()) + " ";
        if (std::string_view(child.name()) == "wpt")
            expectPosition(child);
        if (std::string_view(child.name()) != "trk")
            continue;
        std::string inner;
        for (const pugi::xml_node& part : child.children())
            inner += std::string(part.name()) + " ";
        // Every track carries its children in this order, with a single trkseg.
        EXPECT_EQ(inner, "name desc type extensions trkseg ");
        for (const pugi::xml_node& point : child.child("trkseg").children()) {
            EXPECT_STREQ(point.name(), "trkpt");
            expectPosition(point);
            ++points;
        }
    }
    // One waypoint for each of the three centres, the unnamed one included, then 3 centres times 2
    // radii makes 6 tracks.
    EXPECT_EQ(order, "metadata wpt wpt wpt trk trk trk trk trk trk ");
    // Each of the 6 tracks holds all 73 points of its ring in its one segment.
    EXPECT_EQ(points, 6u * 73u);
    const pugi::xml_node metadata = gpx.child("metadata");
    // The metadata element holds nothing but the extensions element, which carries the ellipsoid's
    // name.
    EXPECT_FALSE(metadata.first_child().next_sibling()) << "the metadata holds its extensions alone";
    EXPECT_STREQ(metadata.child("extensions").child_value("halomark:ellipsoid"), "WGS_84");
}

// GDAL's GPX driver reads extension fields only when it meets an extensions
// element near the start of the file. With 500 centres the first track comes
// long after that (past 8 KiB, where the tracks' extensions alone were not
// seen); every track still shows its own attributes.
TEST_F(RingWritersTest, GpxAttributesSeenByGdalBehindManyWaypoints)
{
    constexpr int Centres = 500;
    formats::RingSet set;
    for (int i = 0; i < Centres; ++i)
        set.centres.push_back({{-40.0L + i * 0.1L, 10.0L + i * 0.05L}, "C" + std::to_string(i + 1)});
    set.rings.radii = {*ring::parseRadius("1.5km")};
    // A single ring of five points a centre keeps the tracks small while the 500 waypoints push
    // the first track far into the file.
    set.points = 5;
    const std::string file = path("many.gpx");
    formats::writeRingFile(formats::FileFormat::Gpx, set, file);
    // This guards the premise: unless the first track starts past 8 KiB, the test would not
    // exercise the case its comment describes.
    ASSERT_GT(readBytes(file).find("<trk>"), 8192u);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    const std::string tracks =
        format_test::run("ogrinfo -ro -al -geom=NO " + format_test::quoted(file) + " tracks").text;
    std::vector<std::string> features;
    // The ogrinfo text is cut at each feature header; for the last feature next is npos, so substr
    // takes the rest of the text.
    for (std::size_t at = tracks.find("OGRFeature(tracks):"); at != std::string::npos;) {
        const std::size_t next = tracks.find("OGRFeature(tracks):", at + 1);
        features.push_back(tracks.substr(at, next - at));
        at = next;
    }
    // One track a centre, since each centre has one ring.
    ASSERT_EQ(features.size(), static_cast<std::size_t>(Centres));
    for (std::size_t k = 0; k < features.size(); ++k) {
        const std::string index = std::to_string(k + 1);
        // Feature k must show centre index k + 1, so the tracks are also checked to come in the
        // centres' order.
        for (const std::string& text :
             {"halomark_centre_index (Integer) = " + index, "halomark_centre_name (String) = C" + index,
              std::string("halomark_kind (String) = ring"), std::string("halomark_ring (Integer) = 1"),
              std::string("halomark_radius (Real) = 1.5"), std::string("halomark_unit (String) = km"),
              std::string("halomark_radius_m (Real) = 1500")})
            EXPECT_NE(features[k].find(text), std::string::npos) << "track " << index << ": " << text;
    }
}

TEST_F(RingWritersTest, KmlReadByGdalAndGpsBabel)
{
    const formats::RingSet set = twoCentres();
    const std::string file = path("rings.kml");
    formats::writeRingFile(formats::FileFormat::Kml, set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo, test_support::GpsBabel}));
    auto layers = format_test::ogrLayers(file);
    // Without radials, the file holds one folder a centre and nothing else that GDAL reads as a
    // layer.
    ASSERT_EQ(layers.size(), 2u) << "a layer a folder";
    // Each centre's folder holds its centre point and its two rings.
    EXPECT_EQ(layers["Cape Town"].features, 3);
    EXPECT_EQ(layers["Greenwich & <Park>"].features, 3);
    const auto capeTown = format_test::ogrPositions(file, "Cape Town");
    ASSERT_EQ(capeTown.size(), 3u);
    // The first feature is the centre itself, a single position with longitude first.
    ASSERT_EQ(capeTown[0].size(), 1u);
    EXPECT_NEAR(capeTown[0][0].first, 18.4241, 1e-9);
    EXPECT_NEAR(capeTown[0][0].second, -33.9248, 1e-9);
    // Ring indices 0 and 1 belong to the first centre in the centre-by-centre layout that
    // expectRingPositions assumes.
    expectRingPositions(set, 0, capeTown[1]);
    expectRingPositions(set, 1, capeTown[2]);

    expectGpsBabelReadsEveryRing(set, file, "kml");
}

// GDAL (its LIBKML driver, the one it and QGIS open .kml with) types every
// attribute as the Schema declares it, in the rings' folders and the
// radials', and reads the same values as texts; numbers with decimals stay
// whole. (GDAL's other KML driver reads no attributes of any KML.)
TEST_F(RingWritersTest, KmlAttributesTypedForGdal)
{
    formats::RingSet set = twoCentres();
    // 1.5 km gives a radius with decimals and 1 mi a radius_m with decimals (1609.344), so both
    // typed fields are seen with fractional values.
    set.rings.radii = {*ring::parseRadius("1.5km"), *ring::parseRadius("1mi")};
    set.rings.radials = 2;
    // Two radials from 22.5 degrees lie half a turn apart, at 22.5 and 202.5, as the radial
    // layer's values below expect.
    set.radialStart = 22.5;
    const std::string file = path("typed.kml");
    formats::writeRingFile(formats::FileFormat::Kml, set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    const std::map<std::string, std::string> expectedTypes{
        {"centre_name", "String"}, {"centre_index", "Integer"}, {"kind", "String"}, {"ring", "Integer"},
        {"radius", "Real"},        {"unit", "String"},          {"radius_m", "Real"}, {"azimuth", "Real"}};
    // One layer of rings and one of radials are checked; a centre's radial folder is named after
    // the centre with " radials" added.
    for (const char* layer : {"Cape Town", "Greenwich & <Park> radials"}) {
        const std::map<std::string, std::string> types = format_test::ogrFieldTypes(file, layer);
        for (const auto& [name, type] : expectedTypes) {
            const auto found = types.find(name);
            ASSERT_NE(found, types.end()) << layer << ": " << name;
            EXPECT_EQ(found->second, type) << layer << ": " << name;
        }
    }
    const auto features = [&file](const char* layer) {
        return format_test::run("ogrinfo -ro -al -geom=NO " + format_test::quoted(file) + " " +
                                format_test::quoted(layer)).text;
    };
    const std::string rings = features("Cape Town");
    // The newline after "1" and "1500" makes each value match whole, so "radius (Real) = 1" cannot
    // match the start of 1.5 and "1500" cannot match a longer number.
    for (const char* text : {"centre_name (String) = Cape Town", "centre_index (Integer) = 1", "kind (String) = ring",
                             "ring (Integer) = 1", "ring (Integer) = 2", "radius (Real) = 1.5", "radius (Real) = 1\n",
                             "unit (String) = km", "unit (String) = mi", "radius_m (Real) = 1500\n",
                             "radius_m (Real) = 1609.344"})
        EXPECT_NE(rings.find(text), std::string::npos) << text << "\n" << rings;
    EXPECT_EQ(rings.find("azimuth (Real)"), std::string::npos) << "a ring has no azimuth";
    const std::string radials = features("Greenwich & <Park> radials");
    // A radial's radius_m of 1609.344 is the mile, the larger of the two radii, since each radial
    // runs out to the outermost ring.
    for (const char* text : {"centre_name (String) = Greenwich & <Park>", "centre_index (Integer) = 2",
                             "kind (String) = radial", "ring (Integer) = 2", "radius_m (Real) = 1609.344",
                             "azimuth (Real) = 22.5", "azimuth (Real) = 202.5"})
        EXPECT_NE(radials.find(text), std::string::npos) << text << "\n" << radials;
}

// No KML 2.2 schema ships with Debian, so the file is checked for what the
// schema asks of the parts that carry the attributes: the Schema among the
// Document's own elements, before its folders; in a placemark, ExtendedData
// between styleUrl and the geometry; every SchemaData pointing at the Schema
// and every SimpleData one of its fields, each field declared once with a
// KML type.
TEST_F(RingWritersTest, KmlSchemaInTheSchemasPlaces)
{
    // Three centres (one unnamed, across the antimeridian) with two radii and three radials each,
    // written as polygons.
    formats::RingSet set = twoCentres();
    set.centres.push_back({{-16.5L, 179.99L}, ""});
    set.rings.radials = 3;
    set.polygons = true;
    const std::string file = path("schema.kml");
    formats::writeRingFile(formats::FileFormat::Kml, set, file);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.c_str()));
    const pugi::xml_node kmlDocument = document.child("kml").child("Document");
    std::string order;
    for (const pugi::xml_node& child : kmlDocument.children())
        if (order.empty() || !order.ends_with(std::string(child.name()) + " "))
            order += std::string(child.name()) + " ";
    EXPECT_EQ(order, "name Style Schema Folder ");
    const pugi::xml_node schema = kmlDocument.child("Schema");
    const std::string schemaId = schema.attribute("id").value();
    ASSERT_FALSE(schemaId.empty());
    // The Schema's id must not be reused by a Style in the same Document.
    EXPECT_FALSE(kmlDocument.find_child_by_attribute("Style", "id", schemaId.c_str())) << "ids are unique";
    std::set<std::string> fields;
    for (const pugi::xml_node& field : schema.children()) {
        EXPECT_STREQ(field.name(), "SimpleField");
        // insert returns false in second for a name already seen, which flags a field declared
        // twice.
        EXPECT_TRUE(fields.insert(field.attribute("name").value()).second) << field.attribute("name").value();
        const std::string type = field.attribute("type").value();
        EXPECT_TRUE(type == "string" || type == "int" || type == "double") << type;
    }
    std::size_t attributed = 0;
    // Only placemarks with ExtendedData are visited; the count below equals the rings plus the
    // radials, so the centre placemarks carry none.
    for (const pugi::xpath_node& found : document.select_nodes("//Placemark[ExtendedData]")) {
        const pugi::xml_node placemark = found.node();
        std::string parts;
        for (const pugi::xml_node& part : placemark.children())
            parts += std::string(part.name()) + " ";
        // With polygons set, rings are Polygons while radials stay LineStrings.
        EXPECT_TRUE(parts == "name description styleUrl ExtendedData Polygon " ||
                    parts == "name description styleUrl ExtendedData LineString ")
            << parts;
        const pugi::xml_node data = placemark.child("ExtendedData").first_child();
        EXPECT_STREQ(data.name(), "SchemaData");
        // The schemaUrl is the Schema's id as a fragment reference, "#" and the id.
        EXPECT_EQ(data.attribute("schemaUrl").value(), "#" + schemaId);
        EXPECT_FALSE(data.next_sibling()) << "one SchemaData";
        for (const pugi::xml_node& value : data.children()) {
            EXPECT_STREQ(value.name(), "SimpleData");
            EXPECT_EQ(fields.count(value.attribute("name").value()), 1u) << value.attribute("name").value();
        }
        ++attributed;
    }
    // 3 centres times 2 rings, plus 3 centres times 3 radials, gives 15 attributed placemarks.
    EXPECT_EQ(attributed, 3u * 2u + 3u * 3u) << "every ring and radial";
}

// Every folder side by side in the document, none inside another (GDAL reads
// nested folders as the same layers): a centre's rings, then a centre's
// radials, for centres of one ring each and of several.
TEST_F(RingWritersTest, KmlFoldersStandSideBySide)
{
    const auto foldersOf = [this](const formats::RingSet& set) {
        // Each call writes the same path again, replacing the previous file.
        const std::string file = path("folders.kml");
        formats::writeRingFile(formats::FileFormat::Kml, set, file);
        pugi::xml_document document;
        EXPECT_TRUE(document.load_file(file.c_str()));
        std::string folders;
        // Only the Document's direct Folder children are listed, so a folder nested inside another
        // would not appear and the expected text would differ.
        for (const pugi::xml_node& folder : document.document_element().child("Document").children("Folder")) {
            folders += std::string(folder.child_value("name")) + ":";
            for (const pugi::xml_node& part : folder.children())
                folders += std::string(" ") + part.name();
            folders += "\n";
        }
        return folders;
    };
    formats::RingSet set = twoCentres();
    // Keeping one radius leaves the 1 mi ring alone: a folder holds its name, the centre placemark
    // and that ring.
    set.rings.radii.resize(1);
    EXPECT_EQ(foldersOf(set), "Cape Town: name Placemark Placemark\n"
                              "Greenwich & <Park>: name Placemark Placemark\n");
    set = twoCentres();
    set.rings.radials = 2;
    // With two radials every rings folder comes first, then every radials folder, each holding its
    // name and two radial placemarks.
    EXPECT_EQ(foldersOf(set), "Cape Town: name Placemark Placemark Placemark\n"
                              "Greenwich & <Park>: name Placemark Placemark Placemark\n"
                              "Cape Town radials: name Placemark Placemark\n"
                              "Greenwich & <Park> radials: name Placemark Placemark\n");
}

TEST_F(RingWritersTest, GeoJsonReadByGdal)
{
    const formats::RingSet set = twoCentres();
    const std::string file = path("rings.geojson");
    formats::writeRingFile(formats::FileFormat::GeoJson, set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    auto layers = format_test::ogrLayers(file);
    ASSERT_EQ(layers.size(), 1u);
    // One layer of 4 features, one a ring; the centres are not features of their own here.
    EXPECT_EQ(layers.begin()->second.features, 4);
    EXPECT_EQ(layers.begin()->second.geometry, "Line String");
    const auto features = format_test::ogrPositions(file, layers.begin()->first);
    ASSERT_EQ(features.size(), 4u);
    for (std::size_t r = 0; r < features.size(); ++r)
        expectRingPositions(set, r, features[r]);
    const std::string properties = format_test::run("ogrinfo -ro -al " + format_test::quoted(file)).text;
    // "radius (Integer) = 1" is the mile ring, its radius in its own unit; radius_m carries the
    // exact metres.
    for (const char* property : {"radius_m (Real) = 1609.344", "radius (Integer) = 1", "unit (String) = mi",
                                 "unit (String) = km", "ellipsoid (String) = WGS_84",
                                 "centre_name (String) = Greenwich & <Park>", "centre_index (Integer) = 2",
                                 "centre_lat (Real) = -33.9248", "centre_lon (Real) = 18.4241",
                                 "kind (String) = ring", "ring (Integer) = 2",
                                 "name (String) = Range ring at 5km around Cape Town."})
        EXPECT_NE(properties.find(property), std::string::npos) << property;
}

TEST_F(RingWritersTest, GeoJsonPolygonsReadByGdal)
{
    formats::RingSet set = twoCentres();
    set.polygons = true;
    const std::string file = path("rings.geojson");
    formats::writeRingFile(formats::FileFormat::GeoJson, set, file);
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    auto layers = format_test::ogrLayers(file);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers.begin()->second.features, 4);
    // With polygons set every feature is a Polygon rather than a LineString.
    EXPECT_EQ(layers.begin()->second.geometry, "Polygon");
    // Counter-clockwise: the points in reverse order of azimuth.
    auto features = format_test::ogrPositions(file, layers.begin()->first);
    ASSERT_EQ(features.size(), 4u);
    for (std::size_t r = 0; r < features.size(); ++r) {
        // Reversing puts the points back into increasing azimuth, so point k again matches azimuth
        // 360k / 72.
        std::reverse(features[r].begin(), features[r].end());
        expectRingPositions(set, r, features[r]);
    }
}

TEST_F(RingWritersTest, CsvReadByGdal)
{
    const formats::RingSet set = twoCentres();
    const std::string file = path("rings.csv");
    formats::writeRingFile(formats::FileFormat::Csv, set, file);
    const std::string bytes = readBytes(file);
    // The header ends in CRLF, and every row carries its centre, ring and point number beside the
    // position.
    EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1),
              "centre,centre_index,kind,ring,radius,unit,radius_m,point,latitude,longitude\r\n");
    // The last point of the second centre's second ring is numbered 73, so points count from 1
    // within each ring; 5000.0 shows radius_m keeps a decimal even when whole.
    EXPECT_NE(bytes.find("\r\nGreenwich & <Park>,2,ring,2,5,km,5000.0,73,"), std::string::npos)
        << "rings count from each centre";
    ASSERT_TRUE(test_support::toolsInstalled({test_support::OgrInfo}));
    // These options tell GDAL's CSV driver which columns hold the coordinates, so each row is read
    // as a point.
    const std::string options = "-oo X_POSSIBLE_NAMES=longitude -oo Y_POSSIBLE_NAMES=latitude";
    auto layers = format_test::ogrLayers(file, options);
    ASSERT_EQ(layers.size(), 1u);
    // Every row is a feature: 4 rings of 73 points gives 292.
    EXPECT_EQ(layers.begin()->second.features, 4 * 73);
    EXPECT_EQ(layers.begin()->second.geometry, "Point");
    const auto rows = format_test::run("ogr2ogr -f CSV /vsistdout/ " + format_test::quoted(file) + " " + options +
                                       " -lco GEOMETRY=AS_WKT");
    std::vector<std::vector<LonLat>> rings(4);
    // WKT, centre, centre_index, kind, ring, radius, unit, radius_m, point.
    const std::regex point(R"re(POINT \(([^ ]+) ([^)]+)\)",[^,]*,"?(\d+)"?,"?ring"?,"?(\d+)"?,)re");
    for (std::sregex_iterator it(rows.text.begin(), rows.text.end(), point), end; it != end; ++it)
        rings.at((std::stoul((*it)[3]) - 1) * 2 + std::stoul((*it)[4]) - 1)
            .emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    for (std::size_t r = 0; r < rings.size(); ++r)
        expectRingPositions(set, r, rings[r]);
}

TEST_F(RingWritersTest, ProgressAfterEveryRing)
{
    formats::RingSet set = twoCentres();
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    // The callback receives the features done so far and the total; with 2 centres and 2 radii it
    // must run once a ring, 4 times.
    set.progress = [&calls](std::size_t done, std::size_t all) { calls.emplace_back(done, all); };
    formats::writeRingFile(formats::FileFormat::Csv, set, path("rings.csv"));
    const std::vector<std::pair<std::size_t, std::size_t>> expected{{1, 4}, {2, 4}, {3, 4}, {4, 4}};
    EXPECT_EQ(calls, expected);
}

TEST_F(RingWritersTest, MissingDirectoryWritesNothing)
{
    const formats::RingSet set = twoCentres();
    // Every format must throw an input/output error when the target's parent directory does not
    // exist.
    for (const formats::FileFormatInfo& format : formats::fileFormats())
        EXPECT_THROW(formats::writeRingFile(format.format, set, path("missing/rings.out")), rtl::InOutError)
            << format.name;
    // After the failures the scratch directory must be empty, so no partial or temporary file is
    // left behind.
    EXPECT_TRUE(scratch_.entriesExcept("").empty());
}

}  // namespace

namespace {

// The point lines of a track without their two time fields, which read the
// clock; every other line whole.
std::string withoutMoments(const std::string& bytes)
{
    // Each line is rejoined with commas and ends in LF alone, so both sides compare the same way
    // whatever their line endings.
    std::string kept;
    for (const std::string& line : track_test::crlfLines(bytes)) {
        const auto fields = track_test::splitFields(line);
        // Only a six-field line, a track point, loses its last two fields (the time fields); lines
        // of any other length are kept whole.
        const std::size_t keep = fields.size() == 6 ? 4 : fields.size();
        for (std::size_t i = 0; i < keep; ++i)
            kept += (i ? "," : "") + fields[i];
        kept += "\n";
    }
    return kept;
}

// The suite runs once for each format the program knows.
class StandardOutputTest : public testing::TestWithParam<formats::FileFormatInfo> {
protected:
    const ScratchDirectory scratch_{"halomark-stdout"};
};

// Every format written to standard output is the file written to a path,
// byte for byte (a track's moments aside), LF kept as LF.
TEST_P(StandardOutputTest, SameBytesAsTheFile)
{
    const formats::FileFormatInfo& format = GetParam();
    const formats::RingSet set = twoCentres();
    const std::string file = scratch_.file("rings.out"), piped = scratch_.file("piped.out");
    // The file is written to a path first, to give the bytes the piped output must match.
    formats::writeRingFile(format.format, set, file);
    {
        // The braces bound the redirection of descriptor 1 to the piped file, so it ends before
        // either file is read.
        const format_test::RedirectedStream output(1, piped);
        rtl::FileSink sink = rtl::FileSink::standardOutput();
        EXPECT_TRUE(sink.isStandardOutput());
        EXPECT_EQ(sink.name(), "standard output");
        formats::writeRingFile(format.format, set, sink);
    }
    const std::string expected = readBytes(file), got = readBytes(piped);
    // The file must be over 1000 bytes, so an empty or cut-off output cannot pass by matching a
    // trivial one.
    ASSERT_GT(expected.size(), 1000u);
    // A track's time fields read the clock, so the two writes of a PLT file can differ there and
    // are compared without them.
    if (format.format == formats::FileFormat::Plt)
        EXPECT_EQ(withoutMoments(got), withoutMoments(expected));
    else
        EXPECT_EQ(got, expected);
    // Only the written file and the piped file may be in the directory, so writing to standard
    // output left no temporary file.
    EXPECT_EQ(scratch_.entriesExcept("").size(), 2u);  // no temporary beside anything
}

INSTANTIATE_TEST_SUITE_P(Formats, StandardOutputTest, testing::ValuesIn(formats::fileFormats().begin(), formats::fileFormats().end()),
                         [](const testing::TestParamInfo<formats::FileFormatInfo>& info) {
                             return std::string(info.param.name);
                         });

// More than the sink holds at once (several pieces of 64 KiB) arrives whole
// and in order.
TEST(StandardOutputSinkTest, ManyPiecesInOrder)
{
    const ScratchDirectory scratch("halomark-stdout");
    const std::string piped = scratch.file("piped.out");
    std::string expected;
    {
        const format_test::RedirectedStream output(1, piped);
        rtl::FileSink sink = rtl::FileSink::standardOutput();
        // Each line is 22 bytes plus its number's digits, 798,890 bytes over 30,000 lines, about
        // 12 pieces of 64 KiB.
        for (int i = 0; i < 30000; ++i) {
            const std::string line = std::to_string(i) + " a line of the output\n";
            sink.write(line);
            expected += line;
        }
        // The pieces are committed once at the end, after all the writes.
        sink.commit();
    }
    EXPECT_EQ(readBytes(piped), expected);
}

// Writing into a closed standard output is an input/output error that names
// the stream.
TEST(StandardOutputSinkTest, ClosedStreamIsAnInputOutputError)
{
    // Anything still buffered in stdout is flushed before descriptor 1 closes, so it is not
    // written into the closed stream.
    std::fflush(stdout);
    // The duplicate keeps standard output open, so it can be put back on descriptor 1 once the
    // test is done.
    const int saved = ::dup(1);
    ::close(1);
    try {
        rtl::FileSink sink = rtl::FileSink::standardOutput();
        sink.write("x");
        sink.commit();
        // Reaching this line means neither the write nor the commit threw.
        ADD_FAILURE() << "wrote into a closed stream";
    } catch (const rtl::InOutError& error) {
        // The error names the stream, as the file sink reports it, in place of a path.
        EXPECT_EQ(error.path(), "standard output");
    }
    ::dup2(saved, 1);
    ::close(saved);
}

}  // namespace

namespace {

// A CSV centre file saved in Windows-1252 (a spreadsheet's "é") gives GPX and
// KML that xmllint, GDAL and GPSBabel read, with the name as UTF-8.
struct Utf8OutCase {
    formats::FileFormat format;
    const char* babelFormat;
    // For GPX the name is in the waypoints layer; for KML it is the centre's folder, whose layer
    // bears the centre's name.
    const char* ogrLayer;  // the layer that holds the centre's name
};
void PrintTo(const Utf8OutCase& c, std::ostream* os) { *os << formats::fileFormatInfo(c.format).name; }
class Utf8OutTest : public testing::TestWithParam<Utf8OutCase> {
protected:
    const ScratchDirectory scratch_{"halomark-utf8"};
};

TEST_P(Utf8OutTest, Windows1252CsvNameReadBackAsUtf8)
{
    const Utf8OutCase& c = GetParam();
    const std::string centres = scratch_.file("marks.csv");
    // Binary mode keeps the CRLF endings and the single byte of the accented letter as written.
    std::ofstream(centres, std::ios::binary) << "latitude,longitude,name\r\n-33.9248,18.4241,Caf\xE9 du Port\r\n";
    formats::RingSet set;
    set.centres = formats::readCentres(centres);
    set.rings.radii = {*ring::parseRadius("1km")};
    // The extension fits the format, so GDAL and GPSBabel pick their readers from the file.
    const std::string file = scratch_.file(c.format == formats::FileFormat::Gpx ? "rings.gpx" : "rings.kml");
    formats::writeRingFile(c.format, set, file);

    // The same name as the CSV's, with the accented letter in its UTF-8 form, which every reader
    // below must show.
    const std::string utf8Name = "Caf\xC3\xA9 du Port";
    EXPECT_EQ(format_test::run("xmllint --noout " + format_test::quoted(file)).status, 0);
    const format_test::CommandOutput ogr = format_test::run("ogrinfo -ro -al " + format_test::quoted(file) + " " +
                                                            format_test::quoted(c.ogrLayer));
    EXPECT_EQ(ogr.status, 0);
    EXPECT_NE(ogr.text.find(utf8Name), std::string::npos) << ogr.text;
    const format_test::CommandOutput babel = format_test::run("gpsbabel -i " + std::string(c.babelFormat) +
                                                              " -f " + format_test::quoted(file) + " -o unicsv -F -");
    EXPECT_EQ(babel.status, 0);
    EXPECT_NE(babel.text.find(utf8Name), std::string::npos) << babel.text;
}

INSTANTIATE_TEST_SUITE_P(Formats, Utf8OutTest,
                         testing::Values(Utf8OutCase{formats::FileFormat::Gpx, "gpx", "waypoints"},
                                         Utf8OutCase{formats::FileFormat::Kml, "kml", "Caf\xC3\xA9 du Port"}),
                         [](const testing::TestParamInfo<Utf8OutCase>& info) {
                             // Each instance is named after its format.
                             return std::string(formats::fileFormatInfo(info.param.format).name);
                         });

}  // namespace
