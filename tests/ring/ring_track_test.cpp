// The track file writer: whole files under a fixed clock, one ring and two,
// the track line's fields, replacement and failure, and GPSBabel reading the
// file back.

#include <GeographicLib/GeodesicExact.hpp>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/required_tools.h"

namespace {

namespace fs = std::filesystem;
using track_test::crlfLines;
using track_test::readBytes;
using track_test::ScratchDirectory;
using track_test::splitFields;

// The fixed moment of every file below, and how its point lines end: the
// day count (46372 days, and 32707.25 s of 86400 s is 0.37855613...) and the
// date and time as LC_TIME "C" writes them.
constexpr rtl::LocalDateTime FixedMoment{2026, 12, 16, 9, 5, 7, 250};
// The tail begins at character 23 of every point line, after the two 11-character coordinate
// fields and their comma. The time 09:05:07.250 is 32400 + 300 + 7.25 = 32707.25 s into the day.
constexpr const char* FixedPointTail = ",0,      0,46372.3785561,12/16/26 09:05:07";

// Passed to the writer as its clock, so every reading returns the same moment and whole files can
// be compared byte for byte.
rtl::LocalDateTime fixedClock() { return FixedMoment; }

class RingTrackTest : public testing::Test {
protected:
    // The date text at the end of each point line follows LC_TIME, and "C" pins it to the form in
    // FixedPointTail.
    void SetUp() override { std::setlocale(LC_TIME, "C"); }
    // Clears any fault injection a test armed, so that it cannot fail a write in the next test.
    void TearDown() override { rtl::fault_injection::clear(); }

    std::string path(const char* name) const { return scratch_.file(name); }
    std::vector<std::string> otherEntries(const std::string& except) const { return scratch_.entriesExcept(except); }

    // Writes ring.plt in the scratch directory with the fixed clock and returns its lines split on
    // CRLF. The arguments follow WriteRingTrack's order: centre, first and second radius, geoid
    // code, fill style, colour, description.
    std::vector<std::string> write(TGeoPosition centre, std::int32_t r1, std::int32_t r2, std::int32_t code,
                                   std::int32_t fill, std::int32_t colour, std::string_view description)
    {
        const std::string file = path("ring.plt");
        WriteRingTrack(centre, r1, r2, code, fill, colour, description, file, fixedClock);
        return crlfLines(readBytes(file));
    }

