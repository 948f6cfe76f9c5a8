// halomark-ring run as a program: the options, their defaults, the exit
// statuses and messages, and that nothing is written unless every argument
// is good.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/text.h"
#include "tests/cli/ring_program.h"
#include "tests/ring/track_file_reading.h"

namespace {

namespace fs = std::filesystem;
using track_test::crlfLines;
using track_test::readBytes;
using track_test::ScratchDirectory;

using cli_test::RunResult;

// gtest makes a new fixture object for each test, so each test has its own ScratchDirectory; every
// file a test prepares and every file the program writes lies in it, which lets the refusal tests
// count and inspect its entries.
class HalomarkRingTest : public testing::Test {
protected:
    std::string path(const char* name) const { return scratch_.file(name); }

    // Runs the program in the C locale, so the date-and-time texts are fixed.
    RunResult run(const std::vector<std::string>& arguments) const
    {
        return cli_test::runProgram(arguments, scratch_.path());
    }

    // The point lines' positions, without the clock fields.
    static std::vector<std::string> positions(const std::vector<std::string>& lines)
    {
        std::vector<std::string> result;
        for (std::size_t i = 6; i < lines.size(); ++i)
            result.push_back(lines[i].substr(0, 23));
        return result;
    }

    // What the writer itself gives for these parameters.
    std::vector<std::string> expectedPositions(TGeoPosition centre, std::int32_t r1, std::int32_t r2,
                                               std::int32_t code) const
    {
        // The expected file is written inside the scratch directory under a name the program never
        // uses, and removed at once so that no extra file stays beside the program's output.
        const std::string file = path("expected.plt");
        // The fixed arguments 1, 5 and "x" need not match a row's colour, fill or description, as
        // only the leading 23 characters of each point line are compared.
        WriteRingTrack(centre, r1, r2, code, 1, 5, "x", file);
        const auto lines = crlfLines(readBytes(file));
        fs::remove(file);
        return positions(lines);
    }

