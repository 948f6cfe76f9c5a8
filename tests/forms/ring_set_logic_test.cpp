// The Ring Set window's logic against a fake window: the file name kept to
// the format, the request read from the texts the fields show, the design's
// accelerators, the choices kept at close, the preview and the line under
// it, Create's checks (values, waypoint file, directory, file name, each
// path, the room on the disk), its questions, and its work on a thread of
// its own: the files and messages, the progress, Cancel and Close, and every
// write error naming its file. Only the standard library, so that the suite
// runs on Windows too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "fake_ring_set_window.h"
#include "formats/formats.h"
#include "forms/directory_dialog_logic.h"
#include "forms/ring_set_choices.h"
#include "forms/ring_set_design.h"
#include "forms/ring_set_logic.h"
#include "forms/ring_set_preview.h"
#include "forms/ring_set_space.h"
#include "ozi/ozi_double.h"
#include "rtl/file_io.h"
#include "settings/ini_file.h"

namespace {

using forms::MessageAnswer;
using forms::MessageKind;
using forms::RingSetControl;
using forms_test::FakeRingSetWindow;
namespace fs = std::filesystem;

#ifdef _WIN32
// The path separator used to build the paths expected in messages, so they match folder.string()
// followed by a file name on each platform.
const std::string Separator = "\\";
#else
const std::string Separator = "/";
#endif

// Names each instantiated test after its row's name field. gtest takes only letters, digits and
// underscores there, which is why every row name is written as one word.
template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Reads every byte of the file in binary mode, so written line endings and bytes compare exactly
// as stored.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the bytes in binary mode, replacing any content. The temporary stream is closed at the
// end of the statement, before the test goes on.
void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in `folder`, the temporaries of a write included.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// ------------------------------------------------------------- file names

struct FileNameCase {
    const char* name;
    std::string given;
    formats::FileFormat format;
    std::string kept;
};
void PrintTo(const FileNameCase& c, std::ostream* out) { *out << c.name; }

class FileNameForFormatTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(FileNameForFormatTest, KeepsTheExtensionToTheFormat)
{
    EXPECT_EQ(forms::fileNameForFormat(GetParam().given, GetParam().format), GetParam().kept);
}

// Judging by these rows, an extension is replaced only when a format knows it. "rings.plt" with
// KML becomes "rings.kml", while "rings.v2" keeps ".v2" and gains ".gpx". A ".json" counts as
// GeoJSON's and is replaced too, and an empty name gets no extension.
INSTANTIATE_TEST_SUITE_P(
    RingSet, FileNameForFormatTest,
    ::testing::Values(FileNameCase{"NoExtensionGetsOne", "rings", formats::FileFormat::Gpx, "rings.gpx"},
                      FileNameCase{"TrackBecomesKml", "rings.plt", formats::FileFormat::Kml, "rings.kml"},
                      FileNameCase{"UpperCaseReplaced", "RINGS.PLT", formats::FileFormat::Csv, "RINGS.csv"},
                      FileNameCase{"JsonIsGeoJsonToo", "a.json", formats::FileFormat::Plt, "a.plt"},
                      FileNameCase{"SameFormatKept", "a.geojson", formats::FileFormat::GeoJson, "a.geojson"},
                      FileNameCase{"OtherExtensionKept", "rings.v2", formats::FileFormat::Gpx, "rings.v2.gpx"},
                      FileNameCase{"OnlyTheLastExtension", "a.kml.plt", formats::FileFormat::Gpx, "a.kml.gpx"},
                      FileNameCase{"EmptyStaysEmpty", "", formats::FileFormat::Gpx, ""}),
    rowName<FileNameCase>);

// ---------------------------------------------------------------- request

struct RadiiCase {
    const char* name;
    bool byList;
    std::string count;
    std::string interval;
    std::string list;
    std::string unit;
    std::vector<std::string> radii;  // Radius::text() of each; empty: refused
    std::string fault;
    // Rows that are taken leave this at its default, since it is not checked for them.
    RingSetControl faultControl = RingSetControl::RingCount;
};
void PrintTo(const RadiiCase& c, std::ostream* out) { *out << c.name; }

class RadiiTest : public ::testing::TestWithParam<RadiiCase> {};

// The rings of the window's request: a count times an interval, or a list,
// read from the fields' texts by the one reader, in the unit chosen; or the
// refusal naming the field, with the reason halomark-ring gives for the same
// text and how to mend it.
TEST_P(RadiiTest, GivesTheRingsOrTheFault)
{
    const RadiiCase& c = GetParam();
    forms::RingSetChoices choices;
    choices.ringsByList = c.byList;
    choices.ringCount = c.count;
    choices.interval = c.interval;
    choices.radii = c.list;
    choices.unit = c.unit;
    // Only the rings fields and the unit differ from the defaults, so any refusal comes from them.
    const forms::RingSetRequest request = forms::requestOf(choices);
    // An empty radii list in a row stands for a refusal: the request then holds no set, only the
    // fault and the control to focus.
    if (c.radii.empty()) {
        ASSERT_FALSE(request.set.has_value());
        EXPECT_EQ(request.fault, c.fault);
        EXPECT_EQ(request.faultControl, c.faultControl);
        return;
    }
    ASSERT_TRUE(request.set.has_value()) << request.fault;
    // ring::centreRings turns the request's ring description into numbered rings. A fault there
    // fails the row with its own text.
    const ring::Reading<ring::CentreRings> rings = ring::centreRings(request.set->rings, {});
    ASSERT_TRUE(rings.value) << rings.fault;
    std::vector<std::string> texts;
    for (const ring::NumberedRing& ring : rings.value->rings)
        texts.push_back(ring.radius.text());
    EXPECT_EQ(texts, c.radii);
}

// The most rings are taken, one more refused (TooManyRingsRefused).
TEST(RadiiTest, TheMostRingsAreTaken)
{
    forms::RingSetChoices choices;
    choices.ringCount = std::to_string(ring::MaxRings);
    choices.interval = "1";
    choices.unit = "m";
    const forms::RingSetRequest request = forms::requestOf(choices);
    ASSERT_TRUE(request.set) << request.fault;
    EXPECT_EQ(request.set->rings.rings, ring::MaxRings);
}

// The reason shared by every row that holds a word or a malformed number where a distance goes.
const std::string NotADistance =
    " is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, km, nm, mi or ft.";
// Each refusal ends with one of these sentences, naming the field the user must mend.
const std::string MendCount = " Please correct the ring count.";
const std::string MendInterval = " Please correct the interval.";
const std::string MendRadii = " Please correct the radii.";

// A list of `count` radii of 1.
std::string listOf(int count)
{
    std::string list = "1";
    for (int i = 1; i < count; ++i)
        list += ",1";
    return list;
}

// In "ThreeByAnInterval" the i-th ring is i times the interval: 1.5, 3.0 and 4.5 km.
// "LastRingTooFar" needs 3 x 1,000,000 km, that is 3,000,000,000 m, past 2,147,483,647, the
// largest 32-bit signed integer. "RadiusTooFar" is one past that value. "CountPastEveryInteger" is
// refused with its text quoted as typed.
INSTANTIATE_TEST_SUITE_P(
    RingSet, RadiiTest,
    ::testing::Values(
        RadiiCase{"ThreeByAnInterval", false, "3", "1.5", "", "km", {"1.5km", "3.0km", "4.5km"}, "", {}},
        RadiiCase{"OneRingOfMetres", false, "1", "1500", "", "m", {"1500m"}, "", {}},
        RadiiCase{"CountWithBlanksAndASign", false, " +2 ", "1", "", "m", {"1m", "2m"}, "", {}},
        RadiiCase{"ListInNauticalMiles", true, "", "", "1, 2.5,10", "nm", {"1nm", "2.5nm", "10nm"}, "", {}},
        RadiiCase{"ListKeepsItsOrderAndSign", true, "", "", "5,-1", "ft", {"5ft", "-1ft"}, "", {}},
        RadiiCase{"ExponentTaken", false, "2", "1.5e3", "", "m", {"1500m", "3000m"}, "", {}},
        RadiiCase{"PointsOnEitherSide", false, "2", "1.", "", "m", {"1m", "2m"}, "", {}},
        RadiiCase{"ZeroRingsRefused", false, "0", "1", "", "km", {},
                  "Error: Ring count: '0' is not a whole number from 1 to 10000." + MendCount, RingSetControl::RingCount},
        RadiiCase{"TooManyRingsRefused", false, "10001", "1", "", "km", {},
                  "Error: Ring count: '10001' is not a whole number from 1 to 10000." + MendCount,
                  RingSetControl::RingCount},
        RadiiCase{"CountNotWhole", false, "1.5", "1", "", "km", {},
                  "Error: Ring count: '1.5' is not a whole number from 1 to 10000." + MendCount,
                  RingSetControl::RingCount},
        RadiiCase{"CountEmpty", false, "", "1", "", "km", {},
                  "Error: Ring count: '' is not a whole number from 1 to 10000." + MendCount, RingSetControl::RingCount},
        RadiiCase{"CountPastEveryInteger", false, "99999999999", "1", "", "km", {},
                  "Error: Ring count: '99999999999' is not a whole number from 1 to 10000." + MendCount,
                  RingSetControl::RingCount},
        RadiiCase{"IntervalWithAUnitRefused", false, "2", "5km", "", "km", {},
                  "Error: Interval: '5km' holds a unit: choose the unit in the Unit box and write the number alone." +
                      MendInterval,
                  RingSetControl::Interval},
        RadiiCase{"ZeroIntervalRefused", false, "2", "0", "", "m", {},
                  "Error: Interval: a ring needs a radius other than 0 metres." + MendInterval, RingSetControl::Interval},
        RadiiCase{"LastRingTooFar", false, "3", "1000000", "", "km", {},
                  "Error: Ring count: 3 x 1000000km is more than 2147483647 m either way." + MendCount,
                  RingSetControl::RingCount},
        RadiiCase{"EmptyEntryRefused", true, "", "", "1,,2", "km", {},
                  "Error: Radii: radius 2 of the list is empty." + MendRadii, RingSetControl::Radii},
        RadiiCase{"WordRefused", true, "", "", "1,two", "km", {}, "Error: Radii: radius 2: 'two'" + NotADistance + MendRadii,
                  RingSetControl::Radii},
        RadiiCase{"RadiusTooFar", true, "", "", "2147483648", "m", {},
                  "Error: Radii: '2147483648' is more than 2147483647 m either way." + MendRadii, RingSetControl::Radii},
        RadiiCase{"ListOfTheMostRadii", true, "", "", listOf(10000), "m", std::vector<std::string>(10000, "1m"), "", {}},
        RadiiCase{"ListOfOneRadiusTooMany", true, "", "", listOf(10001), "m", {},
                  "Error: Radii: the list holds 10001 radii; at most 10000 are taken." + MendRadii,
                  RingSetControl::Radii}),
    rowName<RadiiCase>);

// The spin edits' texts as they stand, read by the one reader: no text that
// is not a whole number in range becomes 0.
struct SpinTextCase {
    const char* name;
    std::string points, radials;
    std::string fault;  // empty: taken
    // Rows about points name RingSetControl::Points themselves; the radials rows keep this
    // default.
    RingSetControl faultControl = RingSetControl::Radials;
};
void PrintTo(const SpinTextCase& c, std::ostream* out) { *out << c.name; }

class SpinTextTest : public ::testing::TestWithParam<SpinTextCase> {};

TEST_P(SpinTextTest, RefusesWhatIsNoWholeNumberInRange)
{
    const SpinTextCase& c = GetParam();
    forms::RingSetChoices choices;
    choices.points = c.points;
    choices.radials = c.radials;
    const forms::RingSetRequest request = forms::requestOf(choices);
    // An empty fault means the texts are taken, and only the presence of a set is checked then.
    if (c.fault.empty()) {
        ASSERT_TRUE(request.set) << request.fault;
        return;
    }
    ASSERT_FALSE(request.set);
    EXPECT_EQ(request.fault, c.fault);
    EXPECT_EQ(request.faultControl, c.faultControl);
}

// The fault text's start and end, so each row gives only the text typed between the quotes.
const std::string Radials = "Error: Radials: '";
const std::string RadialsEnd = "' is not a whole number from 0 to 3600. Please correct the radials.";
const std::string Points = "Error: Points per ring: '";
const std::string PointsEnd = "' is not a whole number from 3 to 1000000. Please correct the points per ring.";

// Radials rows keep the points at 361, inside 3..1000000, and points rows keep the radials at 0,
// so each fault comes from the one field a row changes. Both ends of each range are taken: 0 and
// 3600 radials, 3 and 1,000,000 points.
INSTANTIATE_TEST_SUITE_P(
    RingSet, SpinTextTest,
    ::testing::Values(SpinTextCase{"RadialsNone", "361", "0", ""},
                      SpinTextCase{"RadialsTheMost", "361", "3600", ""},
                      SpinTextCase{"RadialsOneTooMany", "361", "3601", Radials + "3601" + RadialsEnd},
                      SpinTextCase{"RadialsWithAPoint", "361", "4.5", Radials + "4.5" + RadialsEnd},
                      SpinTextCase{"RadialsWithATrailingSign", "361", "8-", Radials + "8-" + RadialsEnd},
                      SpinTextCase{"RadialsPastEveryInteger", "361", "99999999999", Radials + "99999999999" + RadialsEnd},
                      SpinTextCase{"RadialsEmpty", "361", "", Radials + RadialsEnd},
                      SpinTextCase{"RadialsNegative", "361", "-1", Radials + "-1" + RadialsEnd},
                      SpinTextCase{"PointsTheFewest", "3", "0", ""},
                      SpinTextCase{"PointsOneTooFew", "2", "0", Points + "2" + PointsEnd, RingSetControl::Points},
                      SpinTextCase{"PointsTheMost", "1000000", "0", ""},
                      SpinTextCase{"PointsOneTooMany", "1000001", "0", Points + "1000001" + PointsEnd,
                                   RingSetControl::Points},
                      SpinTextCase{"PointsEmpty", "", "0", Points + PointsEnd, RingSetControl::Points},
                      SpinTextCase{"PointsWithAPoint", "4.5", "0", Points + "4.5" + PointsEnd, RingSetControl::Points}),
    rowName<SpinTextCase>);

// ------------------------------------------------------------------ design

// Alt+C is Create's, and no two captions of the window share an
// accelerator (the menu caption of the main window apart).
TEST(RingSetDesign, EveryAcceleratorIsALetterOfItsOwn)
{
    using namespace forms::ring_set_design;
    // The accelerator is the character after the caption's first '&', lower-cased when it is an
    // ASCII capital. "&Create" gives 'c'. A caption with no '&', or with '&' as its last
    // character, gives 0 for none.
    const auto accelerator = [](std::string_view caption) -> char {
        const std::size_t at = caption.find('&');
        if (at == std::string_view::npos || at + 1 >= caption.size())
            return 0;
        const char c = caption[at + 1];
        // Lower-casing makes a capital and a small letter count as the same accelerator, so
        // "&Cancel" and "&close" would clash.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    };
    EXPECT_EQ(accelerator(CreateCaption), 'c');
    std::set<char> letters;
    int withOne = 0;
    // Captions without an accelerator are skipped. Every other letter must be new to the set, and
    // insert's second member is false for a letter seen before.
    for (const std::string_view caption : ControlCaptions) {
        const char letter = accelerator(caption);
        if (letter == 0)
            continue;
        ++withOne;
        EXPECT_TRUE(letters.insert(letter).second) << "'" << letter << "' again in \"" << caption << "\"";
    }
    // Create, Cancel and Close each carry one, so fewer than three counted means a caption lost
    // its '&'.
    EXPECT_GE(withOne, 3) << "Create, Cancel and Close";
    EXPECT_NE(accelerator(CancelCaption), 0);
    EXPECT_NE(accelerator(CloseCaption), 0);
}

// ------------------------------------------------------------ the window

class RingSetLogicTest : public ::testing::Test {
protected:
    // Each test gets a folder of its own under the system's temporary directory, named with a
    // random number, so tests and leftovers of earlier runs do not meet.
    void SetUp() override
    {
        std::random_device random;
        folder = fs::temp_directory_path() / ("halomark-ring-set-" + std::to_string(random()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        logic.reset();  // any work stopped before the folder goes
        rtl::fault_injection::clear();
        // Removal errors are ignored, so a file still held open does not fail the test in
        // TearDown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The settings directory is given with a trailing separator. The logic's messages show it
    // directly followed by Halomark.ini.
    std::string settingsDirectory() const { return folder.string() + Separator; }
    std::string inFolder(const std::string& name) const { return folder.string() + Separator + name; }

    // The logic opened from a main window with `centre`, shown.
    forms::RingSetLogic& open(TGeoPosition centre = {-33.9248L, 18.4241L}, std::int32_t format = 0)
    {
        // The start gives the main window's centre, its coordinate format and its directory, which
        // becomes the default output directory. FormShow then fills the window as opening it
        // would.
        logic.emplace(window, ozi, settingsDirectory(), forms::RingSetStart{centre, format, folder.string()});
        logic->FormShow();
        return *logic;
    }

    // The choices typed into the window, each control as the user sets it.
    void type(const forms::RingSetChoices& choices)
    {
        // The fake sets each control from the choices. ValuesChange then runs as the window's
        // change event would, so enabling and the preview follow the new values.
        window.type(choices);
        logic->ValuesChange();
    }

    // Create pressed, and its work seen to its end.
    void create()
    {
        logic->btnCreateClick();
        window.settle(*logic);
    }

    fs::path folder;
    FakeRingSetWindow window;
    // The Ozi double records load calls and can be told what a load returns.
    ozi::OziApiDouble ozi{false};
    // Declared after the window and the double it is given, so it is destroyed before them. It is
    // optional so each test opens it with its own start or settings directory.
    std::optional<forms::RingSetLogic> logic;
};

TEST_F(RingSetLogicTest, FirstOpeningShowsTheDefaultsInTheMainWindowsDirectory)
{
    open({-33.9248L, 18.4241L}, 0);
    forms::RingSetChoices expected;
    // Only the directory differs from the default choices, taken from the start; no Halomark.ini
    // exists yet in the fresh folder.
    expected.directory = folder.string();
    EXPECT_EQ(logic->shownChoices(), expected);
    EXPECT_FALSE(window.enabled.at(RingSetControl::CentreFile));
    EXPECT_FALSE(window.enabled.at(RingSetControl::OneFileEach));
    EXPECT_TRUE(window.enabled.at(RingSetControl::RingCount));
    EXPECT_FALSE(window.enabled.at(RingSetControl::Radii));
    EXPECT_TRUE(window.enabled.at(RingSetControl::AutoLoad));
    EXPECT_TRUE(window.enabled.at(RingSetControl::Create));
    EXPECT_FALSE(window.enabled.at(RingSetControl::Cancel));
    ASSERT_TRUE(window.preview.has_value());
    // The default choices draw three rings, with no note under the preview.
    EXPECT_EQ(window.preview->rings.size(), 3u);
    EXPECT_EQ(window.previewNote, "");
    EXPECT_EQ(window.progress.back(), (std::pair<std::size_t, std::size_t>{0, 0})) << "an empty bar";
    // Opening shows no message box.
    EXPECT_TRUE(window.shown.empty());
}

// The centre line: the whole centre in the main window's format, each
// coordinate with its hemisphere letter.
struct CentreLineCase {
    const char* name;
    std::int32_t format;
    TGeoPosition centre;
    std::string line;
};
void PrintTo(const CentreLineCase& c, std::ostream* out) { *out << c.name; }

class CentreLineTest : public RingSetLogicTest, public ::testing::WithParamInterface<CentreLineCase> {};

TEST_P(CentreLineTest, ShowsTheWholeCentre)
{
    open(GetParam().centre, GetParam().format);
    EXPECT_EQ(window.centreText, GetParam().line);
}

// For -33.9248, 0.9248 x 60 = 55.488 minutes, and 0.488 x 60 = 29.28 seconds. For 18.4241 that
// gives 25.446 minutes and 26.76 seconds. Longitudes take three digits of degrees and latitudes
// two, and format -1 shows decimal degrees.
INSTANTIATE_TEST_SUITE_P(
    RingSet, CentreLineTest,
    ::testing::Values(
        CentreLineCase{"DecimalDegrees", 0, {-33.9248L, 18.4241L}, "33.92480\xC2\xB0 S  018.42410\xC2\xB0 E"},
        CentreLineCase{"DegreesMinutes", 1, {-33.9248L, 18.4241L}, "33\xC2\xB0 55.48800' S  018\xC2\xB0 25.44600' E"},
        CentreLineCase{"DegreesMinutesSeconds", 2, {-33.9248L, 18.4241L},
                       "33\xC2\xB0 55' 29.280\" S  018\xC2\xB0 25' 26.760\" E"},
        CentreLineCase{"NorthWestInSeconds", 2, {51.5L, -0.125L}, "51\xC2\xB0 30' 00.000\" N  000\xC2\xB0 07' 30.000\" W"},
        CentreLineCase{"NoFormatIsDecimalDegrees", -1, {51.5L, -0.125L}, "51.50000\xC2\xB0 N  000.12500\xC2\xB0 W"}),
    rowName<CentreLineCase>);

TEST_F(RingSetLogicTest, ClosingKeepsTheChoicesBesideAnUntouchedSettingsRecord)
{
    // A settings record of 336 bytes of one value, compared byte for byte after closing, which
    // must not touch it.
    const std::string record(336, '\x07');
    writeFile(folder / "Halomark.Cfg", record);
    // The waypoint file the choices name, so the centre-file choices can be read back as set.
    writeFile(folder / "marks.csv", "latitude,longitude\n1,2\n");
    open();
    forms::RingSetChoices choices;
    choices.centreFromFile = true;
    choices.centreFile = inFolder("marks.csv");
    choices.ringsByList = true;
    choices.radii = "1,2";
    choices.unit = "mi";
    choices.points = "73";
    choices.radials = "8";
    choices.format = formats::FileFormat::Kml;
    choices.directory = inFolder("out");
    choices.fileName = "set.kml";
    choices.oneFileEach = true;
    choices.autoLoad = true;
    // Every choice differs from its default, so reading them back after closing checks each key.
    type(choices);
    // A section of another window and the comments are kept as they were;
    // a key of the window's own section it does not know goes.
    writeFile(folder / "Halomark.ini",
              "; the user's note\n" + readFile(folder / "Halomark.ini") + "[Other]\nkept=yes\n");
    // A second [RingSet] header with a key the window does not know, which must be gone after
    // closing.
    writeFile(folder / "Halomark.ini", readFile(folder / "Halomark.ini") + "[RingSet]\nOldKey=1\n");
    logic->FormClose();

    EXPECT_EQ(readFile(folder / "Halomark.Cfg"), record);
    const std::string ini = readFile(folder / "Halomark.ini");
    // rfind with position 0 checks that the file starts with the note.
    EXPECT_EQ(ini.rfind("; the user's note\n", 0), 0u) << ini;
    EXPECT_EQ(ini.find("OldKey"), std::string::npos) << ini;
    const settings::IniValues stored = settings::IniValues::parse(ini);
    EXPECT_EQ(stored.value("Other", "kept"), "yes");
    // A second logic with a default start reads the choices from Halomark.ini alone.
    FakeRingSetWindow reopened;
    forms::RingSetLogic again(reopened, ozi, settingsDirectory(), {});
    again.FormShow();
    EXPECT_EQ(again.shownChoices(), choices);
    // Closing leaves the open window's choices as they were.
    EXPECT_EQ(logic->shownChoices(), choices);
    EXPECT_TRUE(reopened.enabled.at(RingSetControl::CentreFile));
    EXPECT_FALSE(reopened.enabled.at(RingSetControl::FileName)) << "one file a waypoint names the files";
    EXPECT_FALSE(reopened.enabled.at(RingSetControl::AutoLoad)) << "KML is not loaded";
    EXPECT_EQ(reopened.preview->radials.size(), 8u);
}

TEST_F(RingSetLogicTest, ClosingWhereNothingCanBeWrittenNamesTheFile)
{
    // A settings directory inside a folder that was never created, so Halomark.ini can be neither
    // read nor written.
    const std::string missing = inFolder("missing") + Separator;
    logic.emplace(window, ozi, missing, forms::RingSetStart{});
    logic->FormShow();
    logic->FormClose();
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].kind, MessageKind::Error);
    // Only the start is compared, because the system's reason follows the quoted path.
    EXPECT_EQ(window.shown[0].text.rfind("Error: Cannot keep the Ring Set's choices in \"" + missing + "Halomark.ini\": ", 0),
              0u)
        << window.shown[0].text;
    // The failure goes to a box, and nothing goes to window.reports.
    EXPECT_TRUE(window.reports.empty());
}

// A Halomark.ini that cannot be read is not written over (its other
// sections would be lost): the box names it.
TEST_F(RingSetLogicTest, ClosingOverAFileThatCannotBeReadLeavesItAndSaysSo)
{
    fs::create_directories(folder / "Halomark.ini");  // a folder in its place cannot be read as a file
    open();
    // A settings file that cannot be read does not stop opening; its box comes only at close.
    EXPECT_TRUE(window.shown.empty()) << "opened with the defaults";
    logic->FormClose();
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].text, "Error: Cannot read \"" + inFolder("Halomark.ini") +
                                        "\": it is a directory (File access denied), so the Ring Set's choices are not "
                                        "kept. Please make the file readable.");
    // Closing leaves the directory standing in the settings file's place.
    EXPECT_TRUE(fs::is_directory(folder / "Halomark.ini"));
}

// A radii list past a line edit's 32,767 characters, from Halomark.ini, is
// shown whole and written back whole.
TEST_F(RingSetLogicTest, ALongListFromTheSettingsIsShownAndKeptWhole)
{
    // 9,000 entries of four digits with 8,999 commas make 4 + 8,999 x 5 = 44,999 characters, past
    // a line edit's 32,767.
    std::string list = "2345";
    for (int i = 1; i < 9000; ++i)
        list += ",2345";
    writeFile(folder / "Halomark.ini", "[RingSet]\nRings=list\nRadii=" + list + "\n");
    open();
    EXPECT_EQ(window.text(RingSetControl::Radii), list);
    // Every radius of the list is drawn: 9,000 rings.
    EXPECT_EQ(window.preview->ringsDrawn, 9000u);
    logic->FormClose();
    // Closing writes the list back unshortened.
    EXPECT_EQ(settings::IniValues::parse(readFile(folder / "Halomark.ini")).value("RingSet", "Radii"), list);
}

TEST_F(RingSetLogicTest, ChangingTheFormatKeepsTheExtensionToIt)
{
    open();
    // The fake's texts and items maps are what its controls show. The format box's item is the
    // format's enum value.
    window.texts[RingSetControl::FileName] = "harbour.plt";
    window.items[RingSetControl::Format] = static_cast<int>(formats::FileFormat::GeoJson);
    // Only the extension changes, to the new format's. GeoJSON is not a track, so Load Trackfile
    // greys out.
    logic->cmbxFormatChange();
    EXPECT_EQ(window.text(RingSetControl::FileName), "harbour.geojson");
    EXPECT_FALSE(window.enabled.at(RingSetControl::AutoLoad));
}

// --------------------------------------------------------------- preview

TEST_F(RingSetLogicTest, ValuesChangeRedrawsThePreview)
{
    open();
    // Texts set directly in the fake are read only when ValuesChange runs.
    window.texts[RingSetControl::RingCount] = "5";
    window.texts[RingSetControl::Radials] = "6";
    logic->ValuesChange();
    EXPECT_EQ(window.preview->rings.size(), 5u);
    EXPECT_EQ(window.preview->radials.size(), 6u);
    EXPECT_EQ(window.previewNote, "");
}

// Nothing is drawn for a value Create would refuse, and the line under the
// preview names the field and the reason.
struct NoteCase {
    const char* name;
    void (*change)(forms::RingSetChoices&, const std::string& folder);
    std::string note;  // "FOLDER" stands for the test's folder
    bool drawn;
};
void PrintTo(const NoteCase& c, std::ostream* out) { *out << c.name; }

class PreviewNoteTest : public RingSetLogicTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(PreviewNoteTest, SaysWhatThePreviewLeavesOutOrFolds)
{
    const NoteCase& c = GetParam();
    writeFile(folder / "bad.csv", "10,20\n91,0\n");
    writeFile(folder / "own.csv", "latitude,longitude,rings\n10,20,4\n");
    writeFile(folder / "marks.txt", "1,2\n");
    open();
    forms::RingSetChoices choices;
    c.change(choices, folder.string() + Separator);
    type(choices);
    std::string note = c.note;
    // Only the first "FOLDER" is replaced, as each note names at most one path.
    if (const std::size_t at = note.find("FOLDER"); at != std::string::npos)
        note.replace(at, 6, folder.string() + Separator);
    EXPECT_EQ(window.previewNote, note);
    // Whether rings are drawn is judged by whether the preview holds any ring.
    EXPECT_EQ(!window.preview->rings.empty(), c.drawn);
}

// The antipode lies 20,004 km, or 12,430 mi, from a centre. A radius of 30,000 km or 20,000 mi
// goes past it, so those rings are drawn folded back and the note says so. Every other row draws
// nothing and starts its note with "Not drawn:", with no mending sentence.
INSTANTIATE_TEST_SUITE_P(
    RingSet, PreviewNoteTest,
    ::testing::Values(
        NoteCase{"TooManyRings", [](auto& c, auto&) { c.ringCount = "10001"; },
                 "Not drawn: Ring count: '10001' is not a whole number from 1 to 10000.", false},
        NoteCase{"TooManyRadials", [](auto& c, auto&) { c.radials = "3601"; },
                 "Not drawn: Radials: '3601' is not a whole number from 0 to 3600.", false},
        NoteCase{"TooFewPoints", [](auto& c, auto&) { c.points = "2"; },
                 "Not drawn: Points per ring: '2' is not a whole number from 3 to 1000000.", false},
        NoteCase{"IntervalWithAUnit", [](auto& c, auto&) { c.interval = "5km"; },
                 "Not drawn: Interval: '5km' holds a unit: choose the unit in the Unit box and write the number "
                 "alone.",
                 false},
        NoteCase{"NoWaypointFile", [](auto& c, auto&) { c.centreFromFile = true; },
                 "Not drawn: no waypoint file selected.", false},
        NoteCase{"WaypointFileMissing",
                 [](auto& c, auto& f) {
                     c.centreFromFile = true;
                     c.centreFile = f + "none.csv";
                 },
                 "Not drawn: cannot read the waypoint file: the file does not exist (File not found).", false},
        NoteCase{"WaypointFileOfAnotherKind",
                 [](auto& c, auto& f) {
                     c.centreFromFile = true;
                     c.centreFile = f + "marks.txt";
                 },
                 "Not drawn: the waypoint file cannot be read: not a .gpx, .wpt or .csv file.", false},
        NoteCase{"WaypointFileWithABadLine",
                 [](auto& c, auto& f) {
                     c.centreFromFile = true;
                     c.centreFile = f + "bad.csv";
                 },
                 "Not drawn: FOLDERbad.csv:2: column 1 (latitude): latitude outside -90..90.", false},
        NoteCase{"AWaypointsOwnCountWithAList",
                 [](auto& c, auto& f) {
                     c.centreFromFile = true;
                     c.centreFile = f + "own.csv";
                     // With a list chosen, the waypoint's own count has no interval to go with it,
                     // so the file's line is refused.
                     c.ringsByList = true;
                 },
                 "Not drawn: FOLDERown.csv:2: waypoint 1, value 'rings': a ring count of 4 needs an interval.",
                 false},
        NoteCase{"PastTheAntipode",
                 [](auto& c, auto&) {
                     c.ringsByList = true;
                     // 10,000 km lies short of the antipode and 30,000 km beyond it: the note
                     // appears though everything is drawn.
                     c.radii = "10000, 30000";
                 },
                 "Past the antipode, 20,004 km away, a ring or radial folds back towards its centre: drawn where it "
                 "lies.",
                 true},
        NoteCase{"PastTheAntipodeInMiles",
                 [](auto& c, auto&) {
                     c.ringsByList = true;
                     c.radii = "20000";
                     c.unit = "mi";
                 },
                 "Past the antipode, 12,430 mi away, a ring or radial folds back towards its centre: drawn where it "
                 "lies.",
                 true}),
    rowName<NoteCase>);

// Every waypoint of the file is drawn with its own rings: the Cape's two,
// London's four of its own interval... and the set's three round the third.
TEST_F(RingSetLogicTest, ThePreviewDrawsEveryWaypointWithItsOwnValues)
{
    // Cape has its own list of two radii, Bay its own four rings at 5 km, and Point no values, so
    // the set's default three rings go round it: 2 + 4 + 3 = 9.
    writeFile(folder / "marks.csv", "latitude,longitude,name,radius,rings,interval\n"
                                    "-33.9248,18.4241,Cape,\"20km, 40km\",,\n"
                                    "-33.9,18.5,Bay,,4,5km\n"
                                    "-34.0,18.45,Point,,,\n");
    open();
    forms::RingSetChoices choices;
    choices.centreFromFile = true;
    choices.centreFile = inFolder("marks.csv");
    type(choices);
    EXPECT_EQ(window.previewNote, "");
    EXPECT_EQ(window.preview->centres.size(), 3u);
    EXPECT_EQ(window.preview->ringsDrawn, 2u + 4u + 3u);
    EXPECT_EQ(window.preview->rings.size(), 9u);
}

TEST_F(RingSetLogicTest, ChoosersFillTheirFields)
{
    open();
    // The fake's dialogs return these paths when the choosers open.
    window.chosenCentreFile = inFolder("marks.gpx");
    window.chosenDirectory = inFolder("out");
    logic->btnCentreFileLookClick();
    logic->btnDirLookClick();
    EXPECT_EQ(window.text(RingSetControl::CentreFile), inFolder("marks.gpx"));
    // Choosing a waypoint file also ticks Centre from file.
    EXPECT_TRUE(window.ticked(RingSetControl::CentreFromFile));
    EXPECT_EQ(window.text(RingSetControl::Directory), inFolder("out"));
    // No chosen directory stands for the dialog's Cancel.
    window.chosenDirectory.reset();
    logic->btnDirLookClick();
    EXPECT_EQ(window.text(RingSetControl::Directory), inFolder("out")) << "Cancel changes nothing";
    logic->btnCloseClick();
    // Close asks the window to close once, counted by the fake.
    EXPECT_EQ(window.closeRequests, 1);
}

// The directory chooser lists the files of the format chosen.
TEST_F(RingSetLogicTest, TheDirectoryChoosersFilterFollowsTheFormat)
{
    open();
    // For each format, the directory chooser is opened with that format chosen. The filter it
    // asked for must select the format's extension.
    for (const formats::FileFormatInfo& format : formats::fileFormats()) {
        window.items[RingSetControl::Format] = static_cast<int>(format.format);
        logic->btnDirLookClick();
        ASSERT_FALSE(window.directoryFilters.empty());
        EXPECT_EQ(forms::filterMask(window.directoryFilters.back()), "*" + std::string(format.extension))
            << format.name;
    }
    // The first filter recorded is expected to be index 5, the track's entry.
    EXPECT_EQ(window.directoryFilters.front(), 5) << "a track's: OziExplorer Track Files (*.plt)";
}

// ------------------------------------------------------- Create's checks

struct CheckCase {
    const char* name;
    void (*change)(forms::RingSetChoices&, const std::string& folder);
    std::string message;  // the error box; "FOLDER" stands for the test's folder
    RingSetControl focus;
};
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class RingSetCheckTest : public RingSetLogicTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RingSetCheckTest, RefusesWithABoxAndWritesNothing)
{
    const CheckCase& c = GetParam();
    // Files and folders the rows point at: a CSV with no waypoint, one with latitude 91 on its
    // second line, one with waypoints named marks and taken, a .txt file, and directories standing
    // where taken.plt and taken.csv would be written.
    writeFile(folder / "empty.csv", "latitude,longitude\n");
    writeFile(folder / "bad.csv", "10,20\n91,0\n");
    writeFile(folder / "marks.csv", "latitude,longitude,name\n1,2,marks\n3,4,taken\n");
    writeFile(folder / "marks.txt", "1,2\n");
    fs::create_directories(folder / "taken.plt");
    fs::create_directories(folder / "taken.csv");
    open();
    forms::RingSetChoices choices;
    // The test's folder is the default output directory, so the row's change alone is at fault.
    choices.directory = folder.string();
    c.change(choices, folder.string() + Separator);
    type(choices);
    const std::set<std::string> before = namesIn(folder);
    logic->btnCreateClick();

    std::string message = c.message;
    // Replaces each "FOLDER" in turn, searching on from where the last replacement began.
    for (std::size_t at = message.find("FOLDER"); at != std::string::npos; at = message.find("FOLDER", at))
        message.replace(at, 6, folder.string() + Separator);
    ASSERT_EQ(window.shown.size(), 1u);
    // Each refusal shows exactly one error box, moves the focus once to the named control, starts
    // no work and leaves the folder's names as they were.
    EXPECT_EQ(window.shown[0], (forms_test::ShownMessage{MessageKind::Error, message}));
    EXPECT_EQ(window.focusMoves, std::vector<RingSetControl>{c.focus});
    EXPECT_FALSE(logic->working());
    EXPECT_EQ(namesIn(folder), before);
}

