// One request, two front ends: for every request of a table (radius lists
// with blanks, counts and intervals, units, radials, centre files with their
// own values in CSV columns, GPX extensions and description keys), the Ring
// Set window and halomark-ring write the same bytes in every format, or both
// refuse it for the same reason. Both run in this process, so that the
// table runs on Linux and under Wine alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "cli/ring_command.h"
#include "fake_ring_set_window.h"
#include "formats/formats.h"
#include "forms/ring_set_logic.h"
#include "ozi/ozi_double.h"

namespace formats {
// A format by its name in a failing row.
void PrintTo(FileFormat format, std::ostream* os) { *os << fileFormatInfo(format).name; }
}  // namespace formats

namespace {

namespace fs = std::filesystem;
using forms::MessageAnswer;
using forms::MessageKind;
using forms::RingSetControl;

// Reads the file as raw bytes, so line ends and encodings compare exactly; a file that cannot be
// opened gives an empty string, which the byte test rejects for halomark-ring's side.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A track without its moments: the point lines' day count and time, which
// each writer reads from the clock as it writes.
std::string withoutMoments(const std::string& track)
{
    // The first six lines are kept whole; each later line is cut before its fourth comma, so
    // "a,b,c,d,e,f" keeps "a,b,c,d", and a line with fewer than four commas stays whole. Line ends
    // go with the cut, but both sides are cut alike.
    std::string kept;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < track.size();) {
        std::size_t end = track.find('\n', start);
        end = end == std::string::npos ? track.size() : end + 1;
        std::string line = track.substr(start, end - start);
        if (++lineNumber > 6) {
            std::size_t field = 0;
            for (int commas = 0; commas < 4 && field != std::string::npos; ++commas)
                field = line.find(',', field + 1);
            line = line.substr(0, field);
        }
        kept += line;
        start = end;
    }
    return kept;
}

