// The OziExplorer track of any number of rings, as the ring stream feeds
// it: today's bytes for one and two rings, break flags and GPSBabel's
// segments for more, and the description of the file's own rings.

#include <GeographicLib/GeodesicExact.hpp>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "formats/formats.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

using track_test::crlfLines;
using track_test::readBytes;
using track_test::ScratchDirectory;
using track_test::splitFields;

constexpr rtl::LocalDateTime FixedMoment{2026, 12, 16, 9, 5, 7, 250};
rtl::LocalDateTime fixedClock() { return FixedMoment; }

ring::Radius radius(const char* text) { return *ring::parseRadius(text); }

class PltWriterTest : public testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_TIME, "C"); }
    std::string path(const char* name) const { return scratch_.file(name); }

    // A set around one centre with a fixed clock.
    static formats::RingSet setOf(TGeoPosition centre, std::vector<ring::Radius> radii, int points = 361)
    {
        formats::RingSet set;
        set.centres = {{centre, {}}};
        set.rings.radii = std::move(radii);
        set.points = points;
        set.clock = fixedClock;
        return set;
    }

    std::string written(const formats::RingSet& set, const char* name) const
    {
        formats::writeRingFile(formats::FileFormat::Plt, set, path(name));
        return readBytes(path(name));
    }

    const ScratchDirectory scratch_{"halomark-plt"};
};

// One ring and two rings of whole metres give WriteRingTrack's bytes.
TEST_F(PltWriterTest, OneAndTwoRingsAreTodaysBytes)
{
    const TGeoPosition centre{-33.9248L, 18.4241L};
    formats::RingSet one = setOf(centre, {radius("1.5km")});
    one.description = "Range ring at 1500m.";
    WriteRingTrack(centre, 1500, 1500, 0, 1, 5, "Range ring at 1500m.", path("today1.plt"), fixedClock);
    EXPECT_EQ(written(one, "one.plt"), readBytes(path("today1.plt")));

    formats::RingSet two = setOf(centre, {radius("1000"), radius("2nm")});
    two.ellipsoid = 7;
    two.fillStyle = 3;
    WriteRingTrack(centre, 1000, 3704, 7, 3, 5, "Range ring at 1000m.", path("today2.plt"), fixedClock);
    EXPECT_EQ(written(two, "two.plt"), readBytes(path("today2.plt")));
}

// Two centres of one ring each at one place are the two-ring form too; at
// two places, the general form.
TEST_F(PltWriterTest, TwoRingsOfTwoCentresAtOnePlace)
{
    const TGeoPosition centre{51.5L, -0.1L};
    formats::RingSet set = setOf(centre, {radius("1000")});
    set.centres.push_back({centre, "Again"});
    set.centres.back().own.radii = {radius("2000")};
    WriteRingTrack(centre, 1000, 2000, 0, 1, 5, "Range ring at 1000m.", path("today.plt"), fixedClock);
    EXPECT_EQ(written(set, "same.plt"), readBytes(path("today.plt")));

    set.centres.back().position.Latitude = 51.6L;
    const auto lines = crlfLines(written(set, "apart.plt"));
    EXPECT_EQ(lines[5], "722");
    // Apart in longitude alone is apart too.
    set.centres.back().position = {51.5L, -0.2L};
    EXPECT_EQ(crlfLines(written(set, "apartInLongitude.plt"))[5], "722");
}

// Negative radii keep the one- and two-ring form: the ring is drawn through
// the opposite azimuths, as WriteRingTrack draws it, and a ring of the same
// length the other way round is a second ring.
TEST_F(PltWriterTest, NegativeRadiiKeepTheDesignedForm)
{
    const TGeoPosition centre{-33.9248L, 18.4241L};
    WriteRingTrack(centre, -1500, -1500, 0, 1, 5, "Range ring at -1500m.", path("today1.plt"), fixedClock);
    EXPECT_EQ(written(setOf(centre, {radius("-1500")}), "one.plt"), readBytes(path("today1.plt")));
    WriteRingTrack(centre, 1000, -1000, 0, 1, 5, "Range ring at 1000m.", path("today2.plt"), fixedClock);
    EXPECT_EQ(written(setOf(centre, {radius("1000"), radius("-1km")}), "two.plt"), readBytes(path("today2.plt")));
}

