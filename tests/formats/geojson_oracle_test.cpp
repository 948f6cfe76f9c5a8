// GeoJSON rings read back by independent readers, over one table of rings at
// the edges of the plane: round one pole, round both, across the antimeridian
// once and twice, touching a pole, and small ones on the antimeridian.
//
//   - the text: every number has at most nine decimals, no position repeats;
//   - GeographicLib: the written polygon's geodesic area is the disk's, and
//     every cut point on +-180 lies on the ring, at the latitude where
//     GeographicLib's own ring meets the antimeridian;
//   - shapely (tests/formats/geojson_shapely_check.py): a valid polygon that
//     covers the centre and the poles inside the ring, and only those.
//
// Notation: lon, lat in degrees; a "cut point" is a written position on
// +-180 that is not a pole.

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/PolygonArea.hpp>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "formats/formats.h"
#include "tests/formats/format_readers.h"
#include "tests/support/scratch_directory.h"

namespace {

using GeographicLib::Geodesic;
using LonLat = std::pair<double, double>;
using Path = std::vector<LonLat>;
using Polygon = std::vector<Path>;  // the exterior, then the holes

constexpr double CutRadiusTolerance = 1e-3;  // metres: a cut point lies on the ring
// A cut point's latitude against GeographicLib's: half a unit of the nine
// decimals and the solvers' difference (below 0.15 mm, 1.4e-9 degree).
constexpr double CutLatitudeTolerance = 2e-9;
constexpr double AreaTolerance = 1e-6;  // relative
constexpr int DensePoints = 7201;       // points of the ring whose area is checked
constexpr int OracleDensePoints = 72001;  // GeographicLib's polygon of the disk

enum class Pole { In, Out, Touch };
const char* poleWord(Pole pole) { return pole == Pole::In ? "in" : pole == Pole::Out ? "out" : "touch"; }

struct OracleCase {
    const char* name;
    double lat, lon;
    const char* radius;
    Pole north, south;
    int points = ring::DefaultRingPoints;
};
void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.name; }

// The file as a JSON reader sees it, and the text of every number in it.
struct WrittenFile {
    nlohmann::json collection;
    std::vector<std::string> numbers;
};

class NumberTexts : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit NumberTexts(std::vector<std::string>& texts) : texts_(texts) {}
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t value) override { return add(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return add(text); }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool add(std::string text)
    {
        texts_.push_back(std::move(text));
        return true;
    }
    std::vector<std::string>& texts_;
};

WrittenFile readWritten(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    WrittenFile file;
    NumberTexts numbers(file.numbers);
    EXPECT_TRUE(nlohmann::json::sax_parse(text.str(), &numbers)) << path << " is not JSON";
    file.collection = nlohmann::json::parse(text.str());
    return file;
}

Path pathOf(const nlohmann::json& positions)
{
    Path path;
    for (const auto& position : positions)
        path.emplace_back(position.at(0).get<double>(), position.at(1).get<double>());
    return path;
}

// The polygons of a Polygon or MultiPolygon; a LineString or MultiLineString
// as polygons of one path each, so that every path can be walked alike.
std::vector<Polygon> polygonsOf(const nlohmann::json& geometry)
{
    const std::string type = geometry.at("type");
    const nlohmann::json& coordinates = geometry.at("coordinates");
    std::vector<Polygon> polygons;
    if (type == "LineString") {
        polygons.push_back({pathOf(coordinates)});
    } else if (type == "MultiLineString") {
        for (const auto& line : coordinates)
            polygons.push_back({pathOf(line)});
    } else {
        const auto addPolygon = [&](const nlohmann::json& rings) {
            Polygon polygon;
            for (const auto& ring : rings)
                polygon.push_back(pathOf(ring));
            polygons.push_back(std::move(polygon));
        };
        if (type == "Polygon")
            addPolygon(coordinates);
        else
            for (const auto& rings : coordinates)
                addPolygon(rings);
    }
    return polygons;
}

// GeographicLib's ring: the point at `azimuth` and `metres` from the centre.
LonLat oraclePoint(const OracleCase& c, double metres, double azimuth)
{
    double lat, lon;
    Geodesic::WGS84().Direct(c.lat, c.lon, azimuth, metres, lat, lon);
    return {lon, lat};
}

// A closed path's signed geodesic area, counter-clockwise positive.
double signedArea(const Path& path)
{
    GeographicLib::PolygonArea polygon(Geodesic::WGS84());
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        polygon.AddPoint(path[i].second, path[i].first);
    double perimeter, area;
    polygon.Compute(false, true, perimeter, area);
    return area;
}

// An area brought into 0 .. the earth's area: the region a ring bounds is
// the same whichever way round the sum of its parts goes.
double earthModulo(double area)
{
    const double earth = Geodesic::WGS84().EllipsoidArea();
    area = std::fmod(area, earth);
    return area < 0 ? area + earth : area;
}

