// The Ring Set window's logic against a fake window: the file name kept to
// the format, the radii of a count or a list, the choices in Halomark.ini
// (read tolerantly, written beside Halomark.Cfg without touching it), the
// preview as a table of projected points, and Create's checks, questions,
// files and messages. Only the standard library, so that the suite runs on
// Windows too.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "fake_ring_set_window.h"
#include "formats/formats.h"
#include "forms/ring_set_choices.h"
#include "forms/ring_set_logic.h"
#include "forms/ring_set_preview.h"
#include "ozi/ozi_double.h"
#include "settings/ini_file.h"

namespace {

using forms::MessageAnswer;
using forms::MessageKind;
using forms::RingSetControl;
using forms_test::FakeRingSetWindow;
namespace fs = std::filesystem;

#ifdef _WIN32
const std::string Separator = "\\";
#else
const std::string Separator = "/";
#endif

template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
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
    std::int32_t count;
    std::string interval;
    std::string list;
    std::string unit;
    std::vector<std::string> radii;  // Radius::text() of each; empty: refused
    std::string fault;
    RingSetControl faultControl = RingSetControl::RingCount;
};
void PrintTo(const RadiiCase& c, std::ostream* out) { *out << c.name; }

class RadiiTest : public ::testing::TestWithParam<RadiiCase> {};

// The rings of the window's request: a count times an interval, or a list,
// read by the one reader, in the unit chosen; or the refusal naming the
// field, with the reason halomark-ring gives for the same text.
TEST_P(RadiiTest, GivesTheRingsOrTheFault)
{
    const RadiiCase& c = GetParam();
    forms::RingSetChoices choices;
    choices.ringsByList = c.byList;
    choices.ringCount = c.count;
    choices.interval = c.interval;
    choices.radii = c.list;
    choices.unit = c.unit;
    const forms::RingSetRequest request = forms::requestOf(choices);
    if (c.radii.empty()) {
        ASSERT_FALSE(request.set.has_value());
        EXPECT_EQ(request.fault, c.fault);
        EXPECT_EQ(request.faultControl, c.faultControl);
        return;
    }
    ASSERT_TRUE(request.set.has_value()) << request.fault;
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
    choices.ringCount = ring::MaxRings;
    choices.interval = "1";
    choices.unit = "m";
    const forms::RingSetRequest request = forms::requestOf(choices);
    ASSERT_TRUE(request.set) << request.fault;
    EXPECT_EQ(request.set->rings.rings, ring::MaxRings);
}

const std::string NotADistance =
    " is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, km, nm, mi or ft.";

INSTANTIATE_TEST_SUITE_P(
    RingSet, RadiiTest,
    ::testing::Values(
        RadiiCase{"ThreeByAnInterval", false, 3, "1.5", "", "km", {"1.5km", "3.0km", "4.5km"}, "", {}},
        RadiiCase{"OneRingOfMetres", false, 1, "1500", "", "m", {"1500m"}, "", {}},
        RadiiCase{"ListInNauticalMiles", true, 0, "", "1, 2.5,10", "nm", {"1nm", "2.5nm", "10nm"}, "", {}},
        RadiiCase{"ListKeepsItsOrderAndSign", true, 0, "", "5,-1", "ft", {"5ft", "-1ft"}, "", {}},
        RadiiCase{"ExponentTaken", false, 2, "1.5e3", "", "m", {"1500m", "3000m"}, "", {}},
        RadiiCase{"ZeroRingsRefused", false, 0, "1", "", "km", {},
                  "Error: Rings: '0' is not a whole number from 1 to 10000.", RingSetControl::RingCount},
        RadiiCase{"TooManyRingsRefused", false, 10001, "1", "", "km", {},
                  "Error: Rings: '10001' is not a whole number from 1 to 10000.", RingSetControl::RingCount},
        RadiiCase{"IntervalWithAUnitRefused", false, 2, "1km", "", "km", {},
                  "Error: Interval: '1km' holds a unit: choose the unit in the Unit box and write the number alone.",
                  RingSetControl::Interval},
        RadiiCase{"ZeroIntervalRefused", false, 2, "0", "", "m", {},
                  "Error: Interval: a ring needs a radius other than 0 metres.", RingSetControl::Interval},
        RadiiCase{"LastRingTooFar", false, 3, "1000000", "", "km", {},
                  "Error: Rings: 3 x 1000000km is more than 2147483647 m either way.", RingSetControl::RingCount},
        RadiiCase{"EmptyEntryRefused", true, 0, "", "1,,2", "km", {}, "Error: Radii: radius 2 of the list is empty.",
                  RingSetControl::Radii},
        RadiiCase{"WordRefused", true, 0, "", "1,two", "km", {}, "Error: Radii: radius 2: 'two'" + NotADistance,
                  RingSetControl::Radii},
        RadiiCase{"RadiusTooFar", true, 0, "", "2147483648", "m", {},
                  "Error: Radii: '2147483648' is more than 2147483647 m either way.", RingSetControl::Radii}),
    rowName<RadiiCase>);