// The description names the rings the file holds: a centre's own radii.
TEST_F(PltWriterTest, TheDescriptionNamesTheCentresOwnRadii)
{
    formats::RingSet set = setOf({10, 20}, {radius("1km")});
    set.centres.front().own.radii = {radius("20km"), radius("40km"), radius("60km")};
    EXPECT_EQ(crlfLines(written(set, "own.plt"))[4], "0,1,5,       Range rings at 20km to 60km.,0,10,1,5");
    set.centres.front().own.radii = {radius("20km"), radius("40km")};
    EXPECT_EQ(crlfLines(written(set, "two.plt"))[4], "0,1,5,                Range ring at 20km.,0,10,1,5");
    // Several centres: the first one's rings; around centres that take the
    // request's rings alike, those rings, however many centres there are.
    set.centres.push_back({{11, 21}, "B"});
    set.centres.back().own.rings = 4;
    set.centres.back().own.interval = radius("5nm");
    EXPECT_EQ(crlfLines(written(set, "many.plt"))[4], "0,1,5,                Range ring at 20km.,0,10,1,5");
    set.centres.front().own = {};
    set.centres.back().own = {};
    set.rings.radii = {radius("5nm"), radius("100km")};
    EXPECT_EQ(crlfLines(written(set, "plain.plt"))[4], "0,1,5,                 Range ring at 5nm.,0,10,1,5");
}

struct GeneralCase {
    const char* name;
    std::vector<const char*> radii;
    int points;
    int radials = 0;
};
void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.name; }
class GeneralTrackTest : public PltWriterTest, public testing::WithParamInterface<GeneralCase> {};

// The general form: the same header, the true point count, every ring with
// azimuth rising and a break flag on the first point of each ring and
// radial after the first; GPSBabel reads one segment each.
TEST_P(GeneralTrackTest, BreaksBetweenRingsAndOneSegmentEach)
{
    const GeneralCase& c = GetParam();
    const TGeoPosition centre{51.4778L, -0.0015L};
    std::vector<ring::Radius> radii;
    for (const char* each : c.radii)
        radii.push_back(radius(each));
    formats::RingSet set = setOf(centre, radii, c.points);
    set.rings.radials = c.radials;
    set.description = "Rings, three";
    const std::string file = path("rings.plt");
    formats::writeRingFile(formats::FileFormat::Plt, set, file);
    const auto lines = crlfLines(readBytes(file));
    const std::size_t ringLines = radii.size() * static_cast<std::size_t>(c.points);
    ASSERT_GE(lines.size(), 6 + ringLines);
    EXPECT_EQ(lines[0], "OziExplorer Track Point File Version 2.1");
    EXPECT_EQ(lines[4], "0,1,5,                       Rings| three,0,10,1,5");
    EXPECT_EQ(lines[5], std::to_string(lines.size() - 6));
    if (c.radials == 0) {
        EXPECT_EQ(lines.size(), 6 + ringLines);
    }
    const GeographicLib::GeodesicExact& exact = GeographicLib::GeodesicExact::WGS84();
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < lines.size() - 6; ++i) {
        const auto fields = splitFields(lines[6 + i]);
        ASSERT_EQ(fields.size(), 6u) << lines[6 + i];
        breaks += fields[2] == "1";
        if (i >= ringLines)
            continue;
        const std::size_t ringIndex = i / static_cast<std::size_t>(c.points);
        const std::size_t k = i % static_cast<std::size_t>(c.points);
        EXPECT_EQ(fields[2], k == 0 && ringIndex > 0 ? "1" : "0") << "line " << 7 + i;
        double lat2, lon2;
        exact.Direct(51.4778, -0.0015, 360.0 * static_cast<double>(k) / (c.points - 1),
                     static_cast<double>(radii[ringIndex].metres), lat2, lon2);
        EXPECT_NEAR(std::stod(fields[0]), lat2, 5e-7 + 2e-9) << "line " << 7 + i;
        EXPECT_NEAR(std::stod(fields[1]), lon2, 5e-7 + 2e-9) << "line " << 7 + i;
    }
    const std::size_t segments = radii.size() + static_cast<std::size_t>(c.radials);
    EXPECT_EQ(breaks, segments - 1);

    ASSERT_TRUE(test_support::toolsInstalled({test_support::GpsBabel}));
    const std::string gpx = path("rings.gpx");
    const std::string command = "gpsbabel -t -i ozi -f '" + file + "' -o gpx -F '" + gpx + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string text = readBytes(gpx);
    const auto occurrences = [&text](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(occurrences("<trkseg>"), segments);
    EXPECT_EQ(occurrences("<trkpt "), lines.size() - 6);
}

const GeneralCase GeneralSets[] = {
    {"ThreeRings", {"1km", "2km", "3km"}, 361},
    {"OneRingNotWholeMetres", {"1mi"}, 361},
    {"SecondRingNotWholeMetres", {"1000", "1mi"}, 361},
    {"FirstRingNotWholeMetres", {"0.5", "1000"}, 361},
    {"TwoRingsOtherPointCount", {"1000", "2000"}, 73},
    {"TwoEqualRings", {"1000", "1km"}, 361},
    {"OneRingWithRadials", {"1500"}, 361, 4},
    {"RingsAndRadials", {"1km", "-3km"}, 37, 3},
};
INSTANTIATE_TEST_SUITE_P(Formats, GeneralTrackTest, testing::ValuesIn(GeneralSets),
                         [](const testing::TestParamInfo<GeneralCase>& info) { return std::string(info.param.name); });

}  // namespace
