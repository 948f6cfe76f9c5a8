// Centre files as other programs and devices write them: CSV found by its
// header (any order, any case, other columns ignored with a note), its
// separators, decimal commas, quoting and line ends, coordinates with degree
// signs and hemisphere letters; GPX names across comments and CDATA, its
// encodings, the faults both XML parsers refuse alike, files of tracks alone;
// OziExplorer datum spellings and line ends. Every centre's line is checked.
// Runs on Linux (pugixml) and under Wine (XmlLite) alike.
#include <fstream>
#include <gtest/gtest.h>

#include "formats/formats.h"
#include "tests/formats/centre_file_texts.h"
#include "tests/formats/centre_refusal.h"
#include "tests/ring/track_file_reading.h"

namespace {

using format_test::GpxStart;

// One centre as the reader must give it. The coordinates are compared exactly, so each literal
// must be the same long double the reader makes of the text; line is the 1-based line of the file
// where the centre starts, header lines counted.
struct Expected {
    long double latitude, longitude;
    std::string name;
    std::size_t line;
};

// One file and what reading it must give. A case is a refusal exactly when reason is set: then
// centres and notes are not looked at, and only badLine and reason are checked. A case that is
// read keeps badLine at 0 and reason null.
struct DialectCase {
    const char* name;
    const char* file;  // its name decides the reader
    std::string content;
    std::vector<Expected> centres;   // when read
    std::vector<std::string> notes;  // when read: each note after "PATH:"
    std::size_t badLine = 0;         // when refused: the line named
    const char* reason = nullptr;    // a part of the message
};
// Lets gtest print a failing case by its name alone, rather than as the raw bytes of the struct.
void PrintTo(const DialectCase& c, std::ostream* os) { *os << c.name; }
class CentreDialectTest : public testing::TestWithParam<DialectCase> {};

// Writes the case's bytes to a file, then either checks the refusal or reads the file and compares
// every centre and note in order.
TEST_P(CentreDialectTest, ReadAsTheirWritersMeantThem)
{
    const DialectCase& c = GetParam();
    const track_test::ScratchDirectory scratch("halomark-dialects");
    // The case's file name is kept, so its extension (.csv, .gpx, .wpt) reaches the reader that
    // picks the format.
    const std::string path = scratch.file(c.file);
    // Binary mode, so line ends reach the reader exactly as written; in text mode on Windows, and
    // so under Wine, each "\n" would become "\r\n". The temporary stream is destroyed at the end
    // of this statement, which closes the file before it is read.
    std::ofstream(path, std::ios::binary) << c.content;
    // A refusal case returns here, before readCentreFile is ever called on it.
    if (c.reason != nullptr) {
        format_test::expectRefusedAt(path, c.badLine, c.reason);
        return;
    }
    const formats::CentreFile file = formats::readCentreFile(path);
    // ASSERT rather than EXPECT, so that the loop below never indexes past the end of a shorter
    // list of centres.
    ASSERT_EQ(file.centres.size(), c.centres.size());
    for (std::size_t i = 0; i < c.centres.size(); ++i) {
        // Exact equality: "-0,1" and "-0.1" must give the very value of the literal -0.1L.
        EXPECT_EQ(file.centres[i].position.Latitude, c.centres[i].latitude) << i;
        EXPECT_EQ(file.centres[i].position.Longitude, c.centres[i].longitude) << i;
        EXPECT_EQ(file.centres[i].name, c.centres[i].name) << i;
        EXPECT_EQ(file.centres[i].line, c.centres[i].line) << i;
    }
    std::vector<std::string> notes;
    // Every note must begin with the file's path and a colon; rfind from position 0 tests that
    // prefix. The rest is kept, so a note "PATH:1: ignored columns 'ele'" is compared as "1:
    // ignored columns 'ele'", its line number first.
    for (const std::string& note : file.notes) {
        ASSERT_EQ(note.rfind(path + ":", 0), 0u) << note;
        notes.push_back(note.substr(path.size() + 1));
    }
    EXPECT_EQ(notes, c.notes);
}

const std::string Gpx = GpxStart;  // two lines

// A text in UTF-16 of either byte order, after `mark`.
std::string utf16(std::string mark, std::u16string_view text, bool bigEndian)
{
    // Each UTF-16 code unit becomes two bytes: the low byte first for little-endian, the high byte
    // first for big-endian. For example, unit 0x00FC gives FC 00 or 00 FC. The mark given is put
    // before the text unchanged, and may be empty.
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        mark += bigEndian ? high : low;
        mark += bigEndian ? low : high;
    }
    return mark;
}
const std::string OziStart = "OziExplorer Waypoint File Version 1.1\r\n";

