// The main window's logic against a fake window: start-up from a settings
// file written byte by byte, the leave handlers, the format switch, the
// take-over of a captured position, the Create command's checks, messages and
// file, the directory chooser, the menu and closing. Only the standard
// library, so that the suite runs on Windows too.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "fake_main_window.h"
#include "forms/main_window_logic.h"
#include "forms/main_window_view.h"
#include "ozi/DS04API.h"
#include "ozi/ozi_double.h"
#include "rtl/errors.h"

namespace {

using forms::MainField;
using forms::MessageAnswer;
using forms::MessageKind;
using forms_test::FakeMainWindow;
using forms_test::ShownMessage;
namespace fs = std::filesystem;

// The window's texts, written out here as the user reads them (UTF-8).
const std::string OziNotFound = "OziExplorer NOT found. Set centre manually.";
// Each text is compared whole against what the window shows, so any change to the logic's wording
// fails the start or Create cases that use it.
const std::string ZeroRadius = "Error: Cannot create a zero-metre diameter ring. Please select a real diameter.";
const std::string NoDirectory = "Error: No destination directory selected for file. Please select one.";
const std::string NoFileName = "Error: No destination filename. Please specify one";
const std::string ZeroCentre = "Warning: Both LAT and LON are set to ZERO. Continue anyway?";

#ifdef _WIN32
// Joins the test folder and a file name in the expected paths, so the path quoted in the saved
// message matches on either platform.
const std::string Separator = "\\";
#else
const std::string Separator = "/";
#endif

// The degree sign, UTF-8.
const std::string Deg = "\xC2\xB0";

// ------------------------------------------------------ settings file bytes

// The fields of a settings file, laid out byte by byte at their offsets.
struct StoredSettings {
    // Raw bytes, not UTF-8: the Windows1252Names case stores single-byte text here and expects the
    // field to show its UTF-8 form.
    std::string trackfileDir;     // bytes as stored
    std::string trackFileName;
    // Defaults to 1, the index that a missing or short file also leaves selected in the start
    // cases.
    std::int32_t latLonFormat = 1;
    std::int32_t ringRadius = 0;
    // Any byte may be stored: the AutoLoadByte2 case expects a 2 to tick the box and to be kept in
    // the record as 1.
    std::uint8_t autoLoad = 0;
};

// Writes a length-prefixed string: a count byte, then the characters. The slots end where the next
// field begins, e.g. a file name at 258 has its count at 258 and up to 64 characters in 259..322.
// The value must fit its slot and stay under 256, or the count byte wraps.
void putShortString(std::string& bytes, std::size_t offset, const std::string& value)
{
    bytes[offset] = static_cast<char>(value.size());
    // Overwrites exactly value.size() zero bytes, so the image keeps its 336 bytes while the value
    // stays inside it.
    bytes.replace(offset + 1, value.size(), value);
}

// Stores a 32-bit value little-endian, low byte first: -500 is 0xFFFFFE0C, so the bytes are 0C FE
// FF FF.
void putInt32(std::string& bytes, std::size_t offset, std::int32_t value)
{
    // Shifting the unsigned copy keeps the shifts defined for negative radii and formats.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// Reads back what putInt32 wrote, so CloseTest can check -750 and the format at their offsets.
std::int32_t getInt32(const std::string& bytes, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// The count is read as unsigned so lengths of 128 to 255 are not negative; substr stops at the end
// of the text if the count runs past it.
std::string getShortString(const std::string& bytes, std::size_t offset)
{
    return bytes.substr(offset + 1, static_cast<unsigned char>(bytes[offset]));
}

// Builds a whole 336-byte settings image: three short strings at 0, 129 and 258, the format at
// 324, the radius at 328 and the auto-load byte at 332. Bytes 333..335 stay zero.
std::string settingsBytes(const StoredSettings& s)
{
    // Starts all zero, so the unused bytes after each string and the tail hold NUL.
    std::string bytes(336, '\0');
    // Fills the first slot with a value other than the test folder; CloseTest expects FormClose to
    // replace it with the settings directory.
    putShortString(bytes, 0, "elsewhere/");
    putShortString(bytes, 129, s.trackfileDir);
    putShortString(bytes, 258, s.trackFileName);
    putInt32(bytes, 324, s.latLonFormat);
    putInt32(bytes, 328, s.ringRadius);
    bytes[332] = static_cast<char>(s.autoLoad);
    return bytes;
}

// --------------------------------------------------------------- fixture

class MainWindowLogicTest : public ::testing::Test {
protected:
    // Each test gets a fresh folder, with a random number in its name, under the system temp
    // directory. This keeps settings files and rings from other runs out of its way.
    void SetUp() override
    {
        ozi::test_seam::resetLastDblClick();
        std::random_device random;
        folder = fs::temp_directory_path() / ("halomark-forms-" + std::to_string(random()));
        fs::create_directories(folder);
    }

    // The error_code overload of remove_all reports a failure instead of throwing, so a folder
    // that cannot be removed never fails TearDown.
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string folderText() const { return folder.string(); }
    // The trailing separator is part of what the logic receives as its settings directory.
    // CloseTest expects that same text, cut to 128, in the file's first slot.
    std::string settingsDirectory() const { return folderText() + Separator; }
    // The file that the start cases expect FormCreate to read and the close cases expect FormClose
    // to write.
    fs::path settingsPath() const { return folder / "Halomark.Cfg"; }

    void storeSettingsFile(const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // FormCreate runs. Binary mode keeps Windows from translating any byte.
        std::ofstream(settingsPath(), std::ios::binary) << bytes;
    }

    // Returns the file's bytes whole; a missing file gives an empty string, because the stream
    // reads nothing.
    std::string readFile(const fs::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The logic of the fake window, linked or not; FormCreate not yet run.
    forms::MainWindowLogic& make(bool oziFound = true)
    {
        // The double is rebuilt first, and the logic is then handed the fixture's window and that
        // double, so each call to make starts a fresh link.
        ozi = std::make_unique<ozi::OziApiDouble>(oziFound);
        logic = std::make_unique<forms::MainWindowLogic>(window, *ozi, settingsDirectory());
        return *logic;
    }

    // Started from `stored`, its boxes and log cleared.
    forms::MainWindowLogic& started(const StoredSettings& stored = {}, bool oziFound = true)
    {
        // Writes the file, then runs FormCreate. Clearing shown and log afterwards means later
        // checks see only what the test itself causes; reports are kept.
        storeSettingsFile(settingsBytes(stored));
        make(oziFound).FormCreate();
        window.shown.clear();
        window.log.clear();
        return *logic;
    }

    // Types `text` into `field` and leaves it, as the window would.
    void leave(MainField field, const std::string& text)
    {
        // The text goes into the field before the exit handler runs, just as a user's typing is
        // there when the field is left.
        window.texts[field] = text;
        switch (field) {
        case MainField::Latitude: logic->MaskEdit1Exit(); break;
        case MainField::Longitude: logic->MaskEdit2Exit(); break;
        case MainField::TrackfileDir: logic->edtTrackfileDirExit(); break;
        case MainField::TrackFileName: logic->edtTrackFileNameExit(); break;
        // The radius has no text path; leaveRadius sets its number instead.
        case MainField::Radius: break;
        }
    }

    // Sets the spin box's number, then runs its exit handler, which the RadiusAndTick test expects
    // to copy the number into Config.RingRadius.
    void leaveRadius(std::int32_t metres)
    {
        window.radiusValue = metres;
        logic->spndtRadiusExit();
    }

    fs::path folder;
    FakeMainWindow window;
    // Held by pointer so that make can replace the double and the logic within one test.
    std::unique_ptr<ozi::OziApiDouble> ozi;
    std::unique_ptr<forms::MainWindowLogic> logic;
};

// Names each instance after its case, so every case's name must be unique and use only letters,
// digits and underscores, as gtest requires.
template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// ------------------------------------------------------------------ start

struct StartCase {
    const char* name;
    std::optional<std::string> file;  // settings file bytes, or none
    bool oziFound;
    std::vector<std::string> reports;
    std::vector<ShownMessage> boxes;
    // The radio group's index after start; -1 means none is selected.
    std::int32_t shownFormat;
    bool formatSwitched;        // ShowPositionInFormat ran: masks set
    std::int32_t radius;
    std::string directory;      // the directory field, UTF-8
    std::string fileName;
    bool ticked;
    // The auto-load byte the record holds after start, which can differ from the byte in the file.
    std::uint8_t recordAutoLoad;
    // The double's calls, in the order they were made.
    std::vector<std::string> oziCalls;
};

// Lets gtest print a case by its name in failure messages instead of dumping its bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartTest : public MainWindowLogicTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, FillsTheControlsAndLooksForOziExplorer)
{
    const StartCase& c = GetParam();
    // With no file written, the logic finds no settings file and reports "File not found".
    if (c.file)
        storeSettingsFile(*c.file);
    make(c.oziFound).FormCreate();

    EXPECT_EQ(window.reports, c.reports);
    EXPECT_EQ(window.shown, c.boxes);
    EXPECT_EQ(window.format, c.shownFormat);
    // The latitude mask is set only when ShowPositionInFormat ran, so a non-empty mask stands for
    // the format switch.
    EXPECT_EQ(!window.latitudeMask.empty(), c.formatSwitched);
    EXPECT_EQ(window.radiusValue, c.radius);
    EXPECT_EQ(window.fieldText(MainField::TrackfileDir), c.directory);
    EXPECT_EQ(window.fieldText(MainField::TrackFileName), c.fileName);
    EXPECT_EQ(window.ticked, c.ticked);
    EXPECT_EQ(logic->Config.AutoLoad, c.recordAutoLoad);
    EXPECT_EQ(ozi->calls(), c.oziCalls);
    EXPECT_EQ(logic->OziLinked, c.oziFound);
    // A callback is registered only when the link is found, so it is checked only then.
    if (c.oziFound) {
        EXPECT_EQ(ozi->registeredCallback(), &MapDblClick);
    }
}

// The calls of a successful link: find, then turn on double-click capture. MenuCommands and
// CloseTest reuse this as the start's calls.
const std::vector<std::string> Found = {"oziFindOzi", "oziMapDblClickON"};
const std::vector<std::string> NotFound = {"oziFindOzi"};
const ShownMessage OziWarning{MessageKind::Warning, OziNotFound};

// ShortFile has 100 bytes against the 336 needed, so the read fails and the defaults stay. Formats
// 0 and 2 switch the masks while 1 does not. 7 selects the last index, 2, and -3 selects none (-1)
// without a switch. In TextUpToItsFirstNul the count byte says 6, but the field shows only the
// text before the NUL.
INSTANTIATE_TEST_SUITE_P(
    MainWindowLogic, StartTest,
    ::testing::Values(
        StartCase{"NoFileOziFound", std::nullopt, true, {"File not found"}, {}, 1, false, 0, "", "", false, 0, Found},
        StartCase{"NoFileOziMissing", std::nullopt, false, {"File not found"}, {OziWarning}, 1, false, 0, "", "",
                  false, 0, NotFound},
        StartCase{"ShortFile", std::string(100, '\0'), false, {"Read beyond end of file"}, {OziWarning}, 1, false, 0,
                  "", "", false, 0, NotFound},
        StartCase{"StoredValues", settingsBytes({"C:\\Tracks", "ring.plt", 1, 1500, 1}), true, {}, {}, 1, false, 1500,
                  "C:\\Tracks", "ring.plt", true, 1, Found},
        StartCase{"StoredFormat0Switches", settingsBytes({"d", "n", 0, 10, 0}), true, {}, {}, 0, true, 10, "d", "n",
                  false, 0, Found},
        StartCase{"StoredFormat2Switches", settingsBytes({"d", "n", 2, 10, 0}), true, {}, {}, 2, true, 10, "d", "n",
                  false, 0, Found},
        StartCase{"StoredFormat7SelectsTheLast", settingsBytes({"d", "n", 7, 10, 0}), true, {}, {}, 2, true, 10, "d",
                  "n", false, 0, Found},
        StartCase{"StoredFormatNegativeSelectsNone", settingsBytes({"d", "n", -3, 10, 0}), true, {}, {}, -1, false,
                  10, "d", "n", false, 0, Found},
        StartCase{"AutoLoadByte2TicksAndStores1", settingsBytes({"d", "n", 1, -500, 2}), true, {}, {}, 1, false, -500,
                  "d", "n", true, 1, Found},
        StartCase{"Windows1252Names", settingsBytes({"C:\\Caf\xE9", "r\xE9sum\xE9.plt", 1, 5, 0}), true, {}, {}, 1,
                  false, 5, "C:\\Caf\xC3\xA9", "r\xC3\xA9sum\xC3\xA9.plt", false, 0, Found},
        StartCase{"TextUpToItsFirstNul", settingsBytes({std::string("C:\\a\0b", 6), "n", 1, 5, 0}), true, {}, {}, 1,
                  false, 5, "C:\\a", "n", false, 0, Found}),
    rowName<StartCase>);

// Start-up shows the stored format's masks and the centre at zero, which in degrees, minutes and
// seconds reads N and E.
TEST_F(MainWindowLogicTest, StartUpShowsTheStoredFormatWithTheCentreAtZero)
{
    started({"d", "n", 2, 10, 0});  // clears the log; look at the fields
    EXPECT_EQ(window.latitudeMask, "00" + Deg + " 00' 00.000\" >L");
    EXPECT_EQ(window.longitudeMask, "000" + Deg + " 00' 00.000\" >L");
    EXPECT_EQ(window.shownText(MainField::Latitude), "00" + Deg + " 00' 00.000\" N");
    EXPECT_EQ(window.shownText(MainField::Longitude), "000" + Deg + " 00' 00.000\" E");
    // The record keeps the stored index once the switch has run.
    EXPECT_EQ(logic->Config.LatLonFormat, 2);
}

// ------------------------------------------------------------ format switch

struct FormatCase {
    const char* name;
    std::int32_t index;
    double latitude;
    double longitude;
    std::string latitudeMask;
    std::string longitudeMask;
    std::string latitudeText;
    std::string longitudeText;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class FormatSwitchTest : public MainWindowLogicTest, public ::testing::WithParamInterface<FormatCase> {};

// The switch reads the clicked index, sets both masks, then redraws both fields from Centre, not
// from their texts.
TEST_P(FormatSwitchTest, SetsBothMasksThenShowsTheCentre)
{
    const FormatCase& c = GetParam();
    started();
    logic->Centre = {c.latitude, c.longitude};
    // Text typed but not left is overwritten, which shows the redraw reads Centre and never the
    // field.
    window.texts[MainField::Latitude] = "typed, not left";
    window.format = c.index;  // the user's click
    logic->RadioGroup1Click();

    EXPECT_EQ(window.latitudeMask, c.latitudeMask);
    EXPECT_EQ(window.longitudeMask, c.longitudeMask);
    EXPECT_EQ(window.shownText(MainField::Latitude), c.latitudeText);
    EXPECT_EQ(window.shownText(MainField::Longitude), c.longitudeText);
    // One mask step must come before both texts, in exactly this order and with nothing else
    // logged.
    EXPECT_EQ(window.log, (std::vector<std::string>{"masks", "text Latitude", "text Longitude"}));
    EXPECT_EQ(logic->Config.LatLonFormat, c.index);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindowLogic, FormatSwitchTest,
    ::testing::Values(FormatCase{"DecimalDegrees", 0, -33.9248, 18.4241, "00.00000" + Deg + " >L",
                                 "000.00000" + Deg + " >L", "33.92480" + Deg + " S", "018.42410" + Deg + " E"},
                      FormatCase{"DegreesMinutes", 1, -33.9248, -18.4241, "00" + Deg + " 00.00000' >L",
                                 "000" + Deg + " 00.00000' >L", "33" + Deg + " 55.48800' S",
                                 "018" + Deg + " 25.44600' W"},
                      FormatCase{"DegreesMinutesSeconds", 2, 33.9248, 18.4241, "00" + Deg + " 00' 00.000\" >L",
                                 "000" + Deg + " 00' 00.000\" >L", "33" + Deg + " 55' 29.280\" N",
                                 "018" + Deg + " 25' 26.760\" E"}),
    rowName<FormatCase>);

// With no format selected, the window is left untouched (the log stays empty) and the record takes
// -1.
TEST_F(MainWindowLogicTest, FormatSwitchWithNoneSelectedChangesOnlyTheRecord)
{
    started();
    window.format = -1;
    logic->ShowPositionInFormat();
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(logic->Config.LatLonFormat, -1);
}

// ------------------------------------------------------- coordinate fields

struct CoordinateCase {
    const char* name;
    std::int32_t format;
    MainField field;
    std::string text;  // as the field gives it, UTF-8
    double latitude;   // Centre afterwards, degrees
    double longitude;
};

void PrintTo(const CoordinateCase& c, std::ostream* out) { *out << c.name; }

class CoordinateLeaveTest : public MainWindowLogicTest, public ::testing::WithParamInterface<CoordinateCase> {};

TEST_P(CoordinateLeaveTest, ReadsTheFieldInTheSelectedFormat)
{
    const CoordinateCase& c = GetParam();
    started();
    // Starting from {1, 2} shows that leaving one field keeps the other coordinate; with no format
    // selected neither changes.
    logic->Centre = {1, 2};
    window.format = c.format;
    leave(c.field, c.text);
    // Compared within 1e-12 because Centre holds a long double and is read back through decimal
    // text.
    EXPECT_NEAR(static_cast<double>(logic->Centre.Latitude), c.latitude, 1e-12);
    EXPECT_NEAR(static_cast<double>(logic->Centre.Longitude), c.longitude, 1e-12);
}

// Worked number: "33° 55.48800' N" is 33 + 55.488 / 60 = 33.9248. The seconds case is 33 + 55/60 +
// 29.28/3600, the same 33.9248, negated for S. W negates a longitude.
INSTANTIATE_TEST_SUITE_P(
    MainWindowLogic, CoordinateLeaveTest,
    ::testing::Values(
        CoordinateCase{"LatitudeDecimalDegrees", 0, MainField::Latitude, "33.92480" + Deg + " S", -33.9248, 2},
        CoordinateCase{"LongitudeDecimalDegrees", 0, MainField::Longitude, "018.42410" + Deg + " E", 1, 18.4241},
        CoordinateCase{"LatitudeDegreesMinutes", 1, MainField::Latitude, "33" + Deg + " 55.48800' N", 33.9248, 2},
        CoordinateCase{"LongitudeDegreesMinutes", 1, MainField::Longitude, "018" + Deg + " 25.44600' W", 1,
                       -18.4241},
        CoordinateCase{"LatitudeSeconds", 2, MainField::Latitude, "33" + Deg + " 55' 29.280\" S", -33.9248, 2},
        CoordinateCase{"NoFormatSelected", -1, MainField::Latitude, "anything", 1, 2}),
    rowName<CoordinateCase>);

// A coordinate beyond the pole or the antimeridian is refused with a text
// that names the limit; the centre keeps its value, so nothing is written
// round a point the field does not show.
struct OutOfRangeCase {
    const char* name;
    std::int32_t format;
    MainField field;
    std::string text;     // UTF-8
    std::string refusal;  // Windows-1252, as the report takes it
};

void PrintTo(const OutOfRangeCase& c, std::ostream* out) { *out << c.name; }

class OutOfRangeTest : public MainWindowLogicTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

// The refusal is an rtl::Exception whose text names the limit, and Centre keeps {10, 20}.
TEST_P(OutOfRangeTest, IsRefusedNamingTheLimit)
{
    const OutOfRangeCase& c = GetParam();
    started();
    logic->Centre = {10, 20};
    window.format = c.format;
    try {
        leave(c.field, c.text);
        // ADD_FAILURE, unlike FAIL, lets the Centre checks below still run when nothing was
        // thrown.
        ADD_FAILURE() << "no refusal";
    } catch (const rtl::Exception& refusal) {
        EXPECT_EQ(std::string(refusal.what()), c.refusal);
    }
    EXPECT_EQ(logic->Centre.Latitude, 10);
    EXPECT_EQ(logic->Centre.Longitude, 20);
}

// The refusal quotes the field's own text in the report's single-byte encoding. 180.00001 is
// refused only by being just over 180.
INSTANTIATE_TEST_SUITE_P(
    MainWindowLogic, OutOfRangeTest,
    ::testing::Values(
        OutOfRangeCase{"LatitudeNorth", 0, MainField::Latitude, "96.50000" + Deg + " N",
                       "The latitude \"96.50000\xB0 N\" lies beyond 90\xB0 north or south"},
        OutOfRangeCase{"LatitudeSouthInMinutes", 1, MainField::Latitude, "91" + Deg + " 00.00000' S",
                       "The latitude \"91\xB0 00.00000' S\" lies beyond 90\xB0 north or south"},
        OutOfRangeCase{"LongitudeEast", 0, MainField::Longitude, "180.00001" + Deg + " E",
                       "The longitude \"180.00001\xB0 E\" lies beyond 180\xB0 east or west"},
        OutOfRangeCase{"LongitudeWestInSeconds", 2, MainField::Longitude, "200" + Deg + " 00' 00.00\" W",
                       "The longitude \"200\xB0 00' 00.00\" W\" lies beyond 180\xB0 east or west"}),
    rowName<OutOfRangeCase>);

// The limits are inclusive: exactly 90 S and 180 W give -90 and -180.
TEST_F(MainWindowLogicTest, TheLimitsThemselvesAreTaken)
{
    started();
    window.format = 0;
    leave(MainField::Latitude, "90.00000" + Deg + " S");
    leave(MainField::Longitude, "180.00000" + Deg + " W");
    EXPECT_EQ(logic->Centre.Latitude, -90);
    EXPECT_EQ(logic->Centre.Longitude, -180);
}

// A hemisphere letter that fits neither axis makes the text fail to convert, which throws
// rtl::ConvertError and leaves Centre unchanged.
TEST_F(MainWindowLogicTest, ACoordinateThatDoesNotConvertThrowsAndKeepsTheCentre)
{
    started();
    logic->Centre = {10, 20};
    window.format = 0;
    EXPECT_THROW(leave(MainField::Latitude, "33.5125" + Deg + " X"), rtl::ConvertError);
    EXPECT_EQ(logic->Centre.Latitude, 10);
    EXPECT_EQ(logic->Centre.Longitude, 20);
}

// A field that refused its text still shows it: Create reads it again, with
// the focus moved there, and writes nothing while it is refused; mended, or
// shown afresh from the centre, it is read and the ring goes round the
// centre the fields show.
struct RefusedFieldCase {
    const char* name;
    MainField field;
    std::string refused;  // UTF-8, in decimal degrees
    std::string mended;
    double latitude, longitude;  // the centre once mended
};

void PrintTo(const RefusedFieldCase& c, std::ostream* out) { *out << c.name; }

class RefusedFieldTest : public MainWindowLogicTest, public ::testing::WithParamInterface<RefusedFieldCase> {};

// Sets up a valid centre, radius, directory and name, then refuses one field, so that field alone
// stands in Create's way.
TEST_P(RefusedFieldTest, StandsInCreatesWayUntilMended)
{
    const RefusedFieldCase& c = GetParam();
    started();
    window.format = 0;
    leave(MainField::Latitude, "10.00000" + Deg + " N");
    leave(MainField::Longitude, "020.00000" + Deg + " E");
    window.radiusValue = 1500;
    leave(MainField::TrackfileDir, folderText());
    leave(MainField::TrackFileName, "ring.plt");
    EXPECT_ANY_THROW(leave(c.field, c.refused));
    // Cleared so that only the moves Create makes are checked.
    window.focusMoves.clear();

    // Create reads the refused text again, throws, and moves the focus to that field before
    // writing anything.
    EXPECT_ANY_THROW(logic->btnExecuteClick());
    EXPECT_EQ(window.focusMoves, std::vector<MainField>{c.field});
    EXPECT_FALSE(fs::exists(folder / "ring.plt")) << "no ring round a centre the fields do not show";
    EXPECT_TRUE(window.shown.empty()) << "not even the zero centre's question";

    window.texts[c.field] = c.mended;  // typed, and Create pressed in the field
    // No answers are queued: the mended centre is not zero, so no question is asked. A written
    // file and a moved Centre show the mended text was read.
    logic->btnExecuteClick();
    EXPECT_TRUE(fs::exists(folder / "ring.plt"));
    EXPECT_DOUBLE_EQ(static_cast<double>(logic->Centre.Latitude), c.latitude);
    EXPECT_DOUBLE_EQ(static_cast<double>(logic->Centre.Longitude), c.longitude);
}

// Each mended value lies inside the limits: 66.5 N, 170 W, and 33.5125 S with a valid letter.
INSTANTIATE_TEST_SUITE_P(
    MainWindowLogic, RefusedFieldTest,
    ::testing::Values(RefusedFieldCase{"LatitudeBeyondThePole", MainField::Latitude, "96.50000" + Deg + " N",
                                       "66.50000" + Deg + " N", 66.5, 20},
                      RefusedFieldCase{"LongitudeBeyondTheAntimeridian", MainField::Longitude,
                                       "190.00000" + Deg + " W", "170.00000" + Deg + " W", 10, -170},
                      RefusedFieldCase{"LatitudeThatDoesNotConvert", MainField::Latitude, "33.5125" + Deg + " X",
                                       "33.51250" + Deg + " S", -33.5125, 20}),
    rowName<RefusedFieldCase>);

// Shown afresh from the centre (a format chosen), the field is no longer
// refused: Create writes round the centre it shows again.
TEST_F(MainWindowLogicTest, AFieldShownAfreshIsNoLongerRefused)
{
    started();
    window.format = 0;
    leave(MainField::Latitude, "10.00000" + Deg + " N");
    EXPECT_ANY_THROW(leave(MainField::Latitude, "96.50000" + Deg + " N"));
    // With format 0 still selected, the switch redraws the latitude from Centre, 10 N, replacing
    // the refused text.
    logic->RadioGroup1Click();
    EXPECT_EQ(window.shownText(MainField::Latitude), "10.00000" + Deg + " N");
    window.radiusValue = 1500;
    leave(MainField::TrackfileDir, folderText());
    leave(MainField::TrackFileName, "ring.plt");
    window.focusMoves.clear();
    window.confirmationAnswers = {MessageAnswer::Yes};
    logic->btnExecuteClick();
    // No focus move shows that Create no longer treats the latitude as refused.
    EXPECT_TRUE(window.focusMoves.empty());
    EXPECT_TRUE(fs::exists(folder / "ring.plt"));
}

// ------------------------------------------------------ the other fields

struct TextLeaveCase {
    const char* name;
    MainField field;
    std::string typed;   // UTF-8
    std::string stored;  // the record's bytes afterwards
};

void PrintTo(const TextLeaveCase& c, std::ostream* out) { *out << c.name; }

class TextLeaveTest : public MainWindowLogicTest, public ::testing::WithParamInterface<TextLeaveCase> {};

TEST_P(TextLeaveTest, StoresTheFieldInTheRecord)
{
    const TextLeaveCase& c = GetParam();
    started();
    leave(c.field, c.typed);
    // Picks the record slot that matches the field left, and reads it as the stored bytes.
    const std::string stored = c.field == MainField::TrackfileDir ? settings::readShortString(logic->Config.TrackfileDir)
                                                                  : settings::readShortString(logic->Config.TrackFileName);
    EXPECT_EQ(stored, c.stored);
}

const std::string Cyrillic = "\xD0\x9C\xD0\xB8\xD1\x80";  // "Mir"

// 128 directory characters and 64 file-name characters are the largest taken. UTF-8 that the
// single-byte set can hold is stored as single bytes. Text it cannot hold is expected to stay in
// its UTF-8 bytes, and an empty directory stores empty.
INSTANTIATE_TEST_SUITE_P(
    MainWindowLogic, TextLeaveTest,
    ::testing::Values(
        TextLeaveCase{"Directory", MainField::TrackfileDir, "D:\\Rings\\Cape", "D:\\Rings\\Cape"},
        TextLeaveCase{"DirectoryOf128", MainField::TrackfileDir, std::string(128, 'd'), std::string(128, 'd')},
        TextLeaveCase{"DirectoryInWindows1252", MainField::TrackfileDir, "Caf\xC3\xA9", "Caf\xE9"},
        TextLeaveCase{"FileName", MainField::TrackFileName, "ring.plt", "ring.plt"},
        TextLeaveCase{"FileNameOf64", MainField::TrackFileName, std::string(64, 'n'), std::string(64, 'n')},
        TextLeaveCase{"FileNameWindows1252CannotHold", MainField::TrackFileName, Cyrillic + ".plt",
                      Cyrillic + ".plt"},
        TextLeaveCase{"EmptyDirectory", MainField::TrackfileDir, "", ""}),
    rowName<TextLeaveCase>);

// A name longer than the record keeps is refused, never cut: Create would
// otherwise write a name other than the one shown.
class TooLongNameTest : public MainWindowLogicTest, public ::testing::WithParamInterface<TextLeaveCase> {};

// The record starts with known names, so it is plain to see that a refusal leaves them in place.
TEST_P(TooLongNameTest, IsRefusedAndTheRecordKeepsItsName)
{
    const TextLeaveCase& c = GetParam();
    started({"old dir", "old.plt", 1, 10, 0});
    try {
        leave(c.field, c.typed);
        ADD_FAILURE() << "no refusal";
    } catch (const rtl::Exception& refusal) {
        // In these cases the stored member holds the refusal's text, not record bytes.
        EXPECT_EQ(std::string(refusal.what()), c.stored);
    }
    EXPECT_EQ(settings::readShortString(logic->Config.TrackfileDir), "old dir");
    EXPECT_EQ(settings::readShortString(logic->Config.TrackFileName), "old.plt");
}

// 61 + 4 = 65 characters is one over the file name's limit. The wide case has only 40 characters
// but is refused, so the limit is counted in the bytes the record would hold.
INSTANTIATE_TEST_SUITE_P(
    MainWindowLogic, TooLongNameTest,
    ::testing::Values(
        TextLeaveCase{"DirectoryOf129", MainField::TrackfileDir, std::string(129, 'd'),
                      "The directory name is longer than the 128 characters the settings keep"},
        TextLeaveCase{"FileNameOf65", MainField::TrackFileName, std::string(61, 'n') + ".plt",
                      "The file name is longer than the 64 characters the settings keep"},
        // 40 characters that Windows-1252 cannot hold take 80 bytes in UTF-8.
        TextLeaveCase{"FileNameOfWideCharacters", MainField::TrackFileName, [] {
                          // Builds 40 repetitions of one two-byte sequence, 80 bytes in all.
                          std::string wide;
                          for (int i = 0; i < 40; ++i)
                              wide += "\xD0\x96";
                          return wide;
                      }(),
                      "The file name is longer than the 64 characters the settings keep"}),
    rowName<TextLeaveCase>);

// A negative radius goes into the record on leaving without a check, and each tick click stores 1
// or 0 to match the box.
TEST_F(MainWindowLogicTest, RadiusAndTickGoIntoTheRecordWhenLeftAndClicked)
{
    started({"d", "n", 1, 10, 0});
    leaveRadius(-500);
    EXPECT_EQ(logic->Config.RingRadius, -500);
    window.ticked = true;
    logic->chkbxAutoLoadClick();
    EXPECT_EQ(logic->Config.AutoLoad, 1);
    window.ticked = false;
    logic->chkbxAutoLoadClick();
    EXPECT_EQ(logic->Config.AutoLoad, 0);
}

// ------------------------------------------------------ captured position

struct CaptureCase {
    const char* name;
    bool oziFound;
    std::optional<std::pair<double, double>> doubleClick;
    bool takenOver;
};

void PrintTo(const CaptureCase& c, std::ostream* out) { *out << c.name; }

class CaptureTest : public MainWindowLogicTest, public ::testing::WithParamInterface<CaptureCase> {};

// Format 0 is stored, so a taken-over position shows in decimal degrees.
TEST_P(CaptureTest, EnteringTheLatitudeTakesOverADoubleClick)
{
    const CaptureCase& c = GetParam();
    started({"d", "n", 0, 10, 0}, c.oziFound);
    // Set to a value no capture uses, so a take-over shows as a change.
    logic->Centre = {-1, -2};
    if (c.doubleClick)
        ozi->doubleClick(c.doubleClick->first, c.doubleClick->second);
    // Entering the latitude field is what takes a captured double-click over into Centre and both
    // fields.
    logic->MaskEdit1Enter();

    if (c.takenOver) {
        EXPECT_EQ(logic->Centre.Latitude, static_cast<long double>(c.doubleClick->first));
        EXPECT_EQ(logic->Centre.Longitude, static_cast<long double>(c.doubleClick->second));
        EXPECT_EQ(window.shownText(MainField::Latitude), "51.50070" + Deg + " N");
        // -0.1246 shows as three padded degree digits with W.
        EXPECT_EQ(window.shownText(MainField::Longitude), "000.12460" + Deg + " W");
    } else {
        EXPECT_EQ(logic->Centre.Latitude, -1);
        EXPECT_EQ(logic->Centre.Longitude, -2);
        EXPECT_TRUE(window.log.empty());
    }
}

// OnTheEquator has latitude 0, which is read as nothing captured. OziNotFound has no link, so its
// double-click is not taken over.
INSTANTIATE_TEST_SUITE_P(MainWindowLogic, CaptureTest,
                         ::testing::Values(CaptureCase{"Captured", true, std::pair{51.5007, -0.1246}, true},
                                           CaptureCase{"NothingCaptured", true, std::nullopt, false},
                                           CaptureCase{"OnTheEquator", true, std::pair{0.0, 20.0}, false},
                                           CaptureCase{"OziNotFound", false, std::pair{51.5007, -0.1246}, false}),
                         rowName<CaptureCase>);

// Only the latitude says whether anything was captured: a double-click on
// the prime meridian is a position like any other.
TEST_F(MainWindowLogicTest, ACaptureOnThePrimeMeridianIsTakenOver)
{
    // Longitude 0 with a non-zero latitude is taken over and shown as "000.00000° E".
    started({"d", "n", 0, 10, 0});
    logic->Centre = {-1, -2};
    ozi->doubleClick(-12.5, 0.0);
    logic->MaskEdit1Enter();
    EXPECT_EQ(logic->Centre.Latitude, -12.5);
    EXPECT_EQ(logic->Centre.Longitude, 0);
    EXPECT_EQ(window.shownText(MainField::Latitude), "12.50000" + Deg + " S");
    EXPECT_EQ(window.shownText(MainField::Longitude), "000.00000" + Deg + " E");
}

// The capture is not used up: after a typed latitude of 10, entering again puts the capture's
// 51.5007 back.
TEST_F(MainWindowLogicTest, TheCaptureIsTakenOverAgainOnEveryEntry)
{
    started({"d", "n", 0, 10, 0});
    ozi->doubleClick(51.5007, -0.1246);
    logic->MaskEdit1Enter();
    window.format = 0;
    leave(MainField::Latitude, "10.00000" + Deg + " N");
    ASSERT_EQ(logic->Centre.Latitude, 10);
    logic->MaskEdit1Enter();
    EXPECT_EQ(logic->Centre.Latitude, static_cast<long double>(51.5007));
}

// ---------------------------------------------------------------- Create

struct CreateCase {
    const char* name;
    std::int32_t radius;
    std::string directory;  // typed and left; "<folder>" stands for the test's folder
    std::string fileName;
    double latitude;
    double longitude;
    std::vector<MessageAnswer> confirmations;
    bool ticked;
    std::int32_t loadResult;
    std::vector<ShownMessage> boxes;  // "<path>" stands for the file's path
    std::vector<MainField> focusMoves;
    bool written;
    std::string description;  // the track file's description
};

void PrintTo(const CreateCase& c, std::ostream* out) { *out << c.name; }

class CreateTest : public MainWindowLogicTest, public ::testing::WithParamInterface<CreateCase> {
protected:
    // Replaces every occurrence of from. The search goes on after the inserted text, so a
    // replacement that contains from is not rescanned. Callers pass a non-empty from.
    std::string substituted(std::string text, const std::string& from, const std::string& to) const
    {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }
};

TEST_P(CreateTest, ChecksInOrderThenWritesAndReports)
{
    const CreateCase& c = GetParam();
    started();
    // The result the double's load returns: 0 gives the "loaded" message, 3 the "failed" one.
    ozi->setLoadResult(c.loadResult);
    window.radiusValue = c.radius;
    // Both names are left, not just typed, because Create takes them from the record; see the test
    // after these cases.
    leave(MainField::TrackfileDir, substituted(c.directory, "<folder>", folderText()));
    leave(MainField::TrackFileName, c.fileName);
    logic->Centre = {c.latitude, c.longitude};
    window.ticked = c.ticked;
    window.confirmationAnswers.assign(c.confirmations.begin(), c.confirmations.end());
    // Clears anything start-up or leaving showed, so only Create's boxes are compared.
    window.shown.clear();

    logic->btnExecuteClick();

    const fs::path file = folder / "ring.plt";
    // The path as the saved message quotes it: folder, separator, name.
    const std::string path = folderText() + Separator + "ring.plt";
    std::vector<ShownMessage> boxes = c.boxes;
    for (ShownMessage& box : boxes)
        box.text = substituted(box.text, "<path>", path);
    EXPECT_EQ(window.shown, boxes);
    EXPECT_EQ(window.focusMoves, c.focusMoves);
    ASSERT_EQ(fs::exists(file), c.written);
    if (c.written) {
        const std::string track = readFile(file);
        // The track must hold the description followed by a comma, e.g. "Range ring at 1500m.,".
        EXPECT_NE(track.find(c.description + ","), std::string::npos) << track.substr(0, 300);
    }
    if (c.written && c.ticked) {
        // A load is expected only for a written file with the box ticked: one call with track 50
        // and the file's path.
        EXPECT_EQ(ozi->loadCalls(), (std::vector<ozi::OziApiDouble::LoadCall>{{50, path}}));
    } else {
        EXPECT_TRUE(ozi->loadCalls().empty());
    }
}

const std::string Saved1500 = "Your 1500m range ring has been saved as \"<path>\"";
const std::vector<MessageAnswer> Yes = {MessageAnswer::Yes};
const std::vector<MessageAnswer> No = {MessageAnswer::No};
const ShownMessage AskZero{MessageKind::Confirmation, ZeroCentre};

// The order of checks: zero radius first, even with no directory, then directory, then name, then
// device names. Device names are checked before the centre's question, as DeviceFileName's 0,0
// centre shows. The question is asked only when both coordinates are zero. A No answer writes
// nothing, even when ticked. Names are trimmed: " CONIN$ " is quoted as "CONIN$".
INSTANTIATE_TEST_SUITE_P(
    MainWindowLogic, CreateTest,
    ::testing::Values(
        CreateCase{"ZeroRadius", 0, "<folder>", "ring.plt", 1, 2, {}, false, 0,
                   {{MessageKind::Error, ZeroRadius}}, {MainField::Radius}, false, ""},
        CreateCase{"ZeroRadiusBeforeNoDirectory", 0, "", "", 1, 2, {}, false, 0,
                   {{MessageKind::Error, ZeroRadius}}, {MainField::Radius}, false, ""},
        CreateCase{"NoDirectory", 1500, "", "ring.plt", 1, 2, {}, false, 0,
                   {{MessageKind::Error, NoDirectory}}, {MainField::TrackfileDir}, false, ""},
        CreateCase{"NoFileName", 1500, "<folder>", "", 1, 2, {}, false, 0,
                   {{MessageKind::Error, NoFileName}}, {MainField::TrackFileName}, false, ""},
        // Refused before the centre's question: Windows keeps the name for a device.
        CreateCase{"DeviceFileName", 1500, "<folder>", "LPT1 .plt", 0, 0, {}, false, 0,
                   {{MessageKind::Error, "Error: Windows keeps the name \"LPT1 .plt\" for its device LPT1, so no "
                                         "file can have it. Please specify another filename."}},
                   {MainField::TrackFileName}, false, ""},
        CreateCase{"DeviceFileNameTrimmed", 1500, "<folder>", " CONIN$ ", 1, 2, {}, false, 0,
                   {{MessageKind::Error, "Error: Windows keeps the name \"CONIN$\" for its device CONIN$, so no "
                                         "file can have it. Please specify another filename."}},
                   {MainField::TrackFileName}, false, ""},
        CreateCase{"ZeroCentreAnsweredNo", 1500, "<folder>", "ring.plt", 0, 0, No, true, 0, {AskZero}, {}, false,
                   ""},
        CreateCase{"ZeroCentreAnsweredYes", 1500, "<folder>", "ring.plt", 0, 0, Yes, false, 0,
                   {AskZero, {MessageKind::Information, Saved1500}}, {}, true, "Range ring at 1500m."},
        CreateCase{"OneCoordinateZeroIsNotAsked", 1500, "<folder>", "ring.plt", 0, 18.4, {}, false, 0,
                   {{MessageKind::Information, Saved1500}}, {}, true, "Range ring at 1500m."},
        CreateCase{"WrittenNotTicked", 1500, "<folder>", "ring.plt", -33.9248, 18.4241, {}, false, 0,
                   {{MessageKind::Information, Saved1500}}, {}, true, "Range ring at 1500m."},
        CreateCase{"WrittenAndLoaded", 1500, "<folder>", "ring.plt", -33.9248, 18.4241, {}, true, 0,
                   {{MessageKind::Information, Saved1500 + " and loaded into Track Number 50"}}, {}, true,
                   "Range ring at 1500m."},
        CreateCase{"WrittenNotLoaded", 1500, "<folder>", "ring.plt", -33.9248, 18.4241, {}, true, 3,
                   {{MessageKind::Information, Saved1500 + " but failed to load automatically"}}, {}, true,
                   "Range ring at 1500m."},
        CreateCase{"NegativeRadius", -500, "<folder>", "ring.plt", -33.9248, 18.4241, {}, false, 0,
                   {{MessageKind::Information, "Your -500m range ring has been saved as \"<path>\""}}, {}, true,
                   "Range ring at -500m."},
        CreateCase{"TrimmedDirectoryAndName", 1500, "<folder> ", " ring.plt\t", 1, 2, {}, false, 0,
                   {{MessageKind::Information, Saved1500}}, {}, true, "Range ring at 1500m."},
        CreateCase{"OtherCoordinateZeroIsNotAsked", 1500, "<folder>", "ring.plt", -33.9, 0, {}, false, 0,
                   {{MessageKind::Information, Saved1500}}, {}, true, "Range ring at 1500m."}),
    rowName<CreateCase>);

// Names typed without leaving are ignored: the file goes where the last left values put the
// record.
TEST_F(MainWindowLogicTest, CreateTakesTheDirectoryAndNameFromTheRecordNotTheFields)
{
    started({"d", "n", 1, 1500, 0});
    leave(MainField::TrackfileDir, folderText());
    leave(MainField::TrackFileName, "ring.plt");
    window.texts[MainField::TrackfileDir] = (folder / "typed-not-left").string();
    window.texts[MainField::TrackFileName] = "other.plt";
    logic->Centre = {10, 20};
    logic->btnExecuteClick();
    EXPECT_TRUE(fs::exists(folder / "ring.plt"));
    EXPECT_FALSE(fs::exists(folder / "other.plt"));
}

// A directory that does not exist makes the write throw rtl::InOutError before any message or
// load, even with the box ticked.
TEST_F(MainWindowLogicTest, CreateIntoAMissingDirectoryThrowsWithNoBoxAndNoLoad)
{
    started({"d", "n", 1, 1500, 1});
    leave(MainField::TrackfileDir, (folder / "missing").string());
    leave(MainField::TrackFileName, "ring.plt");
    window.ticked = true;
    logic->Centre = {10, 20};
    EXPECT_THROW(logic->btnExecuteClick(), rtl::InOutError);
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(ozi->loadCalls().empty());
}

// -------------------------------------------------- directory chooser, menu

struct DirLookCase {
    const char* name;
    std::optional<std::string> chosen;
    std::string field;   // the directory field afterwards
    std::string stored;  // TrackfileDir afterwards
};

void PrintTo(const DirLookCase& c, std::ostream* out) { *out << c.name; }

class DirLookTest : public MainWindowLogicTest, public ::testing::WithParamInterface<DirLookCase> {};

// The chooser starts from the field's current text, "typed", not from the record's "old".
TEST_P(DirLookTest, StartsFromTheFieldWithTheTrackFilesFilter)
{
    const DirLookCase& c = GetParam();
    started({"old", "n", 1, 1500, 0});
    window.texts[MainField::TrackfileDir] = "typed";
    window.chosenDirectory = c.chosen;
    logic->btnDirLookClick();
    EXPECT_EQ(window.directoryRequests, (std::vector<FakeMainWindow::DirectoryRequest>{{5, "typed"}}));
    EXPECT_EQ(window.fieldText(MainField::TrackfileDir), c.field);
    EXPECT_EQ(settings::readShortString(logic->Config.TrackfileDir), c.stored);
}

// An accepted choice of up to 128 characters goes into both the field and the record; cancelling
// leaves both as they were.
INSTANTIATE_TEST_SUITE_P(MainWindowLogic, DirLookTest,
                         ::testing::Values(DirLookCase{"Accepted", "/home/rings", "/home/rings", "/home/rings"},
                                           DirLookCase{"AcceptedOf128", std::string(128, 'p'),
                                                       std::string(128, 'p'), std::string(128, 'p')},
                                           DirLookCase{"Cancelled", std::nullopt, "typed", "old"}),
                         rowName<DirLookCase>);

// 129 characters are refused with an rtl::Exception, before either the field or the record
// changes.
TEST_F(MainWindowLogicTest, AChosenDirectoryLongerThanTheRecordKeepsIsRefused)
{
    started({"old", "n", 1, 1500, 0});
    window.texts[MainField::TrackfileDir] = "typed";
    window.chosenDirectory = std::string(129, 'p');
    EXPECT_THROW(logic->btnDirLookClick(), rtl::Exception);
    EXPECT_EQ(window.fieldText(MainField::TrackfileDir), "typed");
    EXPECT_EQ(settings::readShortString(logic->Config.TrackfileDir), "old");
}

// Each menu command makes exactly one request of the window.
TEST_F(MainWindowLogicTest, MenuCommandsGoToTheWindow)
{
    started();
    logic->Help1Click();
    logic->PrinterSetup1Click();
    logic->Exit1Click();
    EXPECT_EQ(window.helpShown, 1);
    EXPECT_EQ(window.printerSetupShown, 1);
    EXPECT_EQ(window.closeRequests, 1);
    EXPECT_EQ(ozi->calls(), Found) << "closing is the window's FormClose, not Exit1Click";
}

// The ring set opens with the logic's Centre unchanged, the stored format index and the record's
// directory.
TEST_F(MainWindowLogicTest, RingSetOpensAroundTheCentreInTheShownFormat)
{
    started({"maps", "n", 2, 1500, 0});
    logic->Centre = {-33.9248L, 18.4241L};
    logic->RingSet1Click();
    ASSERT_EQ(window.ringSetsShown.size(), 1u);
    const forms::RingSetStart& start = window.ringSetsShown[0];
    EXPECT_EQ(start.centre.Latitude, -33.9248L);
    EXPECT_EQ(start.centre.Longitude, 18.4241L);
    EXPECT_EQ(start.formatIndex, 2);
    EXPECT_EQ(start.directory, "maps");
}

// ------------------------------------------------------------------ close

struct CloseCase {
    const char* name;
    bool oziFound;
    bool settingsWritable;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class CloseTest : public MainWindowLogicTest, public ::testing::WithParamInterface<CloseCase> {};

// FormClose reads the controls themselves, so values changed without their handlers still reach
// the file.
TEST_P(CloseTest, WritesTheControlsAndClosesTheLink)
{
    const CloseCase& c = GetParam();
    started({"old", "old", 1, 10, 0}, c.oziFound);
    // Changed in the controls without their handlers having run.
    window.format = 2;
    window.radiusValue = -750;
    // 200 characters are cut to 128 on closing, not refused as they are on leaving.
    window.texts[MainField::TrackfileDir] = std::string(200, 'd');
    window.texts[MainField::TrackFileName] = "Caf\xC3\xA9.plt";
    window.ticked = true;
    if (!c.settingsWritable)
        fs::remove(settingsPath()), fs::create_directory(settingsPath());  // a folder in the file's place

    logic->FormClose();

    // Closing adds oziCloseApi to the start's calls only when linked.
    std::vector<std::string> calls = c.oziFound ? Found : NotFound;
    if (c.oziFound)
        calls.push_back("oziCloseApi");
    EXPECT_EQ(ozi->calls(), calls);
    if (!c.settingsWritable) {
        EXPECT_EQ(window.reports.size(), 1u);
        return;
    }
    EXPECT_TRUE(window.reports.empty());
    const std::string bytes = readFile(settingsPath());
    ASSERT_EQ(bytes.size(), 336u);
    // The first slot is rewritten with the settings directory passed to the logic, cut to 128.
    EXPECT_EQ(getShortString(bytes, 0), settingsDirectory().substr(0, 128));
    EXPECT_EQ(getShortString(bytes, 129), std::string(128, 'd'));
    // The UTF-8 name from the field is written in single-byte form.
    EXPECT_EQ(getShortString(bytes, 258), "Caf\xE9.plt");
    EXPECT_EQ(getInt32(bytes, 324), 2);
    EXPECT_EQ(getInt32(bytes, 328), -750);
    EXPECT_EQ(bytes[332], 1);
}

INSTANTIATE_TEST_SUITE_P(MainWindowLogic, CloseTest,
                         ::testing::Values(CloseCase{"Linked", true, true}, CloseCase{"NotLinked", false, true},
                                           CloseCase{"SettingsNotWritable", true, false}),
                         rowName<CloseCase>);

// -3 in the file leaves no format selected, and closing then stores -1.
TEST_F(MainWindowLogicTest, ClosingWithNoFormatSelectedStoresMinusOne)
{
    started({"d", "n", -3, 10, 0});
    logic->FormClose();
    EXPECT_EQ(getInt32(readFile(settingsPath()), 324), -1);
}

// Single-byte names read at start and never edited are written back byte for byte.
TEST_F(MainWindowLogicTest, AFileClosedUnchangedKeepsItsNames)
{
    started({"C:\\Caf\xE9", "r\xE9sum\xE9.plt", 1, 10, 0});
    logic->FormClose();
    const std::string bytes = readFile(settingsPath());
    EXPECT_EQ(getShortString(bytes, 129), "C:\\Caf\xE9");
    EXPECT_EQ(getShortString(bytes, 258), "r\xE9sum\xE9.plt");
}

}  // namespace