// ---------------------------------------------------------------- preview

struct PreviewCase {
    const char* name;
    std::vector<std::string> radii;  // as ring::parseRadius reads them
    std::string unit;
    int points;
    int radials;
    double radialStart;
    int width, height;
    // Expected: ring `ring`'s point `point`, or the radials' ends.
    std::size_t ring;
    std::vector<std::pair<std::size_t, forms::PreviewPoint>> ringPoints;
    std::vector<forms::PreviewPoint> radialEnds;
    std::size_t corners;  // points of each ring path, closing one included
    forms::PreviewPoint barFrom, barTo;
    std::string barLabel;
};
void PrintTo(const PreviewCase& c, std::ostream* out) { *out << c.name; }

class PreviewTest : public ::testing::TestWithParam<PreviewCase> {};

constexpr double PixelTolerance = 1e-9;

void expectNear(const forms::PreviewPoint& got, const forms::PreviewPoint& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, PixelTolerance) << what;
    EXPECT_NEAR(got.y, want.y, PixelTolerance) << what;
}

TEST_P(PreviewTest, ProjectsNorthUpWithAScaleBar)
{
    const PreviewCase& c = GetParam();
    forms::PreviewShape shape;
    for (const std::string& text : c.radii)
        shape.radii.push_back(*ring::parseRadius(text));
    shape.unit = ring::lengthUnitNamed(c.unit);
    shape.points = c.points;
    shape.radials = c.radials;
    shape.radialStart = c.radialStart;
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, c.width, c.height);

    expectNear(drawing.centre, {c.width / 2.0, c.height / 2.0}, "centre");
    ASSERT_EQ(drawing.rings.size(), c.radii.size());
    for (const forms::PreviewPath& path : drawing.rings) {
        ASSERT_EQ(path.size(), c.corners);
        EXPECT_EQ(path.front(), path.back()) << "closed";
    }
    for (const auto& [point, want] : c.ringPoints)
        expectNear(drawing.rings[c.ring][point], want, "ring point " + std::to_string(point));
    ASSERT_EQ(drawing.radials.size(), c.radialEnds.size());
    for (std::size_t k = 0; k < c.radialEnds.size(); ++k) {
        expectNear(drawing.radials[k].front(), drawing.centre, "radial from the centre");
        expectNear(drawing.radials[k].back(), c.radialEnds[k], "radial " + std::to_string(k));
    }
    ASSERT_TRUE(drawing.hasScaleBar);
    expectNear(drawing.scaleBar.from, c.barFrom, "bar from");
    expectNear(drawing.scaleBar.to, c.barTo, "bar to");
    EXPECT_EQ(drawing.scaleBar.label, c.barLabel);
    EXPECT_LT(drawing.northTo.y, drawing.northFrom.y) << "north is up";
}