const std::string OtherName = " Please choose another file name.";

// " con " is trimmed and gets the format's extension, giving "con.plt", while "NUL .a" keeps its
// blank and still names the device NUL. "FileNameTooLong" is 300 letters plus ".plt", 304 in all.
// In "TheWaypointFileByAnotherName", "./marks.csv" and "marks" with the CSV extension are one
// file. In "AFolderAmongOneFileEach" the second waypoint is named taken, so its track file
// taken.plt would replace a directory.
INSTANTIATE_TEST_SUITE_P(
    RingSet, RingSetCheckTest,
    ::testing::Values(
        CheckCase{"NoCentreFile", [](auto& c, auto&) { c.centreFromFile = true; },
                  "Error: No waypoint file selected. Please select one.", RingSetControl::CentreFile},
        CheckCase{"CentreFileMissing",
                  [](auto& c, auto& f) {
                      c.centreFromFile = true;
                      c.centreFile = f + "none.csv";
                  },
                  "Error: Cannot read the waypoint file \"FOLDERnone.csv\": the file does not exist (File not found). "
                  "Please select another file.",
                  RingSetControl::CentreFile},
        CheckCase{"CentreFileOfNoWaypoint",
                  [](auto& c, auto& f) {
                      c.centreFromFile = true;
                      c.centreFile = f + "empty.csv";
                  },
                  "Error: \"FOLDERempty.csv\" holds no waypoint. Please select another file.",
                  RingSetControl::CentreFile},
        CheckCase{"CentreFileWithABadLine",
                  [](auto& c, auto& f) {
                      c.centreFromFile = true;
                      c.centreFile = f + "bad.csv";
                  },
                  "Error: FOLDERbad.csv:2: column 1 (latitude): latitude outside -90..90. Please correct the waypoint file or select "
                  "another.",
                  RingSetControl::CentreFile},
        // No line to name: the kind of file is the fault.
        CheckCase{"CentreFileOfAnotherKind",
                  [](auto& c, auto& f) {
                      c.centreFromFile = true;
                      c.centreFile = f + "marks.txt";
                  },
                  "Error: The waypoint file \"FOLDERmarks.txt\" cannot be read: not a .gpx, .wpt or .csv file. "
                  "Please select another file.",
                  RingSetControl::CentreFile},
        CheckCase{"BadInterval", [](auto& c, auto&) { c.interval = "1,5"; },
                  "Error: Interval: '1,5' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional "
                  "unit m, km, nm, mi or ft. Please correct the interval.",
                  RingSetControl::Interval},
        CheckCase{"TooFewPoints", [](auto& c, auto&) { c.points = "2"; },
                  "Error: Points per ring: '2' is not a whole number from 3 to 1000000. Please correct the points per "
                  "ring.",
                  RingSetControl::Points},
        CheckCase{"RadialsNotWhole", [](auto& c, auto&) { c.radials = "4.5"; },
                  "Error: Radials: '4.5' is not a whole number from 0 to 3600. Please correct the radials.",
                  RingSetControl::Radials},
        CheckCase{"RadialsEmpty", [](auto& c, auto&) { c.radials = ""; },
                  "Error: Radials: '' is not a whole number from 0 to 3600. Please correct the radials.",
                  RingSetControl::Radials},
        CheckCase{"NoDirectory", [](auto& c, auto&) { c.directory = "  "; },
                  "Error: No destination directory selected for file. Please select one.", RingSetControl::Directory},
        CheckCase{"DirectoryMissing", [](auto& c, auto& f) { c.directory = f + "missing"; },
                  "Error: The directory \"FOLDERmissing\" does not exist. Please select an existing directory.",
                  RingSetControl::Directory},
        CheckCase{"DirectoryIsAFile", [](auto& c, auto& f) { c.directory = f + "marks.csv"; },
                  "Error: \"FOLDERmarks.csv\" is not a directory. Please select a directory.",
                  RingSetControl::Directory},
        CheckCase{"DirectoryRelative", [](auto& c, auto&) { c.directory = "rings"; },
#ifdef _WIN32
                  "Error: The directory \"rings\" is not a full path. Please give the whole path from the root, such "
                  "as \"C:\\Rings\".",
#else
                  "Error: The directory \"rings\" is not a full path. Please give the whole path from the root, such "
                  "as \"/home/ann/rings\".",
#endif
                  RingSetControl::Directory},
        CheckCase{"NoFileName", [](auto& c, auto&) { c.fileName = ""; },
                  "Error: No destination filename. Please specify one", RingSetControl::FileName},
        // A name Windows keeps for a device, as it would be written (with the
        // format's extension).
        CheckCase{"DeviceFileNameWithABlankBeforeTheExtension", [](auto& c, auto&) { c.fileName = "NUL .a"; },
                  "Error: Windows keeps the name \"NUL .a.plt\" for its device NUL, so no file can have it. "
                  "Please specify another filename.",
                  RingSetControl::FileName},
        CheckCase{"DeviceFileNameGetsTheFormatsExtension", [](auto& c, auto&) { c.fileName = " con "; },
                  "Error: Windows keeps the name \"con.plt\" for its device CON, so no file can have it. "
                  "Please specify another filename.",
                  RingSetControl::FileName},
        CheckCase{"FileNameWithAFolder", [](auto& c, auto&) { c.fileName = "a/b"; },
                  "Error: The file name \"a/b.plt\" holds \"/\", which would write outside the directory. Please give "
                  "a plain file name: the folder goes in Directory.",
                  RingSetControl::FileName},
        CheckCase{"FileNameOutOfTheDirectory", [](auto& c, auto&) { c.fileName = "../escape"; },
                  "Error: The file name \"../escape.plt\" holds \"/\", which would write outside the directory. Please "
                  "give a plain file name: the folder goes in Directory.",
                  RingSetControl::FileName},
#ifdef _WIN32
        CheckCase{"FileNameOfAStream", [](auto& c, auto&) { c.fileName = "a:b"; },
                  "Error: The file name \"a:b.plt\" holds \":\", which Windows reads as a stream of the file \"a\". "
                  "Please leave the \":\" out.",
                  RingSetControl::FileName},
        CheckCase{"FileNameTwoLevelsUp", [](auto& c, auto&) { c.fileName = "..\\..\\escape"; },
                  "Error: The file name \"..\\..\\escape.plt\" holds \"\\\", which would write outside the directory. "
                  "Please give a plain file name: the folder goes in Directory.",
                  RingSetControl::FileName},
#endif
        CheckCase{"FileNameTooLong", [](auto& c, auto&) { c.fileName = std::string(300, 'n'); },
#ifdef _WIN32
                  "Error: The file name \"" + std::string(300, 'n') + ".plt\" is 304 characters long, more than the 241 "
                  "a file name takes here. Please give a shorter name.",
#else
                  "Error: The file name \"" + std::string(300, 'n') + ".plt\" is 304 bytes long, more than the 255 a "
                  "file name takes here. Please give a shorter name.",
#endif
                  RingSetControl::FileName},
        CheckCase{"AFolderInThePlaceOfTheFile", [](auto& c, auto&) { c.fileName = "taken"; },
                  "Error: \"FOLDERtaken.plt\" is a directory." + OtherName, RingSetControl::FileName},
        // halomark-ring refuses its centres file as an output; so does the
        // window, by identity.
        CheckCase{"TheWaypointFileAsTheFile",
                  [](auto& c, auto& f) {
                      c.centreFromFile = true;
                      c.centreFile = f + "marks.csv";
                      c.format = formats::FileFormat::Csv;
                      // With the CSV format, the output "marks.csv" in the folder is the waypoint
                      // file itself.
                      c.fileName = "marks.csv";
                  },
                  "Error: \"FOLDERmarks.csv\" is the waypoint file, which is read, never written over." + OtherName,
                  RingSetControl::FileName},
        CheckCase{"TheWaypointFileByAnotherName",
                  [](auto& c, auto& f) {
                      c.centreFromFile = true;
                      c.centreFile = f + "." + Separator + "marks.csv";
                      c.format = formats::FileFormat::Csv;
                      c.fileName = "marks";
                  },
                  "Error: \"FOLDERmarks.csv\" is the waypoint file, which is read, never written over." + OtherName,
                  RingSetControl::FileName},
        CheckCase{"TheWaypointFileAmongOneFileEach",
                  [](auto& c, auto& f) {
                      c.centreFromFile = true;
                      c.centreFile = f + "marks.csv";
                      c.format = formats::FileFormat::Csv;
                      // One file a waypoint in CSV names the first waypoint's file marks.csv,
                      // which is the waypoint file, so the box points at Directory rather than
                      // File name.
                      c.oneFileEach = true;
                  },
                  "Error: \"FOLDERmarks.csv\" is the waypoint file, which is read, never written over. Please choose "
                  "another directory.",
                  RingSetControl::Directory},
        CheckCase{"AFolderAmongOneFileEach",
                  [](auto& c, auto& f) {
                      c.centreFromFile = true;
                      c.centreFile = f + "marks.csv";
                      c.oneFileEach = true;
                  },
                  "Error: \"FOLDERtaken.plt\" is a directory. Please choose another directory.",
                  RingSetControl::Directory}),
    rowName<CheckCase>);

