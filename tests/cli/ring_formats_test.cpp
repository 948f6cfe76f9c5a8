// halomark-ring's files in every format, chosen by --to or by the output's
// extension, read back by independent readers (GPSBabel, GDAL) with every
// point checked against GeographicLib's exact geodesic; centres from each
// kind of waypoint file, one file a waypoint with --output-dir, centre files
// refused at their bad line with nothing written, and the progress line.

#include <GeographicLib/GeodesicExact.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/ring_program.h"
#include "tests/formats/centre_file_texts.h"
#include "tests/formats/format_readers.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

namespace fs = std::filesystem;
using format_test::LonLat;
using track_test::ScratchDirectory;

// A centre and the radii of its rings, in metres, as the oracle takes them.
struct ExpectedCentre {
    // Handed to GeodesicExact::Direct as the start point. A LonLat read back holds longitude
    // first, so the comparison below swaps the order.
    double latitude, longitude;  // degrees
    // An empty name marks an unnamed waypoint. RingsAroundEveryWaypoint tests only the first
    // character and skips the centre_name check for it.
    const char* name;
};

// Ring r of `rings` (centre by centre, radius by radius): within
// `toleranceMetres` of the exact geodesic, point k at azimuth k * 360 / (n - 1).
void expectRings(const std::vector<ExpectedCentre>& centres, const std::vector<double>& radii, int points,
                 const std::vector<std::vector<LonLat>>& rings, double toleranceMetres)
{
    // Every radius is written around each centre, so the count must be centres × radii. A failed
    // ASSERT returns from this function, which keeps the indexing below in range.
    ASSERT_EQ(rings.size(), centres.size() * radii.size());
    const GeographicLib::GeodesicExact& exact = GeographicLib::GeodesicExact::WGS84();
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // Rings come centre by centre, so the quotient picks the centre and the remainder picks
        // the radius. With 2 centres and 2 radii, ring 3 is centre 1 at radius 1.
        const ExpectedCentre& centre = centres[r / radii.size()];
        // A short last ring from cutIntoRings shows up here rather than as an out-of-range read.
        ASSERT_EQ(rings[r].size(), static_cast<std::size_t>(points)) << "ring " << r;
        for (std::size_t k = 0; k < rings[r].size(); ++k) {
            double lat2, lon2, apart;
            // The azimuth runs from 0 to exactly 360, so the last point repeats the first and
            // closes the ring. With 361 points the step is 1 degree; with 13 it is 30.
            // GeographicLib accepts a negative distance, which the -1km CSV case needs.
            exact.Direct(centre.latitude, centre.longitude, 360.0 * static_cast<double>(k) / (points - 1),
                         radii[r % radii.size()], lat2, lon2);
            // Inverse gives the geodesic distance between the exact point and the point read back.
            // The read point's second member is its latitude.
            exact.Inverse(lat2, lon2, rings[r][k].second, rings[r][k].first, apart);
            EXPECT_LT(apart, toleranceMetres) << "ring " << r << " point " << k;
        }
    }
}

// The points of a reading cut into rings of `points` each.
std::vector<std::vector<LonLat>> cutIntoRings(const std::vector<LonLat>& all, int points)
{
    // Slices the flat list in steps of `points`. For example, 74 points read with 37 per ring give
    // two rings.
    std::vector<std::vector<LonLat>> rings;
    for (std::size_t at = 0; at < all.size(); at += static_cast<std::size_t>(points))
        rings.emplace_back(all.begin() + static_cast<long>(at),
                           all.begin() + static_cast<long>(std::min(all.size(), at + points)));
    return rings;
}

// How a file is read back, each by a reader that is not ours.
enum class ReadBy {
    BabelOzi,      // GPSBabel -i ozi: one track segment a ring
    BabelKml,      // GPSBabel -i kml
    GdalGpx,       // GDAL's GPX driver, its tracks layer
    GdalGeoJson,   // GDAL's GeoJSON driver, its one layer
    GdalCsv,       // GDAL's CSV driver with the longitude and latitude columns
};

// The rings as a reader returns them, plus a label that is compared with FormatCase::geometry.
struct Reading {
    std::vector<std::vector<LonLat>> rings;
    std::string geometry;  // GDAL's geometry type, or "segments N" for GPSBabel
};