    // Const, so the directory and its path stay the same for the whole test.
    const ScratchDirectory scratch_{"halomark-cli"};
};

// One row of the written-file test: centre, radii and ellipsoid code are what the program must
// derive from the arguments, and they are fed straight to the writer to give the expected point
// positions.
struct SuccessCase {
    const char* name;
    std::vector<std::string> arguments;  // besides --output
    TGeoPosition centre;                 // what the coordinates must parse to
    std::int32_t firstRadius, secondRadius, ellipsoid;
    const char* trackLine;
    const char* stdoutTail;  // after "wrote N points to PATH"
};

void PrintTo(const SuccessCase& c, std::ostream* os) { *os << c.name; }

class RingWrittenTest : public HalomarkRingTest, public testing::WithParamInterface<SuccessCase> {};

TEST_P(RingWrittenTest, WritesTheFileAndNamesIt)
{
    const SuccessCase& c = GetParam();
    const std::string output = path("ring.plt");
    // The row's arguments are copied so the shared table stays unchanged; --output and its path go
    // after them, at the end.
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--output", output});
    const RunResult result = run(arguments);
    // Stops here on a failed run, showing its standard error, before the output file is read.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Two rings whenever the radii differ: a single --radius with no --radius2 leaves both equal
    // and gives 361 points and 367 lines with the six header lines; two radii give 722 points and
    // 728 lines.
    const bool twoRings = c.firstRadius != c.secondRadius;
    // stdoutTail starts with ", centre ", so the whole line is the count, the path as given and
    // the centre in the row's format, ending in one line feed.
    EXPECT_EQ(result.out, "halomark-ring: wrote " + std::string(twoRings ? "722" : "361") + " points to " +
                              output + c.stdoutTail + "\n");

    const auto lines = crlfLines(readBytes(output));
    ASSERT_EQ(lines.size(), twoRings ? 728u : 367u);
    EXPECT_EQ(lines[0], "OziExplorer Track Point File Version 2.1");
    EXPECT_EQ(lines[4], c.trackLine);
    EXPECT_EQ(lines[5], twoRings ? "720" : "360");
    // Comparing with the writer's own output checks that the arguments parse to this centre, these
    // radii and this ellipsoid code, without tying the test to the geometry of the ring itself.
    EXPECT_EQ(positions(lines), expectedPositions(c.centre, c.firstRadius, c.secondRadius, c.ellipsoid));
}

const SuccessCase Successes[] = {
    {"DefaultsOfTheCreateCommand",
     {"--lat", "-33.9248", "--lon", "18.4241", "--radius", "1500"},
     {-33.9248L, 18.4241L}, 1500, 1500, 0,
     "0,1,5,               Range ring at 1500m.,0,10,1,5",
     ", centre 33.92480\xC2\xB0 S 018.42410\xC2\xB0 E"},
    {"DecimalDegreesWithHemisphere",
     {"--lat", "33.92480\xC2\xB0 S", "--lon", "018.42410\xC2\xB0 E", "--radius", "1500"},
     {-33.9248L, 18.4241L}, 1500, 1500, 0,
     "0,1,5,               Range ring at 1500m.,0,10,1,5",
     ", centre 33.92480\xC2\xB0 S 018.42410\xC2\xB0 E"},
    {"DegreesAndMinutes",
     {"--format", "dm", "--lat", "33\xC2\xB0 55.48800' S", "--lon", "018\xC2\xB0 25.44600' E", "--radius", "1500"},
     {-33.9248L, 18.4241L}, 1500, 1500, 0,
     "0,1,5,               Range ring at 1500m.,0,10,1,5",
     ", centre 33\xC2\xB0 55.48800' S 018\xC2\xB0 25.44600' E"},
    {"DegreesMinutesSeconds",
     {"--format=dms", "--lat=51\xC2\xB0 28' 40.080\" N", "--lon=000\xC2\xB0 00' 05.400\" W", "--radius=-500"},
     {51.4778L, -0.0015L}, -500, -500, 0,
     "0,1,5,               Range ring at -500m.,0,10,1,5",
     ", centre 51\xC2\xB0 28' 40.080\" N 000\xC2\xB0 00' 05.400\" W"},
    {"EveryOption",
     {"--lat", "10", "--lon", "20", "--radius", "1000", "--radius2", "2500", "--ellipsoid", "15", "--colour",
      "255", "--fill", "3", "--description", "a,b \xC3\xA9"},
     {10, 20}, 1000, 2500, 15,
     "0,1,255,                              a|b \xE9,0,10,3,255",
     ", centre 10.00000\xC2\xB0 N 020.00000\xC2\xB0 E"},
    // Minutes and seconds just below 60 are taken.
    {"DmMinutesJustBelowSixty",
     {"--format", "dm", "--lat", "33\xC2\xB0 59.99999' N", "--lon", "018\xC2\xB0 59.99999' W", "--radius", "1500"},
     {33 + 59.99999L / 60, -(18 + 59.99999L / 60)}, 1500, 1500, 0,
     "0,1,5,               Range ring at 1500m.,0,10,1,5",
     ", centre 33\xC2\xB0 59.99999' N 018\xC2\xB0 59.99999' W"},
    {"DmsSecondsJustBelowSixty",
     {"--format", "dms", "--lat", "33\xC2\xB0 59' 59.999\" S", "--lon", "018\xC2\xB0 59' 59.999\" E", "--radius", "1500"},
     {-(33 + 59 / 60.0L + 59.999L / 3600), 18 + 59 / 60.0L + 59.999L / 3600}, 1500, 1500, 0,
     "0,1,5,               Range ring at 1500m.,0,10,1,5",
     ", centre 33\xC2\xB0 59' 59.999\" S 018\xC2\xB0 59' 59.999\" E"},
    {"EdgesOfTheLatitudeAndLongitude",
     {"--lat", "90", "--lon", "-180", "--radius", "1000"},
     {90, -180}, 1000, 1000, 0,
     "0,1,5,               Range ring at 1000m.,0,10,1,5",
     ", centre 90.00000\xC2\xB0 N 180.00000\xC2\xB0 W"},
    // "\xC3\x85" (A with ring) holds the byte 0x85, which is no control here.
    {"ValueBeginningWithDashesAfterEquals",
     {"--lat", "10", "--lon", "20", "--radius", "1000", "--description=--\xC3\x85--"},
     {10, 20}, 1000, 1000, 0,
     "0,1,5,                              --\xC5--,0,10,1,5",
     ", centre 10.00000\xC2\xB0 N 020.00000\xC2\xB0 E"},
    // Radii with a unit or in a list that are whole metres keep the one- and
    // two-ring track; the description shows the radius as given.
    {"KilometresOfWholeMetres",
     {"--lat", "10", "--lon", "20", "--radius", "1.5km"},
     {10, 20}, 1500, 1500, 0,
     "0,1,5,               Range ring at 1.5km.,0,10,1,5",
     ", centre 10.00000\xC2\xB0 N 020.00000\xC2\xB0 E"},
    // Units in any case, shown in the description as the unit table names them.
    {"KilometresInCapitals",
     {"--lat", "10", "--lon", "20", "--radius", "1.5KM"},
     {10, 20}, 1500, 1500, 0,
     "0,1,5,               Range ring at 1.5km.,0,10,1,5",
     ", centre 10.00000\xC2\xB0 N 020.00000\xC2\xB0 E"},
    {"NauticalMilesInCapitalsAndMetresInMixedCase",
     {"--lat", "10", "--lon", "20", "--radius", "5NM", "--radius2", "10000 M"},
     {10, 20}, 9260, 10000, 0,
     "0,1,5,                 Range ring at 5nm.,0,10,1,5",
     ", centre 10.00000\xC2\xB0 N 020.00000\xC2\xB0 E"},
    {"TwoRadiiAsAList",
     {"--lat", "10", "--lon", "20", "--radius", "1000,2500", "--fill", "2"},
     {10, 20}, 1000, 2500, 0,
     "0,1,5,               Range ring at 1000m.,0,10,2,5",
     ", centre 10.00000\xC2\xB0 N 020.00000\xC2\xB0 E"},
    {"SecondRadiusInFeet",
     {"--lat", "10", "--lon", "20", "--radius", "1000", "--radius2", "10000ft", "--to", "plt"},
     {10, 20}, 1000, 3048, 0,
     "0,1,5,               Range ring at 1000m.,0,10,1,5",
     ", centre 10.00000\xC2\xB0 N 020.00000\xC2\xB0 E"},
    {"NineDigitColour",
     {"--lat", "10", "--lon", "20", "--radius", "1000", "--colour", "123456789"},
     {10, 20}, 1000, 1000, 0,
     "0,1,12345678,               Range ring at 1000m.,0,10,1,12345678",
     ", centre 10.00000\xC2\xB0 N 020.00000\xC2\xB0 E"},
    // Both ends of a whole number's range are taken.
    {"LargestAndSmallestWholeNumbers",
     {"--lat", "10", "--lon", "20", "--radius", "1000", "--radius2", "2500", "--colour", "2147483647", "--fill",
      "-2147483648"},
     {10, 20}, 1000, 2500, 0,
     "0,1,21474836,               Range ring at 1000m.,0,10,-2147483648,21474836",
     ", centre 10.00000\xC2\xB0 N 020.00000\xC2\xB0 E"},
};

// The lambda names each instance after its row, so the names must be unique within the suite and
// made only of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cli, RingWrittenTest, testing::ValuesIn(Successes),
                         [](const auto& info) { return std::string(info.param.name); });

// withoutOutput is set where the row tests --output itself or where an added --output would change
// the message: NoArguments and MissingOutput must run without it, the "-" and empty-path rows give
// their own, and OutputDirectoryWithoutCentres would otherwise meet the rule that --output-dir
// goes instead of --output.
struct BadArgumentCase {
    const char* name;
    std::vector<std::string> arguments;  // --output is added unless withoutOutput
    const char* message;                 // the whole line on stderr
    bool withoutOutput = false;
};

void PrintTo(const BadArgumentCase& c, std::ostream* os) { *os << c.name; }

class BadArgumentTest : public HalomarkRingTest, public testing::WithParamInterface<BadArgumentCase> {
protected:
    // The row's arguments, with "--output output" in front unless it leaves it out.
    static std::vector<std::string> argumentsWithOutput(const BadArgumentCase& c, const std::string& output)
    {
        // --output goes in front, so the row's own arguments keep their order at the end:
        // ValueMissingAtTheEnd depends on --radius being the very last argument.
        std::vector<std::string> arguments = c.arguments;
        if (!c.withoutOutput)
            arguments.insert(arguments.begin(), {"--output", output});
        return arguments;
    }
};

// One line naming the argument, exit status 2, and the file that was there
// before is untouched.
TEST_P(BadArgumentTest, RefusedWithoutWriting)
{
    const BadArgumentCase& c = GetParam();
    const std::string output = path("ring.plt");
    // An older file is there before the run; the temporary stream is flushed and closed at the end
    // of this statement, before the program starts.
    std::ofstream(output, std::ios::binary) << "older track";
    const RunResult result = run(argumentsWithOutput(c, output));
    // A refusal exits 2 and writes its one line to standard error, prefixed with the program's
    // name, and nothing to standard output.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("halomark-ring: ") + c.message + "\n");
    EXPECT_EQ(readBytes(output), "older track");
    std::size_t entries = 0;
    // The one entry expected is the older track itself; any other entry would be a temporary or
    // partial file left behind by the refused run.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch_.path()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "something else was written";
}