// Everything a stream got, once it is closed.
std::string streamText(std::FILE* stream)
{
    // Writing left the position at the end, so the stream is rewound before reading; closing it
    // afterwards also removes the temporary file.
    std::rewind(stream);
    std::string text;
    for (int c; (c = std::fgetc(stream)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(stream);
    return text;
}

// Each centre row fills a different value column (a quoted list holding a comma, a ring count, an
// interval, radials), and one centre sits next to the 180th meridian.
constexpr std::string_view ValuesCsv =
    "latitude,longitude,name,radius,rings,interval,radials\n"
    "-33.9248,18.4241,Cape,\"20km, 40km\",,,\n"
    "51.5,-0.12,London,,4,,2\n"
    "64.1,-21.9,Reykjavik,,,2nm,\n"
    "0.5,179.99,Date line,,,,5\n";
// One waypoint carries its values as extensions in the h namespace, one as key lines in its
// description, one has neither and no name; a name holds non-ASCII UTF-8 bytes.
constexpr std::string_view ValuesGpx =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\"\n"
    "     xmlns:h=\"https://halomark.org/xmlns/rings/1\">\n"
    "<wpt lat=\"47.3769\" lon=\"8.5417\"><name>Z\xC3\xBCrich HB</name>\n"
    "  <extensions><h:radius>3km,6km</h:radius><h:radials>4</h:radials></extensions></wpt>\n"
    "<wpt lat=\"-0.5\" lon=\"179.9\"><name>Date line, east</name><desc>rings=2\ninterval=1.5nm</desc></wpt>\n"
    "<wpt lat=\"55.7558\" lon=\"37.6173\"/>\n"
    "</gpx>\n";
// A waypoint file with CRLF line ends whose points carry no ring values of their own.
constexpr std::string_view PlainWpt =
    "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n"
    "1,Harbour,-33.9248,18.4241,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n"
    "2,Light,-34.3568,18.4740,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n";

// One request as each front end takes it.
struct Request {
    const char* name;
    std::function<void(forms::RingSetChoices&)> choose;  // from the window's defaults
    std::vector<std::string> arguments;                   // halomark-ring's, without the output
    const char* centres = nullptr;                        // a centre file of the folder, or the main window's
    // Only used when centres is set: the window takes it only with a centre file, and
    // halomark-ring then writes to a directory instead of one named file.
    bool oneFileEach = false;
};
void PrintTo(const Request& r, std::ostream* os) { *os << r.name; }

// The same centre reaches the window as the main window's position and halomark-ring as these two
// options.
const TGeoPosition MainCentre{-33.9248L, 18.4241L};
const std::vector<std::string> AtMainCentre{"--lat=-33.9248", "--lon=18.4241"};

class SameRequest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        // A random suffix gives each run its own folder; the window and ring subfolders keep the
        // two outputs apart under the same file names.
        folder_ = fs::temp_directory_path() / ("halomark-same-request-" + std::to_string(random()));
        fs::create_directories(folder_ / "window");
        fs::create_directories(folder_ / "ring");
        // Written in binary so the CRLF bytes of the waypoint file reach the readers unchanged on
        // every platform.
        std::ofstream(folder_ / "values.csv", std::ios::binary) << ValuesCsv;
        std::ofstream(folder_ / "values.gpx", std::ios::binary) << ValuesGpx;
        std::ofstream(folder_ / "plain.wpt", std::ios::binary) << PlainWpt;
    }
    void TearDown() override
    {
        // The error_code overload keeps TearDown from throwing when removal fails.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The window's Create for `request` in `format`: the boxes it showed.
    std::vector<forms_test::ShownMessage> window(const Request& request, formats::FileFormat format)
    {
        forms_test::FakeRingSetWindow view;
        ozi::OziApiDouble ozi{false};
        // Appending an empty path gives the folder with a trailing separator.
        forms::RingSetLogic logic(view, ozi, (folder_ / "").string(), {MainCentre, 0, (folder_ / "window").string()});
        // FormShow comes first so that shownChoices holds the window's defaults, which the
        // settings below and then the row's choose change.
        logic.FormShow();
        forms::RingSetChoices choices = logic.shownChoices();
        choices.format = format;
        choices.fileName = "set";
        choices.directory = (folder_ / "window").string();
        if (request.centres) {
            choices.centreFromFile = true;
            choices.centreFile = (folder_ / request.centres).string();
            choices.oneFileEach = request.oneFileEach;
        }
        request.choose(choices);
        // The choices are typed into the fake controls before ValuesChange, so that Create reads
        // them as a user would enter them.
        view.type(choices);
        // Up to four confirmation questions are answered Yes, so that Create goes on to write.
        view.confirmationAnswers.assign(4, MessageAnswer::Yes);
        logic.ValuesChange();
        logic.btnCreateClick();
        view.settle(logic);
        return view.shown;
    }

    // halomark-ring for `request` in `format`: its exit status and standard error.
    std::pair<int, std::string> ring(const Request& request, formats::FileFormat format)
    {
        // Options go in this order: centre source, the row's own arguments, the format, then where
        // to write.
        std::vector<std::string> arguments =
            request.centres ? std::vector<std::string>{"--centres", (folder_ / request.centres).string()}
                            : AtMainCentre;
        arguments.insert(arguments.end(), request.arguments.begin(), request.arguments.end());
        const std::string to(formats::fileFormatInfo(format).name);
        arguments.insert(arguments.end(), {"--to", to});
        if (request.oneFileEach)
            arguments.insert(arguments.end(), {"--output-dir", (folder_ / "ring").string()});
        else
            arguments.insert(arguments.end(),
                             {"--output", (folder_ / "ring" / ("set" + std::string(formats::fileFormatInfo(format).extension))).string()});
        // The views point into arguments, which outlives the call.
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const int status = cli::runRingCommand(views, out, err);
        // Standard output is read only to close its stream; standard error is returned.
        streamText(out);
        return {status, streamText(err)};
    }

    fs::path folder_;
};

// ------------------------------------------------------- the same bytes

using WrittenRow = std::tuple<Request, formats::FileFormat>;
class SameBytesTest : public SameRequest, public ::testing::WithParamInterface<WrittenRow> {};

TEST_P(SameBytesTest, TheWindowWritesHalomarkRingsBytes)
{
    // The window's last box must be Information before halomark-ring runs; a failing halomark-ring
    // prints its standard error.
    const auto& [request, format] = GetParam();
    const std::vector<forms_test::ShownMessage> shown = window(request, format);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().kind, MessageKind::Information) << shown.back().text;
    const auto [status, err] = ring(request, format);
    ASSERT_EQ(status, 0) << err;

    // File names come from halomark-ring's folder, and the window's folder must hold as many, so
    // every file is compared with the one of the same name.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / "ring"))
        files.push_back(entry.path().filename());
    ASSERT_FALSE(files.empty());
    std::size_t windowFiles = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(folder_ / "window"))
        ++windowFiles;
    EXPECT_EQ(windowFiles, files.size());
    for (const fs::path& file : files) {
        const std::string mine = readFile(folder_ / "window" / file), theirs = readFile(folder_ / "ring" / file);
        ASSERT_FALSE(theirs.empty()) << file;
        // PLT tracks are compared without the clock-dependent fields, which differ between the two
        // writes.
        if (format == formats::FileFormat::Plt)
            EXPECT_EQ(withoutMoments(mine), withoutMoments(theirs)) << file;
        else
            EXPECT_EQ(mine, theirs) << file;
    }
}