const DialectCase CsvHeaders[] = {
    {"UnicsvAsGpsbabelWritesIt", "c.csv",
     "No,Latitude,Longitude,Name,Altitude,Description,Symbol,Date,Time\r\n"
     "1,-33.924812,18.424123,\"Cape, \"\"Town\"\"\",12.5,\"multi,line\",\"Flag\",,\r\n"
     "2,51.500000,-0.100000,\"Caf\xC3\xA9\",,\"Caf\xC3\xA9\",\"Waypoint\",2020/01/02,03:04:05\r\n",
     {{-33.924812L, 18.424123L, "Cape, \"Town\"", 2}, {51.5L, -0.1L, "Caf\xC3\xA9", 3}},
     {"1: ignored columns 'No', 'Altitude', 'Description', 'Symbol', 'Date', 'Time'"}},
    {"NameAfterAnotherColumn", "c.csv", "lat,lon,ele,name\n1,2,100,Peak\n", {{1, 2, "Peak", 2}},
     {"1: ignored columns 'ele'"}},
    {"NoNameColumnNoName", "c.csv", "lat,lon,alt\n1,2,1.0m\n", {{1, 2, "", 2}}, {"1: ignored columns 'alt'"}},
    {"CoordinatesAfterTheName", "c.csv", "name,lat,lon\nA,1,2\n", {{1, 2, "A", 2}}, {}},
    {"CoordinatesAfterATime", "c.csv", "time,lat,lon\n2020-01-01T00:00:00Z,1,2\n", {{1, 2, "", 2}},
     {"1: ignored columns 'time'"}},
    {"NameAsIdent", "c.csv", "Ident,Lat,Long\nA,1,2\n", {{1, 2, "A", 2}}, {}},
    {"NameAsWaypoint", "c.csv", "LNG,LAT,WAYPOINT\n2,1,A\n", {{1, 2, "A", 2}}, {}},
    {"NameAsTitle", "c.csv", " y , x , Title \n1,2,A\n", {{1, 2, "A", 2}}, {}},
    {"TrailingSeparatorEverywhere", "c.csv", "lat,lon,name,\n1,2,A,\n3,4,B,\n", {{1, 2, "A", 2}, {3, 4, "B", 3}}, {}},
    {"ColumnWithoutAHeadingFilled", "c.csv", "lat,lon,\n1,2,A\n", {{1, 2, "", 2}},
     {"1: ignored columns 3 (no heading)"}},
    {"FieldsBeyondTheHeaderEmpty", "c.csv", "lat,lon\n1,2,,\n", {{1, 2, "", 2}}, {}},
    {"ShortLineLeavesTheNameEmpty", "c.csv", "lat,lon,name\n1,2\n", {{1, 2, "", 2}}, {}},
    {"LatitudeNamedTwice", "c.csv", "latitude,lon,lat\n1,2,3\n", {}, {}, 1,
     "columns 1 'latitude' and 3 'lat' both give the latitude"},
    {"NameNamedTwice", "c.csv", "lat,lon,name,title\n1,2,a,b\n", {}, {}, 1,
     "columns 3 'name' and 4 'title' both give the name"},
    {"ValueNamedTwice", "c.csv", "lat,lon,radius,RADIUS\n1,2,1,2\n", {}, {}, 1,
     "columns 3 'radius' and 4 'RADIUS' both give the value radius"},
    {"NoLongitudeColumn", "c.csv", "lat,name\n1,A\n", {}, {}, 1,
     "the header names no longitude column (longitude, lon, long, lng or x)"},
    {"NoLatitudeColumn", "c.csv", "name;lon\nA;2\n", {}, {}, 1,
     "the header names no latitude column (latitude, lat or y)"},
    {"FieldsBeyondTheHeaderFilled", "c.csv", "lat,lon\n1,2,,x\n", {}, {}, 2,
     "expected at most 2 fields, as the header has, found 4"},
    {"EmptyLatitude", "c.csv", "lat,lon,name\n1,2,A\n,2,B\n", {}, {}, 3, "column 'lat': no latitude"},
    // Split by a semicolon this header is blank fields alone: no header of
    // that separator, and none of the others.
    {"HeaderBlankByAnotherSeparator", "c.csv", ";\nlat;lon\n1;2\n", {}, {}, 1, "expected a centre or a header"},
    {"EmptyLongitudeWithoutHeader", "c.csv", "1,,A\n", {}, {}, 1, "column 2 (longitude): no longitude"},
};
// Each test is named after its case. Names must be unique only within one instantiation, since the
// prefix (here CsvHeaders) sets them apart.
INSTANTIATE_TEST_SUITE_P(CsvHeaders, CentreDialectTest, testing::ValuesIn(CsvHeaders),
                         [](const testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.name); });

