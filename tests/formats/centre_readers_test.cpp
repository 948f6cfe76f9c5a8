// The centre readers: GPX waypoints, OziExplorer waypoint files and CSV,
// good files and files refused at their bad line; a file of 100,000
// waypoints; the file names a centre for --output-dir.

#include <filesystem>
#include <fstream>
#include <optional>
#include <gtest/gtest.h>

#include "formats/formats.h"
#include "tests/formats/centre_file_texts.h"
#include "tests/formats/centre_refusal.h"
#include "tests/formats/standard_stream.h"
#include "tests/ring/track_file_reading.h"

namespace {

using format_test::GpxStart;
using format_test::OziHeader;

// One file to write and read: with a null reason it must read to expected, otherwise it must be
// refused at badLine with reason in the message.
struct ReadCase {
    const char* name;
    const char* file;  // its name decides the reader
    // Written byte for byte, so CR LF, byte-order marks and bytes that are not UTF-8 reach the
    // reader as given.
    std::string content;
    std::vector<formats::Centre> expected;  // when it is read
    // 0 when the refusal names no line, as for an unknown extension.
    std::size_t badLine;                    // when it is refused: the line named, 0 for none
    const char* reason;                     // a part of the message
};
// Prints only the name in gtest's failure messages.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
class CentreReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CentreReadTest, ReadsOrRefusesAtTheLine)
{
    const ReadCase& c = GetParam();
    // Each row gets its own scratch directory, so files of the same name in different rows do not
    // meet.
    const track_test::ScratchDirectory scratch("halomark-centres");
    const std::string path = scratch.file(c.file);
    // Opened in binary so no line ends are translated on the way to disk.
    std::ofstream(path, std::ios::binary) << c.content;
    // A null reason picks the read branch; expected is ignored on refused rows and badLine on read
    // ones.
    if (c.reason == nullptr) {
        const auto centres = formats::readCentres(path);
        ASSERT_EQ(centres.size(), c.expected.size());
        for (std::size_t i = 0; i < centres.size(); ++i) {
            // Positions are compared exactly, so the expected literals carry the L suffix, the
            // long double nearest the decimal text, which a plain double literal may not be.
            EXPECT_EQ(centres[i].position.Latitude, c.expected[i].position.Latitude) << i;
            EXPECT_EQ(centres[i].position.Longitude, c.expected[i].position.Longitude) << i;
            EXPECT_EQ(centres[i].name, c.expected[i].name) << i;
        }
        return;
    }
    // Refused rows go to format_test::expectRefusedAt with the line and the part of the message.
    format_test::expectRefusedAt(path, c.badLine, c.reason);
}