// A 200 by 200 preview leaves 100 - 14 = 86 pixels to the outermost ring;
// (s, alpha) lies at x = cx + p sin(alpha), y = cy - p cos(alpha).
const double R45 = 86 * std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(
    RingSet, PreviewTest,
    ::testing::Values(
        PreviewCase{"FourCornersNorthEastSouthWest", {"1km"}, "km", 5, 0, 0, 200, 200, 0,
                    {{0, {100, 14}}, {1, {186, 100}}, {2, {100, 186}}, {3, {14, 100}}}, {}, 5,
                    // 0.4 * 200 px = 930 m at most: 0.5 km, 43 px.
                    {6, 194}, {49, 194}, "0.5 km"},
        PreviewCase{"InnerRingToScaleInAWideWindow", {"1km", "2km"}, "km", 361, 0, 0, 300, 200, 0,
                    {{0, {150, 57}}, {90, {193, 100}}, {180, {150, 143}}},  {}, 361,
                    // 120 px at 43 px a km: 2.79 km, so 2 km.
                    {6, 194}, {92, 194}, "2 km"},
        PreviewCase{"NegativeRadiusIsTheSameCircle", {"-1km"}, "km", 5, 0, 0, 200, 200, 0,
                    {{0, {100, 14}}, {1, {186, 100}}}, {}, 5, {6, 194}, {49, 194}, "0.5 km"},
        PreviewCase{"RadialsFromTheirStart", {"1nm"}, "nm", 361, 4, 45, 200, 200, 0, {},
                    {{100 + R45, 100 - R45}, {100 + R45, 100 + R45}, {100 - R45, 100 + R45}, {100 - R45, 100 - R45}},
                    361, {6, 194}, {49, 194}, "0.5 nm"},
        PreviewCase{"FineRingDrawnWith360Corners", {"3000"}, "m", 1000, 0, 0, 200, 200, 0,
                    {{90, {186, 100}}}, {}, 361,
                    // 80 px at 86 / 3000 px a metre: 2790 m, so 2000 m.
                    {6, 194}, {6 + 2000 * 86.0 / 3000, 194}, "2000 m"}),
    rowName<PreviewCase>);

TEST(RingSetPreview, WithoutRingsShowsTheCentreAlone)
{
    forms::PreviewShape shape;
    shape.radials = 8;
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, 220, 312);
    EXPECT_EQ(drawing.centre, (forms::PreviewPoint{110, 156}));
    EXPECT_TRUE(drawing.rings.empty());
    EXPECT_TRUE(drawing.radials.empty());
    EXPECT_FALSE(drawing.hasScaleBar);
}

// ----------------------------------------------------- remembered choices