// Each row pairs window entries with halomark-ring spellings meant to give the same request, such
// as "+3" rings, "2.5NM" against the unit nm, and a unitless interval against the window's m.
const Request Written[] = {
    {"CountAndInterval", [](auto& c) { c.ringCount = "3"; c.interval = "1.5"; c.unit = "km"; },
     {"--rings", "+3", "--interval", "1.5km"}},
    {"ListWithBlanksAndAnExponent", [](auto& c) { c.ringsByList = true; c.radii = "1000, 5000 ,2.5e3"; c.unit = "m"; },
     {"--radius", "1000, 5000 ,2.5e3"}},
    {"ListWithRadialsAndPoints",
     [](auto& c) { c.ringsByList = true; c.radii = "1,-2.5"; c.unit = "nm"; c.radials = "8"; c.points = "73"; },
     {"--radius", "1nm,-2.5NM", "--radials", "8", "--points", "73"}},
    {"CsvValueColumns", [](auto& c) { c.ringCount = "3"; c.interval = "1"; c.unit = "km"; c.radials = "1"; },
     {"--rings", "3", "--interval", "1km", "--radials", "1"}, "values.csv"},
    {"GpxValuesOverAList", [](auto& c) { c.ringsByList = true; c.radii = "5"; c.unit = "mi"; },
     {"--radius", "5mi"}, "values.gpx"},
    {"GpxExtensionsAndDescriptionKeys", [](auto& c) { c.ringCount = "2"; c.interval = "500"; c.unit = "m"; },
     {"--rings", "2", "--interval", "500"}, "values.gpx"},
    {"GpxOneFileAWaypoint", [](auto& c) { c.ringCount = "1"; c.interval = "10"; c.unit = "km"; },
     {"--rings", "1", "--interval", "10km"}, "values.gpx", true},
    {"CsvOneFileAWaypoint", [](auto& c) { c.ringCount = "2"; c.interval = "3"; c.unit = "ft"; c.radials = "2"; },
     {"--rings", "2", "--interval", "3ft", "--radials", "2"}, "values.csv", true},
    {"WaypointFile", [](auto& c) { c.ringsByList = true; c.radii = "1,2"; c.unit = "km"; },
     {"--radius", "1km,2km"}, "plain.wpt"},
};

const formats::FileFormat AllFormats[] = {formats::FileFormat::Plt, formats::FileFormat::Gpx,
                                          formats::FileFormat::Kml, formats::FileFormat::GeoJson,
                                          formats::FileFormat::Csv};

// Every row runs in every format; the test name joins the row's name and the format's name.
INSTANTIATE_TEST_SUITE_P(
    RingSet, SameBytesTest, ::testing::Combine(::testing::ValuesIn(Written), ::testing::ValuesIn(AllFormats)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               std::string(formats::fileFormatInfo(std::get<1>(info.param)).name);
    });