const ReadCase Reads[] = {
    {"CsvWithHeader", "c.csv", "latitude,longitude,name\n-33.9248,18.4241,Cape Town\n51.5,-0.1,\"London, UK\"\n",
     {{{-33.9248L, 18.4241L}, "Cape Town"}, {{51.5L, -0.1L}, "London, UK"}}, 0, nullptr},
    {"CsvWithoutHeaderCrLfAndBlankLines", "c.CSV", "\xEF\xBB\xBF" "10,20\r\n\r\n-10.5,-20.25,  B  \r\n",
     {{{10, 20}, ""}, {{-10.5L, -20.25L}, "B"}}, 0, nullptr},
    {"CsvQuotedQuote", "c.csv", "1,2,\"say \"\"hi\"\"\"\n", {{{1, 2}, "say \"hi\""}}, 0, nullptr},
    {"CsvNotANumber", "c.csv", "latitude,longitude\n1,2\n1,x2\n", {}, 3, "column 'longitude': 'x2' is not a number"},
    {"CsvHeaderOnlyOnTheFirstLine", "c.csv", "1,2\nlatitude,longitude\n", {}, 2,
     "column 1 (latitude): 'latitude' is not a number"},
    {"CsvTooFewFields", "c.csv", "1,2\n3\n", {}, 2, "found 1 fields"},
    {"CsvTooManyFields", "c.csv", "1,2,a,b\n", {}, 1, "found 4 fields"},
    {"CsvLatitudeBeyondThePole", "c.csv", "90.5,0\n", {}, 1, "latitude outside -90..90"},
    {"CsvLongitudeBeyond180", "c.csv", "0,180.001\n", {}, 1, "longitude outside -180..180"},
    {"CsvOpenQuote", "c.csv", "1,2,\"a\n", {}, 1, "quoted field is not closed"},
    {"OziWaypoints", "w.wpt",
     std::string(OziHeader) + "1,HARBOUR, -33.924800,  18.424100,45000.0,0,1,3,0,65535,Desc,0,0,0,-777\r\n"
                              "2,Caf\xE9,51.5,-0.1,45000.0\r\n",
     {{{-33.9248L, 18.4241L}, "HARBOUR"}, {{51.5L, -0.1L}, "Caf\xC3\xA9"}}, 0, nullptr},
    {"OziNotAWaypointFile", "w.wpt", "OziExplorer Track Point File Version 2.1\r\n", {}, 1, "not an OziExplorer waypoint file"},
    {"OziOtherDatum", "w.wpt", "OziExplorer Waypoint File Version 1.1\r\nEuropean 1950\r\nReserved 2\r\nx\r\n", {}, 2,
     "datum 'European 1950' is not WGS 84"},
    {"OziShortHeader", "w.WPT", "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\n", {}, 2, "header lines"},
    {"OziBadLatitude", "w.wpt", std::string(OziHeader) + "1,A,10,20\r\n2,B,north,20\r\n", {}, 6,
     "latitude 'north' is not a number"},
    {"OziTooFewFields", "w.wpt", std::string(OziHeader) + "1,A,10\r\n", {}, 5, "needs number, name, latitude"},
    {"GpxWaypoints", "g.gpx",
     std::string(GpxStart) + "<wpt lat=\"-33.9248\" lon=\"18.4241\"><ele>3</ele><name> Cape &amp; Town </name></wpt>\n"
                             "<rte><rtept lat=\"1\" lon=\"1\"/></rte><wpt lat=\"5\" lon=\"-6\"/>\n</gpx>\n",
     {{{-33.9248L, 18.4241L}, "Cape & Town"}, {{5, -6}, ""}}, 0, nullptr},
    {"GpxWithPrefix", "g.gpx", "<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/0\"><g:wpt lat=\"1\" lon=\"2\"/></g:gpx>",
     {{{1, 2}, ""}}, 0, nullptr},
    {"GpxMissingLon", "g.gpx", std::string(GpxStart) + "<wpt lat=\"1\" lon=\"2\"/>\n\n<wpt lat=\"1\"/>\n</gpx>\n", {}, 5,
     "wpt without a lon attribute"},
    {"GpxBadLat", "g.gpx", std::string(GpxStart) + "<wpt lat=\"1,5\" lon=\"2\"/>\n</gpx>\n", {}, 3,
     "wpt lat '1,5' is not a number"},
    {"GpxOutOfRange", "g.gpx", std::string(GpxStart) + "<wpt lat=\"-91\" lon=\"2\"/>\n</gpx>\n", {}, 3,
     "wpt latitude outside"},
    {"GpxNotWellFormed", "g.gpx", std::string(GpxStart) + "<wpt lat=\"1\" lon=\"2\">\n</gpx>\n", {}, 4,
     "not well-formed XML"},
    {"GpxOtherRoot", "g.gpx", "<?xml version=\"1.0\"?>\n<kml/>\n", {}, 2, "root element is not gpx"},
    {"UnknownExtension", "c.txt", "1,2\n", {}, 0, "not a .gpx, .wpt or .csv file"},
    // Texts: UTF-8 out, whatever the file's code page.
    {"CsvWindows1252Name", "c.csv", "1,2,Caf\xE9 \x80\n", {{{1, 2}, "Caf\xC3\xA9 \xE2\x82\xAC"}}, 0, nullptr},
    {"CsvUtf8NameKept", "c.csv", "1,2,Caf\xC3\xA9\n", {{{1, 2}, "Caf\xC3\xA9"}}, 0, nullptr},
    {"CsvWindows1252InARefusal", "c.csv", "1,\xE9\n", {}, 1, "column 2 (longitude): '\xC3\xA9' is not a number"},
    {"OziCommaStandIn", "w.wpt", std::string(OziHeader) + "1,Harbour\xD1 North,10,20\r\n",
     {{{10, 20}, "Harbour, North"}}, 0, nullptr},
    // A byte-order mark in every format.
    {"CsvWithByteOrderMark", "c.csv", "\xEF\xBB\xBF" "latitude,longitude\n1,2\n", {{{1, 2}, ""}}, 0, nullptr},
    // After a byte-order mark the file is UTF-8 throughout, where "Ñ" is a
    // letter; a name that is not UTF-8 is still OziExplorer's, stand-in and all.
    {"OziWithByteOrderMark", "w.wpt", "\xEF\xBB\xBF" + std::string(OziHeader) + "1,ESPA\xC3\x91" "A,10,20\r\n",
     {{{10, 20}, "ESPA\xC3\x91" "A"}}, 0, nullptr},
    {"OziWithByteOrderMarkAndAWindows1252Name", "w.wpt",
     "\xEF\xBB\xBF" + std::string(OziHeader) + "1,Caf\xE9\xD1 Nord,10,20\r\n",
     {{{10, 20}, "Caf\xC3\xA9, Nord"}}, 0, nullptr},
    {"GpxWithByteOrderMark", "g.gpx", "\xEF\xBB\xBF" + std::string(GpxStart) + "<wpt lat=\"1\" lon=\"2\"/>\n</gpx>\n",
     {{{1, 2}, ""}}, 0, nullptr},
    // The header's spellings, both halves and both separators.
    {"CsvHeaderLatLon", "c.csv", "lat,lon\n1,2\n", {{{1, 2}, ""}}, 0, nullptr},
    {"CsvHeaderYX", "c.csv", "y,x,name\n1,2,a\n", {{{1, 2}, "a"}}, 0, nullptr},
    {"CsvHeaderLngInCapitals", "c.csv", "LAT,LNG\n1,2\n", {{{1, 2}, ""}}, 0, nullptr},
    {"CsvHeaderLatitudeLongitudeMixedCase", "c.csv", " Latitude , LONGITUDE ,Name\n1,2,a\n", {{{1, 2}, "a"}}, 0,
     nullptr},
    {"CsvHeaderSemicolon", "c.csv", "Latitude;Longitude;Name\n-33.9;18.4;Cape Town, harbour\n",
     {{{-33.9L, 18.4L}, "Cape Town, harbour"}}, 0, nullptr},
    {"CsvHeaderLongitudeFirst", "c.csv", "lon,lat\n18.4,-33.9\n", {{{-33.9L, 18.4L}, ""}}, 0, nullptr},
    {"CsvHeaderXYSemicolon", "c.csv", "x;y\n18.4;-33.9\n", {{{-33.9L, 18.4L}, ""}}, 0, nullptr},
    {"CsvHeaderQuoted", "c.csv", "\"lat\",\"lon\"\n1,2\n", {{{1, 2}, ""}}, 0, nullptr},
    {"CsvHeaderUnknownNamesTheExpected", "c.csv", "northing,easting\n1,2\n", {}, 1,
     "expected a centre or a header naming the latitude (latitude, lat or y) and the longitude (longitude, lon, long, "
     "lng or x) in any case, separated by ',', ';' or a tab, found 'northing,easting'"},
    {"CsvHeaderLatitudeTwice", "c.csv", "lat,y\n1,2\n", {}, 1, "columns 1 'lat' and 2 'y' both give the latitude"},
    {"CsvSemicolonsWithoutHeader", "c.csv", "1;2\n", {}, 1, "expected a centre or a header naming the latitude"},
    // Lines beyond 64 KiB, refused with their number.
    {"CsvLineLongerThan64KiB", "c.csv", "1,2\n1,2," + std::string(70000, 'a') + "\n", {}, 2,
     "a line longer than 65536 bytes"},
    {"CsvLastLineLongerThan64KiB", "c.csv", "1,2\n\n1,2," + std::string(65533, 'a'), {}, 3,
     "a line longer than 65536 bytes"},
    {"CsvLineOf64KiBWithCrLf", "c.csv", "1,2," + std::string(65532, 'a') + "\r\n",
     {{{1, 2}, std::string(65532, 'a')}}, 0, nullptr},
    {"OziLineLongerThan64KiB", "w.wpt", std::string(OziHeader) + "1,A," + std::string(65536, '1') + ",20\r\n", {}, 5,
     "a line longer than 65536 bytes"},
    {"GpxOnOneLongLine", "g.gpx",
     std::string(GpxStart) + "<wpt lat=\"1\" lon=\"2\"><desc>" + std::string(100000, 'd') + "</desc></wpt></gpx>",
     {{{1, 2}, ""}}, 0, nullptr},
    // Each limit from both sides, in every direction.
    {"CsvOnTheLimits", "c.csv", "-90,-180,SW\n90,180,NE\n0,179.5,E\n",
     {{{-90, -180}, "SW"}, {{90, 180}, "NE"}, {{0, 179.5L}, "E"}}, 0, nullptr},
    {"CsvLatitudeBeyondTheSouthPole", "c.csv", "-90.5,0\n", {}, 1, "latitude outside -90..90"},
    {"CsvLongitudeBeyondWest", "c.csv", "0,-180.001\n", {}, 1, "longitude outside -180..180"},
    {"OziLongitudeBeyond180", "w.wpt", std::string(OziHeader) + "1,A,10,120\r\n2,B,10,-181\r\n", {}, 6,
     "longitude outside -180..180"},
};
// Instances are named after the rows; gtest requires these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formats, CentreReadTest, testing::ValuesIn(Reads),
                         [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// An endless line (/dev/zero) is refused at its line, after no more than
// the limit and a piece of reading: memory stays bounded.
TEST(CentreFileTest, EndlessLineRefusedInBoundedMemory)
{
    // Csv, OziWaypoints and no format at all, the last leaving the format to recognition from the
    // start of the bytes.
    for (const auto format : {std::optional(formats::CentreFormat::Csv), std::optional(formats::CentreFormat::OziWaypoints),
                              std::optional<formats::CentreFormat>()}) {
        // /dev/zero yields NUL bytes with no line end, so only the line limit can end the read;
        // each format gets its own fresh InputFile.
        rtl::InputFile zeros("/dev/zero");
        try {
            formats::readCentres(zeros, format);
            // Reached only if readCentres returned from an endless input.
            ADD_FAILURE() << "read an endless file";
        } catch (const formats::InputError& error) {
            EXPECT_EQ(error.line(), 1u) << error.what();
            EXPECT_EQ(std::string(error.what()), "/dev/zero:1: a line longer than 65536 bytes");
        }
    }
}

// A file that does not exist is an rtl::InOutError, not an InputError, carrying FileNotFound and
// the path as given.
TEST(CentreFileTest, MissingFileIsAnInputOutputError)
{
    const track_test::ScratchDirectory scratch("halomark-centres");
    try {
        formats::readCentres(scratch.file("none.csv"));
        ADD_FAILURE() << "read a missing file";
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), rtl::io_code::FileNotFound);
        EXPECT_EQ(error.path(), scratch.file("none.csv"));
    }
}