struct ChoiceCase {
    const char* name;
    std::string line;  // under [RingSet]
    forms::RingSetChoices expected;
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

forms::RingSetChoices changed(void (*change)(forms::RingSetChoices&))
{
    forms::RingSetChoices choices;
    change(choices);
    return choices;
}

class ChoicesReadTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoicesReadTest, KeepsTheDefaultForWhatDoesNotRead)
{
    const settings::IniValues values = settings::IniValues::parse("[RingSet]\n" + GetParam().line + "\n");
    EXPECT_EQ(forms::loadedChoices(values), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    RingSet, ChoicesReadTest,
    ::testing::Values(
        ChoiceCase{"Nothing", "", {}},
        ChoiceCase{"CentreFromFile", "Centre=file", changed([](auto& c) { c.centreFromFile = true; })},
        ChoiceCase{"CentreUnknown", "Centre=elsewhere", {}},
        ChoiceCase{"RingsByList", "Rings=list", changed([](auto& c) { c.ringsByList = true; })},
        ChoiceCase{"RingCount", "RingCount=12", changed([](auto& c) { c.ringCount = 12; })},
        ChoiceCase{"RingCountZero", "RingCount=0", {}},
        ChoiceCase{"RingCountNotANumber", "RingCount=12x", {}},
        ChoiceCase{"UnitNauticalMiles", "Unit=nm", changed([](auto& c) { c.unit = "nm"; })},
        ChoiceCase{"UnitUnknown", "Unit=league", {}},
        ChoiceCase{"PointsAtTheLeast", "Points=3", changed([](auto& c) { c.points = 3; })},
        ChoiceCase{"PointsTooFew", "Points=2", {}},
        ChoiceCase{"RingCountAtTheMost", "RingCount=10000", changed([](auto& c) { c.ringCount = 10000; })},
        ChoiceCase{"RingCountTooMany", "RingCount=10001", {}},
        ChoiceCase{"RadialsAtTheMost", "Radials=3600", changed([](auto& c) { c.radials = 3600; })},
        ChoiceCase{"RadialsTooMany", "Radials=3601", {}},
        ChoiceCase{"RadialsNegative", "Radials=-1", {}},
        ChoiceCase{"FormatGeoJson", "Format=geojson", changed([](auto& c) { c.format = formats::FileFormat::GeoJson; })},
        ChoiceCase{"FormatUnknown", "Format=shp", {}},
        ChoiceCase{"OneFileEach", "OneFileEach=1", changed([](auto& c) { c.oneFileEach = true; })},
        ChoiceCase{"AutoLoadNeitherOneNorZero", "AutoLoad=yes", {}},
        ChoiceCase{"DirectoryAsGiven", "Directory=Z\xC3\xBCrich maps",
                   changed([](auto& c) { c.directory = "Z\xC3\xBCrich maps"; })}),
    rowName<ChoiceCase>);

// ------------------------------------------------------------ the window

class RingSetLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        folder = fs::temp_directory_path() / ("halomark-ring-set-" + std::to_string(random()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string settingsDirectory() const { return folder.string() + Separator; }
    std::string inFolder(const std::string& name) const { return folder.string() + Separator + name; }

    // The logic opened from a main window with `centre`, shown.
    forms::RingSetLogic& open(TGeoPosition centre = {-33.9248L, 18.4241L}, std::int32_t format = 0)
    {
        logic.emplace(window, ozi, settingsDirectory(), forms::RingSetStart{centre, format, folder.string()});
        logic->FormShow();
        return *logic;
    }

    // The choices typed into the window, each control as the user sets it.
    void type(const forms::RingSetChoices& choices)
    {
        window.type(choices);
        logic->ValuesChange();
    }

    fs::path folder;
    FakeRingSetWindow window;
    ozi::OziApiDouble ozi{false};
    std::optional<forms::RingSetLogic> logic;
};

TEST_F(RingSetLogicTest, FirstOpeningShowsTheDefaultsInTheMainWindowsDirectory)
{
    open({-33.9248L, 18.4241L}, 0);
    forms::RingSetChoices expected;
    expected.directory = folder.string();
    EXPECT_EQ(logic->shownChoices(), expected);
    EXPECT_EQ(window.centreText, "33.92480\xC2\xB0 S  018.42410\xC2\xB0 E");
    EXPECT_FALSE(window.enabled.at(RingSetControl::CentreFile));
    EXPECT_FALSE(window.enabled.at(RingSetControl::OneFileEach));
    EXPECT_TRUE(window.enabled.at(RingSetControl::RingCount));
    EXPECT_FALSE(window.enabled.at(RingSetControl::Radii));
    EXPECT_TRUE(window.enabled.at(RingSetControl::AutoLoad));
    ASSERT_TRUE(window.preview.has_value());
    EXPECT_EQ(window.preview->rings.size(), 3u);
    EXPECT_TRUE(window.shown.empty());
}

TEST_F(RingSetLogicTest, ClosingKeepsTheChoicesBesideAnUntouchedSettingsRecord)
{
    const std::string record(336, '\x07');
    writeFile(folder / "Halomark.Cfg", record);
    writeFile(folder / "marks.csv", "latitude,longitude\n1,2\n");
    open();
    forms::RingSetChoices choices;
    choices.centreFromFile = true;
    choices.centreFile = inFolder("marks.csv");
    choices.ringsByList = true;
    choices.radii = "1,2";
    choices.unit = "mi";
    choices.points = 73;
    choices.radials = 8;
    choices.format = formats::FileFormat::Kml;
    choices.directory = inFolder("out");
    choices.fileName = "set.kml";
    choices.oneFileEach = true;
    choices.autoLoad = true;
    type(choices);
    // A section of another window is kept as it was.
    writeFile(folder / "Halomark.ini", readFile(folder / "Halomark.ini") + "[Other]\nkept=yes\n");
    logic->FormClose();

    EXPECT_EQ(readFile(folder / "Halomark.Cfg"), record);
    const settings::IniValues stored = settings::IniValues::parse(readFile(folder / "Halomark.ini"));
    EXPECT_EQ(stored.value("Other", "kept"), "yes");
    FakeRingSetWindow reopened;
    forms::RingSetLogic again(reopened, ozi, settingsDirectory(), {});
    again.FormShow();
    EXPECT_EQ(again.shownChoices(), choices);
    EXPECT_EQ(logic->shownChoices(), choices);
    EXPECT_TRUE(reopened.enabled.at(RingSetControl::CentreFile));
    EXPECT_FALSE(reopened.enabled.at(RingSetControl::FileName)) << "one file a waypoint names the files";
    EXPECT_FALSE(reopened.enabled.at(RingSetControl::AutoLoad)) << "KML is not loaded";
    EXPECT_EQ(reopened.preview->radials.size(), 8u);
}

TEST_F(RingSetLogicTest, ClosingWhereNothingCanBeWrittenIsReported)
{
    logic.emplace(window, ozi, inFolder("missing") + Separator, forms::RingSetStart{});
    logic->FormShow();
    logic->FormClose();
    ASSERT_EQ(window.reports.size(), 1u);
}

TEST_F(RingSetLogicTest, ChangingTheFormatKeepsTheExtensionToIt)
{
    open();
    window.texts[RingSetControl::FileName] = "harbour.plt";
    window.items[RingSetControl::Format] = static_cast<int>(formats::FileFormat::GeoJson);
    logic->cmbxFormatChange();
    EXPECT_EQ(window.text(RingSetControl::FileName), "harbour.geojson");
    EXPECT_FALSE(window.enabled.at(RingSetControl::AutoLoad));
}

TEST_F(RingSetLogicTest, ValuesChangeRedrawsThePreview)
{
    open();
    window.numbers[RingSetControl::RingCount] = 5;
    window.numbers[RingSetControl::Radials] = 6;
    logic->ValuesChange();
    EXPECT_EQ(window.preview->rings.size(), 5u);
    EXPECT_EQ(window.preview->radials.size(), 6u);
    window.texts[RingSetControl::Interval] = "x";
    logic->ValuesChange();
    EXPECT_TRUE(window.preview->rings.empty()) << "nothing drawn while a value would be refused";
}

TEST_F(RingSetLogicTest, ChoosersFillTheirFields)
{
    open();
    window.chosenCentreFile = inFolder("marks.gpx");
    window.chosenDirectory = inFolder("out");
    logic->btnCentreFileLookClick();
    logic->btnDirLookClick();
    EXPECT_EQ(window.text(RingSetControl::CentreFile), inFolder("marks.gpx"));
    EXPECT_TRUE(window.ticked(RingSetControl::CentreFromFile));
    EXPECT_EQ(window.text(RingSetControl::Directory), inFolder("out"));
    window.chosenDirectory.reset();
    logic->btnDirLookClick();
    EXPECT_EQ(window.text(RingSetControl::Directory), inFolder("out")) << "Cancel changes nothing";
    logic->btnCloseClick();
    EXPECT_EQ(window.closeRequests, 1);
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
    writeFile(folder / "empty.csv", "latitude,longitude\n");
    writeFile(folder / "bad.csv", "10,20\n91,0\n");
    open();
    forms::RingSetChoices choices;
    choices.directory = folder.string();
    c.change(choices, folder.string() + Separator);
    type(choices);
    const auto before = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    logic->btnCreateClick();

    std::string message = c.message;
    if (const std::size_t at = message.find("FOLDER"); at != std::string::npos)
        message.replace(at, 6, folder.string() + Separator);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0], (forms_test::ShownMessage{MessageKind::Error, message}));
    EXPECT_EQ(window.focusMoves, std::vector<RingSetControl>{c.focus});
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), before);
}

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
                  "Error: Cannot read the waypoint file \"FOLDERnone.csv\": File not found.", RingSetControl::CentreFile},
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
                  "Error: FOLDERbad.csv:2: latitude outside -90..90.", RingSetControl::CentreFile},
        CheckCase{"BadInterval", [](auto& c, auto&) { c.interval = "1,5"; },
                  "Error: Interval: '1,5' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional "
                  "unit m, km, nm, mi or ft.",
                  RingSetControl::Interval},
        CheckCase{"TooFewPoints", [](auto& c, auto&) { c.points = 2; },
                  "Error: Points per ring: '2' is not a whole number from 3 to 1000000.", RingSetControl::Points},
        CheckCase{"TooManyRadials", [](auto& c, auto&) { c.radials = 3601; },
                  "Error: Radials: '3601' is not a whole number from 0 to 3600.", RingSetControl::Radials},
        CheckCase{"NoDirectory", [](auto& c, auto&) { c.directory = "  "; },
                  "Error: No destination directory selected for file. Please select one.", RingSetControl::Directory},
        CheckCase{"NoFileName", [](auto& c, auto&) { c.fileName = ""; },
                  "Error: No destination filename. Please specify one", RingSetControl::FileName}),
    rowName<CheckCase>);