    // Holds every file a test writes; otherEntries lists what else it contains.
    const ScratchDirectory scratch_{"halomark-ring"};
};

// Every point line: "%11.6f" latitude and longitude, then the fixed fields
// and the fixed clock, byte for byte; the position within half the last
// decimal (plus 1e-9 degree for the series) of the exact geodesic.
void expectRing(const std::vector<std::string>& lines, std::size_t first, TGeoPosition centre,
                std::int32_t radius, std::int32_t code, bool rising)
{
    // The reference geodesic is built from the semi-major axis and flattening of the same code the
    // writer got, so each code is checked against its own ellipsoid.
    tGeoid geoid;
    GetGeoid(code, geoid);
    const GeographicLib::GeodesicExact exact(static_cast<double>(geoid.SemiMajor),
                                             static_cast<double>(geoid.Flattening));
    // Checks 361 lines starting at first, one per whole degree from 0 to 360 inclusive.
    for (int step = 0; step <= 360; ++step) {
        const std::string& line = lines.at(first + static_cast<std::size_t>(step));
        // A falling ring is listed from azimuth 360 down to 0, so step 0 is checked at azimuth
        // 360.
        const int azimuth = rising ? step : 360 - step;
        SCOPED_TRACE("azimuth " + std::to_string(azimuth) + ": " + line);
        // Twenty-three characters hold the two "%11.6f" fields and the comma at index 11 between
        // them.
        ASSERT_GE(line.size(), 23u);
        EXPECT_EQ(line[11], ',');
        EXPECT_EQ(line.substr(23), FixedPointTail);
        double lat2, lon2;
        exact.Direct(static_cast<double>(centre.Latitude), static_cast<double>(centre.Longitude), azimuth,
                     radius, lat2, lon2);
        EXPECT_NEAR(std::stod(line.substr(0, 11)), lat2, 5e-7 + 2e-9);
        // Taking the remainder by 360 compares the longitudes modulo a full turn. A point written
        // as 180 and an exact answer of -180, or any value folded across the antimeridian,
        // therefore count as equal.
        EXPECT_NEAR(std::remainder(std::stod(line.substr(12, 11)) - lon2, 360.0), 0.0, 5e-7 + 2e-9);
    }
}

TEST_F(RingTrackTest, OneRingWholeFile)
{
    const TGeoPosition centre{-33.9L, 18.4L};
    // Both radii are 10000, so only one ring is written.
    const auto lines = write(centre, 10000, 10000, 0, 1, 5, "Range ring at 10000m.");
    // The total is 6 header lines plus 361 point lines, with azimuths 0 and 360 both present.
    ASSERT_EQ(lines.size(), 367u);
    EXPECT_EQ(lines[0], "OziExplorer Track Point File Version 2.1");
    EXPECT_EQ(lines[1], "WGS 84");
    EXPECT_EQ(lines[2], "Altitude is in Feet");
    EXPECT_EQ(lines[3], "Reserved 3");
    // "Range ring at 10000m." is 21 characters, right-aligned in a 35-character field by 14
    // blanks. The colour 5 appears third and last, and the fill style 1 second to last.
    EXPECT_EQ(lines[4], "0,1,5,              Range ring at 10000m.,0,10,1,5");
    EXPECT_EQ(lines[5], "360");
    expectRing(lines, 6, centre, 10000, 0, true);
    // The worked results of the solver, to the digit.
    EXPECT_EQ(lines[6 + 45], std::string(" -33.836227,  18.476393") + FixedPointTail);
    EXPECT_EQ(lines[6 + 90], std::string(" -33.899953,  18.508116") + FixedPointTail);
    EXPECT_EQ(lines[6 + 180], std::string(" -33.990154,  18.400000") + FixedPointTail);
    // Azimuth 360 closes the ring on azimuth 0.
    EXPECT_EQ(lines[366], lines[6]);
}

TEST_F(RingTrackTest, MainWindowRingBeginsWithTheSixHeaderLines)
{
    const std::string file = path("ring.plt");
    WriteRingTrack({-33.9248L, 18.4241L}, 1500, 1500, 0, 1, 5, "Range ring at 1500m.", file, fixedClock);
    const std::string bytes = readBytes(file);
    const std::string header = "OziExplorer Track Point File Version 2.1\r\n"
                               "WGS 84\r\n"
                               "Altitude is in Feet\r\n"
                               "Reserved 3\r\n"
                               "0,1,5,               Range ring at 1500m.,0,10,1,5\r\n"
                               "360\r\n";
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    // 0xEF is the first byte of a UTF-8 byte-order mark. Searching the whole file shows that none
    // was written.
    EXPECT_EQ(bytes.find('\xEF'), std::string::npos) << "no byte-order mark";
    // The file must not end in a 0x1A byte.
    EXPECT_NE(bytes.back(), '\x1A');
}

// The Create command's ring, built from the ring request, gives the same
// bytes as the writer called with the window's values.
TEST_F(RingTrackTest, CreateCommandRingIsTheWindowsRing)
{
    const TGeoPosition centre{-33.9248L, 18.4241L};
    // createCommandRing puts the one radius into both radius fields and uses the default
    // description.
    const ring::RingRequest request = ring::createCommandRing(centre, 1500);
    EXPECT_EQ(request.firstRadius, 1500);
    EXPECT_EQ(request.secondRadius, 1500);
    EXPECT_EQ(request.description, "Range ring at 1500m.");

    const std::string fromRequest = path("request.plt");
    const std::string direct = path("direct.plt");
    ring::writeRingFile(request, fromRequest, fixedClock);
    WriteRingTrack(centre, 1500, 1500, 0, 1, 5, "Range ring at 1500m.", direct, fixedClock);
    // The two files must be identical, so the request's file carries the same code 0, fill style 1
    // and colour 5 as the direct call.
    EXPECT_EQ(readBytes(fromRequest), readBytes(direct));
}

TEST(DefaultDescriptionTest, NamesTheRadiusInWholeMetres)
{
    EXPECT_EQ(ring::defaultDescription(1500), "Range ring at 1500m.");
    EXPECT_EQ(ring::defaultDescription(-20), "Range ring at -20m.");
    // INT32_MAX is written in full, with no grouping and no exponent.
    EXPECT_EQ(ring::defaultDescription(2147483647), "Range ring at 2147483647m.");
}

// Along the equator the exact answers 0 come out as tiny residues of either
// sign; they are written as zero without a minus sign.
TEST_F(RingTrackTest, ZeroIsWrittenWithoutASign)
{
    const auto lines = write({0, 0}, 1000, 1000, 0, 1, 5, "x");
    ASSERT_EQ(lines.size(), 367u);
    // At azimuth 0 the longitude is 0. At 90 and 270 the latitude is 0, and 270's longitude is the
    // negative of 90's.
    EXPECT_EQ(lines[6 + 0], std::string("   0.009044,   0.000000") + FixedPointTail);
    EXPECT_EQ(lines[6 + 45], std::string("   0.006395,   0.006352") + FixedPointTail);
    EXPECT_EQ(lines[6 + 90], std::string("   0.000000,   0.008983") + FixedPointTail);
    EXPECT_EQ(lines[6 + 270], std::string("   0.000000,  -0.008983") + FixedPointTail);
}

TEST_F(RingTrackTest, OtherEllipsoidsGiveTheirOwnPoints)
{
    const TGeoPosition centre{-33.9L, 18.4L};
    // At azimuth 45, code 15 and code 2 differ from code 0 in the sixth decimal, which shows the
    // code reaches the solver.
    auto lines = write(centre, 10000, 10000, 15, 1, 5, "x");
    ASSERT_EQ(lines.size(), 367u);
    EXPECT_EQ(lines[6 + 45].substr(0, 23), " -33.836229,  18.476390");
    expectRing(lines, 6, centre, 10000, 15, true);
    lines = write(centre, 10000, 10000, 2, 1, 5, "x");
    ASSERT_EQ(lines.size(), 367u);
    EXPECT_EQ(lines[6 + 45].substr(0, 23), " -33.836222,  18.476400");
}

TEST_F(RingTrackTest, TwoRingsSecondFallingOnWgs84)
{
    const TGeoPosition centre{51.4778L, -0.0015L};
    // The first ring on the sphere, so that a second ring on the wrong
    // ellipsoid shows.
    const auto lines = write(centre, 5000, 20000, 1, 7, 255, "Two rings");
    // The file holds 6 header lines and 2 × 361 point lines, while the count line reads 720.
    ASSERT_EQ(lines.size(), 728u);
    EXPECT_EQ(lines[4], "0,1,255,                          Two rings,0,10,7,255");
    EXPECT_EQ(lines[5], "720");
    expectRing(lines, 6, centre, 5000, 1, true);
    expectRing(lines, 367, centre, 20000, 26, false);
}

struct TrackLineCase {
    const char* name;
    std::int32_t firstRadius, secondRadius, fillStyle, colour;
    std::string_view description;
    const char* trackLine;
    const char* countLine;
};

void PrintTo(const TrackLineCase& c, std::ostream* os) { *os << c.name; }

// Takes the fixture's locale setting, fault clearing and write helper, and adds a case parameter.
class TrackLineTest : public RingTrackTest, public testing::WithParamInterface<TrackLineCase> {};

TEST_P(TrackLineTest, FieldsOfTheTrackLine)
{
    const TrackLineCase& c = GetParam();
    // The centre (10, 20) and code 0 are fixed, so only the track line fields vary.
    const auto lines = write({10, 20}, c.firstRadius, c.secondRadius, 0, c.fillStyle, c.colour, c.description);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[4], c.trackLine);
    EXPECT_EQ(lines[5], c.countLine);
    // The count line implies the length: "360" means one ring and 367 lines, anything else two
    // rings and 728 lines.
    EXPECT_EQ(lines.size(), std::string(c.countLine) == "360" ? 367u : 728u);
}