// A directory of a centre file's name is refused as access denied, and a
// missing directory on the way as an invalid name.
TEST(CentreFileTest, DirectoryAndMissingDirectory)
{
    const track_test::ScratchDirectory scratch("halomark-centres");
    // A directory named like a CSV file, so the extension picks the CSV reader and the refusal
    // comes from opening it.
    std::filesystem::create_directory(scratch.file("folder.csv"));
    // Returns the code of the InOutError thrown, or 0 when readCentres returns; any other
    // exception leaves the test and fails it.
    const auto codeOf = [](const std::string& path) {
        try {
            formats::readCentres(path);
        } catch (const rtl::InOutError& error) {
            return error.code();
        }
        return 0;
    };
    EXPECT_EQ(codeOf(scratch.file("folder.csv")), rtl::io_code::AccessDenied);
    // The directory "missing" does not exist, so the path fails on the way rather than at the
    // file.
    EXPECT_EQ(codeOf(scratch.file("missing/marks.csv")), rtl::io_code::PathNotFound);
}

// 100,000 waypoints in each format are read whole, the last one included.
TEST(CentreFileTest, HundredThousandWaypoints)
{
    const track_test::ScratchDirectory scratch("halomark-centres");
    constexpr int Count = 100000;
    std::string csv = "latitude,longitude,name\n", wpt = OziHeader, gpx = GpxStart;
    for (int i = 0; i < Count; ++i) {
        // Latitudes cycle from -60 to 59 and longitudes from 0.5 to 169.5, all within the limits;
        // for the last, i = 99999, both 99999 % 120 and 99999 % 170 are 39, so it lies at -21,
        // 39.5.
        const std::string lat = std::to_string(-60 + i % 120), lon = std::to_string(i % 170) + ".5";
        const std::string name = "WP" + std::to_string(i);
        csv += lat + "," + lon + "," + name + "\n";
        // Waypoint numbers count from 1, with CR LF line ends as in the other Ozi rows.
        wpt += std::to_string(i + 1) + "," + name + "," + lat + "," + lon + ",45000.0,0,1,3\r\n";
        gpx += "<wpt lat=\"" + lat + "\" lon=\"" + lon + "\"><name>" + name + "</name></wpt>\n";
    }
    gpx += "</gpx>\n";
    // The three files come from the same loop, so the formats are checked on the same waypoints.
    for (const auto& [file, content] : {std::pair{"c.csv", csv}, std::pair{"w.wpt", wpt}, std::pair{"g.gpx", gpx}}) {
        const std::string path = scratch.file(file);
        std::ofstream(path, std::ios::binary) << content;
        const auto centres = formats::readCentres(path);
        ASSERT_EQ(centres.size(), static_cast<std::size_t>(Count)) << file;
        EXPECT_EQ(centres.back().name, "WP99999") << file;
        // -21 and 39.5 are exactly representable, so exact comparison holds whatever the reader's
        // floating type.
        EXPECT_EQ(centres.back().position.Latitude, -60 + 99999 % 120) << file;
        EXPECT_EQ(centres.back().position.Longitude, 99999 % 170 + 0.5L) << file;
    }
}