const DialectCase CsvSeparators[] = {
    {"SemicolonsWithDecimalCommas", "c.csv", "latitude;longitude;name\r\n51,5;-0,1;London\r\n-33,9248;18,4241;Cape\r\n",
     {{51.5L, -0.1L, "London", 2}, {-33.9248L, 18.4241L, "Cape", 3}}, {}},
    {"SemicolonsWithDecimalPoints", "c.csv", "lat;lon\n51.5;-0.1\n", {{51.5L, -0.1L, "", 2}}, {}},
    {"SemicolonsQuotedDecimalCommas", "c.csv", "\"lat\";\"lon\";\"name\"\n\"51,5\";\"-0,1\";\"a;b\"\n",
     {{51.5L, -0.1L, "a;b", 2}}, {}},
    {"TabsWithDecimalCommas", "c.csv", "name\tlat\tlon\nA\t51,5\t-0,1\nB, C\t1.5\t2\n",
     {{51.5L, -0.1L, "A", 2}, {1.5L, 2, "B, C", 3}}, {}},
    {"CommasKeepTheirCommas", "c.csv", "lat,lon,name\n1.5,2.5,\"a,b\"\n", {{1.5L, 2.5L, "a,b", 2}}, {}},
    {"CommaInACoordinateOfACommaFile", "c.csv", "lat,lon\n\"51,5\",2\n", {}, {}, 2,
     "column 'lat': '51,5' is not a number"},
    // A spreadsheet saving "sep=;" before its header, and empty rows as separators alone.
    {"SeparatorLineOfASpreadsheet", "c.csv", "sep=;\r\nName;Lat;Lon\r\nA;1,5;2,5\r\n;;\r\n;;\r\nB;3;4\r\n",
     {{1.5L, 2.5L, "A", 3}, {3, 4, "B", 6}}, {}},
    {"SeparatorLineWithoutHeader", "c.csv", "sep=;\n1,5;2,5\n", {{1.5L, 2.5L, "", 2}}, {}},
    {"BlankLinesBeforeTheHeader", "c.csv", "\r\n \r\nlat;lon\r\n1,5;2\r\n", {{1.5L, 2, "", 4}}, {}},
    {"BlankRowsOfCommasSkipped", "c.csv", "lat,lon\n,,\n1,2\n , \n", {{1, 2, "", 3}}, {}},
    {"ExcelUtf8WithByteOrderMark", "c.csv", "\xEF\xBB\xBFNom;Latitude;Longitude;Name\r\nx;47,3769;8,5417;Z\xC3\xBCrich\r\n",
     {{47.3769L, 8.5417L, "Z\xC3\xBCrich", 2}}, {"1: ignored columns 'Nom'"}},
    {"ExcelWindows1252", "c.csv", "Name;Lat;Lon\r\nZ\xFCrich;47,3769;8,5417\r\n", {{47.3769L, 8.5417L, "Z\xC3\xBCrich", 2}},
     {}},
};
INSTANTIATE_TEST_SUITE_P(CsvSeparators, CentreDialectTest, testing::ValuesIn(CsvSeparators),
                         [](const testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.name); });