// Commas in the description become "|". The description is cut to its first 35 characters and
// right-aligned with blanks to 35. The colour is cut to its first eight characters, sign included,
// so INT32_MIN (-2147483648) shows as -2147483. The fill style is forced to 1 when the radii are
// equal, and otherwise written uncut, even as three characters.
const TrackLineCase TrackLines[] = {
    {"CommasBecomeBars", 100, 100, 1, 5, "a,b", "0,1,5,                                a|b,0,10,1,5", "360"},
    {"ExactlyThirtyFiveCharacters", 100, 100, 1, 5, "12345678901234567890123456789012345",
     "0,1,5,12345678901234567890123456789012345,0,10,1,5", "360"},
    {"FortyCharactersLoseTheLastFive", 100, 100, 1, 5, "1234567890123456789012345678901234567890",
     "0,1,5,12345678901234567890123456789012345,0,10,1,5", "360"},
    {"EmptyDescription", 100, 100, 1, 5, "", "0,1,5,                                   ,0,10,1,5", "360"},
    {"DegreeSignKeptAsOneByte", 100, 100, 1, 5, "33\xB0 S", "0,1,5,                              33\xB0 S,0,10,1,5",
     "360"},
    {"NineDigitColourCutToEight", 100, 100, 1, 123456789, "x",
     "0,1,12345678,                                  x,0,10,1,12345678", "360"},
    {"NegativeColourCutToEight", 100, 100, 1, -12345678, "x",
     "0,1,-1234567,                                  x,0,10,1,-1234567", "360"},
    {"SmallestColour", 100, 100, 1, INT32_MIN, "x",
     "0,1,-2147483,                                  x,0,10,1,-2147483", "360"},
    {"EqualRadiiForceFillStyleOne", 100, 100, 7, 5, "x", "0,1,5,                                  x,0,10,1,5",
     "360"},
    {"DifferentRadiiKeepTheFillStyle", 100, 200, 7, 5, "x", "0,1,5,                                  x,0,10,7,5",
     "720"},
    {"WideFillStyleIsNotCut", 100, 200, -12, 5, "x", "0,1,5,                                  x,0,10,-12,5",
     "720"},
};

