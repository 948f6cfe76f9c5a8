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

// One row of the value table. When reason is null the file must read, and its first centre's rings
// and radials are compared. Otherwise reading must throw at badLine with reason in the message,
// and the radii and radials fields are left as {} and 0.
struct ValuesCase {
    const char* name;
    const char* file;  // its name decides the reader
    std::string content;
    std::vector<std::string> radii;  // the first centre's, as centreRadii gives them, when read
    int radials = 0;                 // the first centre's
    std::size_t badLine = 0;         // when refused: the line named
    const char* reason = nullptr;    // a part of the message
};
// Google Test prints a parameter with this in failure output and test listings; only the name is
// printed, so the long file text stays out of those messages.
void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.name; }

// Fixture with no state of its own; it exists only to carry ValuesCase into TEST_P.
class CentreValuesTest : public testing::TestWithParam<ValuesCase> {};

// The set: radii 1km and 2km as --rings 2 --interval 1km, two radials.
formats::RingSet commandSet()
{
    // The fallback for every centre: rings 2 at interval 1km, listed as radii 1km and 2km, and 2
    // radials. Cases whose file leaves the values out expect exactly {"1km", "2km"} and 2.
    formats::RingSet set;
    set.rings.rings = 2;
    // The parse results are dereferenced without a check, so these radius texts must be ones
    // parseRadius accepts.
    set.rings.interval = *ring::parseRadius("1km");
    set.rings.radii = {*ring::parseRadius("1km"), *ring::parseRadius("2km")};
    set.rings.radials = 2;
    return set;
}

// Writes the case's text to a scratch file, then either reads it and checks the first centre's
// rings against the command set, or expects the read itself to be refused.
TEST_P(CentreValuesTest, TakenOverTheSetsOrRefused)
{
    const ValuesCase& c = GetParam();
    // The file name in the case, such as c.csv or c.gpx, is what decides the reader, so it is kept
    // as given inside the scratch directory.
    const track_test::ScratchDirectory scratch("halomark-centre-values");
    const std::string path = scratch.file(c.file);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read. Binary mode writes the bytes unchanged, so the CRLF case and the
    // expected line numbers hold on every platform.
    std::ofstream(path, std::ios::binary) << c.content;
    // A null reason marks a case that must read.
    if (c.reason == nullptr) {
        formats::RingSet set = commandSet();
        // The centres are placed into the command set because centreRings combines a centre's own
        // values with the set's.
        set.centres = formats::readCentres(path);
        ASSERT_FALSE(set.centres.empty());
        const formats::Centre& centre = set.centres.front();
        // A file that reads must also yield no centre fault, checked before the rings are built.
        EXPECT_FALSE(formats::firstCentreFault(set));
        // The Reading carries either a value or a fault text; the fault is streamed into the
        // assertion message when the value is missing.
        const ring::Reading<ring::CentreRings> rings = formats::centreRings(set, centre);
        ASSERT_TRUE(rings.value) << rings.fault;
        std::vector<std::string> radii;
        // Radii are compared by text, so units come back as the reader keeps them. For example,
        // "2.5NM" comes back as "2.5nm", and interval 500 taken twice gives "500m" and "1000m".
        for (const ring::NumberedRing& ring : rings.value->rings)
            radii.push_back(ring.radius.text());
        EXPECT_EQ(radii, c.radii);
        EXPECT_EQ(rings.value->radials, c.radials);
        // Returning here keeps a case that reads from reaching the refusal check.
        return;
    }
    // Refusals come from readCentres itself, not from centreRings; expectRefusedAt also checks
    // that the message starts with "path:line: ".
    format_test::expectRefusedAt(path, c.badLine, c.reason);
}