const DialectCase CsvQuotingAndLines[] = {
    {"LineBreakInsideQuotes", "c.csv", "lat,lon,name\n1,2,\"two\nlines\"\n3,4,B\n",
     {{1, 2, "two\nlines", 2}, {3, 4, "B", 4}}, {}},
    {"CrLfInsideQuotesIsALineFeed", "c.csv", "lat,lon,name\r\n1,2,\"two\r\nlines, \"\"quoted\"\"\"\r\n",
     {{1, 2, "two\nlines, \"quoted\"", 2}}, {}},
    {"CarriageReturnsAlone", "c.csv", "lat,lon,name\r1,2,A\r\r3,4,B\r", {{1, 2, "A", 2}, {3, 4, "B", 4}}, {}},
    {"CarriageReturnsWithoutHeader", "c.csv", "1,2,A\r3,4,B", {{1, 2, "A", 1}, {3, 4, "B", 2}}, {}},
    {"MixedLineEnds", "c.csv", "lat,lon\r\n1,2\n3,4\r5,6", {{1, 2, "", 2}, {3, 4, "", 3}, {5, 6, "", 4}}, {}},
    {"QuoteInsideAField", "c.csv", "lat,lon,name\n1,2,5\" pipe\n", {{1, 2, "5\" pipe", 2}}, {}},
    {"BlanksBeforeAQuote", "c.csv", "lat,lon,name\n1,2,  \"a,b\"\n", {{1, 2, "a,b", 2}}, {}},
    {"QuoteLeftOpenAcrossLines", "c.csv", "lat,lon,name\n1,2,A\n3,4,\"B\n5,6,C\n", {}, {}, 3,
     "a quoted field is not closed"},
};
// Registers the quoting and line-end cases under the prefix CsvQuotingAndLines.
INSTANTIATE_TEST_SUITE_P(CsvQuotingAndLines, CentreDialectTest, testing::ValuesIn(CsvQuotingAndLines),
                         [](const testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.name); });