// ------------------------------------------------- the same refusals

// A refusal's reason, without what names the field in each front end and
// how to mend it: the window's "Error: Caption: " (or "Error: ") and its
// ". Please ..." sentence, halomark-ring's "halomark-ring: --option: " and
// its line end.
std::string windowReason(std::string text)
{
    // For example "Error: Radii: X. Please Y" gives "X"; at most one caption is removed, and text
    // without one keeps what is left.
    text = text.substr(std::string_view("Error: ").size());
    text.erase(text.rfind(". Please "));
    for (const std::string_view caption : {"Radii: ", "Ring count: ", "Interval: ", "Radials: ", "Points per ring: "})
        if (text.starts_with(caption))
            return text.substr(caption.size());
    return text;
}

std::string ringReason(std::string text)
{
    // For example "halomark-ring: --radius: X" followed by its line end gives "X": everything up
    // to the first ": " after the prefix is dropped, then the last character.
    text = text.substr(std::string_view("halomark-ring: ").size());
    text = text.substr(text.find(": ") + 2);
    text.pop_back();
    return text;
}

class SameRefusalTest : public SameRequest, public ::testing::WithParamInterface<Request> {};

TEST_P(SameRefusalTest, BothRefuseForTheSameReason)
{
    const Request& request = GetParam();
    const std::vector<forms_test::ShownMessage> shown = window(request, formats::FileFormat::Gpx);
    // Exactly one box, an error, and exit status 2; the reasons must match once each front end's
    // wording is stripped, and neither folder may get a file.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Error);
    const auto [status, err] = ring(request, formats::FileFormat::Gpx);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(windowReason(shown[0].text), ringReason(err));
    EXPECT_TRUE(fs::is_empty(folder_ / "window"));
    EXPECT_TRUE(fs::is_empty(folder_ / "ring"));
}

// A list of `count` radii of 1 m.
std::string listOf(int count)
{
    // listOf(3) gives "1,1,1".
    std::string list = "1";
    for (int i = 1; i < count; ++i)
        list += ",1";
    return list;
}

// Limits are taken from ring::MaxRings, MaxRadials and MinRingPoints, so these rows stay one past
// each bound whatever the limits are.
const Request Refused[] = {
    {"OwnCountWithAList", [](auto& c) { c.ringsByList = true; c.radii = "1"; c.unit = "km"; }, {"--radius", "1km"},
     "values.csv"},
    {"ExponentBeyondTheLongest", [](auto& c) { c.ringCount = "2"; c.interval = "1e400"; c.unit = "m"; },
     {"--rings", "2", "--interval", "1e400"}},
    {"LastRingTooFar", [](auto& c) { c.ringCount = "3"; c.interval = "1000000"; c.unit = "km"; },
     {"--rings", "3", "--interval", "1000000km"}},
    {"TooManyRadii", [](auto& c) { c.ringsByList = true; c.radii = listOf(ring::MaxRings + 1); c.unit = "m"; },
     {"--radius", listOf(ring::MaxRings + 1)}},
    {"EmptyRadius", [](auto& c) { c.ringsByList = true; c.radii = "1,,2"; c.unit = "m"; }, {"--radius", "1,,2"}},
    {"TooManyRings", [](auto& c) { c.ringCount = std::to_string(ring::MaxRings + 1); c.interval = "1"; c.unit = "m"; },
     {"--rings", std::to_string(ring::MaxRings + 1), "--interval", "1"}},
    {"TooManyRadials", [](auto& c) { c.radials = std::to_string(ring::MaxRadials + 1); c.interval = "1"; c.unit = "m"; },
     {"--rings", "3", "--interval", "1", "--radials", std::to_string(ring::MaxRadials + 1)}},
    {"TooFewPoints", [](auto& c) { c.points = std::to_string(ring::MinRingPoints - 1); c.interval = "1"; c.unit = "m"; },
     {"--rings", "3", "--interval", "1", "--points", std::to_string(ring::MinRingPoints - 1)}},
};
INSTANTIATE_TEST_SUITE_P(RingSet, SameRefusalTest, ::testing::ValuesIn(Refused),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