// A text's format by its start, as standard input is read without a name.
struct RecogniseCase {
    const char* name;
    std::string start;
    formats::CentreFormat expected;
};
void PrintTo(const RecogniseCase& c, std::ostream* os) { *os << c.name; }
class RecogniseTest : public testing::TestWithParam<RecogniseCase> {};

TEST_P(RecogniseTest, FormatFromTheStart)
{
    // The format is judged from the text's start alone; no file name is involved.
    EXPECT_EQ(formats::recognisedCentreFormat(GetParam().start), GetParam().expected);
}

// Text that is neither GPX nor an OziExplorer waypoint header falls to CSV, an empty text and an
// OziExplorer track file included; a byte-order mark and blanks before the XML declaration are
// passed over.
const RecogniseCase Recognitions[] = {
    {"XmlDeclaration", GpxStart, formats::CentreFormat::Gpx},
    {"GpxElement", "<gpx version=\"1.0\">", formats::CentreFormat::Gpx},
    {"GpxAfterMarkAndBlanks", "\xEF\xBB\xBF \r\n\t<?xml version=\"1.0\"?>", formats::CentreFormat::Gpx},
    {"OziWaypoints", OziHeader, formats::CentreFormat::OziWaypoints},
    {"OziWaypointsAfterMark", "\xEF\xBB\xBF" + std::string(OziHeader), formats::CentreFormat::OziWaypoints},
    {"OziTrackIsNoWaypointFile", "OziExplorer Track Point File Version 2.1\r\n", formats::CentreFormat::Csv},
    {"CsvHeader", "latitude,longitude\n1,2\n", formats::CentreFormat::Csv},
    {"CsvNumbers", "-33.9,18.4\n", formats::CentreFormat::Csv},
    {"Empty", "", formats::CentreFormat::Csv},
};
INSTANTIATE_TEST_SUITE_P(Formats, RecogniseTest, testing::ValuesIn(Recognitions),
                         [](const testing::TestParamInfo<RecogniseCase>& info) { return std::string(info.param.name); });