// Degree signs and hemisphere letters, both halves of each axis, before and
// after the number; the refusals as --lat and --lon have them.
const DialectCase CsvCoordinates[] = {
    {"DegreeSignAndLetterAfter", "c.csv", "lat,lon\n1.234\xC2\xB0S,18.5\xC2\xB0" "E\n1.5\xC2\xB0N,2.5\xC2\xB0W\n",
     {{-1.234L, 18.5L, "", 2}, {1.5L, -2.5L, "", 3}}, {}},
    {"LetterBeforeWithBlanks", "c.csv", "lat,lon\nS 33.9248,E 18.4241\nN 1 , W 2\n",
     {{-33.9248L, 18.4241L, "", 2}, {1, -2, "", 3}}, {}},
    {"BlanksAroundTheDegreeSign", "c.csv", "lat;lon\n33,9 \xC2\xB0 S;18,4 \xC2\xB0 E\n", {{-33.9L, 18.4L, "", 2}}, {}},
    {"DegreeSignAlone", "c.csv", "lat,lon\n-33.9\xC2\xB0,18.4\xC2\xB0\n", {{-33.9L, 18.4L, "", 2}}, {}},
    // The masculine ordinal and the ring above, typed for the degree sign.
    {"DegreeSignLookAlikes", "c.csv", "lat,lon\n33.9\xC2\xBAS,18.4\xCB\x9A" "E\n", {{-33.9L, 18.4L, "", 2}}, {}},
    {"LettersWithoutHeader", "c.csv", "1.234\xC2\xB0S,18.5\xC2\xB0" "E,A\n", {{-1.234L, 18.5L, "A", 1}}, {}},
    {"LongitudeLetterInALatitude", "c.csv", "lat,lon\n1.2E,3\n", {}, {}, 2,
     "column 'lat': '1.2E' has the hemisphere letter E of a longitude; a latitude takes N or S"},
    {"LatitudeLetterInALongitude", "c.csv", "lat,lon\n1,3N\n", {}, {}, 2,
     "column 'lon': '3N' has the hemisphere letter N of a latitude; a longitude takes E or W"},
    {"SignWithALetter", "c.csv", "lat,lon\n-1.2S,3\n", {}, {}, 2,
     "column 'lat': '-1.2S' has a sign and a hemisphere letter: the letter alone gives the sign"},
    {"TwoLetters", "c.csv", "lat,lon\nN1.2S,3\n", {}, {}, 2, "column 'lat': 'N1.2S' is not a number"},
    {"LetterMakesItBeyondThePole", "c.csv", "lat,lon\n90.5S,3\n", {}, {}, 2,
     "column 'lat': latitude outside -90..90"},
    {"LetterOnTheLimit", "c.csv", "lat,lon\n90S,180W\n", {{-90, -180, "", 2}}, {}},
};
// The limits are inclusive: 90S and 180W read as -90 and -180. The range is checked after the
// letter has given the sign, so 90.5S is refused as a latitude outside -90..90.
INSTANTIATE_TEST_SUITE_P(CsvCoordinates, CentreDialectTest, testing::ValuesIn(CsvCoordinates),
                         [](const testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.name); });