// GPSBabel returns one flat list of points, which is cut by `points`. GDAL's GPX and GeoJSON
// drivers return positions feature by feature. The CSV's rows are grouped back into rings by their
// centre and ring columns.
Reading readBack(ReadBy by, const std::string& file, int points)
{
    Reading reading;
    switch (by) {
    case ReadBy::BabelOzi:
    case ReadBy::BabelKml: {
        // `-t` makes GPSBabel read tracks, so the segment count is the number of rings written.
        const auto babel = format_test::babelRead(file, by == ReadBy::BabelOzi ? "ozi" : "kml", "-t");
        // EXPECT rather than ASSERT: a failed read leaves the rings empty, and expectRings then
        // reports the mismatch.
        EXPECT_EQ(babel.status, 0);
        reading.rings = cutIntoRings(babel.points, points);
        // For example, three radii written as one track give "segments 3".
        reading.geometry = "segments " + std::to_string(babel.trackSegments);
        break;
    }
    case ReadBy::GdalGpx:
        reading.geometry = format_test::ogrLayers(file)["tracks"].geometry;
        reading.rings = format_test::ogrPositions(file, "tracks");
        break;
    case ReadBy::GdalGeoJson: {
        const auto layers = format_test::ogrLayers(file);
        // A GeoJSON file holds a single layer. The empty check below keeps begin() from being used
        // on an empty result.
        EXPECT_EQ(layers.size(), 1u);
        if (layers.empty())
            break;
        reading.geometry = layers.begin()->second.geometry;
        reading.rings = format_test::ogrPositions(file, layers.begin()->first);
        break;
    }
    case ReadBy::GdalCsv: {
        // These tell GDAL's CSV driver which columns hold X and Y, so each row becomes a Point.
        const std::string options = "-oo X_POSSIBLE_NAMES=longitude -oo Y_POSSIBLE_NAMES=latitude";
        reading.geometry = format_test::ogrLayers(file, options).begin()->second.geometry;
        // ogr2ogr copies the CSV to standard output with the geometry as a WKT column. Each row's
        // coordinates and index fields can then be matched in one regular expression.
        const auto rows = format_test::run("ogr2ogr -f CSV /vsistdout/ " + format_test::quoted(file) + " " +
                                           options + " -lco GEOMETRY=AS_WKT");
        // WKT, centre, centre_index, kind, ring, ...; the rings in the order written.
        const std::regex point(R"re(POINT \(([^ ]+) ([^)]+)\)",[^,]*,"?(\d+)"?,"?ring"?,"?(\d+)"?,)re");
        // A new ring starts whenever the centre/ring pair changes from the row before. For
        // example, rows 0/1, 0/1, 0/2 make two rings. This relies on the rows being in written
        // order.
        std::string previous;
        for (std::sregex_iterator it(rows.text.begin(), rows.text.end(), point), end; it != end; ++it) {
            const std::string ring = (*it)[3].str() + "/" + (*it)[4].str();
            if (ring != previous)
                reading.rings.emplace_back();
            previous = ring;
            // X is parsed first, so the LonLat holds longitude then latitude, as the GDAL readers
            // give it.
            reading.rings.back().emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
        }
        break;
    }
    }
    return reading;
}

// Returns an AssertionResult so that ASSERT_TRUE reports which tool is missing.
testing::AssertionResult readersInstalled()
{
    return test_support::toolsInstalled({test_support::GpsBabel, test_support::OgrInfo});
}

// Each test gets its own scratch directory and runs the program with that directory as its working
// directory.
class RingProgramTest : public testing::Test {
protected:
    std::string path(const char* name) const { return scratch_.file(name); }
    cli_test::RunResult run(const std::vector<std::string>& arguments) const
    {
        return cli_test::runProgram(arguments, scratch_.path());
    }
    void writeFile(const std::string& path, const std::string& content) const
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    const ScratchDirectory scratch_{"halomark-cli-formats"};
};

// --------------------------------------------------------- every format

const ExpectedCentre CapeTown{-33.9248, 18.4241, ""};