// Worked limits: 2147483648 is one past the largest 32-bit whole number, and -2147483648 is
// refused too, as the limit holds either way; 1159549nm is 1159549 x 1852 = 2147484748 m, just
// over, where 1159548nm (2147482896 m) would fit; LastRingTooLarge has 2148 x 1000 km = 2148000000
// m, where 2147 rings would give 2147000000 m; RadiusWithSixteenDigits has 16 digits after its
// leading zero; radii of a list are counted from 1, so "5,0,7" names radius 2.
const BadArgumentCase BadArguments[] = {
    {"NoArguments", {}, "--lat is required (see --help)", true},
    {"MissingLongitude", {"--lat", "1", "--radius", "5"}, "--lon is required (see --help)"},
    {"MissingRadius", {"--lat", "1", "--lon", "2"}, "--radius is required (see --help)"},
    {"MissingOutput", {"--lat", "1", "--lon", "2", "--radius", "5"}, "--output is required (see --help)", true},
    {"UnknownOption", {"--lat", "1", "--lon", "2", "--radius", "5", "--color", "3"},
     "unknown argument '--color' (see --help)"},
    {"StrayWord", {"--lat", "1", "--lon", "2", "--radius", "5", "ring"}, "unknown argument 'ring' (see --help)"},
    {"ValueMissingAtTheEnd", {"--lat", "1", "--lon", "2", "--radius"}, "--radius needs a value"},
    {"GivenTwice", {"--lat", "1", "--lat", "2", "--lon", "2", "--radius", "5"}, "--lat is given more than once"},
    {"RadiusNotANumber", {"--lat", "1", "--lon", "2", "--radius", "15OO"},
     "--radius: '15OO' has the unknown unit 'OO' (units: m, km, nm, mi or ft)"},
    {"RadiusTooLarge", {"--lat", "1", "--lon", "2", "--radius", "2147483648"},
     "--radius: '2147483648' is more than 2147483647 m either way"},
    {"RadiusEmpty", {"--lat", "1", "--lon", "2", "--radius", ""}, "--radius: no distance is given"},
    {"RadiusZero", {"--lat", "1", "--lon", "2", "--radius", "0"}, "--radius: a ring needs a radius other than 0 metres"},
    {"SecondRadiusZero", {"--lat", "1", "--lon", "2", "--radius", "5", "--radius2", "0"},
     "--radius2: a ring needs a radius other than 0 metres"},
    {"EllipsoidNotANumber", {"--lat", "1", "--lon", "2", "--radius", "5", "--ellipsoid", "WGS84"},
     "--ellipsoid: 'WGS84' is not a whole number from -2147483648 to 2147483647"},
    {"ColourNotANumber", {"--lat", "1", "--lon", "2", "--radius", "5", "--colour", "red"},
     "--colour: 'red' is not a whole number from -2147483648 to 2147483647"},
    {"FillNotANumber", {"--lat", "1", "--lon", "2", "--radius", "5", "--fill", "1x"},
     "--fill: '1x' is not a whole number from -2147483648 to 2147483647"},
    {"UnknownFormat", {"--lat", "1", "--lon", "2", "--radius", "5", "--format", "utm"},
     "--format: 'utm' is not one of dd, dm, dms"},
    {"LatitudeDoesNotConvert", {"--lat", "33.51250\xC2\xB0 X", "--lon", "2", "--radius", "5"},
     "--lat: '33.51250\xC2\xB0 X' is not a latitude in --format dd (as in 33.92480\xC2\xB0 S): '33.5125000X' is not a "
     "valid floating point value"},
    {"LongitudeWithoutDegreeSignInDm", {"--format", "dm", "--lat", "33\xC2\xB0 30.00000' S", "--lon", "18 25", "--radius", "5"},
     "--lon: '18 25' is not a longitude in --format dm (as in 033\xC2\xB0 55.48800' W): '' is not a valid floating "
     "point value"},
    {"LowerCaseHemisphere", {"--lat", "33.5 s", "--lon", "2", "--radius", "5"},
     "--lat: '33.5 s' is not a latitude in --format dd (as in 33.92480\xC2\xB0 S): '33.50s' is not a valid floating "
     "point value"},
    {"DmWithoutItsMarks", {"--format", "dm", "--lat", "33 55.48800 S", "--lon", "018\xC2\xB0 25.44600' E", "--radius", "5"},
     "--lat: '33 55.48800 S' is not a latitude in --format dm (as in 33\xC2\xB0 55.48800' S): '' is not a valid "
     "floating point value"},
    // A hemisphere letter gives the sign: a sign beside it, a letter of the
    // other axis or a second letter would be taken silently otherwise.
    {"SignWithSouth", {"--lat", "-33.9248\xC2\xB0 S", "--lon", "2", "--radius", "5"},
     "--lat: '-33.9248\xC2\xB0 S' has a sign and a hemisphere letter: the letter alone gives the sign"},
    {"SignWithNorth", {"--lat", "+33.9248 N", "--lon", "2", "--radius", "5"},
     "--lat: '+33.9248 N' has a sign and a hemisphere letter: the letter alone gives the sign"},
    {"SignWithWest", {"--lat", "1", "--lon", "-018.42410\xC2\xB0 W", "--radius", "5"},
     "--lon: '-018.42410\xC2\xB0 W' has a sign and a hemisphere letter: the letter alone gives the sign"},
    {"SignWithEast", {"--lat", "1", "--lon", " -18.4241 E", "--radius", "5"},
     "--lon: ' -18.4241 E' has a sign and a hemisphere letter: the letter alone gives the sign"},
    {"DmSignWithSouth", {"--format", "dm", "--lat", "-33\xC2\xB0 55.48800' S", "--lon", "018\xC2\xB0 25.44600' E", "--radius", "5"},
     "--lat: '-33\xC2\xB0 55.48800' S' has a sign and a hemisphere letter: the letter alone gives the sign"},
    {"LatitudeWithEast", {"--lat", "33.9248\xC2\xB0 E", "--lon", "2", "--radius", "5"},
     "--lat: '33.9248\xC2\xB0 E' has the hemisphere letter E of a longitude; a latitude takes N or S"},
    {"LatitudeWithWest", {"--lat", "33.9248\xC2\xB0 W", "--lon", "2", "--radius", "5"},
     "--lat: '33.9248\xC2\xB0 W' has the hemisphere letter W of a longitude; a latitude takes N or S"},
    {"LongitudeWithNorth", {"--lat", "1", "--lon", "018.42410\xC2\xB0 N", "--radius", "5"},
     "--lon: '018.42410\xC2\xB0 N' has the hemisphere letter N of a latitude; a longitude takes E or W"},
    {"LongitudeWithSouth", {"--lat", "1", "--lon", "018.42410\xC2\xB0 S", "--radius", "5"},
     "--lon: '018.42410\xC2\xB0 S' has the hemisphere letter S of a latitude; a longitude takes E or W"},
    {"DmsLatitudeWithWest", {"--format", "dms", "--lat", "33\xC2\xB0 55' 29.280\" W", "--lon", "018\xC2\xB0 25' 26.760\" E", "--radius", "5"},
     "--lat: '33\xC2\xB0 55' 29.280\" W' has the hemisphere letter W of a longitude; a latitude takes N or S"},
    {"DmLongitudeWithSouth", {"--format", "dm", "--lat", "33\xC2\xB0 55.48800' S", "--lon", "018\xC2\xB0 25.44600' S", "--radius", "5"},
     "--lon: '018\xC2\xB0 25.44600' S' has the hemisphere letter S of a latitude; a longitude takes E or W"},
    {"LatitudeWithTwoLetters", {"--lat", "33.9248 N S", "--lon", "2", "--radius", "5"},
     "--lat: '33.9248 N S' has more than one hemisphere letter"},
    {"LongitudeWithTwoLetters", {"--lat", "1", "--lon", "18.4241 EW", "--radius", "5"},
     "--lon: '18.4241 EW' has more than one hemisphere letter"},
    // Minutes and seconds of 60 or more would be carried into the degrees.
    {"DmLatitudeMinutesOfSixty", {"--format", "dm", "--lat", "33\xC2\xB0 60.00000' N", "--lon", "018\xC2\xB0 25.44600' E", "--radius", "5"},
     "--lat: '33\xC2\xB0 60.00000' N' has 60.00000 minutes; minutes are less than 60"},
    {"DmLongitudeMinutesOfSeventyFive", {"--format", "dm", "--lat", "33\xC2\xB0 55.48800' S", "--lon", "018\xC2\xB0 75.00000' W", "--radius", "5"},
     "--lon: '018\xC2\xB0 75.00000' W' has 75.00000 minutes; minutes are less than 60"},
    {"DmsLatitudeMinutesOfSixty", {"--format", "dms", "--lat", "33\xC2\xB0 60' 00.000\" S", "--lon", "018\xC2\xB0 25' 26.760\" E", "--radius", "5"},
     "--lat: '33\xC2\xB0 60' 00.000\" S' has 60 minutes; minutes are less than 60"},
    {"DmsLongitudeMinutesOfNinetyNine", {"--format", "dms", "--lat", "33\xC2\xB0 55' 29.280\" S", "--lon", "018\xC2\xB0 99' 26.760\" E", "--radius", "5"},
     "--lon: '018\xC2\xB0 99' 26.760\" E' has 99 minutes; minutes are less than 60"},
    {"DmsLatitudeSecondsOfSixty", {"--format", "dms", "--lat", "33\xC2\xB0 55' 60.000\" N", "--lon", "018\xC2\xB0 25' 26.760\" E", "--radius", "5"},
     "--lat: '33\xC2\xB0 55' 60.000\" N' has 60.000 seconds; seconds are less than 60"},
    {"DmsLongitudeSecondsOfSixty", {"--format", "dms", "--lat", "33\xC2\xB0 55' 29.280\" S", "--lon", "018\xC2\xB0 25' 60.000\" W", "--radius", "5"},
     "--lon: '018\xC2\xB0 25' 60.000\" W' has 60.000 seconds; seconds are less than 60"},
    {"LatitudeOverflowsADouble", {"--lat", "1e400", "--lon", "2", "--radius", "5"},
     "--lat: '1e400' is not a finite number of degrees"},
    {"LongitudeOverflowsADouble", {"--lat", "1", "--lon", "-1e4000", "--radius", "5"},
     "--lon: '-1e4000' is not a finite number of degrees"},
    {"ExponentInsideDecimalDegrees", {"--lat", "1e1\xC2\xB0 N", "--lon", "2", "--radius", "5"},
     "--lat: '1e1\xC2\xB0 N' is not a finite number of degrees"},
    {"LatitudeBeyondNorth", {"--lat", "90.000001", "--lon", "2", "--radius", "5"},
     "--lat: '90.000001' lies beyond 90 degrees north or south"},
    {"LatitudeBeyondSouth", {"--lat", "90.50000\xC2\xB0 S", "--lon", "2", "--radius", "5"},
     "--lat: '90.50000\xC2\xB0 S' lies beyond 90 degrees north or south"},
    {"LongitudeBeyondWest", {"--lat", "1", "--lon", "-180.5", "--radius", "5"},
     "--lon: '-180.5' lies beyond 180 degrees east or west"},
    {"DmLatitudeBeyondSouth", {"--format", "dm", "--lat", "95\xC2\xB0 00.00000' S", "--lon", "018\xC2\xB0 25.44600' E", "--radius", "5"},
     "--lat: '95\xC2\xB0 00.00000' S' lies beyond 90 degrees north or south"},
    {"DmWholeMinutes", {"--format", "dm", "--lat", "33\xC2\xB0 5' S", "--lon", "018\xC2\xB0 25.44600' E", "--radius", "5"},
     "--lat: '33\xC2\xB0 5' S' does not fit the layout of --format dm: every digit written, as in 33\xC2\xB0 55.48800' S"},
    {"DmDegreesOnly", {"--format", "dm", "--lat", "5\xC2\xB0 N", "--lon", "018\xC2\xB0 25.44600' E", "--radius", "5"},
     "--lat: '5\xC2\xB0 N' does not fit the layout of --format dm: every digit written, as in 33\xC2\xB0 55.48800' S"},
    {"DmLongitudeWithTwoDegreeDigits", {"--format", "dm", "--lat", "33\xC2\xB0 55.48800' S", "--lon", "18\xC2\xB0 25.44600' E", "--radius", "5"},
     "--lon: '18\xC2\xB0 25.44600' E' does not fit the layout of --format dm: every digit written, as in 033\xC2\xB0 55.48800' W"},
    {"DmsWholeSeconds", {"--format", "dms", "--lat", "33\xC2\xB0 55' 29\" S", "--lon", "018\xC2\xB0 25' 26.760\" E", "--radius", "5"},
     "--lat: '33\xC2\xB0 55' 29\" S' does not fit the layout of --format dms: every digit written, as in 33\xC2\xB0 55' 29.280\" S"},
    {"DescriptionWithLineBreak", {"--lat", "1", "--lon", "2", "--radius", "5", "--description", "a\r\nb,c"},
     "--description: the control character U+000D is not allowed in a description"},
    {"DescriptionWithTab", {"--lat", "1", "--lon", "2", "--radius", "5", "--description", "a\tb"},
     "--description: the control character U+0009 is not allowed in a description"},
    {"DescriptionWithDelete", {"--lat", "1", "--lon", "2", "--radius", "5", "--description", "ab\x7F"},
     "--description: the control character U+007F is not allowed in a description"},
    {"DescriptionWithNextLine", {"--lat", "1", "--lon", "2", "--radius", "5", "--description", "a\xC2\x85" "b"},
     "--description: the control character U+0085 is not allowed in a description"},
    {"ValueMissingBeforeAnotherOption", {"--lat", "-33.9", "--lon", "--radius", "5"},
     "--lon needs a value, but the option '--radius' follows (a value that begins with -- is written --lon=VALUE)"},
    {"ValueMissingBeforeHelp", {"--lat", "1", "--lon", "2", "--radius", "-h"},
     "--radius needs a value, but the option '-h' follows (a value that begins with -- is written --radius=VALUE)"},
    {"StandardOutputWithoutTo", {"--lat", "1", "--lon", "2", "--radius", "5", "--output", "-"},
     "--output - goes with --to (see --help)", true},
    {"CentresFormatUnknown", {"--centres", "c.csv", "--centres-format", "kml", "--radius", "5"},
     "--centres-format: 'kml' is not one of gpx, wpt, csv"},
    {"CentresFormatWithoutCentres", {"--lat", "1", "--lon", "2", "--radius", "5", "--centres-format", "csv"},
     "--centres-format goes with --centres (see --help)"},
    {"EmptyOutput", {"--lat", "1", "--lon", "2", "--radius", "5", "--output", ""}, "--output: the path is empty", true},
    {"RadiusWithUnknownUnit", {"--lat", "1", "--lon", "2", "--radius", "1.5yd"},
     "--radius: '1.5yd' has the unknown unit 'yd' (units: m, km, nm, mi or ft)"},
    {"RadiusWithAnExponentTooLong", {"--lat", "1", "--lon", "2", "--radius", "1e400"},
     "--radius: '1e400' is more than 2147483647 m either way"},
    {"RadiusWithTwoPoints", {"--lat", "1", "--lon", "2", "--radius", "1.2.3"},
     "--radius: '1.2.3' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, km, "
     "nm, mi or ft"},
    {"RadiusWithSixteenDigits", {"--lat", "1", "--lon", "2", "--radius", "0.1234567890123456"},
     "--radius: '0.1234567890123456' has more than 15 digits (leading zeros not counted)"},
    {"RadiusTooLargeInAUnit", {"--lat", "1", "--lon", "2", "--radius", "1159549nm"},
     "--radius: '1159549nm' is more than 2147483647 m either way"},
    {"RadiusZeroWithAUnit", {"--lat", "1", "--lon", "2", "--radius", "0.000km"},
     "--radius: a ring needs a radius other than 0 metres"},
    {"RadiusZeroInAList", {"--lat", "1", "--lon", "2", "--radius", "5,0,7"},
     "--radius: radius 2: a ring needs a radius other than 0 metres"},
    {"RadiusListWithAnEmptyItem", {"--lat", "1", "--lon", "2", "--radius", "1000,,2000"},
     "--radius: radius 2 of the list is empty"},
    {"SecondRadiusWithAList", {"--lat", "1", "--lon", "2", "--radius", "1,2", "--radius2", "3"},
     "--radius2: goes with a single --radius, not a list"},
    {"RingsWithoutInterval", {"--lat", "1", "--lon", "2", "--rings", "3"}, "--rings goes with --interval (see --help)"},
    {"IntervalWithoutRings", {"--lat", "1", "--lon", "2", "--interval", "1km"},
     "--interval goes with --rings (see --help)"},
    {"RingsAndRadius", {"--lat", "1", "--lon", "2", "--rings", "3", "--interval", "1km", "--radius", "5"},
     "--rings goes instead of --radius (see --help)"},
    {"NoRings", {"--lat", "1", "--lon", "2", "--rings", "0", "--interval", "1km"},
     "--rings: '0' is not a whole number from 1 to 10000"},
    {"RingsOnePastTheMost", {"--lat", "1", "--lon", "2", "--rings", "10001", "--interval", "1m"},
     "--rings: '10001' is not a whole number from 1 to 10000"},
    {"LastRingTooLarge", {"--lat", "1", "--lon", "2", "--rings", "2148", "--interval", "1000km"},
     "--rings: 2148 x 1000km is more than 2147483647 m either way"},
    {"IntervalZero", {"--lat", "1", "--lon", "2", "--rings", "3", "--interval", "0nm"},
     "--interval: a ring needs a radius other than 0 metres"},
    {"TwoPoints", {"--lat", "1", "--lon", "2", "--radius", "5", "--points", "2"},
     "--points: '2' is not a whole number from 3 to 1000000"},
    {"TooManyPoints", {"--lat", "1", "--lon", "2", "--radius", "5", "--points", "1000001"},
     "--points: '1000001' is not a whole number from 3 to 1000000"},
    {"NoThreads", {"--lat", "1", "--lon", "2", "--radius", "5", "--threads", "0"},
     "--threads: '0' is not a whole number from 1 to 256"},
    {"TooManyThreads", {"--lat", "1", "--lon", "2", "--radius", "5", "--threads", "257"},
     "--threads: '257' is not a whole number from 1 to 256"},
    {"ThreadsNotANumber", {"--lat", "1", "--lon", "2", "--radius", "5", "--threads", "all"},
     "--threads: 'all' is not a whole number from 1 to 256"},
    {"UnknownTarget", {"--lat", "1", "--lon", "2", "--radius", "5", "--to", "shp"},
     "--to: 'shp' is not one of plt, gpx, kml, geojson, csv"},
    {"PolygonInATrack", {"--lat", "1", "--lon", "2", "--radius", "5", "--polygon"},
     "--polygon: only GeoJSON and KML hold polygons (--to geojson or kml)"},
    {"PolygonInGpx", {"--lat", "1", "--lon", "2", "--radius", "5", "--to", "gpx", "--polygon"},
     "--polygon: only GeoJSON and KML hold polygons (--to geojson or kml)"},
    {"PolygonWithAValue", {"--lat", "1", "--lon", "2", "--radius", "5", "--to", "geojson", "--polygon=yes"},
     "--polygon takes no value"},
    {"ColourOutsideATrack", {"--lat", "1", "--lon", "2", "--radius", "5", "--to", "gpx", "--colour", "3"},
     "--colour: only an OziExplorer track and KML (--to plt or kml) have it"},
    {"WidthOutsideKml", {"--lat", "1", "--lon", "2", "--radius", "5", "--width", "3"},
     "--width: only KML (--to kml) has it"},
    {"WidthZero", {"--lat", "1", "--lon", "2", "--radius", "5", "--to", "kml", "--width", "0"},
     "--width: '0' is not a whole number from 1 to 100"},
    {"TooManyRadials", {"--lat", "1", "--lon", "2", "--radius", "5", "--radials", "3601"},
     "--radials: '3601' is not a whole number from 0 to 3600"},
    {"NegativeRadials", {"--lat", "1", "--lon", "2", "--radius", "5", "--radials", "-1"},
     "--radials: '-1' is not a whole number from 0 to 3600"},
    {"RadialStartWithoutRadials", {"--lat", "1", "--lon", "2", "--radius", "5", "--radial-start", "10"},
     "--radial-start goes with --radials (see --help)"},
    {"RadialStartBeyondATurn", {"--lat", "1", "--lon", "2", "--radius", "5", "--radials", "4", "--radial-start",
                                "360.5"},
     "--radial-start: '360.5' is not a number of degrees from -360 to 360"},
    {"RadialStartNotANumber", {"--lat", "1", "--lon", "2", "--radius", "5", "--radials", "4", "--radial-start",
                               "north"},
     "--radial-start: 'north' is not a number of degrees from -360 to 360"},
    {"FillOutsideATrack", {"--lat", "1", "--lon", "2", "--radius", "5", "--to", "gpx", "--fill", "2"},
     "--fill: only an OziExplorer track (--to plt) has it"},
    {"DescriptionOutsideATrack", {"--lat", "1", "--lon", "2", "--radius", "5", "--to", "csv", "--description", "x"},
     "--description: only an OziExplorer track (--to plt) has it"},
    {"CentresAndLatitude", {"--centres", "c.csv", "--lat", "1", "--radius", "5"},
     "--centres goes instead of --lat (see --help)"},
    {"CentresOfAnUnknownKind", {"--centres", "c.txt", "--radius", "5"},
     "--centres: 'c.txt' is not a .gpx, .wpt or .csv file"},
    {"CentresEmpty", {"--centres=", "--radius", "5"}, "--centres: the path is empty"},
    {"OutputDirectoryWithoutCentres", {"--lat", "1", "--lon", "2", "--radius", "5", "--output-dir", "d"},
     "--output-dir goes with --centres (see --help)", true},
    {"OutputDirectoryAndOutput", {"--centres", "c.csv", "--radius", "5", "--output-dir", "d"},
     "--output-dir goes instead of --output (see --help)"},
    // The other half of each rule above that has two.
    {"CentresAndLongitude", {"--centres", "c.csv", "--lon", "5", "--radius", "5"},
     "--centres goes instead of --lon (see --help)"},
    {"IntervalAndRadius", {"--lat", "1", "--lon", "2", "--interval", "1km", "--radius", "5"},
     "--interval goes instead of --radius (see --help)"},
    {"SecondRadiusWithoutRadius", {"--lat", "1", "--lon", "2", "--rings", "3", "--interval", "1km", "--radius2", "5"},
     "--radius2 goes with --radius (see --help)"},
    {"LongitudeBeyondEast", {"--lat", "1", "--lon", "180.5", "--radius", "5"},
     "--lon: '180.5' lies beyond 180 degrees east or west"},
    {"RadiusTooLargeNegative", {"--lat", "1", "--lon", "2", "--radius", "-2147483648"},
     "--radius: '-2147483648' is more than 2147483647 m either way"},
    {"PolygonInCsv", {"--lat", "1", "--lon", "2", "--radius", "5", "--to", "csv", "--polygon"},
     "--polygon: only GeoJSON and KML hold polygons (--to geojson or kml)"},
    {"DescriptionWithFirstC1Control", {"--lat", "1", "--lon", "2", "--radius", "5", "--description", "a\xC2\x80" "b"},
     "--description: the control character U+0080 is not allowed in a description"},
    {"DescriptionWithLastC1Control", {"--lat", "1", "--lon", "2", "--radius", "5", "--description", "a\xC2\x9F" "b"},
     "--description: the control character U+009F is not allowed in a description"},
};

