// Centre files that other programs wrote, read by halomark's readers and by
// GPSBabel or GDAL: the same centres to 1e-9 degree, the same names, in the
// same order. GPSBabel writes its unicsv, OziExplorer .wpt and GPX, GDAL its
// CSV in each separator, at run time, from a GPX of waypoints made here; the
// files whose point is a program's or a device's quirks are kept by hand in
// tests/formats/centre_files/ (a spreadsheet's semicolon file with decimal
// commas, a Garmin device's GPX with its extensions). Python's csv module
// splits the CSV files of awkward quoting and line ends.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "formats/formats.h"
#include "tests/formats/format_readers.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

using format_test::run;

constexpr double Tolerance = 1e-9;  // degrees
const std::string CentreFiles = HALOMARK_CENTRE_FILES;

struct Waypoint {
    double latitude = 0, longitude = 0;
    std::string name;
};

// The waypoints of a GPX text as pugixml reads them.
std::vector<Waypoint> gpxWaypoints(const std::string& text)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str())) << text;
    std::vector<Waypoint> waypoints;
    for (const pugi::xml_node& wpt : document.child("gpx").children("wpt"))
        waypoints.push_back({wpt.attribute("lat").as_double(), wpt.attribute("lon").as_double(),
                             wpt.child_value("name")});
    return waypoints;
}

// GPSBabel reading `path` as `format`, its waypoints written as GPX with nine
// decimals.
std::vector<Waypoint> babelWaypoints(const std::string& path, const std::string& format)
{
    const format_test::CommandOutput gpx = run("gpsbabel -w -i " + format + " -f " + format_test::quoted(path) + " -o gpx -F -");
    EXPECT_EQ(gpx.status, 0) << path;
    return gpxWaypoints(gpx.text);
}

// GDAL reading `path` (with its open options), its points and their `name`
// property as GeoJSON; features without a geometry (an empty row) left out.
std::vector<Waypoint> ogrWaypoints(const std::string& path, const std::string& options, const std::string& nameField)
{
    const format_test::CommandOutput json = run("ogr2ogr -f GeoJSON /vsistdout/ " + format_test::quoted(path) + " " + options);
    EXPECT_EQ(json.status, 0) << path;
    std::vector<Waypoint> waypoints;
    const nlohmann::json collection = nlohmann::json::parse(json.text);
    for (const nlohmann::json& feature : collection.at("features")) {
        if (feature.at("geometry").is_null())
            continue;
        const nlohmann::json& at = feature.at("geometry").at("coordinates");
        const nlohmann::json& name = feature.at("properties").value(nameField, nlohmann::json());
        waypoints.push_back({at.at(1).get<double>(), at.at(0).get<double>(), name.is_string() ? name.get<std::string>() : ""});
    }
    return waypoints;
}

void expectSameCentres(const std::vector<formats::Centre>& ours, const std::vector<Waypoint>& theirs,
                       const std::string& what)
{
    ASSERT_EQ(ours.size(), theirs.size()) << what;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(ours[i].position.Latitude), theirs[i].latitude, Tolerance) << what << " " << i;
        EXPECT_NEAR(static_cast<double>(ours[i].position.Longitude), theirs[i].longitude, Tolerance) << what << " " << i;
        EXPECT_EQ(ours[i].name, theirs[i].name) << what << " " << i;
    }
}

// A GPX 1.1 file of waypoints spread over the globe, the limits included,
// with nine decimals, and names holding what a CSV must quote.
std::string waypointsGpx()
{
    const std::vector<std::string> names = {
        "Harbour", "Cape, \"Town\"", "Pier; north", "Caf\xC3\xA9 Noir", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
        "Tab\there", "Fish &amp; Chips", "50% off", "Z\xC3\xBCrich", "North Pole"};
    std::string gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"halomark tests\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    std::uint64_t state = 20240601;
    const auto next = [&state](std::int64_t limit) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::int64_t>((state >> 11) % static_cast<std::uint64_t>(2 * limit + 1)) - limit;
    };
    const auto degrees = [](std::int64_t nanodegrees) {
        std::ostringstream text;
        text << (nanodegrees < 0 ? "-" : "") << std::llabs(nanodegrees) / 1000000000 << "."
             << std::setw(9) << std::setfill('0') << std::llabs(nanodegrees) % 1000000000;
        return text.str();
    };
    const std::vector<std::pair<std::int64_t, std::int64_t>> limits = {
        {90000000000, 0}, {-90000000000, 180000000000}, {0, -180000000000}, {1, -1}};
    for (int i = 0; i < 40; ++i) {
        const auto [lat, lon] = i < static_cast<int>(limits.size()) ? limits[static_cast<std::size_t>(i)]
                                                                     : std::pair{next(89999999999), next(179999999999)};
        gpx += "<wpt lat=\"" + degrees(lat) + "\" lon=\"" + degrees(lon) + "\"><name>" +
               names[static_cast<std::size_t>(i) % names.size()] + " " + std::to_string(i) + "</name></wpt>\n";
    }
    return gpx + "</gpx>\n";
}

class CentreOracleTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test_support::toolsInstalled({test_support::GpsBabel, test_support::OgrInfo}));
        std::ofstream(gpx_, std::ios::binary) << waypointsGpx();
    }
    std::string path(const char* name) const { return scratch_.file(name); }

    track_test::ScratchDirectory scratch_{"halomark-centre-oracle"};
    std::string gpx_ = scratch_.file("waypoints.gpx");
};

TEST_F(CentreOracleTest, GpxAsGpsbabelReadsIt)
{
    expectSameCentres(formats::readCentres(gpx_), babelWaypoints(gpx_, "gpx"), "gpx");
}

// unicsv as GPSBabel writes it (No,Latitude,Longitude,Name,..., six
// decimals, CR LF), its other columns ignored with one note.
TEST_F(CentreOracleTest, UnicsvAsGpsbabelWritesIt)
{
    const std::string csv = path("waypoints.csv");
    ASSERT_EQ(run("gpsbabel -i gpx -f " + format_test::quoted(gpx_) + " -o unicsv -F " + format_test::quoted(csv)).status, 0);
    const formats::CentreFile file = formats::readCentreFile(csv);
    expectSameCentres(file.centres, babelWaypoints(csv, "unicsv"), "unicsv");
    ASSERT_EQ(file.notes.size(), 1u);
    EXPECT_EQ(file.notes[0], csv + ":1: ignored columns 'No'");
    EXPECT_EQ(file.centres.back().line, 41u);
}

// OziExplorer's .wpt as GPSBabel writes it: Windows-1252, commas in names
// as character 209.
TEST_F(CentreOracleTest, OziWaypointsAsGpsbabelWritesThem)
{
    const std::string wpt = path("waypoints.wpt");
    ASSERT_EQ(run("gpsbabel -i gpx -f " + format_test::quoted(gpx_) + " -o ozi -F " + format_test::quoted(wpt)).status, 0);
    expectSameCentres(formats::readCentres(wpt), babelWaypoints(wpt, "ozi"), "ozi");
}

// GDAL's CSV with each separator it writes, the coordinates as X and Y
// before the other columns.
TEST_F(CentreOracleTest, CsvAsGdalWritesItWithEachSeparator)
{
    const std::vector<Waypoint> theirs = ogrWaypoints(gpx_, "waypoints", "name");
    for (const char* separator : {"COMMA", "SEMICOLON", "TAB"}) {
        const std::string csv = path((std::string(separator) + ".csv").c_str());
        ASSERT_EQ(run("ogr2ogr -f CSV " + format_test::quoted(csv) + " " + format_test::quoted(gpx_) +
                      " waypoints -select name -lco GEOMETRY=AS_XY -lco SEPARATOR=" + separator)
                      .status,
                  0);
        expectSameCentres(formats::readCentres(csv), theirs, separator);
    }
}

// A spreadsheet's file in a decimal-comma locale: a byte-order mark, ";",
// CR LF, a quoted ";" and line break, an empty row; GDAL the oracle (GPSBabel
// refuses a line break inside quotes).
TEST_F(CentreOracleTest, SpreadsheetWithDecimalCommas)
{
    const std::string csv = CentreFiles + "/spreadsheet_semicolon.csv";
    const formats::CentreFile file = formats::readCentreFile(csv);
    expectSameCentres(file.centres,
                      ogrWaypoints(csv, "-oo X_POSSIBLE_NAMES=Longitude -oo Y_POSSIBLE_NAMES=Latitude", "Name"),
                      "spreadsheet");
    ASSERT_EQ(file.centres.size(), 4u);
    EXPECT_EQ(file.centres[0].own.radii.size(), 1u);
    EXPECT_EQ(file.centres[0].own.radii.at(0).text(), "1.5km");
    EXPECT_EQ(file.centres[2].own.radii.size(), 2u);
    EXPECT_EQ(file.centres[2].own.radii.at(0).text(), "0.5nm");
    EXPECT_EQ(file.centres[2].line, 6u);
    EXPECT_EQ(file.notes, std::vector<std::string>{csv + ":1: ignored columns 'Remark'"});
}