INSTANTIATE_TEST_SUITE_P(Ring, TrackLineTest, testing::ValuesIn(TrackLines),
                         [](const auto& info) { return std::string(info.param.name); });

// Each point line reads the clock twice, day count first, and afresh for
// every line.
TEST_F(RingTrackTest, ReadsTheClockTwicePerPointLine)
{
    int readings = 0;
    // Each call returns the next second after midnight and counts itself. There are fewer than 722
    // readings, so the minute never passes 12.
    const rtl::LocalClock ticking = [&readings] {
        rtl::LocalDateTime moment{2026, 12, 16, 0, 0, 0, 0};
        moment.minute = readings / 60;
        moment.second = readings % 60;
        ++readings;
        return moment;
    };
    const std::string file = path("ring.plt");
    WriteRingTrack({10, 20}, 100, 100, 0, 1, 5, "x", file, ticking);
    // There are exactly 722 readings for 361 point lines, so writing the header lines reads no
    // clock.
    EXPECT_EQ(readings, 2 * 361);
    const auto lines = crlfLines(readBytes(file));
    ASSERT_EQ(lines.size(), 367u);
    for (int point = 0; point < 361; ++point) {
        const auto fields = splitFields(lines[6 + static_cast<std::size_t>(point)]);
        ASSERT_EQ(fields.size(), 6u);
        // Reading 2k gives point k's day count and reading 2k + 1 its text. For point 30 that is
        // 60/86400 of a day and 00:01:01.
        const int first = 2 * point, second = 2 * point + 1;
        // The tolerance of 1e-7 day is the last decimal the day count is written with.
        EXPECT_NEAR(std::stod(fields[4]), 46372 + first / 86400.0, 1e-7) << "point " << point;
        char text[32];
        std::snprintf(text, sizeof text, "12/16/26 00:%02d:%02d", second / 60, second % 60);
        EXPECT_EQ(fields[5], text) << "point " << point;
    }
}

TEST_F(RingTrackTest, MidnightShowsTheDateAlone)
{
    const std::string file = path("ring.plt");
    const rtl::LocalClock midnight = [] { return rtl::LocalDateTime{2026, 1, 2, 0, 0, 0, 0}; };
    WriteRingTrack({10, 20}, 100, 100, 0, 1, 5, "x", file, midnight);
    const auto lines = crlfLines(readBytes(file));
    ASSERT_EQ(lines.size(), 367u);
    // At 00:00:00 the time is left off. 46024 is 348 days below 46372, the number of days from 2
    // January to 16 December.
    EXPECT_EQ(lines[6].substr(23), ",0,      0,46024.0000000,01/02/26");
}