#ifndef _WIN32
// A FIFO named as the file is refused with its path, before anything would
// wait for its reader.
TEST_F(RingSetLogicTest, AFifoAsTheFileIsRefused)
{
    // A FIFO readable and writable by its owner alone stands where pipe.plt would be written.
    ASSERT_EQ(::mkfifo((folder / "pipe.plt").c_str(), 0600), 0);
    open();
    forms::RingSetChoices choices;
    choices.directory = folder.string();
    choices.fileName = "pipe";
    type(choices);
    logic->btnCreateClick();
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].text, "Error: \"" + inFolder("pipe.plt") +
                                        "\" is not a file but a FIFO, a device or a socket, which is never written "
                                        "over. Please choose another file name.");
    EXPECT_EQ(window.focusMoves, std::vector<RingSetControl>{RingSetControl::FileName});
    // The refusal comes before any work starts.
    EXPECT_FALSE(logic->working());
}
#endif

// A set larger than the free space of its directory is refused before any
// work, the box naming both: 200 files of 10,000 rings of a million points
// (about 90 TB) fill no disk a test runs on.
TEST_F(RingSetLogicTest, ASetLargerThanTheDiskIsRefusedNamingBothSizes)
{
    // 200 waypoints along longitude 0, with latitudes 0 to 79 over and over, all valid.
    std::string marks = "latitude,longitude\n";
    for (int i = 0; i < 200; ++i)
        marks += std::to_string(i % 80) + ",0\n";
    writeFile(folder / "many.csv", marks);
    open();
    forms::RingSetChoices choices;
    choices.centreFromFile = true;
    choices.centreFile = inFolder("many.csv");
    choices.oneFileEach = true;
    choices.ringCount = "10000";
    choices.points = "1000000";
    choices.format = formats::FileFormat::Csv;
    choices.directory = folder.string();
    type(choices);
    logic->btnCreateClick();
    // If the work started, it is cancelled and seen to its end so the test does not finish with it
    // running, and then the test fails.
    if (logic->working()) {
        logic->btnCancelClick();
        window.settle(*logic);
        FAIL() << "the work started";
    }
    ASSERT_EQ(window.shown.size(), 1u);
    const std::string& text = window.shown[0].text;
    // Without a free-space figure from the system the refusal cannot be made, so the test stops
    // here.
    ASSERT_TRUE(forms::freeBytes(folder.string())) << "the system tells the free space";
    // The free space itself moves as other programs write.
    const std::string start = "Error: The ring set takes about 90 TB, and the directory \"" + folder.string() + "\" has ";
    const std::string end = " free. Please ask for fewer rings or points, or choose another directory.";
    ASSERT_TRUE(text.starts_with(start) && text.ends_with(end)) << text;
    // The free space is the part between the fixed start and end, given in bytes or in a unit.
    const std::string free = text.substr(start.size(), text.size() - start.size() - end.size());
    EXPECT_TRUE(free.ends_with("B") || free.ends_with("bytes")) << free;
    // The focus goes to Points per ring.
    EXPECT_EQ(window.focusMoves, std::vector<RingSetControl>{RingSetControl::Points});
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"many.csv"}) << "nothing written";
}

