// A centre's own values from its file: CSV columns and GPX extensions read
// into the centre, taken over the set's by centreRadii and centreRadials,
// and bad values refused naming the file, the line and the column.
#include <fstream>
#include <gtest/gtest.h>

#include "formats/formats.h"
#include "tests/formats/centre_file_texts.h"
#include "tests/formats/centre_refusal.h"
#include "tests/ring/track_file_reading.h"

namespace {

struct ValuesCase {
    const char* name;
    const char* file;  // its name decides the reader
    std::string content;
    std::vector<std::string> radii;  // the first centre's, as centreRadii gives them, when read
    int radials = 0;                 // the first centre's
    std::size_t badLine = 0;         // when refused: the line named
    const char* reason = nullptr;    // a part of the message
};
void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.name; }

class CentreValuesTest : public testing::TestWithParam<ValuesCase> {};

// The set: radii 1km and 2km as --rings 2 --interval 1km, two radials.
formats::RingSet commandSet()
{
    formats::RingSet set;
    set.rings.rings = 2;
    set.rings.interval = *ring::parseRadius("1km");
    set.rings.radii = {*ring::parseRadius("1km"), *ring::parseRadius("2km")};
    set.rings.radials = 2;
    return set;
}

TEST_P(CentreValuesTest, TakenOverTheSetsOrRefused)
{
    const ValuesCase& c = GetParam();
    const track_test::ScratchDirectory scratch("halomark-centre-values");
    const std::string path = scratch.file(c.file);
    std::ofstream(path, std::ios::binary) << c.content;
    if (c.reason == nullptr) {
        formats::RingSet set = commandSet();
        set.centres = formats::readCentres(path);
        ASSERT_FALSE(set.centres.empty());
        const formats::Centre& centre = set.centres.front();
        EXPECT_FALSE(formats::firstCentreFault(set));
        const ring::Reading<ring::CentreRings> rings = formats::centreRings(set, centre);
        ASSERT_TRUE(rings.value) << rings.fault;
        std::vector<std::string> radii;
        for (const ring::NumberedRing& ring : rings.value->rings)
            radii.push_back(ring.radius.text());
        EXPECT_EQ(radii, c.radii);
        EXPECT_EQ(rings.value->radials, c.radials);
        return;
    }
    format_test::expectRefusedAt(path, c.badLine, c.reason);
}