// The latitudes where GeographicLib's ring meets +-180: sampled every
// quarter degree of azimuth, unwrapped, each crossing then bisected.
std::vector<double> oracleCutLatitudes(const OracleCase& c, double metres)
{
    constexpr int Samples = 1440;
    const auto cell = [](double unwrapped) { return std::floor((unwrapped + 180) / 360); };
    std::vector<double> latitudes;
    LonLat previous = oraclePoint(c, metres, 0);
    double unwrapped = previous.first;
    for (int k = 1; k <= Samples; ++k) {
        double lo = (k - 1) * 360.0 / Samples, hi = k * 360.0 / Samples;
        const LonLat next = oraclePoint(c, metres, hi);
        const double step = std::remainder(next.first - previous.first, 360.0);
        const double start = unwrapped;
        unwrapped += step;
        if (cell(start) != cell(unwrapped)) {
            // lo's side is the side of `start`; bisect on the unwrapped longitude.
            const double boundary = std::max(cell(start), cell(unwrapped)) * 360 - 180;
            const double startLon = previous.first;
            LonLat at = next;
            for (int i = 0; i < 80 && hi - lo > 1e-15; ++i) {
                const double mid = (lo + hi) / 2;
                at = oraclePoint(c, metres, mid);
                const double u = start + std::remainder(at.first - startLon, 360.0);
                ((u >= boundary) == (step > 0) ? hi : lo) = mid;
            }
            latitudes.push_back(oraclePoint(c, metres, hi).second);
        }
        previous = next;
    }
    return latitudes;
}

class GeoJsonOracleTest : public testing::TestWithParam<OracleCase> {
protected:
    std::string write(bool polygons, int points)
    {
        const OracleCase& c = GetParam();
        formats::RingSet set;
        set.centres = {{{c.lat, c.lon}, c.name}};
        set.rings.radii = {*ring::parseRadius(c.radius)};
        set.points = points;
        set.polygons = polygons;
        const std::string name = std::string(polygons ? "polygon-" : "line-") + std::to_string(points) + ".geojson";
        const std::string file = scratch_.file(name.c_str());
        formats::writeRingFile(formats::FileFormat::GeoJson, set, file);
        return file;
    }
    double metres() const { return static_cast<double>(ring::parseRadius(GetParam().radius)->metres); }

    test_support::ScratchDirectory scratch_{"halomark-geojson-oracle"};
};

TEST_P(GeoJsonOracleTest, NumbersHaveAtMostNineDecimals)
{
    const std::regex decimal(R"(-?(0|[1-9][0-9]*)(\.[0-9]{1,9})?)");
    for (const bool polygons : {false, true}) {
        const WrittenFile written = readWritten(write(polygons, GetParam().points));
        ASSERT_FALSE(written.numbers.empty());
        for (const std::string& number : written.numbers)
            EXPECT_TRUE(std::regex_match(number, decimal)) << number << (polygons ? " (polygon)" : " (line)");
    }
}

TEST_P(GeoJsonOracleTest, NoPositionRepeats)
{
    for (const bool polygons : {false, true}) {
        const WrittenFile written = readWritten(write(polygons, GetParam().points));
        for (const Polygon& polygon : polygonsOf(written.collection["features"][0]["geometry"]))
            for (const Path& path : polygon) {
                ASSERT_GE(path.size(), polygons ? 4u : 2u);
                // A closed path ends on its first position; nothing else repeats.
                const bool closed = path.front() == path.back();
                EXPECT_TRUE(closed || !polygons) << "a polygon's ring is closed";
                std::set<LonLat> seen;
                for (std::size_t i = 0; i + (closed ? 1 : 0) < path.size(); ++i)
                    EXPECT_TRUE(seen.insert(path[i]).second)
                        << "[" << path[i].first << ", " << path[i].second << "] again at " << i
                        << (polygons ? " (polygon)" : " (line)");
            }
    }
}

TEST_P(GeoJsonOracleTest, CutPointsLieOnTheRingWhereGeographicLibMeetsTheAntimeridian)
{
    const OracleCase& c = GetParam();
    std::vector<double> expected;
    for (const double lat : oracleCutLatitudes(c, metres()))
        if (std::abs(lat) < 90 - 1e-7)  // a crossing at the pole is the pole's corner
            expected.push_back(lat);
    for (const bool polygons : {false, true}) {
        const WrittenFile written = readWritten(write(polygons, GetParam().points));
        std::vector<double> cuts;
        for (const Polygon& polygon : polygonsOf(written.collection["features"][0]["geometry"]))
            for (const Path& path : polygon)
                for (const auto& [lon, lat] : path) {
                    if (std::abs(lon) != 180 || std::abs(lat) == 90)
                        continue;
                    double distance;
                    Geodesic::WGS84().Inverse(c.lat, c.lon, lat, lon, distance);
                    EXPECT_NEAR(distance, std::abs(metres()), CutRadiusTolerance)
                        << "cut point [" << lon << ", " << lat << "]";
                    if (std::none_of(cuts.begin(), cuts.end(), [&](double cut) { return cut == lat; }))
                        cuts.push_back(lat);
                }
        // Each crossing is written at the same latitude on both sides.
        EXPECT_EQ(cuts.size(), expected.size()) << (polygons ? "polygon" : "line");
        for (const double cut : cuts) {
            const auto nearest = std::min_element(expected.begin(), expected.end(), [&](double a, double b) {
                return std::abs(a - cut) < std::abs(b - cut);
            });
            ASSERT_NE(nearest, expected.end()) << "cut at " << cut << " where GeographicLib has none";
            EXPECT_NEAR(cut, *nearest, CutLatitudeTolerance);
        }
    }
}