struct FormatCase {
    const char* name;
    std::vector<std::string> arguments;  // besides the centre and --output
    const char* file;                    // the output's name
    ReadBy readBy;
    // Metres for each radius the arguments ask for. For example, 1nm is 1852, 1mi is 1609.344 and
    // 1000ft is 304.8.
    std::vector<double> radii;  // metres, what the arguments ask for
    int points;
    const char* geometry;  // as the reader reports it
    // Reversing a polygon's points puts them back in rising azimuth. Its first and last points
    // coincide at 0 and 360.
    bool reversed;         // a polygon runs counter-clockwise: azimuth falling
    double toleranceMetres;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
class RingFormatTest : public RingProgramTest, public testing::WithParamInterface<FormatCase> {};

// Runs the program around Cape Town with the case's arguments, checks the summary's point count,
// then reads the file back with the case's reader and checks every point.
TEST_P(RingFormatTest, ReadBackAroundTheCentre)
{
    const FormatCase& c = GetParam();
    std::vector<std::string> arguments{"--lat", "-33.9248", "--lon", "18.4241", "--output", path(c.file)};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto result = run(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The summary counts radii × points. For example, three radii of 361 points give 1083.
    EXPECT_NE(result.out.find("wrote " + std::to_string(c.radii.size() * c.points) + " points to "),
              std::string::npos)
        << result.out;
    // Checked only after the run, so the program's own result is still tested when the readers are
    // absent.
    ASSERT_TRUE(readersInstalled());
    Reading reading = readBack(c.readBy, path(c.file), c.points);
    EXPECT_EQ(reading.geometry, c.geometry);
    if (c.reversed)
        for (auto& ring : reading.rings)
            std::reverse(ring.begin(), ring.end());
    expectRings({CapeTown}, c.radii, c.points, reading.rings, c.toleranceMetres);
}

// The track keeps six decimals of a degree (0.11 m); the other formats nine.
constexpr double TrackTolerance = 0.15;  // metres
// One millimetre is about ten ninth-decimal steps of a degree, which leaves room for rounding.
constexpr double FileTolerance = 1e-3;   // metres

const FormatCase Formats[] = {
    {"TrackOfUnitsByExtension", {"--radius", "1nm,1mi,1000ft"}, "rings.plt", ReadBy::BabelOzi,
     {1852, 1609.344, 304.8}, 361, "segments 3", false, TrackTolerance},
    {"TrackOfUnitsInAnyCase", {"--radius", "1NM,1Mi,1000FT"}, "rings.plt", ReadBy::BabelOzi,
     {1852, 1609.344, 304.8}, 361, "segments 3", false, TrackTolerance},
    {"TrackOfADecimalRadius", {"--radius", "1500.5"}, "ring.plt", ReadBy::BabelOzi,
     {1500.5}, 361, "segments 1", false, TrackTolerance},
    {"TrackOfAnyOtherName", {"--radius", "1km", "--points", "13"}, "ring.txt", ReadBy::BabelOzi,
     {1000}, 13, "segments 1", false, TrackTolerance},
    {"GpxByExtension", {"--radius", "1mi,5km", "--points", "73"}, "rings.gpx", ReadBy::GdalGpx,
     {1609.344, 5000}, 73, "Multi Line String", false, FileTolerance},
    {"KmlByTo", {"--radius", "2.5nm", "--to", "kml", "--points", "37"}, "rings.out", ReadBy::BabelKml,
     {4630}, 37, "segments 1", false, FileTolerance},
    {"GeoJsonOfRingsAtAnInterval", {"--rings", "3", "--interval", "0.25mi"}, "rings.geojson", ReadBy::GdalGeoJson,
     {402.336, 804.672, 1207.008}, 361, "Line String", false, FileTolerance},
    {"GeoJsonPolygonsByJsonExtension", {"--radius", "10km", "--polygon", "--points", "91"}, "rings.JSON",
     ReadBy::GdalGeoJson, {10000}, 91, "Polygon", true, FileTolerance},
    {"CsvByExtension", {"--radius", "-1km,3000ft", "--points", "25"}, "rings.csv", ReadBy::GdalCsv,
     {-1000, 914.4}, 25, "Point", false, FileTolerance},
    {"ToOverridesTheExtension", {"--radius", "1mi", "--to", "gpx", "--points", "19"}, "rings.kml", ReadBy::GdalGpx,
     {1609.344}, 19, "Multi Line String", false, FileTolerance},
};

// Each instance takes its case's name as its test name.
INSTANTIATE_TEST_SUITE_P(Cli, RingFormatTest, testing::ValuesIn(Formats),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- centre files

using format_test::GpxStart;
using format_test::OziHeader;

struct CentresCase {
    const char* name;
    const char* file;  // its extension chooses the reader
    std::string content;
    // The waypoints in file order, which is the order their rings are expected.
    std::vector<ExpectedCentre> centres;
};
void PrintTo(const CentresCase& c, std::ostream* os) { *os << c.name; }
class CentreFileTest : public RingProgramTest, public testing::WithParamInterface<CentresCase> {};

// Rings around every waypoint, in the file's order, into one GeoJSON file
// whose features carry the waypoints' names.
TEST_P(CentreFileTest, RingsAroundEveryWaypoint)
{
    // The centres file keeps the case's own name, so its extension picks the reader.
    const CentresCase& c = GetParam();
    writeFile(path(c.file), c.content);
    const std::string output = path("rings.geojson");
    const auto result = run({"--centres", path(c.file), "--radius", "1km,2mi", "--points", "37", "--output", output});
    ASSERT_EQ(result.status, 0) << result.err;
    // Two radii of 37 points each. For example, three centres give 222 points in 6 rings.
    EXPECT_EQ(result.out, "halomark-ring: wrote " + std::to_string(c.centres.size() * 2 * 37) + " points (" +
                              std::to_string(c.centres.size() * 2) + " rings around " +
                              std::to_string(c.centres.size()) + " centres) to " + output + "\n");
    ASSERT_TRUE(readersInstalled());
    const Reading reading = readBack(ReadBy::GdalGeoJson, output, 37);
    EXPECT_EQ(reading.geometry, "Line String");
    // 1km and 2mi, the latter being 3218.688 m.
    expectRings(c.centres, {1000, 3218.688}, 37, reading.rings, FileTolerance);
    // `ogrinfo -al` lists every feature's fields, and each named waypoint's name is searched for
    // among them.
    const std::string properties = format_test::run("ogrinfo -ro -al " + format_test::quoted(output)).text;
    for (const ExpectedCentre& centre : c.centres) {
        if (*centre.name != '\0') {
            EXPECT_NE(properties.find(std::string("centre_name (String) = ") + centre.name), std::string::npos)
                << centre.name;
        }
    }
}

// Covers a GPX file with an unnamed waypoint and one near longitude 180, OziExplorer waypoints
// with CRLF line ends, a CSV with a quoted name holding a comma, and a headerless CSV with CRLF.
// StandardInputs reuses these cases by index, so their order matters.
const CentresCase CentreFiles[] = {
    {"GpxWaypoints", "marks.gpx",
     std::string(GpxStart) + "<wpt lat=\"-33.9248\" lon=\"18.4241\"><name>Cape Town</name></wpt>\n"
                             "<wpt lat=\"64.1466\" lon=\"-21.9426\"/>\n"
                             "<wpt lat=\"-0.5\" lon=\"179.9\"><name>Date line</name></wpt>\n</gpx>\n",
     {{-33.9248, 18.4241, "Cape Town"}, {64.1466, -21.9426, ""}, {-0.5, 179.9, "Date line"}}},
    {"OziExplorerWaypoints", "marks.wpt",
     std::string(OziHeader) + "1,Harbour,-33.906000,18.421000,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n"
                              "2,Hill,-33.957000,18.403000,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n",
     {{-33.906, 18.421, "Harbour"}, {-33.957, 18.403, "Hill"}}},
    {"CsvWithHeaderAndQuotedName", "marks.csv",
     "latitude,longitude,name\n51.4778,-0.0015,\"Greenwich, Park\"\n-77.85,166.67,McMurdo\n",
     {{51.4778, -0.0015, "Greenwich, Park"}, {-77.85, 166.67, "McMurdo"}}},
    {"CsvWithoutHeader", "marks.csv", "10,20\r\n-10.5,-20.25\r\n", {{10, 20, ""}, {-10.5, -20.25, ""}}},
};

INSTANTIATE_TEST_SUITE_P(Cli, CentreFileTest, testing::ValuesIn(CentreFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------- standard input and output

// Centres from standard input, their format recognised or given, or from a
// file whose extension names no centre format, with --centres-format.
struct StandardInputCase {
    const char* name;
    std::string content;
    const char* format;  // --centres-format, nullptr for none
    bool fromFile;       // a file named marks.txt instead of standard input
    std::vector<ExpectedCentre> centres;
};
void PrintTo(const StandardInputCase& c, std::ostream* os) { *os << c.name; }
class StandardInputTest : public RingProgramTest, public testing::WithParamInterface<StandardInputCase> {};

TEST_P(StandardInputTest, RingsAroundEveryWaypoint)
{
    const StandardInputCase& c = GetParam();
    const std::string input = path("marks.txt"), output = path("rings.geojson");
    writeFile(input, c.content);
    // "-" names standard input as the source of the centres.
    std::vector<std::string> arguments{"--centres", c.fromFile ? input : "-", "--radius", "1km,2mi", "--points", "37",
                                       "--output", output};
    if (c.format != nullptr)
        arguments.insert(arguments.end(), {"--centres-format", c.format});
    // A shell is used so the file can be redirected into standard input. The input file is written
    // either way because the redirect reads it.
    std::string command = cli_test::programCommand(arguments);
    if (!c.fromFile)
        command += " <" + cli_test::shellQuoted(input);
    const auto result = cli_test::runShell(command, scratch_.path());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "halomark-ring: wrote " + std::to_string(c.centres.size() * 2 * 37) + " points (" +
                              std::to_string(c.centres.size() * 2) + " rings around " +
                              std::to_string(c.centres.size()) + " centres) to " + output + "\n");
    const Reading reading = readBack(ReadBy::GdalGeoJson, output, 37);
    EXPECT_EQ(reading.geometry, "Line String");
    expectRings(c.centres, {1000, 3218.688}, 37, reading.rings, FileTolerance);
}

// The recognised cases reuse CentreFiles by index: 0 is GPX, 1 is OziExplorer, 3 is the headerless
// CSV. CsvGiven uses semicolons and capitalised headers under --centres-format csv. The last case
// names GPX for a file ending in .txt.
const StandardInputCase StandardInputs[] = {
    {"GpxRecognised", CentreFiles[0].content, nullptr, false, CentreFiles[0].centres},
    {"OziExplorerWaypointsRecognised", CentreFiles[1].content, nullptr, false, CentreFiles[1].centres},
    {"CsvRecognised", CentreFiles[3].content, nullptr, false, CentreFiles[3].centres},
    {"CsvGiven", "Latitude;Longitude\n51.4778;-0.0015\n-77.85;166.67\n", "csv", false,
     {{51.4778, -0.0015, ""}, {-77.85, 166.67, ""}}},
    {"GpxGivenForAFileOfAnotherExtension", CentreFiles[0].content, "gpx", true, CentreFiles[0].centres},
};

INSTANTIATE_TEST_SUITE_P(Cli, StandardInputTest, testing::ValuesIn(StandardInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// The file on standard output, read back from there; the closing line on
// standard error, so that standard output holds the file alone and the same
// bytes as --output writes (a track's clock fields aside).
struct StandardOutputCase {
    const char* name;
    // The --to value, which also becomes the extension of the piped copy so the reader's format
    // matches.
    const char* to;
    ReadBy readBy;
    double toleranceMetres;
};
void PrintTo(const StandardOutputCase& c, std::ostream* os) { *os << c.name; }
class StandardOutputTest : public RingProgramTest, public testing::WithParamInterface<StandardOutputCase> {};

// A track's lines without the clock fields, which differ from run to run.
std::vector<std::string> withoutClock(const std::string& track)
{
    std::vector<std::string> lines;
    for (const std::string& line : track_test::crlfLines(track)) {
        std::size_t comma = 0;
        for (int field = 0; field < 4 && comma != std::string::npos; ++field)
            comma = line.find(',', comma == 0 ? 0 : comma + 1);
        lines.push_back(line.substr(0, comma));
    }
    return lines;
}

TEST_P(StandardOutputTest, HoldsTheFileAlone)
{
    const StandardOutputCase& c = GetParam();
    const std::vector<std::string> arguments{"--lat", "-33.9248", "--lon", "18.4241", "--radius", "1km,2mi",
                                             "--points", "37", "--to", c.to};
    // The two runs differ only in where the file goes.
    auto piped = arguments, written = arguments;
    piped.insert(piped.end(), {"--output", "-"});
    const std::string file = path("written");
    written.insert(written.end(), {"--output", file});
    const auto pipedResult = run(piped);
    ASSERT_EQ(pipedResult.status, 0) << pipedResult.err;
    // 74 points are 2 radii of 37. The closing line goes to standard error so that standard output
    // carries only the file.
    EXPECT_EQ(pipedResult.err,
              "halomark-ring: wrote 74 points to standard output, centre 33.92480\xC2\xB0 S 018.42410\xC2\xB0 E\n");
    // Tracks are compared without their clock fields; every other format must match byte for byte.
    ASSERT_EQ(run(written).status, 0);
    if (std::string(c.to) == "plt")
        EXPECT_EQ(withoutClock(pipedResult.out), withoutClock(track_test::readBytes(file)));
    else
        EXPECT_EQ(pipedResult.out, track_test::readBytes(file));

    // The piped bytes are saved under the format's extension so the reader can open them.
    const std::string copy = path((std::string("piped.") + c.to).c_str());
    writeFile(copy, pipedResult.out);
    Reading reading = readBack(c.readBy, copy, 37);
    expectRings({CapeTown}, {1000, 3218.688}, 37, reading.rings, c.toleranceMetres);
}

const StandardOutputCase StandardOutputs[] = {
    {"Track", "plt", ReadBy::BabelOzi, TrackTolerance},
    {"Gpx", "gpx", ReadBy::GdalGpx, FileTolerance},
    {"Kml", "kml", ReadBy::BabelKml, FileTolerance},
    {"GeoJson", "geojson", ReadBy::GdalGeoJson, FileTolerance},
    {"Csv", "csv", ReadBy::GdalCsv, FileTolerance},
};

INSTANTIATE_TEST_SUITE_P(Cli, StandardOutputTest, testing::ValuesIn(StandardOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- --output-dir

struct DirectoryCase {
    const char* name;
    std::string csv;  // the centres
    std::vector<std::string> arguments;
    std::vector<std::string> files;  // the names written, sorted
    // Picks GPSBabel's input format for reading each file back: OziExplorer for .plt, GPX
    // otherwise.
    const char* extension;
};
void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }
class OutputDirectoryTest : public RingProgramTest, public testing::WithParamInterface<DirectoryCase> {};

// One file a waypoint, each holding the rings around its own waypoint and
// nothing else, under the names made safe, none twice.
TEST_P(OutputDirectoryTest, OneFileAWaypoint)
{
    const DirectoryCase& c = GetParam();
    writeFile(path("centres.csv"), c.csv);
    const fs::path directory = scratch_.path() / "out";
    fs::create_directories(directory);
    // One radius of 19 points, so each waypoint's file holds one ring of 19.
    std::vector<std::string> arguments{"--centres", path("centres.csv"), "--output-dir", directory.string(),
                                       "--radius", "1km", "--points", "19"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto result = run(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    // The directory order is unspecified, so the names are sorted before they are compared with
    // the sorted list.
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(directory))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, c.files);
    // With one radius, files, rings and centres all share one count. For example, six files give
    // 114 points.
    EXPECT_EQ(result.out, "halomark-ring: wrote " + std::to_string(c.files.size()) + " files of " +
                              std::to_string(c.files.size() * 19) + " points in all (" +
                              std::to_string(c.files.size()) + " rings around " + std::to_string(c.files.size()) +
                              " centres) to " + directory.string() + "\n");
    ASSERT_TRUE(readersInstalled());
    // Each file read as its extension says holds one ring of 19 points.
    for (const std::string& name : written) {
        const auto babel = format_test::babelRead((directory / name).string(),
                                                  std::string(c.extension) == ".plt" ? "ozi" : "gpx", "-t");
        EXPECT_EQ(babel.status, 0) << name;
        EXPECT_EQ(babel.trackSegments, 1u) << name;
        EXPECT_EQ(babel.points.size(), 19u) << name;
    }
}

// In the expected names, "/" and ":" become underscores. A name equal to an earlier one apart from
// case gets "-2". The empty name of waypoint 4 becomes "centre-4". CON gets a leading underscore.
// The trailing dot and space are dropped. TracksByDefault is headerless with no --to, so it writes
// .plt.
const DirectoryCase Directories[] = {
    {"UnsafeNamesAndTwins",
     "latitude,longitude,name\n1,2,Cape Town\n3,4,cape town\n5,6,A/B:C\n7,8,\n9,10,CON\n11,12,end. \n", {"--to", "gpx"},
     {"A_B_C.gpx", "Cape Town.gpx", "_CON.gpx", "cape town-2.gpx", "centre-4.gpx", "end.gpx"}, ".gpx"},
    {"TracksByDefault", "1,2,North\n-1,-2,South\n", {}, {"North.plt", "South.plt"}, ".plt"},
};

INSTANTIATE_TEST_SUITE_P(Cli, OutputDirectoryTest, testing::ValuesIn(Directories),
                         [](const auto& info) { return std::string(info.param.name); });

// ----------------------------------------------------- refused centre files

struct BadCentresCase {
    const char* name;
    const char* file;
    std::string content;
    const char* message;  // after "halomark-ring: --centres: PATH"
};
void PrintTo(const BadCentresCase& c, std::ostream* os) { *os << c.name; }
class BadCentreFileTest : public RingProgramTest,
                          public testing::WithParamInterface<std::tuple<BadCentresCase, bool>> {};

// Exit 2, the file and its bad line named, and nothing written: not the
// output file, not a file of an earlier good waypoint in --output-dir.
TEST_P(BadCentreFileTest, RefusedAtItsLineWithNothingWritten)
{
    // Each bad file is paired with both output modes by testing::Combine.
    const auto& [c, intoDirectory] = GetParam();
    const std::string centres = path(c.file);
    writeFile(centres, c.content);
    const fs::path directory = scratch_.path() / "out";
    fs::create_directories(directory);
    const auto result = run({"--centres", centres, "--radius", "1km", intoDirectory ? "--output-dir" : "--output",
                             intoDirectory ? directory.string() : path("rings.gpx")});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // The message follows the path directly: either ":line: …" or " holds no waypoint".
    EXPECT_EQ(result.err, "halomark-ring: --centres: " + centres + c.message + "\n");
    // Both checks together show that nothing was written: the output directory stays empty, and
    // the scratch directory holds only "out" beside the centres file, so no rings.gpx.
    EXPECT_TRUE(fs::is_empty(directory));
    EXPECT_EQ(scratch_.entriesExcept(c.file), std::vector<std::string>{"out"});
}

const BadCentresCase BadCentreFiles[] = {
    {"CsvLongitudeNotANumber", "c.csv", "latitude,longitude\n1,2\n3,x\n", ":3: column 'longitude': 'x' is not a number"},
    {"CsvLatitudeBeyondTheNorthPole", "c.csv", "1,2\n\n90.5,2\n", ":3: column 1 (latitude): latitude outside -90..90"},
    {"GpxWaypointWithoutLongitude", "c.gpx", std::string(GpxStart) + "<wpt lat=\"1\" lon=\"2\"/>\n<wpt lat=\"1\"/>\n</gpx>\n",
     ":4: wpt without a lon attribute"},
    {"OziWaypointsOnAnotherDatum", "c.wpt", "OziExplorer Waypoint File Version 1.1\r\nEuropean 1950\r\nReserved 2\r\n"
     "garmin\r\n1,A,1.0,2.0\r\n", ":2: datum 'European 1950' is not WGS 84"},
    {"CsvWithoutWaypoints", "c.csv", "latitude,longitude,name\n\n", " holds no waypoint"},
};

// Each case runs twice, and its name ends in IntoDirectory or IntoFile.
INSTANTIATE_TEST_SUITE_P(Cli, BadCentreFileTest, testing::Combine(testing::ValuesIn(BadCentreFiles), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "IntoDirectory" : "IntoFile");
                         });

TEST_F(RingProgramTest, MissingCentreFileIsAnInputOutputFailure)
{
    const std::string centres = path("missing.csv");
    const auto result = run({"--centres", centres, "--radius", "1km", "--output", path("rings.gpx")});
    // A file that cannot be read exits with 1, not the 2 of a bad file, and nothing is created in
    // the scratch directory.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "halomark-ring: --centres: cannot read " + centres + ": the file does not exist (File not found)\n");
    EXPECT_TRUE(fs::is_empty(scratch_.path()));
}

// A centre file's own radii and radials override the command's for that
// centre alone: GDAL counts each centre's rings and radials in the GeoJSON.
TEST_F(RingProgramTest, CentresOwnValuesOverrideTheCommand)
{
    const std::string centres = path("marks.csv"), output = path("rings.geojson");
    writeFile(centres, "latitude,longitude,name,radius,radials\r\n-33.9,18.4,Own,\"1nm,2nm,3nm\",6\r\n"
                       "51.5,-0.1,Command,,\r\n");
    // Own lists three radii and 6 radials. Command's cells are empty, so it takes the command's 2
    // rings at 1km intervals and 4 radials. That makes 5 rings of 19 points (95) and 10 radials.
    const auto result = run({"--centres", centres, "--rings", "2", "--interval", "1km", "--radials", "4",
                             "--points", "19", "--output", output});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "halomark-ring: wrote 95 points and 10 radials (5 rings around 2 centres) to " + output +
                              "\n");
    ASSERT_TRUE(readersInstalled());
    const std::string layer = format_test::ogrLayers(output).begin()->first;
    // Counts the features that match an OGR attribute filter in the file's one layer.
    const auto count = [&](const std::string& where) {
        return format_test::ogrPositions(output, layer, where).size();
    };
    EXPECT_EQ(count("centre_name = 'Own' AND kind = 'ring' AND unit = 'nm'"), 3u);
    // Radials are matched by the outermost ring's radius in its own unit: 3 for 3nm here, and 2
    // for 2km below.
    EXPECT_EQ(count("centre_name = 'Own' AND kind = 'radial' AND radius = 3"), 6u);
    EXPECT_EQ(count("centre_name = 'Command' AND kind = 'ring' AND unit = 'km'"), 2u);
    EXPECT_EQ(count("centre_name = 'Command' AND kind = 'radial' AND radius = 2"), 4u);
}

TEST_F(RingProgramTest, CentresCountWithoutAnyIntervalRefused)
{
    const std::string centres = path("marks.csv");
    writeFile(centres, "latitude,longitude,rings\n1,2,\n3,4,5\n");
    const auto result = run({"--centres", centres, "--radius", "1km", "--output", path("rings.csv")});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "halomark-ring: --centres: " + centres +
                              ":3: waypoint 2, value 'rings': a ring count of 5 needs an interval\n");
    EXPECT_FALSE(fs::exists(path("rings.csv")));
}

// ------------------------------------------------------------- progress

struct ProgressCase {
    const char* name;
    int rings;
    bool terminal;  // standard error on a pseudo-terminal (script(1))
    bool shown;
    const char* file = "rings.csv";  // its extension chooses the format
};
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }
class ProgressLineTest : public RingProgramTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressLineTest, ShownOnATerminalForMoreThanAThousandRings)
{
    const ProgressCase& c = GetParam();
    // Only the terminal cases need `script`.
    if (c.terminal) {
        ASSERT_TRUE(test_support::toolsInstalled({test_support::Script}));
    }
    const std::vector<std::string> arguments{"--lat", "1", "--lon", "2", "--rings", std::to_string(c.rings),
                                             "--interval", "10", "--points", "3", "--output", path(c.file)};
    const std::string command = cli_test::programCommand(arguments);
    // script runs the command on a pseudo-terminal and copies what it shows.
    const auto result = cli_test::runShell(
        c.terminal ? "script -qec " + cli_test::shellQuoted(command) + " /dev/null" : command, scratch_.path());
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string shown = c.terminal ? result.out : result.err;
    // The final count, "N of N rings".
    const std::string last = "halomark-ring: " + std::to_string(c.rings) + " of " + std::to_string(c.rings) + " rings";
    EXPECT_EQ(shown.find(last) != std::string::npos, c.shown) << shown;
    // Counts on the way, not only the last: the first ring and every 100th.
    const std::string onTheWay = "halomark-ring: 101 of " + std::to_string(c.rings) + " rings";
    EXPECT_EQ(shown.find(onTheWay) != std::string::npos, c.shown) << shown;
    // A newline after " rings" shows the progress line was ended. On a pseudo-terminal it arrives
    // as CRLF.
    EXPECT_EQ(shown.find(" rings\r\n") != std::string::npos || shown.find(" rings\n") != std::string::npos,
              c.shown)
        << "the line ends before the closing line";
}

// 1001 rings crosses the threshold and 1000 does not. Output into a file shows no count. 1050
// checks that a last count off the 100-step is still shown. The format cases check that every
// writer reports progress.
const ProgressCase Progress[] = {
    {"MoreThanAThousandOnATerminal", 1001, true, true},
    {"AThousandOnATerminal", 1000, true, false},
    {"MoreThanAThousandIntoAFile", 1001, false, false},
    // 1050 is no step of 100 from the first count: the last is shown all the same.
    {"LastCountBetweenTwoSteps", 1050, true, true},
    {"TrackOnATerminal", 1001, true, true, "rings.plt"},
    {"GpxOnATerminal", 1001, true, true, "rings.gpx"},
    {"KmlOnATerminal", 1001, true, true, "rings.kml"},
    {"GeoJsonOnATerminal", 1001, true, true, "rings.geojson"},
};

INSTANTIATE_TEST_SUITE_P(Cli, ProgressLineTest, testing::ValuesIn(Progress),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