const DialectCase GpxDocuments[] = {
    {"NameAcrossAComment", "g.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"><name>a<!-- c -->b</name></wpt>\n</gpx>\n",
     {{1, 2, "ab", 3}}, {}},
    {"NameOfCdataAndText", "g.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\">\n<name><![CDATA[Fish & Chips]]> <!-- x --> &amp; Co</name></wpt>\n</gpx>\n",
     {{1, 2, "Fish & Chips  & Co", 3}}, {}},
    {"BlankBetweenTwoComments", "g.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"><name>a<!--c--> <!--d-->b</name></wpt></gpx>",
     {{1, 2, "a b", 3}}, {}},
    {"NameOverLines", "g.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"><name>\n  Two\n  lines\n</name></wpt></gpx>",
     {{1, 2, "Two\n  lines", 3}}, {}},
    {"WaypointLinesWithCarriageReturnsAlone", "g.gpx",
     "<?xml version=\"1.0\"?>\r<gpx xmlns=\"http://www.topografix.com/GPX/1/1\">\r<wpt lat=\"1\" lon=\"2\"/>\r\r"
     "<wpt lat=\"3\" lon=\"4\"/></gpx>",
     {{1, 2, "", 3}, {3, 4, "", 5}}, {}},
    {"OnlyTracks", "g.gpx", Gpx + "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk><trk/>\n<trk/></gpx>", {}, {},
     2, "holds no waypoint, only 3 tracks"},
    {"OnlyARoute", "g.gpx", Gpx + "<rte><rtept lat=\"1\" lon=\"2\"/></rte></gpx>", {}, {}, 2,
     "holds no waypoint, only 1 route"},
    {"OnlyTracksAndRoutes", "g.gpx", Gpx + "<trk/><rte/><trk/><rte/></gpx>", {}, {}, 2,
     "holds no waypoint, only 2 tracks and 2 routes"},
    {"NothingAtAll", "g.gpx", Gpx + "<metadata><name>empty</name></metadata></gpx>", {}, {}},
    {"WaypointsBesideTracks", "g.gpx", Gpx + "<trk/><wpt lat=\"1\" lon=\"2\"/></gpx>", {{1, 2, "", 3}}, {}},
    {"Iso88591Declared", "g.gpx",
     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<gpx><wpt lat=\"1\" lon=\"2\"><name>Caf\xE9</name></wpt></gpx>",
     {{1, 2, "Caf\xC3\xA9", 2}}, {}},
    // Bytes that would be UTF-8 are what the declaration says they are.
    {"Iso88591ThatLooksLikeUtf8", "g.gpx",
     "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<gpx><wpt lat=\"1\" lon=\"2\"><name>\xC3\xA9</name></wpt></gpx>",
     {{1, 2, "\xC3\x83\xC2\xA9", 2}}, {}},
    {"Windows1252Declared", "g.gpx",
     "<?xml version='1.0' encoding='windows-1252'?>\n<gpx><wpt lat=\"1\" lon=\"2\"><name>\x80 5</name></wpt></gpx>",
     {{1, 2, "\xE2\x82\xAC 5", 2}}, {}},
    {"Utf8ThatIsNotUtf8", "g.gpx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx><wpt lat=\"1\" lon=\"2\"><name>Caf\xE9"
     "</name></wpt></gpx>", {{1, 2, "Caf\xC3\xA9", 2}}, {}},
    {"Utf16LittleEndian", "g.gpx",
     utf16("\xFF\xFE", u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<gpx><wpt lat=\"1\" lon=\"2\"><name>Z\u00FCrich</name>"
                         u"</wpt></gpx>", false),
     {{1, 2, "Z\xC3\xBCrich", 2}}, {}},
    {"Utf16BigEndianWithoutMark", "g.gpx",
     utf16("", u"<?xml version=\"1.0\"?>\n<gpx>\n<wpt lat=\"1\" lon=\"2\"><name>\u041C\u043E\u0441\u043A\u0432\u0430</name>"
               u"</wpt></gpx>", true),
     {{1, 2, "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", 3}}, {}},
    {"UnknownEncoding", "g.gpx", "<?xml version=\"1.0\" encoding=\"ISO-8859-5\"?>\n<gpx/>", {}, {}, 1,
     "the encoding 'ISO-8859-5' is not read (UTF-8, UTF-16, ISO-8859-1 or Windows-1252 are)"},
    {"DocumentType", "g.gpx", "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ENTITY n \"x\">]>\n<gpx><wpt lat=\"1\" lon=\"2\">"
     "<name>&n;</name></wpt></gpx>", {}, {}, 2,
     "not well-formed XML: a document type declaration (<!DOCTYPE>) is not read"},
    {"UndeclaredPrefix", "g.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"/>\n<wpt lat=\"1\" lon=\"2\"><extensions>\n<h:radius>1"
     "</h:radius></extensions></wpt></gpx>", {}, {}, 5, "not well-formed XML: a namespace prefix that is not declared"},
    {"AttributeTwice", "g.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"/>\n<wpt lat=\"1\" lat=\"3\" lon=\"2\"/></gpx>", {}, {}, 4,
     "not well-formed XML: an attribute given twice in one element"},
    {"NoRootElement", "g.gpx", "<?xml version=\"1.0\"?> <!-- nothing -->", {}, {}, 1, "not well-formed XML: "},
    {"SecondRoot", "g.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"/></gpx>\n<gpx/>\n", {}, {}, 4,
     "not well-formed XML: "},
    {"TextOutsideTheRoot", "g.gpx", Gpx + "<wpt lat=\"1\" lon=\"2\"/>\n</gpx>more\n", {}, {}, 4,
     "not well-formed XML: "},
    {"PrefixDeclaredOnAnAncestor", "g.gpx",
     "<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\" xmlns:h=\"urn:h\">\n<g:wpt lat=\"1\" lon=\"2\" h:x=\"y\">"
     "<g:name>A</g:name></g:wpt></g:gpx>",
     {{1, 2, "A", 2}}, {}},
    {"PrefixDeclaredOnASiblingOnly", "g.gpx",
     Gpx + "<wpt lat=\"1\" lon=\"2\" xmlns:h=\"urn:h\"><h:radius>1</h:radius></wpt>\n<wpt lat=\"1\" lon=\"2\">"
           "<h:radius>1</h:radius></wpt></gpx>",
     {}, {}, 4, "not well-formed XML: a namespace prefix that is not declared"},
    // A fault late in the file is named before any waypoint is taken, on
    // both parsers.
    {"FaultAfterABadWaypoint", "g.gpx", Gpx + "<wpt lat=\"x\" lon=\"2\"/>\n<wpt lat=\"1\" lon=\"2\" lon=\"3\"/></gpx>", {},
     {}, 4, "an attribute given twice"},
};
// Registers the GPX cases, so each runs through the same reading test as the CSV ones.
INSTANTIATE_TEST_SUITE_P(GpxDocuments, CentreDialectTest, testing::ValuesIn(GpxDocuments),
                         [](const testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.name); });