TEST_P(GeoJsonOracleTest, GeodesicAreaIsTheDisks)
{
    const OracleCase& c = GetParam();
    const WrittenFile written = readWritten(write(true, DensePoints));
    double area = 0;
    for (const Polygon& polygon : polygonsOf(written.collection["features"][0]["geometry"]))
        for (const Path& path : polygon)
            area += signedArea(path);  // holes run clockwise and subtract
    // The disk: GeographicLib's ring, dense, with the disk on its left.
    Path disk;
    for (int k = OracleDensePoints - 1; k >= 0; --k)
        disk.push_back(oraclePoint(c, metres(), k * 360.0 / (OracleDensePoints - 1)));
    const double expected = earthModulo(signedArea(disk));
    EXPECT_NEAR(earthModulo(area) / expected, 1.0, AreaTolerance) << "written " << earthModulo(area)
                                                                   << " m2, the disk " << expected << " m2";
}

TEST_P(GeoJsonOracleTest, ShapelySeesAValidPolygonOverTheCentreAndItsPoles)
{
    const OracleCase& c = GetParam();
    const std::string file = write(true, c.points);
    std::ostringstream command;
    command.precision(17);
    command << "/usr/bin/python3 " << format_test::quoted(HALOMARK_GEOJSON_SHAPELY_CHECK) << " "
            << format_test::quoted(file) << " " << c.lon << " " << c.lat << " " << poleWord(c.north) << " "
            << poleWord(c.south);
    const format_test::CommandOutput output = format_test::run(command.str());
    EXPECT_EQ(output.status, 0) << output.text << "(python3-shapely is installed by scripts/install-deps.sh test)";
}

// Radii to the pole from GeographicLib's Inverse, to 0.1 mm.
const OracleCase Rings[] = {
    {"SmallRingAtTheAntimeridian", -16.5, 179.95, "20km", Pole::Out, Pole::Out},
    {"CrossingFromTheWest", 52.0, -179.9, "50km", Pole::Out, Pole::Out},
    {"CentredOnTheAntimeridian", 10.0, 180.0, "100km", Pole::Out, Pole::Out},
    {"NearThePoleButNotRoundIt", 85.0, 179.0, "100km", Pole::Out, Pole::Out},
    {"LargeRingPassingNearThePole", 5.0, 170.0, "9000km", Pole::Out, Pole::Out},
    {"RoundTheNorthPole", 89.0, 30.0, "200km", Pole::In, Pole::Out},
    {"RoundTheSouthPole", -88.5, -120.0, "300km", Pole::Out, Pole::In},
    {"CentredOnTheNorthPole", 90.0, 0.0, "100nm", Pole::In, Pole::Out},
    {"CentredOnTheSouthPole", -90.0, 45.0, "1000km", Pole::Out, Pole::In},
    {"LargeRingRoundTheNorthPole", 60.0, -30.0, "5000km", Pole::In, Pole::Out},
    {"HugeRingRoundTheSouthPole", -30.0, 10.0, "11000km", Pole::Out, Pole::In},
    {"BothPolesCapAcrossTheAntimeridian", 0.0, 0.0, "15000km", Pole::In, Pole::In},
    {"BothPolesCapInOneHalf", 0.0, 100.0, "12000km", Pole::In, Pole::In},
    {"BothPolesCapNearAPole", 40.0, -150.0, "17000km", Pole::In, Pole::In},
    {"TouchingTheNorthPole", 80.0, 20.0, "1116825.8574m", Pole::Touch, Pole::Out},
    {"TouchingTheNorthPoleAcrossTheAntimeridian", 75.0, 180.0, "1675028.1420m", Pole::Touch, Pole::Out},
    {"ThroughBothPoles", 0.0, 60.0, "10001965.7293m", Pole::Touch, Pole::Touch},
    // 91 steps of azimuth: none points south, and the pole, 0.36 m inside the
    // ring, lies outside the chord between the two points either side of it.
    {"SouthPoleJustInsideBetweenTwoPoints", -89.99, 40.0, "1117.3m", Pole::Out, Pole::In, 92},
};
INSTANTIATE_TEST_SUITE_P(Formats, GeoJsonOracleTest, testing::ValuesIn(Rings),
                         [](const testing::TestParamInfo<OracleCase>& info) { return std::string(info.param.name); });

}  // namespace