// One row: a byte count and its text.
struct SizeCase {
    const char* name;
    std::uint64_t bytes;
    std::string text;
};
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class ByteSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ByteSizeTest, SaysASizeInThreeFiguresAtMost)
{
    EXPECT_EQ(forms::byteSizeText(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(RingSet, ByteSizeTest,
                         ::testing::Values(SizeCase{"One", 1, "1 byte"}, SizeCase{"Bytes", 999, "999 bytes"},
                                           SizeCase{"OneKilobyte", 1000, "1 kB"},
                                           SizeCase{"AndAHalf", 1500, "1.5 kB"},
                                           SizeCase{"JustBelowAMegabyte", 999'999, "999 kB"},
                                           SizeCase{"TensOfMegabytes", 12'345'678, "12.3 MB"},
                                           SizeCase{"Gigabytes", 470'000'000'000, "470 GB"},
                                           SizeCase{"Terabytes", 72'000'000'000'000, "72 TB"},
                                           SizeCase{"Largest", 18'446'744'073'709'551'615u, "18.4 EB"}),
                         rowName<SizeCase>);

// spaceFault takes the estimate, the free space if known, and the directory. An equal size fits,
// an unknown free space lets the work go on, and one byte over is refused naming both sizes.
TEST(RingSetSpace, AFitOrAnUnknownFreeSpaceIsNoFault)
{
    EXPECT_EQ(forms::spaceFault(100, 100, "d"), std::nullopt);
    EXPECT_EQ(forms::spaceFault(100, std::nullopt, "d"), std::nullopt);
    EXPECT_EQ(forms::spaceFault(101, 100, "d"),
              "Error: The ring set takes about 101 bytes, and the directory \"d\" has 100 bytes free. Please ask for "
              "fewer rings or points, or choose another directory.");
}

// The estimate comes from the points: a ring's points times the least bytes
// a point takes in the format, as halomark-ring writes them.
TEST(RingSetSpace, TheEstimateIsAtMostTheFile)
{
    // Three rings of 1,001 points and four radials. The test adds the one centre to the request
    // itself.
    forms::RingSetChoices choices;
    choices.ringCount = "3";
    choices.points = "1001";
    choices.radials = "4";
    forms::RingSetRequest request = forms::requestOf(choices);
    ASSERT_TRUE(request.set);
    request.set->centres.push_back({{-33.9248L, 18.4241L}, "Cape"});
    for (const formats::FileFormatInfo& format : formats::fileFormats()) {
        // Each format writes to its own temporary file, removed as soon as its size is read.
        const fs::path path = fs::temp_directory_path() / ("halomark-estimate" + std::string(format.extension));
        formats::writeRingFile(format.format, *request.set, path.string());
        const std::uint64_t written = fs::file_size(path);
        fs::remove(path);
        const std::uint64_t estimate = forms::ringSetBytes(*request.set, format.format);
        // The estimate must not exceed the file and must be at least half of it.
        EXPECT_LE(estimate, written) << format.name;
        EXPECT_GE(estimate * 2, written) << format.name << ": within half the file";
    }
}

// ------------------------------------------------------- Create's writing

class RingSetCreateTest : public RingSetLogicTest {
protected:
    // Creates with `choices` (in the test's folder), sees the work to its
    // end and returns the boxes.
    std::vector<forms_test::ShownMessage> created(forms::RingSetChoices choices)
    {
        // An empty directory becomes the test's folder, so rows need not set it.
        if (choices.directory.empty())
            choices.directory = folder.string();
        type(choices);
        // Boxes shown before Create are cleared, so only Create's are returned.
        window.shown.clear();
        create();
        return window.shown;
    }
};

TEST_F(RingSetCreateTest, WritesOneFileWithTheFormatsExtensionAndSaysSo)
{
    open();
    forms::RingSetChoices choices;
    choices.format = formats::FileFormat::Gpx;
    choices.fileName = "harbour";
    choices.radials = "4";
    const auto shown = created(choices);
    const std::string path = inFolder("harbour.gpx");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (forms_test::ShownMessage{MessageKind::Information,
                                                  "Your ring set has been saved as \"" + path + "\""}));
    // The file name field is updated to the name written, with the extension added.
    EXPECT_EQ(window.text(RingSetControl::FileName), "harbour.gpx");
    EXPECT_NE(readFile(path).find("<gpx"), std::string::npos);
    // A GPX file is not loaded into OziExplorer.
    EXPECT_TRUE(ozi.loadCalls().empty());
}

TEST_F(RingSetCreateTest, LoadsATrackIntoOziExplorerWhenAsked)
{
    open();
    forms::RingSetChoices choices;
    choices.autoLoad = true;
    const std::string path = inFolder("rings.plt");
    auto shown = created(choices);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Your ring set has been saved as \"" + path + "\" and loaded into Track Number 50");
    // The track is loaded as track number 50, from the path written.
    EXPECT_EQ(ozi.loadCalls(), (std::vector<ozi::OziApiDouble::LoadCall>{{50, path}}));

    // With the double's load result set to 1 the message says the load failed. The file now
    // exists, so the replace question comes first and is answered Yes.
    ozi.setLoadResult(1);
    window.confirmationAnswers = {MessageAnswer::Yes};
    shown = created(choices);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Your ring set has been saved as \"" + path + "\" but failed to load automatically");
}

TEST_F(RingSetCreateTest, AsksBeforeReplacingAFile)
{
    open();
    const std::string path = inFolder("rings.csv");
    writeFile(path, "old");
    forms::RingSetChoices choices;
    choices.format = formats::FileFormat::Csv;
    choices.fileName = "rings.csv";
    // Answering No leaves the old file byte for byte and shows nothing more.
    window.confirmationAnswers = {MessageAnswer::No};
    auto shown = created(choices);
    const forms_test::ShownMessage question{MessageKind::Confirmation,
                                            "Warning: \"" + path + "\" exists already. Replace it?"};
    EXPECT_EQ(shown, std::vector<forms_test::ShownMessage>{question});
    EXPECT_EQ(readFile(path), "old");

    window.confirmationAnswers = {MessageAnswer::Yes};
    shown = created(choices);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], question);
    EXPECT_EQ(shown[1].kind, MessageKind::Information);
    // After Yes, the file starts with the CSV header.
    EXPECT_EQ(readFile(path).rfind("centre,centre_index,kind,ring,", 0), 0u) << readFile(path).substr(0, 40);
}