TEST(CommaToBarTest, ReplacesEveryCommaAndNothingElse)
{
    EXPECT_EQ(CommaToBar(",,a, b,"), "||a| b|");
    EXPECT_EQ(CommaToBar(""), "");
    // The string is built with an explicit length so the embedded NUL stays in it. The NUL and the
    // 0xB0 byte must pass through unchanged.
    const std::string withNul("a\0,\xB0", 4);
    EXPECT_EQ(CommaToBar(withNul), std::string("a\0|\xB0", 4));
}

TEST_F(RingTrackTest, ReplacesAnExistingFileCompletely)
{
    const std::string file = path("ring.plt");
    // The 200000 bytes far exceed the new file's length, so any bytes left over would show after
    // the count line.
    std::ofstream(file, std::ios::binary) << std::string(200000, 'x');
    WriteRingTrack({10, 20}, 100, 100, 0, 1, 5, "x", file, fixedClock);
    const std::string bytes = readBytes(file);
    // The search starts past the count line because the description "x" rightly appears in the
    // track line.
    EXPECT_EQ(bytes.find('x', bytes.find("\r\n360\r\n")), std::string::npos) << "old contents survive";
    EXPECT_EQ(crlfLines(bytes).size(), 367u);
    // Only ring.plt remains, so no temporary file is left beside it.
    EXPECT_TRUE(otherEntries("ring.plt").empty());
}

TEST_F(RingTrackTest, MissingDirectoryIsInvalidFilenameAndCreatesNothing)
{
    const std::string file = path("missing/ring.plt");
    try {
        WriteRingTrack({10, 20}, 100, 100, 0, 1, 5, "x", file, fixedClock);
        FAIL() << "no error";
    } catch (const rtl::InOutError& error) {
        // A missing directory maps to PathNotFound with the message "Invalid filename".
        EXPECT_EQ(error.code(), rtl::io_code::PathNotFound);
        EXPECT_STREQ(error.what(), "Invalid filename");
    }
    // The writer must not create the missing directory.
    EXPECT_FALSE(fs::exists(scratch_.path() / "missing"));
    // otherEntries("") lists every entry, so the scratch directory must stay empty.
    EXPECT_TRUE(otherEntries("").empty());
}

// failingWrite counts writes from 1, in the order the file's lines are written.
struct FailureCase {
    const char* name;
    int failingWrite;  // 0: the final move fails instead
    int errnoValue;
    int code;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WriteFailureTest : public RingTrackTest, public testing::WithParamInterface<FailureCase> {};

// A failure part way raises the error with its code, leaves the file it was
// to replace exactly as it was, and no temporary file behind.
TEST_P(WriteFailureTest, LeavesTheOldFileUntouched)
{
    const FailureCase& c = GetParam();
    const std::string file = path("ring.plt");
    const std::string old = "an older track\r\n";
    // The old contents match nothing the writer produces, so any partial replacement would show.
    std::ofstream(file, std::ios::binary) << old;
    if (c.failingWrite > 0)
        rtl::fault_injection::failNthWrite(c.failingWrite, c.errnoValue);
    else
        rtl::fault_injection::failNextCommit(c.errnoValue);
    try {
        // Radii 100 and 200 give two rings and 6 + 722 = 728 lines, so write 728 is the last point
        // line.
        WriteRingTrack({10, 20}, 100, 200, 0, 1, 5, "x", file, fixedClock);
        FAIL() << "no error";
    } catch (const rtl::InOutError& error) {
        // The injected errno decides the code: ENOSPC gives DiskFull and EACCES gives
        // AccessDenied.
        EXPECT_EQ(error.code(), c.code);
    }
    EXPECT_EQ(readBytes(file), old);
    EXPECT_TRUE(otherEntries("ring.plt").empty());
}

// Write 1 is the first header line, 5 the track line, 100 a point of the first ring and 728 the
// last point. A value of 0 instead fails the final move over the target.
const FailureCase Failures[] = {
    {"DiskFullAtTheFirstHeaderLine", 1, ENOSPC, rtl::io_code::DiskFull},
    {"DiskFullAtTheTrackLine", 5, ENOSPC, rtl::io_code::DiskFull},
    {"AccessDeniedInTheFirstRing", 100, EACCES, rtl::io_code::AccessDenied},
    {"DiskFullAtTheLastPoint", 6 + 722, ENOSPC, rtl::io_code::DiskFull},
    {"MoveOverTheTargetRefused", 0, EACCES, rtl::io_code::AccessDenied},
};

INSTANTIATE_TEST_SUITE_P(Ring, WriteFailureTest, testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });

// A longitude of 251 digits makes a point line longer than a line may be; it
// is cut to its first 250 characters.
TEST_F(RingTrackTest, LongLinesAreCutTo250Characters)
{
    // The centre's longitude is 1e250, so every point line reaches the 250-character cut.
    const auto lines = write({0, 1e250L}, 100, 100, 0, 1, 5, "x");
    ASSERT_EQ(lines.size(), 367u);
    for (std::size_t i = 6; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 250u) << "line " << i + 1;
        // The latitude field and its comma stay whole, and the longitude field begins with the
        // digits "10".
        EXPECT_EQ(lines[i].substr(11, 3), ",10") << "line " << i + 1;
    }
}

// An arc that never settles in the solver's iteration still gives a file.
TEST_F(RingTrackTest, LargestRadiusStillWritesAFile)
{
    // INT32_MAX metres from (3, 10) still yields 6 header lines and 361 point lines.
    const auto lines = write({3, 10}, INT32_MAX, INT32_MAX, 0, 1, 5, "x");
    EXPECT_EQ(lines.size(), 367u);
}

// GPSBabel's OziExplorer reader takes the file and finds the 361 points.
TEST_F(RingTrackTest, GpsBabelReadsThePointsBack)
{
    // The test fails, rather than skips, when GPSBabel is not installed.
    ASSERT_TRUE(test_support::toolsInstalled({test_support::GpsBabel}));
    const std::string file = path("ring.plt");
    const std::string csv = path("ring.csv");
    WriteRingTrack({-33.9248L, 18.4241L}, 1500, 1500, 0, 1, 5, "Range ring at 1500m.", file, fixedClock);
    // In UTC the day count reads back as the same wall-clock time.
    const std::string command = "TZ=UTC gpsbabel -t -i ozi -f '" + file + "' -o unicsv -F '" + csv + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const auto written = crlfLines(readBytes(file));
    std::istringstream in(readBytes(csv));
    std::string row;
    std::getline(in, row);
    // The header row's trailing CR is stripped before it is split into column names.
    const auto header = splitFields(row.substr(0, row.find_last_not_of("\r") + 1));
    // Returns header.size() for a name that is not found, which the ASSERT_LT below catches.
    const auto column = [&header](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const std::size_t latColumn = column("Latitude"), lonColumn = column("Longitude");
    const std::size_t dateColumn = column("Date"), timeColumn = column("Time");
    for (const std::size_t index : {latColumn, lonColumn, dateColumn, timeColumn})
        ASSERT_LT(index, header.size()) << row;
    std::size_t points = 0;
    while (std::getline(in, row)) {
        // Blank rows, with or without a CR, are skipped.
        if (row.empty() || row == "\r")
            continue;
        const auto fields = splitFields(row);
        ASSERT_EQ(fields.size(), header.size()) << row;
        ASSERT_LT(6 + points, written.size());
        const std::string& line = written[6 + points];
        EXPECT_NEAR(std::stod(fields[latColumn]), std::stod(line.substr(0, 11)), 1e-9) << row;
        EXPECT_NEAR(std::stod(fields[lonColumn]), std::stod(line.substr(12, 11)), 1e-9) << row;
        // The day count keeps the moment to 1e-7 day, under 9 ms.
        EXPECT_EQ(fields[dateColumn], "2026/12/16") << row;
        // Only the first eight characters (hours, minutes and seconds) are compared, so any
        // fraction after them is ignored.
        EXPECT_EQ(fields[timeColumn].substr(0, 8), "09:05:07") << row;
        ++points;
    }
    EXPECT_EQ(points, 361u);
}

}  // namespace