// Where no file was, none appears.
TEST_P(BadArgumentTest, NoFileAppears)
{
    // The same rows with no file prepared beforehand: a refused run must leave the scratch
    // directory as empty as it found it, with no output, temporary or partial file.
    const BadArgumentCase& c = GetParam();
    const std::string output = path("ring.plt");
    const RunResult result = run(argumentsWithOutput(c, output));
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(fs::is_empty(scratch_.path())) << "a file was written";
}

// One instantiation serves both tests of BadArgumentTest, so each row runs as
// RefusedWithoutWriting and as NoFileAppears.
INSTANTIATE_TEST_SUITE_P(Cli, BadArgumentTest, testing::ValuesIn(BadArguments),
                         [](const auto& info) { return std::string(info.param.name); });

// Status 1 marks an input/output failure, apart from the 2 of a refused argument; the message
// gives the path, names the missing directory and ends with the bracketed error name.
TEST_F(HalomarkRingTest, MissingDirectoryIsAnInputOutputFailure)
{
    const std::string output = path("missing/ring.plt");
    const RunResult result = run({"--lat", "1", "--lon", "2", "--radius", "5", "--output", output});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "halomark-ring: --output: cannot write " + output + ": the directory " + path("missing") +
                              " does not exist (Invalid filename)\n");
    // The program does not create a missing directory to write into.
    EXPECT_FALSE(fs::exists(scratch_.path() / "missing"));
}