TEST_F(RingSetCreateTest, AsksAboutACentreOfZero)
{
    // A centre at 0, 0 brings a question before writing, and No writes nothing.
    open({0, 0});
    window.confirmationAnswers = {MessageAnswer::No};
    const auto shown = created({});
    const forms_test::ShownMessage question{MessageKind::Confirmation,
                                            "Warning: Both LAT and LON are set to ZERO. Continue anyway?"};
    EXPECT_EQ(shown, std::vector<forms_test::ShownMessage>{question});
    EXPECT_FALSE(fs::exists(folder / "rings.plt"));
}

TEST_F(RingSetCreateTest, WritesOneFileAWaypointNamedAfterIt)
{
    // The second waypoint has no name, so its file is centre-2.kml. Harbour.kml exists already, so
    // one replace question is asked.
    writeFile(folder / "marks.csv", "latitude,longitude,name\n47.3769,8.5417,Harbour\n55.7558,37.6173,\n");
    writeFile(folder / "Harbour.kml", "old");
    open();
    forms::RingSetChoices choices;
    choices.centreFromFile = true;
    choices.centreFile = inFolder("marks.csv");
    choices.format = formats::FileFormat::Kml;
    choices.oneFileEach = true;
    choices.autoLoad = true;  // not for KML
    window.confirmationAnswers = {MessageAnswer::Yes};
    const auto shown = created(choices);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Warning: \"" + inFolder("Harbour.kml") + "\" exists already. Replace it?");
    EXPECT_EQ(shown[1].text,
              "Your 2 ring sets, one a waypoint, have been saved in \"" + folder.string() + "\"");
    EXPECT_NE(readFile(folder / "Harbour.kml").find("Harbour"), std::string::npos);
    EXPECT_NE(readFile(folder / "centre-2.kml").find("<kml"), std::string::npos);
    EXPECT_TRUE(ozi.loadCalls().empty());
}