const std::string Gpx = format_test::GpxStart;
const ValuesCase Values[] = {
    {"CsvRadiusListAndRadials", "c.csv", "latitude,longitude,name,radius,radials\n1,2,A,\"1km, 2.5NM\",8\n",
     {"1km", "2.5nm"}, 8},
    {"CsvRingCountTimesTheSetsInterval", "c.csv", "lat,lon,rings\n1,2,3\n", {"1km", "2km", "3km"}, 2},
    {"CsvIntervalTimesTheSetsCount", "c.csv", "latitude;longitude;name;interval\n1;2;B;500\n", {"500m", "1000m"}, 2},
    {"CsvOwnCountAndInterval", "c.csv", "latitude,longitude,interval,rings\n1,2,1mi,2\n", {"1mi", "2mi"}, 2},
    {"CsvEmptyCellsLeaveTheSets", "c.csv", "latitude,longitude,name,radius,radials\n1,2,C,,\n", {"1km", "2km"}, 2},
    {"CsvShortLineLeavesTheSets", "c.csv", "longitude,latitude,name,radials\n2,1\n", {"1km", "2km"}, 2},
    {"CsvNoRadials", "c.csv", "latitude,longitude,radials\n1,2,0\n", {"1km", "2km"}, 0},
    {"GpxExtensions", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><name>D</name><extensions><h:radius xmlns:h=\"urn:x\">3km</h:radius>"
           "<h:radials xmlns:h=\"urn:x\">6</h:radials><other>9</other></extensions></wpt>\n</gpx>\n",
     {"3km"}, 6},
    {"GpxDescriptionKeys", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>Harbour mouth; radius = 1nm,2nm\nradials=3; colour=red</desc></wpt>\n</gpx>\n",
     {"1nm", "2nm"}, 3},
    {"GpxExtensionsOverTheDescription", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>radials=3</desc><extensions><radials>5</radials></extensions></wpt>\n"
           "</gpx>\n",
     {"1km", "2km"}, 5},
    {"GpxBadDescriptionKey", "c.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\">\n<desc>interval=0</desc></wpt>\n</gpx>\n",
     {}, 0, 4, "wpt desc interval: a ring needs a radius other than 0 metres"},
    {"CsvZeroRadius", "c.csv", "latitude,longitude,name,radius\n1,2,A,5km\n3,4,B,0km\n", {}, 0, 3,
     "column 4 (radius): a ring needs a radius other than 0 metres"},
    {"CsvUnknownUnit", "c.csv", "latitude,longitude,radius\n1,2,5 parsecs\n", {}, 0, 2,
     "column 3 (radius): '5 parsecs' has the unknown unit 'parsecs'"},
    {"CsvTooManyRadials", "c.csv", "latitude,longitude,name,radials\n1,2,A,3601\n", {}, 0, 2,
     "column 4 (radials): '3601' is not a whole number from 0 to 3600"},
    {"CsvRingsNotANumber", "c.csv", "latitude,longitude,rings\n1,2,three\n", {}, 0, 2,
     "column 3 (rings): 'three' is not a whole number from 1"},
    {"CsvIntervalTooLong", "c.csv", "latitude,longitude,rings,interval\n1,2,3,1000000km\n", {}, 0, 2,
     "3 x 1000000km is more than 2147483647 m either way"},
    {"CsvRadiusWithRings", "c.csv", "latitude,longitude,radius,rings\n1,2,1km,3\n", {}, 0, 2,
     "a radius list goes instead of a ring count and an interval"},
    {"CsvRingsPlus", "c.csv", "latitude,longitude,rings\n1,2,+3\n", {"1km", "2km", "3km"}, 2},
    {"CsvRadiusListBlanks", "c.csv", "latitude,longitude,radius\n1,2,\"1000, 5000\"\n", {"1000m", "5000m"}, 2},
    {"CsvUnknownColumn", "c.csv", "latitude,longitude,name,colour\n1,2,A,red\n", {}, 0, 1,
     "column 4: unknown column 'colour'"},
    {"CsvMoreFieldsThanTheHeader", "c.csv", "latitude,longitude,name,radials\n1,2,A,3,4\n", {}, 0, 2,
     "expected at most 4 fields, as the header has, found 5"},
    {"GpxBadRingCount", "c.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\">\n<extensions><rings>0</rings></extensions></wpt>\n</gpx>\n",
     {}, 0, 4, "wpt extensions rings: '0' is not a whole number from 1"},
};
INSTANTIATE_TEST_SUITE_P(Formats, CentreValuesTest, testing::ValuesIn(Values),
                         [](const testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

// A count of the file's without any interval, from the file or the set,
// cannot be followed; neither can an interval without a count. The fault
// names the file, the centre's line and its value.
TEST(CentreValuesFaultTest, CountOrIntervalAloneWithARadiusList)
{
    formats::RingSet set;
    set.rings.radii = {*ring::parseRadius("1km")};
    formats::Centre plain;
    formats::Centre counted;
    counted.own.rings = 3;
    counted.line = 7;
    formats::Centre spaced;
    spaced.own.interval = *ring::parseRadius("2km");
    set.centres = {plain, counted, spaced};
    const std::optional<formats::CentreFault> first = formats::firstCentreFault(set);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->index, 1u);
    EXPECT_EQ(formats::centreFaultText("c.csv", set, *first),
              "c.csv:7: waypoint 2, value 'rings': a ring count of 3 needs an interval");
    set.centres = {plain, spaced};
    EXPECT_EQ(formats::centreFaultText("c.gpx", set, *formats::firstCentreFault(set)),
              "c.gpx: waypoint 2, value 'interval': an interval of 2km needs a ring count");
    set.centres = {plain};
    EXPECT_FALSE(formats::firstCentreFault(set));
}

}  // namespace