TEST_F(HalomarkRingTest, ReplacesAnExistingFile)
{
    const std::string output = path("ring.plt");
    // The older file is far longer than a 367-line track, so any of its bytes left at the end
    // would show as a '#' and as extra lines; the replacement must leave none.
    std::ofstream(output, std::ios::binary) << std::string(100000, '#');
    const RunResult result = run({"--lat", "1", "--lon", "2", "--radius", "5", "--output", output});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(crlfLines(readBytes(output)).size(), 367u);
    EXPECT_EQ(readBytes(output).find('#'), std::string::npos);
}

TEST_F(HalomarkRingTest, HelpDescribesEveryOptionAndWritesNothing)
{
    const std::string output = path("ring.plt");
    // --help comes before arguments that would otherwise write a file: they are not acted on, the
    // status is 0 and the help goes to standard output.
    const RunResult result = run({"--help", "--lat", "1", "--lon", "2", "--radius", "5", "--output", output});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Each option is looked for with two spaces before it and one after, as it stands at the head
    // of an entry of the option list; this keeps "--radius" from being satisfied by "--radius2".
    for (const char* option : {"--lat", "--lon", "--radius", "--output", "--format", "--radius2", "--ellipsoid",
                               "--colour", "--fill", "--description", "--help", "--centres", "--rings",
                               "--interval", "--points", "--output-dir", "--to", "--polygon", "--radials",
                               "--radial-start", "--width"})
        EXPECT_NE(result.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    EXPECT_FALSE(fs::exists(output));
}

// The help names every ellipsoid of the table by its code and name, and shows
// an example of every position format.
TEST_F(HalomarkRingTest, HelpListsEveryEllipsoidAndFormat)
{
    const RunResult result = run({"--help"});
    ASSERT_EQ(result.status, 0);
    tGeoid geoid;
    // Codes between FirstEllipsoidCode and LastEllipsoidCode that have no row in the table are
    // skipped and need no entry in the help.
    for (std::int32_t code = geodesy::FirstEllipsoidCode; code <= geodesy::LastEllipsoidCode; ++code) {
        if (!geodesy::hasEllipsoidRow(code))
            continue;
        GetGeoid(code, geoid);
        // Each ellipsoid must appear as its code, one blank and its name from GetGeoid, which
        // fills the same tGeoid for every code.
        EXPECT_NE(result.out.find(std::to_string(code) + " " + geoid.Name), std::string::npos) << code;
    }
    // The format examples are converted from Windows-1252 before the search, since the help is
    // compared as UTF-8 text.
    for (const geodesy::PositionFormat& format : geodesy::positionFormats())
        EXPECT_NE(result.out.find(rtl::cp1252ToUtf8(format.example)), std::string::npos) << format.name;
}

// The rules of the argument checks each have their line in the help.
TEST_F(HalomarkRingTest, HelpStatesTheArgumentRules)
{
    const RunResult result = run({"--help"});
    ASSERT_EQ(result.status, 0);
    // Fragments such as "mi (1609.344 m)" and "ft (0.3048 m)" pin the conversion factors the help
    // states, and "(-90 to 90)" and "(-180 to 180)" the ranges of latitude and longitude.
    for (const char* rule : {"(-90 to 90)", "(-180 to 180)", "With dm and dms the text keeps the layout shown",
                             "holds no control characters", "begins with \"--\" is given after \"=\"",
                             "mi (1609.344 m)", "ft (0.3048 m)", "at most 2147483647 m either way",
                             "refused with its line", "3 to 1000000", "Every argument is checked before"})
        EXPECT_NE(result.out.find(rule), std::string::npos) << rule;
}

TEST_F(HalomarkRingTest, VersionIsTheProjectsAndWritesNothing)
{
    const std::string output = path("ring.plt");
    const RunResult result = run({"--version", "--lat", "1", "--lon", "2", "--radius", "5", "--output", output});
    EXPECT_EQ(result.status, 0);
    // HALOMARK_PROJECT_VERSION is a string literal joined to the surrounding literals at compile
    // time; the line holds the program's name and version and nothing else, and the arguments
    // after --version write no file.
    EXPECT_EQ(result.out, "halomark-ring " HALOMARK_PROJECT_VERSION "\n");
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(fs::exists(output));
}

// ------------------------------------------- runs in a prepared directory

// A file or directory made before the run: `content` nullptr for a directory.
struct Prepared {
    const char* name;
    const char* content;
};

// Rows run through a shell in the scratch directory, so arguments and expected messages use
// relative paths; out and err are compared whole, an empty string meaning nothing may be written
// there.
struct PreparedRunCase {
    const char* name;
    std::vector<Prepared> prepared;
    std::vector<std::string> arguments;  // paths relative to the scratch directory
    int status;
    const char* out;  // the whole of standard output
    const char* err;  // the whole of standard error
    // Names one of the prepared files, redirected to the program's standard input; "--centres -"
    // then reads it, and the messages call it "standard input" rather than by its name.
    const char* standardInput = nullptr;  // a prepared file read as standard input
    // /dev/full takes no write and reports the disk as full, which is how
    // OutputToAFullStandardOutput reaches its "Disk full" message.
    bool fullStandardOutput = false;      // standard output on /dev/full
};
void PrintTo(const PreparedRunCase& c, std::ostream* os) { *os << c.name; }

class PreparedRunTest : public HalomarkRingTest, public testing::WithParamInterface<PreparedRunCase> {};

TEST_P(PreparedRunTest, StatusAndLines)
{
    const PreparedRunCase& c = GetParam();
    for (const Prepared& item : c.prepared) {
        // A null content makes a directory with any parents; otherwise the content is written in
        // binary, so the file holds exactly those bytes, and the temporary stream closes before
        // the next item.
        if (item.content == nullptr)
            fs::create_directories(scratch_.path() / item.name);
        else
            std::ofstream(scratch_.path() / item.name, std::ios::binary) << item.content;
    }
    std::string command = cli_test::programCommand(c.arguments);
    // The redirection follows the program's own arguments in the command, so it applies to the
    // program's standard input only.
    if (c.standardInput != nullptr)
        command += " <" + cli_test::shellQuoted(c.standardInput);
    // The redirection inside the parentheses wins over the one that catches
    // standard output.
    if (c.fullStandardOutput)
        command = "(" + command + " >/dev/full)";
    // The command first changes into the scratch directory, so the relative paths in a row resolve
    // there and the messages quote them as given, such as "missing/ring.plt".
    const RunResult result =
        cli_test::runShell("cd " + cli_test::shellQuoted(scratch_.path().string()) + " && " + command, scratch_.path());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

// The smallest set of arguments that is valid apart from the output; rows add --output, --to or a
// bad option to it.
const std::vector<std::string> Centre{"--lat", "1", "--lon", "2", "--radius", "5"};

// Takes the base list by value, so the shared Centre is never changed by a row.
std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

const PreparedRunCase PreparedRuns[] = {
    // Input/output failures name the path and say what is wrong with it.
    {"OutputInAMissingDirectory", {}, with(Centre, {"--output", "missing/ring.plt"}), 1, "",
     "halomark-ring: --output: cannot write missing/ring.plt: the directory missing does not exist (Invalid "
     "filename)\n"},
    {"OutputIsADirectory", {{"ring.plt", nullptr}}, with(Centre, {"--output", "ring.plt"}), 1, "",
     "halomark-ring: --output: cannot write ring.plt: it is a directory (File access denied)\n"},
    {"OutputUnderAFile", {{"notes.txt", "x"}}, with(Centre, {"--output", "notes.txt/ring.plt"}), 1, "",
     "halomark-ring: --output: cannot write notes.txt/ring.plt: notes.txt is not a directory (Invalid filename)\n"},
    {"OutputDirectoryMissing", {{"c.csv", "1,2\n"}}, {"--centres", "c.csv", "--radius", "5", "--output-dir", "out"},
     1, "",
     "halomark-ring: --output-dir: cannot write out/centre-1.plt: the directory out does not exist (Invalid "
     "filename)\n"},
    {"OutputDirectoryIsAFile", {{"c.csv", "1,2\n"}, {"out", "x"}},
     {"--centres", "c.csv", "--radius", "5", "--output-dir", "out"}, 1, "",
     "halomark-ring: --output-dir: cannot write out/centre-1.plt: out is not a directory (Invalid filename)\n"},
    {"CentresMissing", {}, {"--centres", "c.csv", "--radius", "5", "--output", "r.gpx"}, 1, "",
     "halomark-ring: --centres: cannot read c.csv: the file does not exist (File not found)\n"},
    {"CentresInAMissingDirectory", {}, {"--centres", "marks/c.csv", "--radius", "5", "--output", "r.gpx"}, 1, "",
     "halomark-ring: --centres: cannot read marks/c.csv: the directory marks does not exist (Invalid filename)\n"},
    {"CentresIsADirectory", {{"c.csv", nullptr}}, {"--centres", "c.csv", "--radius", "5", "--output", "r.gpx"}, 1,
     "", "halomark-ring: --centres: cannot read c.csv: it is a directory (File access denied)\n"},
    {"OutputToAFullStandardOutput", {}, with(Centre, {"--to", "csv", "--output", "-"}), 1, "",
     "halomark-ring: --output: cannot write standard output: the disk is full (Disk full)\n", nullptr, true},
    {"CentresFromStandardInputWithABadLine", {{"c.csv", "latitude,longitude\n1,2\n3,x\n"}},
     {"--centres", "-", "--radius", "5", "--output", "r.gpx"}, 2, "",
     "halomark-ring: --centres: standard input:3: column 'longitude': 'x' is not a number\n", "c.csv"},
    {"NoCentresFromStandardInput", {{"c.csv", ""}}, {"--centres", "-", "--radius", "5", "--output", "r.gpx"}, 2, "",
     "halomark-ring: --centres: standard input holds no waypoint\n", "c.csv"},
    // The columns a CSV file holds beside those read are named once on
    // standard error; the file is written all the same.
    {"IgnoredColumnsNamedOnce", {{"c.csv", "No,Latitude,Longitude,Name,Symbol\n1,1,2,A,Flag\n2,3,4,B,Pin\n"}},
     {"--centres", "-", "--radius", "5", "--output", "r.gpx"}, 0,
     "halomark-ring: wrote 722 points (2 rings around 2 centres) to r.gpx\n",
     "halomark-ring: --centres: standard input:1: ignored columns 'No', 'Symbol'\n", "c.csv"},
    {"OnlyTracksSaysSo", {{"t.gpx", "<gpx>\n<trk/><trk/></gpx>\n"}}, {"--centres", "t.gpx", "--radius", "5", "--output", "r.gpx"},
     2, "", "halomark-ring: --centres: t.gpx:1: holds no waypoint, only 2 tracks\n"},
    // The closing line counts in the singular where it counts one.
    {"OneRingAroundOneCentre", {{"c.csv", "1,2\n"}}, {"--centres", "c.csv", "--radius", "5", "--output", "r.gpx"}, 0,
     "halomark-ring: wrote 361 points (1 ring around 1 centre) to r.gpx\n", ""},
    {"TwoRingsAroundOneCentre", {{"c.csv", "1,2\n"}},
     {"--centres", "c.csv", "--radius", "5,6", "--output", "r.gpx"}, 0,
     "halomark-ring: wrote 722 points (2 rings around 1 centre) to r.gpx\n", ""},
    {"OneRingAroundTwoCentres", {{"c.csv", "1,2\n3,4\n"}},
     {"--centres", "c.csv", "--radius", "5", "--output", "r.gpx"}, 0,
     "halomark-ring: wrote 722 points (2 rings around 2 centres) to r.gpx\n", ""},
    {"OneFileOfOneRing", {{"c.csv", "1,2,A\n"}, {"out", nullptr}},
     {"--centres", "c.csv", "--radius", "5", "--output-dir", "out"}, 0,
     "halomark-ring: wrote 1 file of 361 points in all (1 ring around 1 centre) to out\n", ""},
    {"TwoFilesOfOneRingEach", {{"c.csv", "1,2,A\n3,4,B\n"}, {"out", nullptr}},
     {"--centres", "c.csv", "--radius", "5", "--output-dir", "out"}, 0,
     "halomark-ring: wrote 2 files of 722 points in all (2 rings around 2 centres) to out\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Cli, PreparedRunTest, testing::ValuesIn(PreparedRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The date-and-time field follows the locale the program runs under.
TEST_F(HalomarkRingTest, PointLinesCarryTheClockInTheLocalesFormat)
{
    const std::string output = path("ring.plt");
    const RunResult result = run({"--lat", "1", "--lon", "2", "--radius", "5", "--output", output});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = crlfLines(readBytes(output));
    // Six header lines and 361 points of a single ring.
    ASSERT_EQ(lines.size(), 367u);
    // "%x %X" in the C locale: MM/DD/YY HH:MM:SS (or the date alone at midnight).
    const std::string& line = lines[6];
    // The date-and-time field is the last on the first point line, after its final comma.
    const std::size_t lastComma = line.rfind(',');
    const std::string text = line.substr(lastComma + 1);
    // 8 characters for the date alone and 17 for "MM/DD/YY HH:MM:SS" (8 + 1 + 8); in either case
    // the slashes stand at indices 2 and 5.
    ASSERT_TRUE(text.size() == 8 || text.size() == 17) << text;
    EXPECT_EQ(text[2], '/');
    EXPECT_EQ(text[5], '/');
}

}  // namespace