// ------------------------------------------------------- Create's writing

class RingSetCreateTest : public RingSetLogicTest {
protected:
    // Creates with `choices` (in the test's folder) and returns the boxes.
    std::vector<forms_test::ShownMessage> create(forms::RingSetChoices choices)
    {
        if (choices.directory.empty())
            choices.directory = folder.string();
        type(choices);
        window.shown.clear();
        logic->btnCreateClick();
        return window.shown;
    }
};

TEST_F(RingSetCreateTest, WritesOneFileWithTheFormatsExtensionAndSaysSo)
{
    open();
    forms::RingSetChoices choices;
    choices.format = formats::FileFormat::Gpx;
    choices.fileName = "harbour";
    choices.radials = 4;
    const auto shown = create(choices);
    const std::string path = inFolder("harbour.gpx");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (forms_test::ShownMessage{MessageKind::Information,
                                                  "Your ring set has been saved as \"" + path + "\""}));
    EXPECT_EQ(window.text(RingSetControl::FileName), "harbour.gpx");
    EXPECT_NE(readFile(path).find("<gpx"), std::string::npos);
    EXPECT_TRUE(ozi.loadCalls().empty());
}

TEST_F(RingSetCreateTest, LoadsATrackIntoOziExplorerWhenAsked)
{
    open();
    forms::RingSetChoices choices;
    choices.autoLoad = true;
    const std::string path = inFolder("rings.plt");
    auto shown = create(choices);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Your ring set has been saved as \"" + path + "\" and loaded into Track Number 50");
    EXPECT_EQ(ozi.loadCalls(), (std::vector<ozi::OziApiDouble::LoadCall>{{50, path}}));

    ozi.setLoadResult(1);
    window.confirmationAnswers = {MessageAnswer::Yes};
    shown = create(choices);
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
    window.confirmationAnswers = {MessageAnswer::No};
    auto shown = create(choices);
    const forms_test::ShownMessage question{MessageKind::Confirmation,
                                            "Warning: \"" + path + "\" exists already. Replace it?"};
    EXPECT_EQ(shown, std::vector<forms_test::ShownMessage>{question});
    EXPECT_EQ(readFile(path), "old");

    window.confirmationAnswers = {MessageAnswer::Yes};
    shown = create(choices);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], question);
    EXPECT_EQ(shown[1].kind, MessageKind::Information);
    EXPECT_EQ(readFile(path).rfind("centre,centre_index,kind,ring,", 0), 0u) << readFile(path).substr(0, 40);
}