// Standard input read whole, in the format given or recognised; the errors
// name "standard input".
struct StandardInputCase {
    const char* name;
    std::string content;
    // nullopt leaves the format to recognition; a value is used whatever the content looks like.
    std::optional<formats::CentreFormat> format;
    std::size_t centres;  // read; or, with `reason`, the line refused
    const char* reason;
};
void PrintTo(const StandardInputCase& c, std::ostream* os) { *os << c.name; }
class StandardInputTest : public testing::TestWithParam<StandardInputCase> {};

TEST_P(StandardInputTest, ReadsTheFormatGivenOrRecognised)
{
    const StandardInputCase& c = GetParam();
    const track_test::ScratchDirectory scratch("halomark-stdin");
    const std::string path = scratch.file("input");
    std::ofstream(path, std::ios::binary) << c.content;
    // The content reaches descriptor 0 through a file for as long as input lives; standardInput is
    // made after it, and its name, "standard input", is what every refusal must begin with.
    const format_test::RedirectedStream input(0, path);
    rtl::InputFile standardInput = rtl::InputFile::standardInput();
    EXPECT_EQ(standardInput.name(), "standard input");
    if (c.reason == nullptr) {
        const auto centres = formats::readCentres(standardInput, c.format);
        ASSERT_EQ(centres.size(), c.centres);
        // Every taken row ends with a centre at 1, 2.
        EXPECT_EQ(centres.back().position.Latitude, 1);
        EXPECT_EQ(centres.back().position.Longitude, 2);
        return;
    }
    try {
        formats::readCentres(standardInput, c.format);
        ADD_FAILURE() << "read a bad input";
    } catch (const formats::InputError& error) {
        // rfind from position 0 can match only at the start, so this checks the message begins
        // "standard input:", the line and ": ".
        EXPECT_EQ(std::string(error.what()).rfind("standard input:" + std::to_string(c.centres) + ": ", 0), 0u)
            << error.what();
        EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
}

// Twenty thousand lines of 13 to 17 bytes, 328,890 bytes in all: 10 lines of 13, 90 of 14, 900 of
// 15, 9,000 of 16 and 10,000 of 17.
std::string manyCsvLines()
{
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "1,2,centre " + std::to_string(i) + "\n";
    return text;
}

const StandardInputCase StandardInputs[] = {
    {"GpxRecognised", std::string(GpxStart) + "<wpt lat=\"1\" lon=\"2\"/>\n</gpx>\n", std::nullopt, 1, nullptr},
    {"OziRecognised", std::string(OziHeader) + "1,A,1,2\r\n", std::nullopt, 1, nullptr},
    {"CsvRecognised", "lat;lon\n1;2\n", std::nullopt, 1, nullptr},
    {"ShorterThanTheRecognitionNeeds", "1,2", std::nullopt, 1, nullptr},
    {"ManyPiecesOfCsv", manyCsvLines(), std::nullopt, 20000, nullptr},
    {"FormatGivenOverTheContent", "<wpt>\n", formats::CentreFormat::Csv, 1, "expected a centre or a header"},
    {"OziGivenOfACsv", "1,2\n", formats::CentreFormat::OziWaypoints, 1, "not an OziExplorer waypoint file"},
    {"LongLineRecognisedAsCsv", std::string(200000, '\0'), std::nullopt, 1, "a line longer than 65536 bytes"},
};
INSTANTIATE_TEST_SUITE_P(Formats, StandardInputTest, testing::ValuesIn(StandardInputs),
                         [](const testing::TestParamInfo<StandardInputCase>& info) {
                             return std::string(info.param.name);
                         });

// centreNames go in and fileNames are expected back in the same order, one per centre.
struct NamesCase {
    const char* name;
    std::vector<std::string> centreNames;
    std::vector<std::string> fileNames;
};
void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }
class FileNamesTest : public testing::TestWithParam<NamesCase> {};