// ------------------------------------------------------- Create's work

// The bar: empty, rings written of all while the work goes, empty again;
// every control greyed out but Cancel meanwhile.
TEST_F(RingSetCreateTest, ShowsTheRingsWrittenOfAllAndGreysTheWindowMeanwhile)
{
    open();
    forms::RingSetChoices choices;
    choices.ringCount = "5";
    choices.directory = folder.string();
    type(choices);
    window.progress.clear();
    logic->btnCreateClick();
    // Right after Create the work is running, and the window is greyed but for Cancel, which takes
    // the focus.
    ASSERT_TRUE(logic->working());
    EXPECT_FALSE(window.enabled.at(RingSetControl::Create));
    EXPECT_TRUE(window.enabled.at(RingSetControl::Cancel));
    EXPECT_FALSE(window.enabled.at(RingSetControl::Interval));
    EXPECT_FALSE(window.enabled.at(RingSetControl::Directory));
    EXPECT_FALSE(window.enabled.at(RingSetControl::CentreOfMainWindow));
    EXPECT_EQ(window.focusMoves.back(), RingSetControl::Cancel);
    window.settle(*logic);
    using Step = std::pair<std::size_t, std::size_t>;
    ASSERT_GE(window.progress.size(), 3u);
    // Bar steps are (rings written, rings in all): 0 of 5 at the start, 5 of 5 reached, and 0 of 0
    // when done.
    EXPECT_EQ(window.progress.front(), (Step{0, 5}));
    EXPECT_NE(std::find(window.progress.begin(), window.progress.end(), Step{5, 5}), window.progress.end());
    EXPECT_EQ(window.progress.back(), (Step{0, 0}));
    // The last step, back to 0 of 0, is left out of the check that the count never goes back.
    for (std::size_t i = 1; i + 1 < window.progress.size(); ++i)
        EXPECT_GE(window.progress[i].first, window.progress[i - 1].first) << "never back";
    EXPECT_TRUE(window.enabled.at(RingSetControl::Create));
    EXPECT_FALSE(window.enabled.at(RingSetControl::Cancel));
    EXPECT_TRUE(window.enabled.at(RingSetControl::Interval));
    // Controls come back as the choices allow, not all at once: by count, the radii list stays
    // grey.
    EXPECT_FALSE(window.enabled.at(RingSetControl::Radii)) << "as the choices allow";
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].kind, MessageKind::Information);
}