const std::string Gpx = format_test::GpxStart;
// A worked example from the table: CsvRingCountTimesTheSetsInterval has rings 3 and takes the
// set's 1km interval, giving 1km, 2km and 3km. In CsvIntervalTooLong, 3 x 1000000km is
// 3,000,000,000 m, which is past the 2147483647 m the message names.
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
     {}, 0, 4, "wpt desc key 'interval': a ring needs a radius other than 0 metres"},
    {"CsvZeroRadius", "c.csv", "latitude,longitude,name,radius\n1,2,A,5km\n3,4,B,0km\n", {}, 0, 3,
     "column 'radius': a ring needs a radius other than 0 metres"},
    {"CsvUnknownUnit", "c.csv", "latitude,longitude,radius\n1,2,5 parsecs\n", {}, 0, 2,
     "column 'radius': '5 parsecs' has the unknown unit 'parsecs'"},
    {"CsvTooManyRadials", "c.csv", "latitude,longitude,name,radials\n1,2,A,3601\n", {}, 0, 2,
     "column 'radials': '3601' is not a whole number from 0 to 3600"},
    {"CsvRingsNotANumber", "c.csv", "latitude,longitude,rings\n1,2,three\n", {}, 0, 2,
     "column 'rings': 'three' is not a whole number from 1"},
    {"CsvIntervalTooLong", "c.csv", "latitude,longitude,rings,interval\n1,2,3,1000000km\n", {}, 0, 2,
     "columns 'rings', 'interval': 3 x 1000000km is more than 2147483647 m either way"},
    {"CsvRadiusWithRings", "c.csv", "latitude,longitude,radius,rings\n1,2,1km,3\n", {}, 0, 2,
     "columns 'radius', 'rings': a radius list goes instead of a ring count and an interval"},
    {"CsvRingsPlus", "c.csv", "latitude,longitude,rings\n1,2,+3\n", {"1km", "2km", "3km"}, 2},
    {"CsvRadiusListBlanks", "c.csv", "latitude,longitude,radius\n1,2,\"1000, 5000\"\n", {"1000m", "5000m"}, 2},
    {"CsvUnknownColumnIgnored", "c.csv", "latitude,longitude,colour,name,radials\n1,2,red,A,3\n", {"1km", "2km"}, 3},
    {"CsvMoreFieldsThanTheHeader", "c.csv", "latitude,longitude,name,radials\n1,2,A,3,4\n", {}, 0, 2,
     "expected at most 4 fields, as the header has, found 5"},
    // The value columns in any case; decimal commas where the separator is
    // a semicolon or a tab, while a comma after a unit or before a blank
    // still separates a list.
    {"CsvValueColumnsInAnyCase", "c.csv", "Lat,Lon,RADIUS,Radials\n1,2,3km,4\n", {"3km"}, 4},
    {"CsvDecimalCommaRadius", "c.csv", "latitude;longitude;name;radius\r\n1;2;A;1,5km\r\n", {"1.5km"}, 2},
    {"CsvDecimalCommaRadiusList", "c.csv", "latitude;longitude;radius\n1;2;1,5km,2,5nm, 3\n", {"1.5km", "2.5nm", "3m"}, 2},
    {"CsvListWithBlanksInASemicolonFile", "c.csv", "latitude;longitude;radius\n1;2;1000, 2000\n", {"1000m", "2000m"}, 2},
    {"CsvListAfterUnitsInASemicolonFile", "c.csv", "latitude;longitude;radius\n1;2;1km,2km\n", {"1km", "2km"}, 2},
    {"CsvDecimalCommaIntervalInATabFile", "c.csv", "lat\tlon\tinterval\n1\t2\t0,5nm\n", {"0.5nm", "1.0nm"}, 2},
    {"CsvCommaFileKeepsItsList", "c.csv", "lat,lon,radius\n1,2,\"1500,2000\"\n", {"1500m", "2000m"}, 2},
    {"CsvTwoDecimalCommasInOneNumber", "c.csv", "lat;lon;radius\n1;2;1,000,5\n", {}, 0, 2,
     "column 'radius': '1.000.5' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, "
     "km, nm, mi or ft (the file has '1,000,5', a comma between digits read as a decimal point)"},
    // GPX values in any case, elements and keys.
    {"GpxElementsInAnyCase", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><extensions><h:Radius xmlns:h=\"urn:x\">3nm</h:Radius><RADIALS>7</RADIALS>"
           "</extensions></wpt>\n</gpx>\n",
     {"3nm"}, 7},
    {"GpxKeysInAnyCase", "c.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>Radius=3nm\nRADIALS = 5</desc></wpt>\n</gpx>\n",
     {"3nm"}, 5},
    {"GpxValueInCdata", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><extensions><radius><![CDATA[2km, 4km]]></radius></extensions></wpt></gpx>",
     {"2km", "4km"}, 2},
    // A description line is a value only when it is exactly key=value of the
    // form the key takes; free text is left alone.
    {"GpxFreeTextAfterAKey", "c.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>rings=4 boats usually</desc></wpt></gpx>",
     {"1km", "2km"}, 2},
    {"GpxFreeTextOfWords", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>radius=about 2km\nradials=many; interval =\nsee radius=1km</desc></wpt>"
           "</gpx>",
     {"1km", "2km"}, 2},
    {"GpxCountWithAWord", "c.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>radials=4 spokes</desc></wpt></gpx>",
     {"1km", "2km"}, 2},
    {"GpxKeyAmongFreeText", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>Anchorage, 12 boats\n  radials=6  \nrings=4 boats usually</desc></wpt></gpx>",
     {"1km", "2km"}, 6},
    {"GpxShapedKeyWithAnUnknownUnit", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>Reef\n\nradius=5 parsecs</desc></wpt>\n</gpx>\n", {}, 0, 5,
     "wpt desc key 'radius': '5 parsecs' has the unknown unit 'parsecs'"},
    {"GpxShapedKeyOutOfRange", "c.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>radials=-1</desc></wpt></gpx>", {}, 0, 3,
     "wpt desc key 'radials': '-1' is not a whole number from 0 to 3600"},
    // A value given twice in one place is refused naming both lines.
    {"GpxKeyTwice", "c.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"><desc>radius=1km\nnote\nRadius=2km</desc></wpt></gpx>", {},
     0, 5, "wpt desc key 'radius' given twice, at lines 3 and 5"},
    {"GpxKeyTwiceOnOneLine", "c.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\">\n<desc>radials=1; radials=2</desc></wpt></gpx>",
     {}, 0, 4, "wpt desc key 'radials' given twice, at lines 4 and 4"},
    {"GpxExtensionTwice", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><extensions>\n<rings>2</rings>\n<h:Rings xmlns:h=\"urn:x\">3</h:Rings>"
           "</extensions></wpt></gpx>",
     {}, 0, 5, "wpt extension 'rings' given twice, at lines 4 and 5"},
    {"GpxValuesThatDoNotGoTogether", "c.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\"><extensions>\n<radius>1km</radius>\n<rings>3</rings></extensions></wpt></gpx>", {},
     0, 5,
     "wpt extension 'radius' (line 4), extension 'rings' (line 5): a radius list goes instead of a ring count and an "
     "interval"},
    {"GpxBadRingCount", "c.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\">\n<extensions><rings>0</rings></extensions></wpt>\n</gpx>\n",
     {}, 0, 4, "wpt extension 'rings': '0' is not a whole number from 1"},
};
// Test names come from the case names, so each name in Values must be unique and use only
// characters Google Test accepts in a name.
INSTANTIATE_TEST_SUITE_P(Formats, CentreValuesTest, testing::ValuesIn(Values),
                         [](const testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

// An extension wins over the description keys it goes with or instead of,
// key by key: every pair of an extension and a key. The keys give radius
// 5km, rings 3, interval 2km, radials 6; the extensions radius 7km, rings 4,
// interval 3km, radials 8; the set 2 rings of 1km and 2 radials.
struct PairCase {
    // One pairing of a single extension element with a single description key. The expected radii
    // and radials are the outcome once the extension has won where the two clash.
    const char* name;
    const char* extension;  // the element
    const char* key;        // the description line
    std::vector<std::string> radii;
    // Has no default, so every row states its radials.
    int radials;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
class ExtensionOverKeyTest : public testing::TestWithParam<PairCase> {};

// The description opens with the free-text line "Mooring", so the key sits on its own line after
// text that is left alone.
TEST_P(ExtensionOverKeyTest, TheExtensionWinsKeyByKey)
{
    const PairCase& c = GetParam();
    const track_test::ScratchDirectory scratch("halomark-centre-values");
    const std::string path = scratch.file("c.gpx");
    // The extension is written after the description in the same wpt. The result shows which of
    // the two is taken, not which comes first in the file.
    std::ofstream(path, std::ios::binary) << Gpx << "<wpt lat=\"1\" lon=\"2\"><desc>Mooring\n" << c.key
                                          << "</desc><extensions>" << c.extension << "</extensions></wpt></gpx>";
    formats::RingSet set = commandSet();
    set.centres = formats::readCentres(path);
    // Exactly one centre is expected from the one wpt.
    ASSERT_EQ(set.centres.size(), 1u);
    EXPECT_FALSE(formats::firstCentreFault(set));
    const ring::Reading<ring::CentreRings> rings = formats::centreRings(set, set.centres[0]);
    ASSERT_TRUE(rings.value) << rings.fault;
    std::vector<std::string> radii;
    for (const ring::NumberedRing& ring : rings.value->rings)
        radii.push_back(ring.radius.text());
    EXPECT_EQ(radii, c.radii);
    EXPECT_EQ(rings.value->radials, c.radials);
}

// Each extension value differs from its key's and from the set's, so the winner shows in the
// result: radius 7km against the key's 5km, rings 4 against 3.
constexpr const char *RadiusElement = "<radius>7km</radius>", *RingsElement = "<rings>4</rings>",
                     *IntervalElement = "<interval>3km</interval>", *RadialsElement = "<radials>8</radials>";
// Worked examples: RadiusOverRings drops the key's rings 3 and keeps only 7km. RingsWithInterval
// keeps the key's 2km interval next to rings 4, giving 2km, 4km, 6km and 8km. RingsOverRadius
// drops the key's radius and takes the set's 1km interval four times.
const PairCase Pairs[] = {
    {"RadiusOverRadius", RadiusElement, "radius=5km", {"7km"}, 2},
    {"RadiusOverRings", RadiusElement, "rings=3", {"7km"}, 2},
    {"RadiusOverInterval", RadiusElement, "interval=2km", {"7km"}, 2},
    {"RadiusWithRadials", RadiusElement, "radials=6", {"7km"}, 6},
    {"RingsOverRadius", RingsElement, "radius=5km", {"1km", "2km", "3km", "4km"}, 2},
    {"RingsOverRings", RingsElement, "rings=3", {"1km", "2km", "3km", "4km"}, 2},
    {"RingsWithInterval", RingsElement, "interval=2km", {"2km", "4km", "6km", "8km"}, 2},
    {"RingsWithRadials", RingsElement, "radials=6", {"1km", "2km", "3km", "4km"}, 6},
    {"IntervalOverRadius", IntervalElement, "radius=5km", {"3km", "6km"}, 2},
    {"IntervalWithRings", IntervalElement, "rings=3", {"3km", "6km", "9km"}, 2},
    {"IntervalOverInterval", IntervalElement, "interval=2km", {"3km", "6km"}, 2},
    {"IntervalWithRadials", IntervalElement, "radials=6", {"3km", "6km"}, 6},
    {"RadialsWithRadius", RadialsElement, "radius=5km", {"5km"}, 8},
    {"RadialsWithRings", RadialsElement, "rings=3", {"1km", "2km", "3km"}, 8},
    {"RadialsWithInterval", RadialsElement, "interval=2km", {"2km", "4km"}, 8},
    {"RadialsOverRadials", RadialsElement, "radials=6", {"1km", "2km"}, 8},
};
// Named by case name, as for Values; the names must be unique.
INSTANTIATE_TEST_SUITE_P(Formats, ExtensionOverKeyTest, testing::ValuesIn(Pairs),
                         [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// A count of the file's without any interval, from the file or the set,
// cannot be followed; neither can an interval without a count. The fault
// names the file, the centre's line and its value.
TEST(CentreValuesFaultTest, CountOrIntervalAloneWithARadiusList)
{
    // The set has only a radius list, with no ring count and no interval, so a centre's own count
    // or interval has nothing from the set to combine with.
    formats::RingSet set;
    set.rings.radii = {*ring::parseRadius("1km")};
    // A centre with no values of its own takes the set's list and has no fault.
    formats::Centre plain;
    formats::Centre counted;
    counted.own.rings = 3;
    // The line number is what puts ":7" after the file name in the fault text. spaced keeps the
    // default line, and its text below has no number after "c.gpx".
    counted.line = 7;
    formats::Centre spaced;
    spaced.own.interval = *ring::parseRadius("2km");
    // Both counted and spaced are faulty, but the first fault is reported at index 1. Waypoints
    // are numbered from 1, so index 1 is printed as "waypoint 2".
    set.centres = {plain, counted, spaced};
    const std::optional<formats::CentreFault> first = formats::firstCentreFault(set);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->index, 1u);
    EXPECT_EQ(formats::centreFaultText("c.csv", set, *first),
              "c.csv:7: waypoint 2, value 'rings': a ring count of 3 needs an interval");
    // Once counted is removed, spaced moves to index 1 and is reported as waypoint 2.
    set.centres = {plain, spaced};
    EXPECT_EQ(formats::centreFaultText("c.gpx", set, *formats::firstCentreFault(set)),
              "c.gpx: waypoint 2, value 'interval': an interval of 2km needs a ring count");
    // With only the plain centre left there is nothing to refuse.
    set.centres = {plain};
    EXPECT_FALSE(formats::firstCentreFault(set));
}

}  // namespace