TEST_P(FileNamesTest, SafeEverywhereAndNeverTwice)
{
    const NamesCase& c = GetParam();
    std::vector<formats::Centre> centres;
    for (const std::string& name : c.centreNames)
        centres.push_back({{0, 0}, name});
    // The whole list is compared, so each name sees the ones before it: "Pier-2" meets the
    // "pier-2" already given to the second name and becomes "Pier-2-2", and an empty name or
    // "...", left with nothing once trailing points go, takes "centre-" and its place counted from
    // 1.
    EXPECT_EQ(formats::fileNamesFor(centres, ".gpx"), c.fileNames);
}

// Cuts against the 100-byte limit before the extension: 100 a's are kept whole and their twin is
// cut to 98 so "-2" ends at 100; 98 b's and two further bytes make 100, and their twin loses both
// of those bytes; 97 c's and three further bytes make 100, and the tenth twin's "-10" takes those
// three; "con." and 96 d's make 100, so the leading "_" costs one d.
const NamesCase Names[] = {
    {"Plain", {"Harbour", "Caf\xC3\xA9 Nord"}, {"Harbour.gpx", "Caf\xC3\xA9 Nord.gpx"}},
    {"ReservedCharacters", {"a/b\\c:d*e?f\"g<h>i|j", "tab\there"}, {"a_b_c_d_e_f_g_h_i_j.gpx", "tab_here.gpx"}},
    {"TrailingPointsAndBlanks", {"  End. . "}, {"End.gpx"}},
    {"DeviceNames", {"CON", "lpt1.old", "Console"}, {"_CON.gpx", "_lpt1.old.gpx", "Console.gpx"}},
    {"UnnamedAreNumbered", {"", "x", "..."}, {"centre-1.gpx", "x.gpx", "centre-3.gpx"}},
    {"NoNameTwiceInAnyCase", {"Pier", "pier", "PIER", "Pier-2"}, {"Pier.gpx", "pier-2.gpx", "PIER-3.gpx", "Pier-2-2.gpx"}},
    {"LongNamesCutWithinACharacter", {std::string(99, 'a') + "\xC3\xA9z"}, {std::string(99, 'a') + ".gpx"}},
    // Names that NTFS and APFS take for one: the case of a letter outside ASCII.
    {"NoNameTwiceInAnyCaseOfLatin1",
     {"\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9", "\xC3\xBCn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9"},
     {"\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9.gpx", "\xC3\xBCn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9-2.gpx"}},
    {"NoNameTwiceInAnyCaseOfGreekAndCyrillic",
     {"\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1", "\xCE\xB1\xCE\xB8\xCE\x89\xCE\xBD\xCE\x91",
      "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "\xD0\xBC\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90"},
     {"\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1.gpx", "\xCE\xB1\xCE\xB8\xCE\x89\xCE\xBD\xCE\x91-2.gpx",
      "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0.gpx",
      "\xD0\xBC\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90-2.gpx"}},
    // Final and medial sigma, long s and s, dotless i and I: one name each.
    {"NoNameTwiceInLettersThatFoldTogether",
     {"\xCF\x83\xCE\xBF\xCF\x82", "\xCE\xA3\xCE\x9F\xCE\xA3", "\xC5\xBFun", "Sun", "\xC4\xB1n", "IN"},
     {"\xCF\x83\xCE\xBF\xCF\x82.gpx", "\xCE\xA3\xCE\x9F\xCE\xA3-2.gpx", "\xC5\xBFun.gpx", "Sun-2.gpx",
      "\xC4\xB1n.gpx", "IN-2.gpx"}},
    {"LettersThatDifferAreNotFolded", {"\xC3\x9F", "ss", "\xC3\xA9", "e"}, {"\xC3\x9F.gpx", "ss.gpx", "\xC3\xA9.gpx", "e.gpx"}},
    // Windows takes COM¹ to COM³ and LPT¹ to LPT³ for devices too, and COM0 and LPT0.
    {"DeviceNamesWithSuperscriptDigits",
     {"COM\xC2\xB9", "com\xC2\xB2.txt", "LPT\xC2\xB3", "lpt\xC2\xB9", "COM0", "LPT0", "COM\xC2\xB9x", "COM\xC2\xB4"},
     {"_COM\xC2\xB9.gpx", "_com\xC2\xB2.txt.gpx", "_LPT\xC2\xB3.gpx", "_lpt\xC2\xB9.gpx", "_COM0.gpx", "_LPT0.gpx",
      "COM\xC2\xB9x.gpx", "COM\xC2\xB4.gpx"}},
    // The number that tells twins apart fits within the 100 bytes, the cut
    // falling before a character, never within it.
    {"TwinsOfALongNameStayWithinTheLimit",
     {std::string(100, 'a'), std::string(100, 'a'), std::string(98, 'b') + "\xC3\xA9", std::string(98, 'b') + "\xC3\xA9"},
     {std::string(100, 'a') + ".gpx", std::string(98, 'a') + "-2.gpx", std::string(98, 'b') + "\xC3\xA9.gpx",
      std::string(98, 'b') + "-2.gpx"}},
    {"TheTenthTwinOfALongName",
     std::vector<std::string>(10, std::string(97, 'c') + "\xE2\x82\xAC"),
     {std::string(97, 'c') + "\xE2\x82\xAC.gpx", std::string(97, 'c') + "-2.gpx", std::string(97, 'c') + "-3.gpx",
      std::string(97, 'c') + "-4.gpx", std::string(97, 'c') + "-5.gpx", std::string(97, 'c') + "-6.gpx",
      std::string(97, 'c') + "-7.gpx", std::string(97, 'c') + "-8.gpx", std::string(97, 'c') + "-9.gpx",
      std::string(97, 'c') + "-10.gpx"}},
    {"ADeviceNameAtTheLimit", {"con." + std::string(96, 'd')}, {"_con." + std::string(95, 'd') + ".gpx"}},
    {"EveryControlCharacter", {"a\x01" "b\x1F" "c\x7F" "d", "e f~g"}, {"a_b_c_d.gpx", "e f~g.gpx"}},
    // Windows takes the name before the first point: "con.tar.gz" is CON.
    {"DeviceNameBeforeSeveralPoints", {"con.tar.gz", "Nul."}, {"_con.tar.gz.gpx", "_Nul.gpx"}},
    {"EveryDeviceName",
     {"CON", "PRN", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1",
      "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "COM10", "LPT0"},
     {"_CON.gpx",  "_PRN.gpx",  "_AUX.gpx",  "_NUL.gpx",  "_COM1.gpx", "_COM2.gpx", "_COM3.gpx",  "_COM4.gpx",
      "_COM5.gpx", "_COM6.gpx", "_COM7.gpx", "_COM8.gpx", "_COM9.gpx", "_LPT1.gpx", "_LPT2.gpx",  "_LPT3.gpx",
      "_LPT4.gpx", "_LPT5.gpx", "_LPT6.gpx", "_LPT7.gpx", "_LPT8.gpx", "_LPT9.gpx", "COM10.gpx", "_LPT0.gpx"}},
};
// Instances are named after the rows, so each name must be a unique gtest identifier.
INSTANTIATE_TEST_SUITE_P(Formats, FileNamesTest, testing::ValuesIn(Names),
                         [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

}  // namespace