// A set that takes long: 2,000 rings of 20,000 points, minutes of work.
forms::RingSetChoices longSet(const std::string& directory)
{
    // 2,000 rings of 20,000 points make 40,000,000 points, so Cancel or Close comes long before
    // the end.
    forms::RingSetChoices choices;
    choices.ringCount = "2000";
    choices.interval = "1";
    choices.points = "20000";
    choices.format = formats::FileFormat::Csv;
    choices.fileName = "rings.csv";
    choices.directory = directory;
    return choices;
}

// One row: one file a waypoint or a single file, cancelled at once or after rings were written, by
// Cancel or by closing the window.
struct CancelCase {
    const char* name;
    bool oneFileEach;
    bool afterRings;  // cancelled once rings have been written, or at once
    bool byClose;     // the window closed instead
};
void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class CancelTest : public RingSetCreateTest, public ::testing::WithParamInterface<CancelCase> {};

// Cancel, or Close, stops the work after the ring being written: every old
// file stays as it was, no file is added and no temporary is left.
TEST_P(CancelTest, KeepsEveryOldFileAndLeavesNoTemporary)
{
    const CancelCase& c = GetParam();
    // rings.csv and b.csv exist already, so the work asks before replacing them and the test can
    // check they are untouched. b.csv is the second waypoint's file.
    writeFile(folder / "marks.csv", "latitude,longitude,name\n1,2,a\n3,4,b\n5,6,c\n");
    writeFile(folder / "rings.csv", "old");
    writeFile(folder / "b.csv", "old b");
    open();
    forms::RingSetChoices choices = longSet(folder.string());
    if (c.oneFileEach) {
        choices.centreFromFile = true;
        choices.centreFile = inFolder("marks.csv");
        choices.oneFileEach = true;
        // Five rings a file of 40,000 points: the first file is whole
        // before Cancel, the last not begun.
        choices.ringCount = "5";
        choices.points = "40000";
    }
    type(choices);
    window.confirmationAnswers = {MessageAnswer::Yes};
    const std::set<std::string> before = namesIn(folder);
    logic->btnCreateClick();
    ASSERT_TRUE(logic->working());
    // With five rings a file, six rings written means the first file is whole and the second
    // begun. For a single file, one ring is enough.
    const std::size_t enough = c.oneFileEach ? 6 : 1;
    if (c.afterRings)
        window.settle(*logic, [&] { return !window.progress.empty() && window.progress.back().first >= enough; });
    ASSERT_TRUE(logic->working()) << "the work ended before it was stopped";
    if (c.byClose) {
        // Closing stops the work and keeps the choices in Halomark.ini. The file is removed again
        // so the folder's names match the listing from before.
        logic->FormClose();
        EXPECT_FALSE(logic->working());
        // The only box is the replace question.
        EXPECT_TRUE(window.shown.size() == 1 && window.shown[0].kind == MessageKind::Confirmation);
        EXPECT_TRUE(fs::exists(folder / "Halomark.ini")) << "the choices kept";
        fs::remove(folder / "Halomark.ini");
    } else {
        logic->btnCancelClick();
        window.settle(*logic);
        ASSERT_EQ(window.shown.size(), 1u) << "the question alone: no box after Cancel";
        EXPECT_TRUE(window.enabled.at(RingSetControl::Create));
        EXPECT_FALSE(window.enabled.at(RingSetControl::Cancel));
        EXPECT_EQ(window.progress.back(), (std::pair<std::size_t, std::size_t>{0, 0}));
    }
    // No new name and no temporary remain, and both old files keep their bytes.
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_EQ(readFile(folder / "rings.csv"), "old");
    EXPECT_EQ(readFile(folder / "b.csv"), "old b");
}