TEST_F(RingSetCreateTest, AsksAboutACentreOfZero)
{
    open({0, 0});
    window.confirmationAnswers = {MessageAnswer::No};
    const auto shown = create({});
    const forms_test::ShownMessage question{MessageKind::Confirmation,
                                            "Warning: Both LAT and LON are set to ZERO. Continue anyway?"};
    EXPECT_EQ(shown, std::vector<forms_test::ShownMessage>{question});
    EXPECT_FALSE(fs::exists(folder / "rings.plt"));
}

TEST_F(RingSetCreateTest, WritesOneFileAWaypointNamedAfterIt)
{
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
    const auto shown = create(choices);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Warning: \"" + inFolder("Harbour.kml") + "\" exists already. Replace it?");
    EXPECT_EQ(shown[1].text,
              "Your 2 ring sets, one a waypoint, have been saved in \"" + folder.string() + "\"");
    EXPECT_NE(readFile(folder / "Harbour.kml").find("Harbour"), std::string::npos);
    EXPECT_NE(readFile(folder / "centre-2.kml").find("<kml"), std::string::npos);
    EXPECT_TRUE(ozi.loadCalls().empty());
}

TEST_F(RingSetCreateTest, AWriteThatFailsLeavesTheHandlerWithoutABox)
{
    open();
    forms::RingSetChoices choices;
    choices.directory = inFolder("missing");
    type(choices);
    window.shown.clear();
    EXPECT_THROW(logic->btnCreateClick(), rtl::InOutError);
    EXPECT_TRUE(window.shown.empty());
}

}  // namespace