// The same centres, written by GPSBabel as semicolon and tab files with
// decimal commas, which its unicsv reads.
TEST_F(CentreOracleTest, SemicolonsAndTabsWithDecimalCommas)
{
    const std::vector<Waypoint> waypoints = babelWaypoints(gpx_, "gpx");
    for (const char separator : {';', '\t'}) {
        std::string text = std::string("Latitude") + separator + "Longitude" + separator + "Name\r\n";
        for (const Waypoint& waypoint : waypoints) {
            std::ostringstream line;
            line << std::fixed << std::setprecision(9) << waypoint.latitude << separator << waypoint.longitude;
            std::string numbers = line.str();
            std::replace(numbers.begin(), numbers.end(), '.', ',');
            std::string name;
            for (const char c : waypoint.name)
                name += c == '"' ? std::string("\"\"") : std::string(1, c);
            text += numbers + separator + "\"" + name + "\"\r\n";
        }
        const std::string csv = path(separator == ';' ? "semicolons.csv" : "tabs.csv");
        std::ofstream(csv, std::ios::binary) << text;
        expectSameCentres(formats::readCentres(csv), babelWaypoints(csv, "unicsv"), std::string(1, separator));
    }
}

// A Garmin device's GPX: its namespaces and extensions, the halomark values
// among them, a CDATA name and a comment in one, a track beside.
TEST_F(CentreOracleTest, GarminDeviceGpx)
{
    const std::string gpx = CentreFiles + "/garmin_waypoints.gpx";
    const std::vector<formats::Centre> centres = formats::readCentres(gpx);
    expectSameCentres(centres, babelWaypoints(gpx, "gpx"), "garmin");
    ASSERT_EQ(centres.size(), 3u);
    std::vector<std::string> radii;
    for (const ring::Radius& radius : centres[0].own.radii)
        radii.push_back(radius.text());
    EXPECT_EQ(radii, (std::vector<std::string>{"0.5nm", "1nm"}));
    EXPECT_EQ(centres[0].own.radials, 4);  // from the desc; the cmt is not read
    EXPECT_FALSE(centres[0].own.rings);
    EXPECT_EQ(centres[1].own.rings, 3);
    ASSERT_TRUE(centres[1].own.interval);
    EXPECT_EQ(centres[1].own.interval->text(), "2km");
    EXPECT_EQ(centres[2].line, 47u);
}

// Quoting and line ends that GPSBabel and GDAL do not all take, split by
// Python's csv module: the same records and names.
TEST_F(CentreOracleTest, QuotingAndLineEndsAsPythonSplitsThem)
{
    const std::vector<std::string> texts = {
        "lat,lon,name\r1,2,\"two\rlines\"\r3,4,\"a \"\"b\"\"\"\r",
        "lat,lon,name\n1,2,\"x,\ny\"\n3,4,z\n",
        "lat;lon;name\r\n1,5;2,5;\"semi;colon\"\r\n3;4;\"\"\"quoted\"\"\"\r\n",
        "name\tlat\tlon\n\"tab\there\"\t1\t2\nB\t3\t4",
        "lat,lon,name\r\n1,2,A\n3,4,B\r5,6,C",
    };
    // One run of Python for all: it takes seconds to start here.
    std::string arguments;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string csv = path(("quoting" + std::to_string(i) + ".csv").c_str());
        std::ofstream(csv, std::ios::binary) << texts[i];
        const char separator = texts[i].find('\t') != std::string::npos ? '\t'
                               : texts[i].find(';') != std::string::npos ? ';'
                                                                          : ',';
        arguments += " " + format_test::quoted(csv) + " " + format_test::quoted(std::string(1, separator));
    }
    const format_test::CommandOutput python =
        run("python3 -c 'import csv, json, sys\n"
            "files = zip(sys.argv[1::2], sys.argv[2::2])\n"
            "print(json.dumps([list(csv.reader(open(f, newline=\"\", encoding=\"utf-8\"), delimiter=d)) for f, d in files]))'" +
            arguments);
    ASSERT_EQ(python.status, 0);
    const nlohmann::json files = nlohmann::json::parse(python.text);
    ASSERT_EQ(files.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const nlohmann::json& rows = files[i];
        const std::vector<std::string> header = rows.at(0).get<std::vector<std::string>>();
        const std::size_t name = static_cast<std::size_t>(std::find(header.begin(), header.end(), "name") - header.begin());
        std::vector<std::string> theirs;
        for (std::size_t row = 1; row < rows.size(); ++row) {
            std::string field = rows[row].at(name).get<std::string>();
            // Python keeps a line break inside quotes as it is; the reader
            // makes each one LF.
            for (std::size_t at; (at = field.find('\r')) != std::string::npos;)
                field.replace(at, field.compare(at, 2, "\r\n") == 0 ? 2 : 1, "\n");
            theirs.push_back(field);
        }
        std::vector<std::string> ours;
        for (const formats::Centre& centre : formats::readCentres(path(("quoting" + std::to_string(i) + ".csv").c_str())))
            ours.push_back(centre.name);
        EXPECT_EQ(ours, theirs) << texts[i];
    }
}

}  // namespace