std::string ozi(const std::string& datum, const std::string& lineEnd = "\r\n")
{
    return "OziExplorer Waypoint File Version 1.1" + lineEnd + datum + lineEnd + "Reserved 2" + lineEnd + "garmin" +
           lineEnd + "1,A,10,20" + lineEnd + "2,B,-10,-20" + lineEnd;
}

const DialectCase OziFiles[] = {
    {"DatumAsOziExplorerWritesIt", "w.wpt", ozi("WGS 84"), {{10, 20, "A", 5}, {-10, -20, "B", 6}}, {}},
    {"DatumWithoutTheBlank", "w.wpt", ozi("WGS84"), {{10, 20, "A", 5}, {-10, -20, "B", 6}}, {}},
    {"DatumInLowerCase", "w.wpt", ozi("wgs 84"), {{10, 20, "A", 5}, {-10, -20, "B", 6}}, {}},
    {"DatumWithAHyphen", "w.wpt", ozi("WGS-84"), {{10, 20, "A", 5}, {-10, -20, "B", 6}}, {}},
    {"DatumWithAnUnderscore", "w.wpt", ozi("  WGS_84 "), {{10, 20, "A", 5}, {-10, -20, "B", 6}}, {}},
    {"OtherWgsDatum", "w.wpt", ozi("WGS 72"), {}, {}, 2, "datum 'WGS 72' is not WGS 84"},
    {"DatumWithMore", "w.wpt", ozi("WGS 84 (local)"), {}, {}, 2, "datum 'WGS 84 (local)' is not WGS 84"},
    {"LineFeedsAlone", "w.wpt", ozi("WGS 84", "\n"), {{10, 20, "A", 5}, {-10, -20, "B", 6}}, {}},
    {"CarriageReturnsAlone", "w.wpt", ozi("WGS 84", "\r"), {{10, 20, "A", 5}, {-10, -20, "B", 6}}, {}},
    {"FieldOfAFault", "w.wpt", OziStart + "WGS 84\r\nx\r\ny\r\n1,A,10,east\r\n", {}, {}, 5,
     "field 4: longitude 'east' is not a number"},
    {"FieldOfARange", "w.wpt", OziStart + "WGS 84\r\nx\r\ny\r\n1,A,91,20\r\n", {}, {}, 5,
     "field 3: latitude outside -90..90"},
};
// "CarriageReturnsAlone" is also a CSV case's name. That is allowed, because the prefix OziFiles
// keeps the full test names apart.
INSTANTIATE_TEST_SUITE_P(OziFiles, CentreDialectTest, testing::ValuesIn(OziFiles),
                         [](const testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.name); });

}  // namespace
