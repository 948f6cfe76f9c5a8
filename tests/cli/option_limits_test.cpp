// halomark-ring's options at their limits and their rules flipped one
// operand at a time, read in the process as the program reads them: each
// bound at itself and one past, on both sides where there are two, the rows
// made from the constants the options are checked against; each presence
// rule with and without the option it names; each option that only some
// formats have, in every format.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cli/argument_checks.h"
#include "cli/ring_command.h"
#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/text.h"
#include "tests/ring/track_file_reading.h"

namespace {

using Arguments = std::vector<std::string>;

// The message of the refusal of `arguments`, or empty with the command read
// into `command`.
std::string refusal(const Arguments& arguments, cli::RingCommand* command = nullptr)
{
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    try {
        cli::RingCommand read = cli::parseRingCommand(views);
        if (command != nullptr)
            *command = std::move(read);
    } catch (const cli::BadArgument& error) {
        return error.what();
    }
    return "";
}

Arguments joined(Arguments arguments, const Arguments& more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// A command that is read without these options: one centre, one ring, a file.
const Arguments Centre{"--lat", "1", "--lon", "2"};
const Arguments OneRing = joined(Centre, {"--radius", "5", "--output", "r.plt"});

std::string text(long long value) { return std::to_string(value); }

// --------------------------------------------------------- whole numbers

// An option of whole numbers from `least` to `most`, and what the command
// reads from it, shown in digits.
struct WholeBound {
    const char* name;
    const char* option;
    long long least, most;
    Arguments others;  // the rest of a command that is read
    std::function<long long(const cli::RingCommand&)> read;
};

struct LimitCase {
    std::string name;
    Arguments arguments;
    std::string refused;  // the whole message; empty when read
    std::function<std::string(const cli::RingCommand&)> read = {};
    std::string shown = {};  // what `read` shows when read
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

const WholeBound WholeBounds[] = {
    {"Points", "--points", ring::MinRingPoints, ring::MaxRingPoints, OneRing,
     [](const cli::RingCommand& c) { return c.request.points; }},
    {"Radials", "--radials", 0, ring::MaxRadials, OneRing,
     [](const cli::RingCommand& c) { return c.request.rings.radials.value_or(-1); }},
    {"Rings", "--rings", 1, ring::MaxRings, joined(Centre, {"--interval", "1m", "--output", "r.plt"}),
     [](const cli::RingCommand& c) { return c.request.rings.rings.value_or(-1); }},
    {"Width", "--width", 1, formats::MaxLineWidth, joined(OneRing, {"--to", "kml"}),
     [](const cli::RingCommand& c) { return c.request.lineWidth; }},
    {"Threads", "--threads", 1, cli::MaxThreads, OneRing,
     [](const cli::RingCommand& c) { return static_cast<long long>(c.request.threads); }},
    {"Colour", "--colour", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
     OneRing, [](const cli::RingCommand& c) { return c.request.colour; }},
    {"Fill", "--fill", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), OneRing,
     [](const cli::RingCommand& c) { return c.request.fillStyle; }},
    {"Ellipsoid", "--ellipsoid", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
     OneRing, [](const cli::RingCommand& c) { return c.request.ellipsoid; }},
};

// Each bound at itself (read) and one past (refused with the range).
std::vector<LimitCase> wholeNumberRows()
{
    std::vector<LimitCase> rows;
    for (const WholeBound& bound : WholeBounds) {
        const auto shown = [read = bound.read](const cli::RingCommand& c) { return text(read(c)); };
        const std::string range = " is not a whole number from " + text(bound.least) + " to " + text(bound.most);
        for (const auto& [place, value, past] :
             {std::tuple{"Least", bound.least, bound.least - 1}, std::tuple{"Most", bound.most, bound.most + 1}}) {
            rows.push_back({std::string(bound.name) + "AtThe" + place, joined(bound.others, {bound.option, text(value)}),
                            "", shown, text(value)});
            rows.push_back({std::string(bound.name) + "OnePastThe" + place,
                            joined(bound.others, {bound.option, text(past)}),
                            std::string(bound.option) + ": '" + text(past) + "'" + range});
        }
    }
    return rows;
}

// ------------------------------------------------- degrees and distances

std::string degreesText(int limit) { return std::to_string(limit); }

// The coordinates and the first radial's azimuth at their limits and a
// millionth of a degree beyond, both ways; a latitude and a longitude also
// with their hemisphere letters.
std::vector<LimitCase> degreeRows()
{
    std::vector<LimitCase> rows;
    struct Coordinate {
        const char* name;
        const char* option;
        int limit;
        std::int32_t kind;
        const char* letters;  // the positive one first
        const char* beyond;   // the refusal's end
        std::function<rtl::Extended(const cli::RingCommand&)> read;
    };
    const Coordinate coordinates[] = {
        {"Latitude", "--lat", geodesy::LatitudeLimit, geodesy::coordinate_kind::Latitude, "NS", " degrees north or south",
         [](const cli::RingCommand& c) { return c.request.centres.front().position.Latitude; }},
        {"Longitude", "--lon", geodesy::LongitudeLimit, geodesy::coordinate_kind::Longitude, "EW", " degrees east or west",
         [](const cli::RingCommand& c) { return c.request.centres.front().position.Longitude; }},
    };
    for (const Coordinate& coordinate : coordinates) {
        const auto command = [&](const std::string& value) {
            Arguments arguments = joined({"--radius", "5", "--output", "r.plt"}, {coordinate.option, value});
            return joined(arguments, {std::string_view(coordinate.option) == "--lat" ? "--lon" : "--lat", "0"});
        };
        const auto shown = [read = coordinate.read](const cli::RingCommand& c) {
            return text(static_cast<long long>(read(c)));
        };
        const std::string limit = degreesText(coordinate.limit);
        for (int sign : {1, -1}) {
            const std::string side = std::string(sign > 0 ? "Positive" : "Negative");
            const std::string minus = sign > 0 ? "" : "-";
            const std::string letter(1, coordinate.letters[sign > 0 ? 0 : 1]);
            const std::string past = minus + limit + ".000001";
            rows.push_back({std::string(coordinate.name) + side + "AtTheLimit", command(minus + limit), "", shown,
                            text(sign * coordinate.limit)});
            rows.push_back({std::string(coordinate.name) + side + "OnePastTheLimit", command(past),
                            std::string(coordinate.option) + ": '" + past + "' lies beyond " + limit +
                                coordinate.beyond});
            // As the program writes it, "90.00000° N", and one step of its last digit beyond.
            const auto lettered = [kind = coordinate.kind](double degrees) {
                return rtl::cp1252ToUtf8(LatLonToDD(kind, degrees));
            };
            const std::string atLetter = lettered(sign * coordinate.limit);
            const std::string pastLetter = lettered(sign * (coordinate.limit + 1e-5));
            rows.push_back({std::string(coordinate.name) + letter + "AtTheLimit", command(atLetter), "", shown,
                            text(sign * coordinate.limit)});
            rows.push_back({std::string(coordinate.name) + letter + "OnePastTheLimit", command(pastLetter),
                            std::string(coordinate.option) + ": '" + pastLetter + "' lies beyond " + limit +
                                coordinate.beyond});
        }
    }
    const std::string turn = degreesText(ring::MaxRadialStart);
    const Arguments spokes = joined(OneRing, {"--radials", "4", "--radial-start"});
    const auto start = [](const cli::RingCommand& c) { return text(static_cast<long long>(c.request.radialStart)); };
    for (const std::string minus : {"", "-"}) {
        const std::string side = minus.empty() ? "Positive" : "Negative";
        rows.push_back({"RadialStart" + side + "AtTheLimit", joined(spokes, {minus + turn}), "", start, minus + turn});
        rows.push_back({"RadialStart" + side + "OnePastTheLimit", joined(spokes, {minus + turn + ".000001"}),
                        "--radial-start: '" + minus + turn + ".000001' is not a number of degrees from -" + turn +
                            " to " + turn});
    }
    return rows;
}

std::string radiiShown(const cli::RingCommand& c)
{
    std::string shown;
    for (const ring::Radius& radius : c.request.rings.radii)
        shown += (shown.empty() ? "" : ",") + radius.text();
    return shown;
}

// Each distance option at the longest radius and one metre beyond, both
// ways; a distance of the most digits and one more; a list of the most radii
// and one more; a count times an interval whose last ring lies on the
// longest radius and a tenth of a metre beyond.
std::vector<LimitCase> distanceRows()
{
    std::vector<LimitCase> rows;
    const long long longest = static_cast<long long>(ring::MaxRadiusMetres);
    const std::string tooLong = "' is " + ring::tooLongText();
    struct Distance {
        const char* name;
        const char* option;
        Arguments others;
        std::function<std::string(const cli::RingCommand&)> read;
    };
    const Distance distances[] = {
        {"Radius", "--radius", joined(Centre, {"--output", "r.plt"}), radiiShown},
        {"SecondRadius", "--radius2", joined(OneRing, {}),
         [](const cli::RingCommand& c) { return c.request.rings.radii.back().text(); }},
        {"Interval", "--interval", joined(Centre, {"--rings", "1", "--output", "r.plt"}),
         [](const cli::RingCommand& c) { return c.request.rings.interval->text(); }},
    };
    for (const Distance& distance : distances)
        for (const std::string minus : {"", "-"}) {
            const std::string side = minus.empty() ? "Positive" : "Negative";
            const std::string at = minus + text(longest), past = minus + text(longest + 1);
            rows.push_back({std::string(distance.name) + side + "AtTheLongest", joined(distance.others, {distance.option, at}),
                            "", distance.read, at + "m"});
            rows.push_back({std::string(distance.name) + side + "OnePastTheLongest",
                            joined(distance.others, {distance.option, past}),
                            std::string(distance.option) + ": '" + past + tooLong});
        }

    // Digits: 0.1 followed by MaxDistanceDigits - 1 more digits, then one more.
    std::string digits = "0.";
    for (int i = 0; i < ring::MaxDistanceDigits; ++i)
        digits += static_cast<char>('1' + i % 9);
    const Arguments radiusOnly = joined(Centre, {"--output", "r.plt", "--radius"});
    rows.push_back({"RadiusOfTheMostDigits", joined(radiusOnly, {digits}), "", radiiShown, digits + "m"});
    rows.push_back({"RadiusOfOneDigitMore", joined(radiusOnly, {digits + "1"}),
                    "--radius: '" + digits + "1' has more than " + text(ring::MaxDistanceDigits) +
                        " digits (leading zeros not counted)"});

    const auto list = [](int count) {
        std::string radii = "1";
        for (int i = 1; i < count; ++i)
            radii += ",1";
        return radii;
    };
    rows.push_back({"ListOfTheMostRadii", joined(radiusOnly, {list(ring::MaxRings)}), "",
                    [](const cli::RingCommand& c) { return text(static_cast<long long>(c.request.rings.radii.size())); },
                    text(ring::MaxRings)});
    rows.push_back({"ListOfOneRadiusMore", joined(radiusOnly, {list(ring::MaxRings + 1)}),
                    "--radius: the list holds " + text(ring::MaxRings + 1) + " radii; at most " +
                        text(ring::MaxRings) + " are taken"});

    // Ten rings a tenth of the longest radius apart end on it.
    const std::string tenth = text(longest / 10) + "." + text(longest % 10);
    const std::string pastTenth = text(longest / 10) + "." + text(longest % 10 + 1);
    const Arguments tenRings = joined(Centre, {"--output", "r.plt", "--rings", "10", "--interval"});
    for (const std::string minus : {"", "-"}) {
        const std::string side = minus.empty() ? "Positive" : "Negative";
        rows.push_back({"LastRing" + side + "AtTheLongest", joined(tenRings, {minus + tenth}), "",
                        [](const cli::RingCommand& c) { return c.request.rings.interval->text(); },
                        minus + tenth + "m"});
        rows.push_back({"LastRing" + side + "OnePastTheLongest", joined(tenRings, {minus + pastTenth}),
                        "--rings: 10 x " + minus + pastTenth + "m is " + ring::tooLongText()});
    }
    return rows;
}

class OptionLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(OptionLimitTest, ReadAtTheLimitRefusedOnePast)
{
    const LimitCase& c = GetParam();
    cli::RingCommand command;
    const std::string message = refusal(c.arguments, &command);
    EXPECT_EQ(message, c.refused);
    if (c.refused.empty() && message.empty()) {
        EXPECT_EQ(c.read(command), c.shown);
    }
}

const auto caseName = [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(WholeNumbers, OptionLimitTest, testing::ValuesIn(wholeNumberRows()), caseName);
INSTANTIATE_TEST_SUITE_P(Degrees, OptionLimitTest, testing::ValuesIn(degreeRows()), caseName);
INSTANTIATE_TEST_SUITE_P(Distances, OptionLimitTest, testing::ValuesIn(distanceRows()), caseName);

// ------------------------------------------------------- the description

// The track keeps a description of TrackDescriptionWidth characters whole
// and cuts a longer one there, a character of two UTF-8 bytes counting once
// (it is one byte of Windows-1252 in the file).
struct DescriptionCase {
    const char* name;
    std::string character;  // UTF-8
    char stored;            // its Windows-1252 byte
    int count;              // characters given, from the width
};
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

class DescriptionWidthTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionWidthTest, KeptWholeAtTheWidthCutOnePast)
{
    const DescriptionCase& c = GetParam();
    const track_test::ScratchDirectory scratch("halomark-description");
    const std::string output = scratch.file("r.plt");
    std::string description;
    for (int i = 0; i < c.count; ++i)
        description += c.character;
    const Arguments arguments = joined(Centre, {"--radius", "5", "--output", output, "--description", description});
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(cli::runRingCommand(views, out, stderr), 0);
    std::fclose(out);
    const std::vector<std::string> lines = track_test::crlfLines(track_test::readBytes(output));
    ASSERT_GT(lines.size(), 4u);
    const std::vector<std::string> fields = track_test::splitFields(lines[4]);
    ASSERT_GT(fields.size(), 3u);
    const int kept = std::min(c.count, ring::TrackDescriptionWidth);
    EXPECT_EQ(fields[3], std::string(static_cast<std::size_t>(kept), c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, DescriptionWidthTest,
    testing::Values(DescriptionCase{"AsciiAtTheWidth", "d", 'd', ring::TrackDescriptionWidth},
                    DescriptionCase{"AsciiOnePastTheWidth", "d", 'd', ring::TrackDescriptionWidth + 1},
                    DescriptionCase{"TwoByteCharactersAtTheWidth", "\xC3\xA9", '\xE9', ring::TrackDescriptionWidth},
                    DescriptionCase{"TwoByteCharactersOnePastTheWidth", "\xC3\xA9", '\xE9',
                                    ring::TrackDescriptionWidth + 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The control characters a description refuses end at 0x1F, at DEL and at
// U+009F; the characters beside them are taken.
struct DescriptionCharacterCase {
    const char* name;
    std::string character;  // UTF-8
    std::string refused;    // the code named, empty when taken
};
void PrintTo(const DescriptionCharacterCase& c, std::ostream* os) { *os << c.name; }

class DescriptionCharacterTest : public testing::TestWithParam<DescriptionCharacterCase> {};

TEST_P(DescriptionCharacterTest, ControlsRefusedTheirNeighboursTaken)
{
    const DescriptionCharacterCase& c = GetParam();
    const std::string message = refusal(joined(OneRing, {"--description", "a" + c.character + "b"}));
    EXPECT_EQ(message, c.refused.empty() ? ""
                                         : "--description: the control character " + c.refused +
                                               " is not allowed in a description");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, DescriptionCharacterTest,
    testing::Values(DescriptionCharacterCase{"Nul", std::string(1, '\0'), "U+0000"},
                    DescriptionCharacterCase{"LastC0Control", "\x1F", "U+001F"},
                    DescriptionCharacterCase{"Space", " ", ""},
                    DescriptionCharacterCase{"Tilde", "~", ""},
                    DescriptionCharacterCase{"Delete", "\x7F", "U+007F"},
                    DescriptionCharacterCase{"FirstC1Control", "\xC2\x80", "U+0080"},
                    DescriptionCharacterCase{"LastC1Control", "\xC2\x9F", "U+009F"},
                    DescriptionCharacterCase{"NoBreakSpace", "\xC2\xA0", ""},
                    DescriptionCharacterCase{"LatinCapitalAWithGrave", "\xC3\x80", ""},
                    DescriptionCharacterCase{"LeadC2BeforeAscii", "\xC2", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------- presence rules

// Each rule of the help, with the option it names given and not given: only
// the operand that differs between a pair of rows changes the outcome.
struct PresenceCase {
    std::string name;
    Arguments arguments;
    std::string refused;  // the whole message; empty when read
};
void PrintTo(const PresenceCase& c, std::ostream* os) { *os << c.name; }

class PresenceRuleTest : public testing::TestWithParam<PresenceCase> {};

TEST_P(PresenceRuleTest, EachOperandAloneDecides)
{
    EXPECT_EQ(refusal(GetParam().arguments), GetParam().refused);
}

const Arguments Counted = {"--rings", "2", "--interval", "1km"};
const Arguments ToFile = {"--output", "r.plt"};
const std::string SeeHelp = " (see --help)";

INSTANTIATE_TEST_SUITE_P(
    Cli, PresenceRuleTest,
    testing::Values(
        // --lat and --lon unless --centres, which goes instead of each.
        PresenceCase{"LatitudeAndLongitude", OneRing, ""},
        PresenceCase{"LatitudeAlone", {"--lat", "1", "--radius", "5", "--output", "r.plt"}, "--lon is required" + SeeHelp},
        PresenceCase{"LongitudeAlone", {"--lon", "1", "--radius", "5", "--output", "r.plt"}, "--lat is required" + SeeHelp},
        PresenceCase{"CentresAlone", {"--centres", "c.csv", "--radius", "5", "--output", "r.plt"}, ""},
        PresenceCase{"CentresWithLatitude", {"--centres", "c.csv", "--lat", "1", "--radius", "5", "--output", "r.plt"},
                     "--centres goes instead of --lat" + SeeHelp},
        PresenceCase{"CentresWithLongitude", {"--centres", "c.csv", "--lon", "1", "--radius", "5", "--output", "r.plt"},
                     "--centres goes instead of --lon" + SeeHelp},
        // --radius unless --rings and --interval, which go together.
        PresenceCase{"RingsAndInterval", joined(joined(Centre, Counted), ToFile), ""},
        PresenceCase{"NeitherRadiusNorRings", joined(Centre, ToFile), "--radius is required" + SeeHelp},
        PresenceCase{"RingsWithoutInterval", joined(Centre, {"--rings", "2", "--output", "r.plt"}),
                     "--rings goes with --interval" + SeeHelp},
        PresenceCase{"IntervalWithoutRings", joined(Centre, {"--interval", "1km", "--output", "r.plt"}),
                     "--interval goes with --rings" + SeeHelp},
        PresenceCase{"RingsWithRadius", joined(OneRing, {"--rings", "2"}), "--rings goes instead of --radius" + SeeHelp},
        PresenceCase{"IntervalWithRadius", joined(OneRing, {"--interval", "1km"}),
                     "--interval goes instead of --radius" + SeeHelp},
        // --radius2 with a single --radius.
        PresenceCase{"SecondRadiusWithRadius", joined(OneRing, {"--radius2", "7"}), ""},
        PresenceCase{"SecondRadiusWithRings", joined(joined(joined(Centre, Counted), ToFile), {"--radius2", "7"}),
                     "--radius2 goes with --radius" + SeeHelp},
        PresenceCase{"SecondRadiusWithAList", joined(Centre, {"--radius", "5,6", "--radius2", "7", "--output", "r.plt"}),
                     "--radius2: goes with a single --radius, not a list"},
        // --radial-start with --radials.
        PresenceCase{"RadialStartWithRadials", joined(OneRing, {"--radials", "2", "--radial-start", "10"}), ""},
        PresenceCase{"RadialStartAlone", joined(OneRing, {"--radial-start", "10"}),
                     "--radial-start goes with --radials" + SeeHelp},
        // --centres-format and --output-dir with --centres; --output unless --output-dir.
        PresenceCase{"CentresFormatWithCentres",
                     {"--centres", "c", "--centres-format", "csv", "--radius", "5", "--output", "r.plt"}, ""},
        PresenceCase{"CentresFormatAlone", joined(OneRing, {"--centres-format", "csv"}),
                     "--centres-format goes with --centres" + SeeHelp},
        PresenceCase{"OutputDirectoryWithCentres", {"--centres", "c.csv", "--radius", "5", "--output-dir", "d"}, ""},
        PresenceCase{"OutputDirectoryAlone", joined(Centre, {"--radius", "5", "--output-dir", "d"}),
                     "--output-dir goes with --centres" + SeeHelp},
        PresenceCase{"OutputDirectoryWithOutput",
                     {"--centres", "c.csv", "--radius", "5", "--output-dir", "d", "--output", "r.plt"},
                     "--output-dir goes instead of --output" + SeeHelp},
        PresenceCase{"NeitherOutputNorDirectory", joined(Centre, {"--radius", "5"}), "--output is required" + SeeHelp},
        // Standard output only with --to; a file named otherwise needs none.
        PresenceCase{"StandardOutputWithTo", joined(Centre, {"--radius", "5", "--output", "-", "--to", "csv"}), ""},
        PresenceCase{"StandardOutputWithoutTo", joined(Centre, {"--radius", "5", "--output", "-"}),
                     "--output - goes with --to" + SeeHelp},
        PresenceCase{"FileWithoutTo", joined(Centre, {"--radius", "5", "--output", "-.plt"}), ""},
        // Standard input as the centres, with or without a format.
        PresenceCase{"StandardInputWithoutFormat", {"--centres", "-", "--radius", "5", "--output", "r.plt"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ----------------------------------------------------- format-only options

// The options that only some file formats have, as the help names them:
// refused in every other format, read in each of theirs.
struct FormatOnlyOption {
    const char* name;
    Arguments given;
    std::vector<std::string> holders;  // the --to names that take it
    const char* refusal;               // after "OPTION: "
};

const FormatOnlyOption FormatOnlyOptions[] = {
    {"Polygon", {"--polygon"}, {"geojson", "kml"}, "only GeoJSON and KML hold polygons (--to geojson or kml)"},
    {"Colour", {"--colour", "255"}, {"plt", "kml"}, "only an OziExplorer track and KML (--to plt or kml) have it"},
    {"Width", {"--width", "3"}, {"kml"}, "only KML (--to kml) has it"},
    {"Fill", {"--fill", "2"}, {"plt"}, "only an OziExplorer track (--to plt) has it"},
    {"Description", {"--description", "d"}, {"plt"}, "only an OziExplorer track (--to plt) has it"},
};

std::vector<PresenceCase> formatOnlyRows()
{
    std::vector<PresenceCase> rows;
    for (const FormatOnlyOption& option : FormatOnlyOptions)
        for (const formats::FileFormatInfo& format : formats::fileFormats()) {
            const std::string to(format.name);
            const bool held = std::find(option.holders.begin(), option.holders.end(), to) != option.holders.end();
            rows.push_back({std::string(option.name) + "In" + static_cast<char>(std::toupper(to[0])) + to.substr(1),
                            joined(joined(OneRing, {"--to", to}), option.given),
                            held ? "" : option.given.front() + ": " + option.refusal});
        }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(FormatOnly, PresenceRuleTest, testing::ValuesIn(formatOnlyRows()),
                         [](const auto& info) { return info.param.name; });

// Each format-only option is also taken without --to where the extension
// of --output names one of its formats, and refused where it names another.
TEST(FormatOnlyTest, TheExtensionChoosesTheFormatWithoutTo)
{
    EXPECT_EQ(refusal(joined(Centre, {"--radius", "5", "--output", "r.KML", "--width", "3"})), "");
    EXPECT_EQ(refusal(joined(Centre, {"--radius", "5", "--output", "r.gpx", "--colour", "3"})),
              "--colour: only an OziExplorer track and KML (--to plt or kml) have it");
    EXPECT_EQ(refusal(joined(Centre, {"--radius", "5", "--output", "r.json", "--polygon"})), "");
}

}  // namespace