INSTANTIATE_TEST_SUITE_P(RingSet, CancelTest,
                         ::testing::Values(CancelCase{"AtOnce", false, false, false},
                                           CancelCase{"AfterARing", false, true, false},
                                           CancelCase{"OneFileEachAfterTheFirstFile", true, true, false},
                                           CancelCase{"ClosedAtOnce", false, false, true},
                                           CancelCase{"ClosedAfterARing", false, true, true},
                                           CancelCase{"OneFileEachClosed", true, true, true}),
                         rowName<CancelCase>);

// A write that fails names the file it met, in an error box; the old file
// stays and no temporary is left.
TEST_F(RingSetCreateTest, AWriteThatFailsNamesTheFile)
{
    writeFile(folder / "rings.plt", "old");
    open();
    forms::RingSetChoices choices;
    choices.directory = folder.string();
    window.confirmationAnswers = {MessageAnswer::Yes};
    // The first write fails with ENOSPC, after the replace question was answered Yes.
    rtl::fault_injection::failNthWrite(1, ENOSPC);
    const auto shown = created(choices);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], (forms_test::ShownMessage{MessageKind::Error,
                                                  "Error: Cannot write \"" + inFolder("rings.plt") +
                                                      "\": the disk is full (Disk full). Please choose another directory or file name."}));
    // The focus goes to Directory.
    EXPECT_EQ(window.focusMoves.back(), RingSetControl::Directory);
    EXPECT_EQ(readFile(folder / "rings.plt"), "old");
    // Only the old file remains, with its bytes.
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"rings.plt"}));
    EXPECT_TRUE(window.reports.empty());
}

// Among a batch of files, the one whose move failed is named; the files
// moved before it go back.
TEST_F(RingSetCreateTest, AFailedMoveInABatchNamesItsFile)
{
    writeFile(folder / "marks.csv", "latitude,longitude,name\n1,2,a\n3,4,b\n5,6,c\n");
    writeFile(folder / "a.gpx", "old a");
    open();
    forms::RingSetChoices choices;
    choices.centreFromFile = true;
    choices.centreFile = inFolder("marks.csv");
    choices.oneFileEach = true;
    choices.format = formats::FileFormat::Gpx;
    window.confirmationAnswers = {MessageAnswer::Yes};
    // The move of the second file, b.gpx, fails with EACCES after a.gpx has been moved over the
    // old one; a.gpx's old content must come back.
    rtl::fault_injection::failNthCommit(2, EACCES);
    const auto shown = created(choices);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Error: Cannot write \"" + inFolder("b.gpx") +
                                 "\": permission denied (File access denied). Please choose another directory or file name.");
    EXPECT_EQ(readFile(folder / "a.gpx"), "old a");
    // c.gpx and any temporary are gone too.
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"a.gpx", "marks.csv"}));
}

// Every way a write fails is the window's error box: the file named and what
// is wrong with it in words, the system's text beside them; nothing is left.
struct WriteFailureCase {
    // One row: one file a waypoint or not, the errno of the first write and of the move, the file
    // named and the reason text.
    const char* name;
    bool oneFileEach;
    int writeErrno;   // the first write fails with it; 0: no failure planned
    int commitErrno;  // the move over the target fails with it; 0: none
    const char* file;    // the file named, in the test's folder
    std::string reason;  // what follows its name
};
void PrintTo(const WriteFailureCase& c, std::ostream* out) { *out << c.name; }

class RingSetWriteFailureTest : public RingSetCreateTest, public ::testing::WithParamInterface<WriteFailureCase> {
protected:
    void TearDown() override { rtl::fault_injection::clear(); }
};

// No file exists before Create, so no question comes and the error box is the only one.
TEST_P(RingSetWriteFailureTest, NamesTheFileInAnErrorBox)
{
    const WriteFailureCase& c = GetParam();
    writeFile(folder / "marks.csv", "latitude,longitude,name\n10,20,Harbour\n11,21,Pier\n");
    open();
    forms::RingSetChoices choices;
    choices.centreFromFile = c.oneFileEach;
    choices.centreFile = inFolder("marks.csv");
    choices.oneFileEach = c.oneFileEach;
    if (c.writeErrno != 0)
        rtl::fault_injection::failNthWrite(1, c.writeErrno);
    if (c.commitErrno != 0)
        rtl::fault_injection::failNextCommit(c.commitErrno);
    const auto shown = created(choices);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (forms_test::ShownMessage{MessageKind::Error, "Error: Cannot write \"" + inFolder(c.file) +
                                                                          "\": " + c.reason +
                                                                          " Please choose another directory or file name."}));
    EXPECT_EQ(window.focusMoves.back(), RingSetControl::Directory);
    // The failed file is not created, nothing but the waypoint file remains, and nothing is
    // loaded.
    EXPECT_FALSE(fs::exists(folder / c.file));
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"marks.csv"}));
    EXPECT_TRUE(ozi.loadCalls().empty());
}

// Each errno gets its words, then the system's text in parentheses: ENOSPC gives "the disk is full
// (Disk full)". With one file a waypoint, the failed first write belongs to the first waypoint's
// file, Harbour.plt.
INSTANTIATE_TEST_SUITE_P(
    RingSet, RingSetWriteFailureTest,
    ::testing::Values(
        WriteFailureCase{"DiskFull", false, ENOSPC, 0, "rings.plt", "the disk is full (Disk full)."},
        WriteFailureCase{"ReadOnlyFileSystem", false, EROFS, 0, "rings.plt",
                         "the file system is read-only (File access denied)."},
        WriteFailureCase{"DeviceError", false, EIO, 0, "rings.plt", "input/output error (I/O error 29)."},
        WriteFailureCase{"MoveRefused", false, 0, EACCES, "rings.plt", "permission denied (File access denied)."},
        // One file a waypoint: the one that failed is named.
        WriteFailureCase{"OneFileEachDiskFull", true, ENOSPC, 0, "Harbour.plt", "the disk is full (Disk full)."}),
    rowName<WriteFailureCase>);

}  // namespace
