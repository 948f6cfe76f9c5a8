// The writers' values compared exactly where they are known: GeoJSON's cut
// points of a ring across the antimeridian at the latitude where
// GeographicLib's ring meets it, at +180 and at -180 alike; the centre property's nine decimals byte for byte; the names and
// descriptions of the GPX tracks byte for byte.
#include <GeographicLib/GeodesicExact.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "formats/formats.h"
#include "tests/ring/track_file_reading.h"

namespace {

struct CutCase {
    const char* name;
    double lat, lon;     // the centre, degrees
    const char* radius;  // as --radius takes it
    bool polygon;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class GeoJsonCutTest : public testing::TestWithParam<CutCase> {
protected:
    const track_test::ScratchDirectory scratch_{"halomark-geojson-cut"};
};

// The latitudes at which the ring itself crosses the antimeridian, by
// GeographicLib: between the two ring points (azimuth 0, 1, ... 360 degrees)
// either side of a crossing, the azimuth whose point lies on it, bisected
// until the step is far below the file's nine decimals.
std::vector<double> crossingLatitudes(const CutCase& c)
{
    const GeographicLib::GeodesicExact& wgs84 = GeographicLib::GeodesicExact::WGS84();
    const double metres = static_cast<double>(ring::parseRadius(c.radius)->metres);
    const auto pointAt = [&](double azimuth) {
        double lat = 0, lon = 0;
        wgs84.Direct(c.lat, c.lon, azimuth, metres, lat, lon);
        return std::pair{std::remainder(lon, 360.0), lat};
    };
    std::vector<double> latitudes;
    for (int k = 1; k <= 360; ++k) {
        auto [lonA, latA] = pointAt(k - 1);
        const auto [lonB, latB] = pointAt(k);
        if (std::abs(lonB - lonA) <= 180)
            continue;
        // The side A lies next to; a point is past the crossing once it has
        // jumped to the other side.
        const bool east = lonA > 0;
        double from = k - 1, to = k;
        double latitude = latA;
        for (int step = 0; step < 80; ++step) {
            const double middle = (from + to) / 2;
            const auto [lon, lat] = pointAt(middle);
            if ((lon > 0) == east)
                from = middle;
            else
                to = middle;
            latitude = lat;
        }
        latitudes.push_back(latitude);
    }
    return latitudes;
}

TEST_P(GeoJsonCutTest, CutPointsAtTheRingsLatitudeOnBothSides)
{
    const CutCase& c = GetParam();
    const std::vector<double> expected = crossingLatitudes(c);
    ASSERT_FALSE(expected.empty()) << "the ring of the row crosses the antimeridian";

    formats::RingSet set;
    set.centres = {{{c.lat, c.lon}, "cut"}};
    set.rings.radii = {*ring::parseRadius(c.radius)};
    set.polygons = c.polygon;
    const std::string file = scratch_.file("cut.geojson");
    formats::writeRingFile(formats::FileFormat::GeoJson, set, file);
    const nlohmann::json geometry = nlohmann::json::parse(track_test::readBytes(file))["features"][0]["geometry"];

    // Every position on the antimeridian but the corners of a closing over a pole.
    std::vector<std::pair<double, double>> cuts;
    const auto collect = [&cuts](const nlohmann::json& positions) {
        for (const auto& position : positions)
            if (std::abs(position[0].get<double>()) == 180 && std::abs(position[1].get<double>()) != 90)
                cuts.emplace_back(position[0].get<double>(), position[1].get<double>());
    };
    const std::string type = geometry["type"];
    for (const auto& part : type.starts_with("Multi") ? geometry["coordinates"]
                                                      : nlohmann::json::array({geometry["coordinates"]}))
        collect(c.polygon ? part[0] : part);

    for (const double latitude : expected) {
        for (const double side : {180.0, -180.0}) {
            std::size_t found = 0;
            for (const auto& [lon, lat] : cuts)
                // The file's nine decimals, and GeographicLib's rounding beside ours.
                found += lon == side && std::abs(lat - latitude) < 2e-9 ? 1 : 0;
            EXPECT_GE(found, 1u) << "no cut point at " << side << ", " << latitude;
        }
    }
}

const CutCase Cuts[] = {
    {"LineEastward", -16.5, 179.95, "20km", false},
    {"LineFromTheWest", 52.0, -179.9, "50km", false},
    {"PolygonEastward", -16.5, 179.95, "20km", true},
    {"PolygonFromTheWest", 52.0, -179.9, "50km", true},
    {"PolygonRoundTheNorthPole", 89.0, 30.0, "200km", true},
    {"PolygonRoundTheSouthPole", -88.5, -120.0, "300km", true},
};
INSTANTIATE_TEST_SUITE_P(Formats, GeoJsonCutTest, testing::ValuesIn(Cuts),
                         [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// The centre properties hold the centre's nine decimals, as the text a
// reader sees.
TEST(GeoJsonCentreTest, CentrePropertyWrittenToNineDecimals)
{
    const track_test::ScratchDirectory scratch("halomark-geojson-centre");
    for (const auto& [lat, lon, text] :
         {std::tuple{-33.987654321L, 18.123456789L, "\"centre_lat\":-33.987654321,\"centre_lon\":18.123456789,"},
          std::tuple{45.000000001L, -170.999999999L, "\"centre_lat\":45.000000001,\"centre_lon\":-170.999999999,"}}) {
        formats::RingSet set;
        set.centres = {{{lat, lon}, "c"}};
        set.rings.radii = {*ring::parseRadius("1500")};
        const std::string file = scratch.file("centre.geojson");
        formats::writeRingFile(formats::FileFormat::GeoJson, set, file);
        EXPECT_NE(track_test::readBytes(file).find(text), std::string::npos) << text;
    }
}

// A track's name holds the radius as given and the centre's name; its
// description the centre in decimal degrees and the radius in metres to the
// millimetre (a mile is 1609.344 m exactly), then the ellipsoid.
TEST(RingTextsTest, GpxTrackNamesAndDescriptions)
{
    const track_test::ScratchDirectory scratch("halomark-texts");
    formats::RingSet set;
    set.centres = {{{-33.9248L, 18.4241L}, "Cape Town"}, {{51.4778L, -0.0015L}, ""}};
    set.rings.radii = {*ring::parseRadius("1mi"), *ring::parseRadius("2.5km")};
    set.points = 3;
    const std::string file = scratch.file("rings.gpx");
    formats::writeRingFile(formats::FileFormat::Gpx, set, file);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.c_str()));
    std::vector<std::string> texts;
    for (const pugi::xml_node& track : document.document_element().children("trk"))
        texts.push_back(std::string(track.child_value("name")) + " | " + track.child_value("desc"));
    const std::string capeTown = "Centre 33.92480\xC2\xB0 S 018.42410\xC2\xB0 E, radius ";
    const std::string greenwich = "Centre 51.47780\xC2\xB0 N 000.00150\xC2\xB0 W, radius ";
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Range ring at 1mi around Cape Town. | " + capeTown + "1609.344 m, WGS_84",
                         "Range ring at 2.5km around Cape Town. | " + capeTown + "2500 m, WGS_84",
                         "Range ring at 1mi. | " + greenwich + "1609.344 m, WGS_84",
                         "Range ring at 2.5km. | " + greenwich + "2500 m, WGS_84",
                     }));
}

}  // namespace
