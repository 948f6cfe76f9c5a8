// The main window: start-up, the format switch, the coordinate fields, the
// take-over of a captured position, the Create command and closing, driven
// through its widgets with the API library's stand-in and a temporary
// settings directory.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QComboBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <iomanip>
#include <locale>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ozi/DS04API.h"
#include "ozi/ozi_double.h"
#include "ui/DD99DIR.h"
#include "ui/fHelp.h"
#include "ui/fMainMenu.h"
#include "ui/fRingSet.h"
#include "ui/mask_edit.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"
#include "ui/spin_edit.h"
#include "window_test_support.h"

namespace {

using ui_test::RecordingMessageBoxes;
using ui_test::ReportsTo;

// ------------------------------------------------------ the settings file

constexpr std::size_t RecordSize = 336;

// The settings as the file holds them, written and read byte by byte.
struct StoredSettings {
    // The default record holds format 1, radius 0, empty names and auto-load off, which are the
    // values the window also shows with no file at all. Tests that compare the record the window
    // writes back set exeDir themselves, because the window stores its own settings directory
    // there.
    std::string exeDir = "C:\\Programs\\Halomark\\";
    // Has room for 128 bytes after its length byte, as settingsBytes lays out. The window's
    // directory field takes no more than that.
    std::string directory;
    // Has room for 64 bytes after its length byte, matching the file-name field's limit of 64
    // characters.
    std::string fileName;
    // Stored as a little-endian 32-bit integer. 0, 1 and 2 select the three format buttons;
    // StoredSettingsTest shows what values above 2 and below 0 do.
    std::int32_t format = 1;
    std::int32_t radius = 0;
    // One byte. StoredSettingsTest and AnyNonZeroAutoLoadByteTicksTheBox show that any non-zero
    // value ticks the box.
    std::uint8_t autoLoad = 0;
};

// Writes a length-prefixed string: a length byte at `offset`, then `capacity` bytes of text and
// filler. For example, "cape.plt" at offset 258 puts 8 at byte 258, the name at bytes 259–266, and
// 'x' at bytes 267–322.
void putString(std::string& bytes, std::size_t offset, std::size_t capacity, const std::string& value)
{
    // getString reads back exactly this many bytes, so the filler that follows never becomes part
    // of the value.
    bytes[offset] = static_cast<char>(value.size());
    // The bytes behind a string carry no meaning; fill them with something.
    bytes.replace(offset + 1, capacity, std::string(capacity, 'x'));
    // The value is copied over the filler after the filler is written, so only the bytes past the
    // value keep the 'x'.
    bytes.replace(offset + 1, value.size(), value);
}

// Stores the integer least significant byte first. For example, 1500 (0x5DC) becomes DC 05 00 00.
// A negative value goes through its unsigned two's-complement form, so -1250 becomes 1E FB FF FF.
void putInteger(std::string& bytes, std::size_t offset, std::int32_t value)
{
    // Converting to unsigned makes the right shifts logical and well defined for negative values.
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Builds the whole 336-byte record. The strings take bytes 0–128, 129–257 and 258–322. Byte 323 is
// unused, the two integers take bytes 324–331, the auto-load byte is 332, and bytes 333–335 stay
// zero.
std::string settingsBytes(const StoredSettings& s)
{
    // Filling with NUL leaves the unused byte 323 and the tail 333–335 as zeros; no field writes
    // them.
    std::string bytes(RecordSize, '\0');
    putString(bytes, 0, 128, s.exeDir);
    putString(bytes, 129, 128, s.directory);
    putString(bytes, 258, 64, s.fileName);
    // Integers start at 324, one byte past the end of the file-name field at 322. The damaged-file
    // rows cut the record before or inside these bytes.
    putInteger(bytes, 324, s.format);
    putInteger(bytes, 328, s.radius);
    bytes[332] = static_cast<char>(s.autoLoad);
    return bytes;
}

// Casting the length byte to unsigned char makes a byte such as 200 mean 200 rather than a
// negative count. substr stops at the end of the string if the length reaches past it.
std::string getString(const std::string& bytes, std::size_t offset)
{
    return bytes.substr(offset + 1, static_cast<unsigned char>(bytes[offset]));
}

// Reverses putInteger by walking from the most significant byte down and shifting each one in. For
// DC 05 00 00 this gives 0, 0, 0x05, then 0x5DC, which is 1500.
std::int32_t getInteger(const std::string& bytes, std::size_t offset)
{
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(u);
}

// Inverse of settingsBytes. The caller must pass at least 333 bytes, because the auto-load byte is
// read at index 332 without a size check; every caller passes a file the window wrote.
StoredSettings parseSettings(const std::string& bytes)
{
    return {getString(bytes, 0),         getString(bytes, 129),      getString(bytes, 258),
            getInteger(bytes, 324),      getInteger(bytes, 328),     static_cast<std::uint8_t>(bytes[332])};
}

// Reads the file as raw bytes, with no newline translation, so CRLF pairs and Windows-1252 bytes
// arrive unchanged. A file that cannot be opened yields an empty string.
std::string readFile(const std::string& path)
{
    // Binary mode keeps every byte as stored, which the byte-for-byte comparisons of the settings
    // record rely on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Splits track-file text on CRLF only. A final CRLF adds no empty last line: "a\r\nb\r\n" and
// "a\r\nb" both give {"a", "b"}. A bare LF stays inside its line.
std::vector<std::string> crlfLines(const std::string& contents)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop stops as soon as `start` reaches the end, which is why a trailing CRLF produces no
    // extra empty line.
    while (start < contents.size()) {
        const std::size_t end = contents.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(contents.substr(start));
            break;
        }
        lines.push_back(contents.substr(start, end - start));
        // Skips both characters of the CRLF pair.
        start = end + 2;
    }
    return lines;
}

// ---------------------------------------------------------------- texts

const QString OziNotFound = QStringLiteral("OziExplorer NOT found. Set centre manually.");
// These texts are compared in full against what the boxes showed, so their spacing and punctuation
// must match the window's texts character for character.
const QString ZeroRadius =
    QStringLiteral("Error: Cannot create a zero-metre diameter ring. Please select a real diameter.");
const QString NoDirectory = QStringLiteral("Error: No destination directory selected for file. Please select one.");
const QString NoFileName = QStringLiteral("Error: No destination filename. Please specify one");
const QString ZeroCentre = QStringLiteral("Warning: Both LAT and LON are set to ZERO. Continue anyway?");
// The window shows this text when a mask field is left with unfilled positions, before any
// conversion is tried.
const QString InvalidInputReport = QStringLiteral("Invalid input value.  Use escape key to abandon changes.");

// --------------------------------------------------------------- fixture

class MainWindowTest : public ::testing::Test {
public:
    // The last double-click position is held outside the fixture and the window, so it outlives a
    // test. Clearing it keeps a capture from an earlier test out of
    // NothingBeforeTheFirstDoubleClick and the other take-over cases.
    void SetUp() override
    {
        ASSERT_TRUE(directory.isValid());
        ozi::test_seam::resetLastDblClick();
    }

    // Events are processed before the window goes, so reports posted by the test's last action are
    // recorded while `boxes` still exists.
    void TearDown() override
    {
        // Reports still on their way belong to this test.
        ui_test::processEvents();
        // The window refers to `*ozi` and `boxes`, so it is destroyed here, before those members
        // are.
        window.reset();
        // Objects scheduled with deleteLater during the test are destroyed now, while the ozi
        // object and the boxes they may refer to are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The trailing slash matters: the window appends its file names directly to this prefix, as
    // the "missing/" prefix in ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowClosesAnyway
    // shows.
    std::string settingsDirectory() const { return directory.path().toStdString() + "/"; }
    // The file name the window reads at creation and writes when it closes.
    std::string settingsPath() const { return settingsDirectory() + "Halomark.Cfg"; }

    // Writes raw bytes, including truncated records for the damaged-file cases.
    void storeSettingsFile(const std::string& bytes) const
    {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before the window is created.
        std::ofstream(settingsPath(), std::ios::binary) << bytes;
    }

    // Creates the window, as the program does; its creation handler runs.
    TfrmMainMenu& create(bool oziFound = true)
    {
        // A fresh ozi object is created on every call. `oziFound` decides whether the window's
        // search for the link succeeds at creation.
        ozi = std::make_unique<ozi::OziApiDouble>(oziFound);
        // The constructor reads the settings file and tries to find the link. Its boxes are
        // recorded before any window is visible, as
        // StartsWithoutASettingsFileWithItsDesignedValues checks.
        window = std::make_unique<TfrmMainMenu>(*ozi, boxes, settingsDirectory());
        return *window;
    }

    // Creates the window from `stored` settings and shows it, the boxes of
    // the start-up done with.
    TfrmMainMenu& open(const StoredSettings& stored = {}, bool oziFound = true)
    {
        // The file is always written, so open never shows the "File not found." report.
        storeSettingsFile(settingsBytes(stored));
        create(oziFound);
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // returns a reference.
        EXPECT_TRUE(ui_test::showActive(*window));
        // Drops the start-up boxes, for example the not-found warning when `oziFound` is false, so
        // each test sees only the boxes its own actions raised.
        boxes.shown.clear();
        return *window;
    }

    // Valid only after create or open; before that, `window` is empty.
    TfrmMainMenu& w() { return *window; }

    // Clicks into `widget`, selects its text and types `keys` over it.
    void typeInto(QWidget* widget, const QString& keys)
    {
        // Clicking at x = 4 lands inside the text, gives the widget the focus the way a user
        // would, and runs its leave and enter handlers.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
        ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
        // Ctrl+A selects the whole text, so the keys replace it instead of being inserted.
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        // An empty `keys` types nothing, so Delete clears the selection instead. In a mask field
        // this leaves every position unfilled.
        if (keys.isEmpty())
            QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, keys);
    }

    // Types `keys` from the start of a coordinate field.
    void typeCoordinate(ui::MaskEdit* field, const QString& keys)
    {
        // A mask field is typed over in place: Home puts the caret at position 0, and each key
        // fills the next open position, skipping literals. For example, "3392480S" in the decimal
        // mask gives "33.92480° S".
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        ASSERT_TRUE(field->hasFocus());
        // Home also drops any selection the click left, so the typing overwrites characters
        // instead of replacing a selection.
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClicks(field, keys);
    }

    // The key goes to whichever widget holds the focus, as a real key press would, so any leave
    // handler runs as it does for a user.
    void pressTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void pressBacktab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); }

    // Processing events afterwards lets boxes posted by Create, or by a field refused on the way,
    // reach `boxes.shown` before the test reads it.
    void clickCreate()
    {
        QTest::mouseClick(w().btnExecute, Qt::LeftButton);
        ui_test::processEvents();
    }

    void selectFormat(int index)
    {
        // The click at (6, 6) lands on the button's indicator near its top-left corner, which
        // selects the format just as a user's click does.
        QTest::mouseClick(w().RadioGroup1->button(index), Qt::LeftButton, {}, QPoint(6, 6));
    }

    // Everything the Create command needs, a centre of 33.9248 S 18.4241 E in
    // decimal degrees, and `radius`; the directory and file name typed.
    void fillIn(const QString& radius, const QString& dir, const QString& name)
    {
        // Decimal degrees is chosen first, so the keys fit its masks and the fields can be left
        // without a conversion error.
        selectFormat(0);
        typeCoordinate(w().MaskEdit1, "3392480S");
        // Clicking into the longitude field leaves the latitude field and commits -33.9248.
        // Clicking into the radius field then commits the longitude, 18.4241.
        typeCoordinate(w().MaskEdit2, "01842410E");
        typeInto(w().spndtRadius, radius);
        typeInto(w().edtTrackfileDir, dir);
        // The file-name field is typed but not left. It keeps the focus, so Create, or the next
        // Tab, is what commits it.
        typeInto(w().edtTrackFileName, name);
    }

    // Holds both the settings file and every ring file a test writes. It is removed after the
    // window is gone.
    QTemporaryDir directory;
    RecordingMessageBoxes boxes;
    // Built from `boxes` after it, so destroyed before it.
    ReportsTo reports{boxes};
    std::unique_ptr<ozi::OziApiDouble> ozi;
    std::unique_ptr<TfrmMainMenu> window;
};

// The latitude field's text at start: 15 characters, blank where the digits go, matching its
// maximum length of 15.
const std::string InitialLatitude = "  \xB0   .     '  ";
// The longitude field's text at start: 16 characters, matching its maximum length of 16.
const std::string InitialLongitude = "   \xB0   .       '";

// ---------------------------------------------------------------- start

TEST_F(MainWindowTest, StartsWithoutASettingsFileWithItsDesignedValues)
{
    // Without a settings file and without the link, creation raises both start-up boxes.
    create(false);

    // The settings report comes before the link warning, so the file is read before the link is
    // sought.
    ASSERT_EQ(boxes.texts(), (QStringList{"File not found.", OziNotFound}));
    EXPECT_EQ(boxes.shown[0].request.title, ui_test::reportTitle());
    EXPECT_EQ(boxes.shown[0].request.icon, ui::MessageIcon::Error);
    EXPECT_EQ(boxes.shown[1].request.title, "Warning");
    EXPECT_EQ(boxes.shown[1].request.icon, ui::MessageIcon::Warning);
    EXPECT_EQ(boxes.shown[1].request.buttons, ui::MessageButtons::Ok);
    // Both boxes appear while the window is still being constructed, before anything is shown.
    EXPECT_FALSE(boxes.shown[0].anyWindowVisible);
    EXPECT_FALSE(boxes.shown[1].anyWindowVisible);

    EXPECT_EQ(w().RadioGroup1->itemIndex(), 1);
    EXPECT_EQ(w().MaskEdit1->fieldText(), InitialLatitude);
    EXPECT_EQ(w().MaskEdit2->fieldText(), InitialLongitude);
    // These are the design's own masks, which differ from the ones a format switch sets.
    // TakeOverTest.MakesTheCapturedPositionTheCentre checks that a take-over installs the format's
    // own masks.
    EXPECT_EQ(w().MaskEdit1->editMask().maskText(), "00\xB0 00.00000' >L;1;_");
    EXPECT_EQ(w().MaskEdit2->editMask().maskText(), "000\xB0 00.00000 >L'");
    EXPECT_EQ(w().MaskEdit1->maxLength(), 15);
    EXPECT_EQ(w().MaskEdit2->maxLength(), 16);
    EXPECT_EQ(w().spndtRadius->text(), "0");
    EXPECT_EQ(w().edtTrackfileDir->text(), "");
    EXPECT_EQ(w().edtTrackFileName->text(), "");
    EXPECT_FALSE(w().chkbxAutoLoad->isChecked());
    EXPECT_FALSE(w().OziLinked);
    // When the link is not found, no double-click callback is registered and nothing else is
    // called.
    EXPECT_EQ(ozi->calls(), std::vector<std::string>{"oziFindOzi"});
}

TEST_F(MainWindowTest, AMissingSettingsFileDoesNotCutTheLink)
{
    create(true);
    EXPECT_EQ(boxes.texts(), QStringList{"File not found."});
    EXPECT_TRUE(w().OziLinked);
    // The link does not depend on the settings file: a missing file is reported, yet the callback
    // is registered afterwards.
    EXPECT_EQ(ozi->calls(), (std::vector<std::string>{"oziFindOzi", "oziMapDblClickON"}));
    // The window registers the free function MapDblClick, so a capture made through the ozi object
    // lands in state outside the window.
    EXPECT_EQ(ozi->registeredCallback(), &MapDblClick);
}

TEST_F(MainWindowTest, FindsOziExplorerWithASettingsFile)
{
    storeSettingsFile(settingsBytes({}));
    create(true);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(w().OziLinked);
    EXPECT_EQ(ozi->registeredCallback(), &MapDblClick);
}

// `length` is how many leading bytes of a full record are kept in the file.
struct DamagedCase {
    std::string name;
    std::size_t length;
};
// GoogleTest prints a parameter through PrintTo, so a failure names the row instead of dumping its
// bytes.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedSettingsTest : public MainWindowTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsTest, IsReportedAndTheWindowKeepsItsDesignedValues)
{
    StoredSettings stored;
    // Format 2 and radius 900 differ from the design values, so any part of the record applied
    // before the read failed would show in the checks below.
    stored.format = 2;
    stored.radius = 900;
    storeSettingsFile(settingsBytes(stored).substr(0, GetParam().length));
    create(true);
    // Only the read error is shown, with no "File not found.", and the link is still made.
    EXPECT_EQ(boxes.texts(), QStringList{"Read beyond end of file."});
    EXPECT_EQ(w().RadioGroup1->itemIndex(), 1);
    EXPECT_EQ(w().spndtRadius->text(), "0");
    EXPECT_TRUE(w().OziLinked);
}

// The rows cut the file to nothing, to inside the file-name field at byte 300, and one byte short
// of the full 336. So even the last, unused padding byte must be present.
INSTANTIATE_TEST_SUITE_P(MainWindow, DamagedSettingsTest,
                         ::testing::Values(DamagedCase{"Empty", 0}, DamagedCase{"Short", 300},
                                           DamagedCase{"OneByteShort", RecordSize - 1}),
                         ui_test::rowName<DamagedCase>);

struct StoredFormatCase {
    std::string name;
    std::int32_t stored;
    int selected;
    std::string latitude;
    std::string longitude;
    // Shows that the value kept can differ from the value read: 7 is stored as 2, while -3 stays
    // -3.
    std::int32_t recorded;  // LatLonFormat in the settings record afterwards
};
void PrintTo(const StoredFormatCase& c, std::ostream* out) { *out << c.name; }

class StoredSettingsTest : public MainWindowTest, public ::testing::WithParamInterface<StoredFormatCase> {};

TEST_P(StoredSettingsTest, AreShownAtStart)
{
    const StoredFormatCase& c = GetParam();
    StoredSettings stored;
    stored.format = c.stored;
    // A negative radius checks that the integer is read as signed.
    stored.radius = -1250;
    stored.directory = "/data/rings";
    stored.fileName = "cape.plt";
    stored.autoLoad = 1;
    storeSettingsFile(settingsBytes(stored));
    create(true);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(w().RadioGroup1->itemIndex(), c.selected);
    EXPECT_EQ(w().MaskEdit1->fieldText(), c.latitude);
    EXPECT_EQ(w().MaskEdit2->fieldText(), c.longitude);
    // `recorded` is the value held in memory, not what the window writes on closing.
    // WithNoFormatSelectedLeavingAFieldChangesNothing shows that -3 is written back as -1.
    EXPECT_EQ(w().Config.LatLonFormat, c.recorded);
    EXPECT_EQ(w().spndtRadius->value(), -1250);
    EXPECT_EQ(w().edtTrackfileDir->text(), "/data/rings");
    EXPECT_EQ(w().edtTrackFileName->text(), "cape.plt");
    EXPECT_TRUE(w().chkbxAutoLoad->isChecked());
}

// Format 1 keeps the design masks and blank initial fields, while 0 and 2 redraw the zero centre
// in their own format. A value above 2 selects and records 2; a negative value selects no button
// and keeps the number.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, StoredSettingsTest,
    ::testing::Values(
        StoredFormatCase{"DecimalDegrees", 0, 0, "00.00000\xB0 N", "000.00000\xB0 E", 0},
        StoredFormatCase{"DegreesMinutesKeepsTheInitialFields", 1, 1, InitialLatitude, InitialLongitude, 1},
        StoredFormatCase{"DegreesMinutesSeconds", 2, 2, "00\xB0 00' 00.000\" N", "000\xB0 00' 00.000\" E", 2},
        StoredFormatCase{"AboveTwoSelectsTwo", 7, 2, "00\xB0 00' 00.000\" N", "000\xB0 00' 00.000\" E", 2},
        StoredFormatCase{"NegativeSelectsNone", -3, -1, InitialLatitude, InitialLongitude, -3}),
    ui_test::rowName<StoredFormatCase>);

TEST_F(MainWindowTest, AnyNonZeroAutoLoadByteTicksTheBox)
{
    StoredSettings stored;
    stored.autoLoad = 2;
    storeSettingsFile(settingsBytes(stored));
    create(true);
    // The byte 2 ticks the box, and the record then holds 1, not the 2 that was read.
    EXPECT_TRUE(w().chkbxAutoLoad->isChecked());
    EXPECT_EQ(w().Config.AutoLoad, 1);
}

// ------------------------------------------------------------ the design

TEST_F(MainWindowTest, HasItsDesignedPlaceCaptionAndFont)
{
    open();
    EXPECT_EQ(w().objectName(), "frmMainMenu");
    // The global frmMainMenu refers to the window this fixture created.
    EXPECT_EQ(frmMainMenu.data(), window.get());
    EXPECT_EQ(w().windowTitle(), "Halomark");
    EXPECT_EQ(w().pos(), QPoint(148, 92));
    EXPECT_EQ(w().size(), QSize(436, 338));
    // QFontInfo reports the font actually resolved, not only the size that was requested.
    EXPECT_EQ(QFontInfo(w().font()).pointSize(), 8);
    // Right-to-left puts the caption on the left and the check box on the right. AutoLoadTest
    // therefore clicks near the right edge.
    EXPECT_EQ(w().chkbxAutoLoad->layoutDirection(), Qt::RightToLeft) << "caption left of the box";
    EXPECT_FALSE(w().btnExecute->isDefault());
    EXPECT_FALSE(w().btnExecute->autoDefault());
}

// `place` is the control's geometry relative to its parent widget.
struct PlaceCase {
    std::string name;
    QRect place;
    QString caption;  // "" where the control has none
};
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class ControlPlaceTest : public MainWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ControlPlaceTest, IsWhereTheDesignPutsIt)
{
    open();
    // findChild searches recursively by object name, so controls inside the group or a central
    // widget are still found.
    const auto* control = w().findChild<QWidget*>(QString::fromStdString(GetParam().name));
    ASSERT_NE(control, nullptr);
    const QRect place = GetParam().place;
    // Labels are checked only at their top-left corner and by their text, because their size
    // follows the caption and the font.
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // Labels size themselves to their captions.
        EXPECT_EQ(label->pos(), place.topLeft());
        EXPECT_EQ(label->text(), GetParam().caption);
        return;
    }
    // Every other control must have exactly the designed position and size.
    EXPECT_EQ(control->geometry(), place);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        EXPECT_EQ(button->text(), GetParam().caption);
    }
    // The group's caption is its title, not a button text.
    if (const auto* group = qobject_cast<const ui::RadioGroup*>(control)) {
        EXPECT_EQ(group->title(), GetParam().caption);
    }
}

// All edit fields start at x = 151 or 152. LabelsDoNotReachTheirFields relies on the labels ending
// before that.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, ControlPlaceTest,
    ::testing::Values(PlaceCase{"Label1", {8, 111, 38, 13}, "Latitude"},
                      PlaceCase{"Label2", {8, 141, 47, 13}, "Longitude"},
                      PlaceCase{"Label3", {8, 203, 130, 13}, "Directory to place TrackFile"},
                      PlaceCase{"Label4", {8, 235, 75, 13}, "TrackFile Name"},
                      PlaceCase{"Label5", {9, 174, 93, 13}, "Range Ring Radius"},
                      PlaceCase{"RadioGroup1", {11, 4, 142, 94}, "Lat/Lon Format"},
                      PlaceCase{"MaskEdit1", {151, 107, 100, 21}, ""},
                      PlaceCase{"MaskEdit2", {151, 138, 100, 21}, ""},
                      PlaceCase{"spndtRadius", {152, 169, 121, 22}, ""},
                      PlaceCase{"edtTrackfileDir", {151, 200, 233, 21}, ""},
                      PlaceCase{"btnDirLook", {391, 199, 23, 23}, "..."},
                      PlaceCase{"edtTrackFileName", {151, 231, 121, 21}, ""},
                      PlaceCase{"chkbxAutoLoad", {8, 263, 156, 17}, "Load Trackfile in Ozi"},
                      PlaceCase{"btnExecute", {345, 260, 75, 25}, "&Create"}),
    ui_test::rowName<PlaceCase>);

TEST_F(MainWindowTest, FormatItemsAreTheThreeFormats)
{
    open();
    ASSERT_EQ(w().RadioGroup1->count(), 3);
    EXPECT_EQ(w().RadioGroup1->button(0)->text(), QString::fromUtf8("DD.ddddd\u00B0"));
    EXPECT_EQ(w().RadioGroup1->button(1)->text(), QString::fromUtf8("DD\u00B0 MM.mmm'"));
    EXPECT_EQ(w().RadioGroup1->button(2)->text(), QString::fromUtf8("DD\u00B0 MM' SS.ss'"));
}

TEST_F(MainWindowTest, LabelsDoNotReachTheirFields)
{
    open();
    // right() is x + width - 1. For Label3, 8 + 130 - 1 = 137, short of 151. The check runs on the
    // sizes the labels actually take, not the designed ones.
    for (const QLabel* label : {w().Label1, w().Label2, w().Label3, w().Label4, w().Label5})
        EXPECT_LT(label->geometry().right(), 151) << label->objectName().toStdString();
}

TEST_F(MainWindowTest, HasItsMenuBar)
{
    open();
    EXPECT_EQ(w().File1->title(), "&File");
    const QList<QAction*> items = w().File1->actions();
    // Four items, because the separator N1 counts as an action.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], w().RingSet1);
    EXPECT_EQ(items[0]->text(), "&Ring Set...");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_R));
    EXPECT_EQ(items[1], w().PrinterSetup1);
    EXPECT_EQ(items[1]->text(), "Printer &Setup");
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[2], w().N1);
    EXPECT_EQ(items[3], w().Exit1);
    EXPECT_EQ(items[3]->text(), "E&xit");
    const QList<QAction*> bar = w().MainMenu1->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->menu(), w().File1);
    EXPECT_EQ(bar[1], w().Help1);
    EXPECT_EQ(w().Help1->text(), "&Help");
    // Help is a plain action on the bar with no submenu, so triggering it acts at once;
    // HelpShowsTheHelpWindow relies on this.
    EXPECT_EQ(w().Help1->menu(), nullptr);
}

TEST_F(MainWindowTest, OpensWithTheFocusOnTheFormatGroupAndTabsInTheDesignedOrder)
{
    StoredSettings stored;
    // In the decimal format, the zero centre reads back without error. Under format 1, the blank
    // latitude field would refuse to be left, and the Tab walk would stop in it.
    stored.format = 0;  // fields that read without an error when they are left
    open(stored);
    EXPECT_EQ(QApplication::focusWidget(), w().RadioGroup1->button(0)) << "the selected format";
    const QStringList expected{"MaskEdit1",        "MaskEdit2",     "spndtRadius", "edtTrackfileDir",
                               "btnDirLook",       "edtTrackFileName", "chkbxAutoLoad", "btnExecute"};
    QStringList visited;
    // Eight Tabs visit the eight controls after the format group in their designed order.
    for (int i = 0; i < expected.size(); ++i) {
        pressTab();
        visited.append(ui_test::focusName());
    }
    EXPECT_EQ(visited, expected);
    // A ninth Tab wraps back to the selected format button, so the three buttons form one tab
    // stop.
    pressTab();
    EXPECT_EQ(QApplication::focusWidget(), w().RadioGroup1->button(0)) << "the group is one stop";
    // No field raised a box while it was passed through.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join('|').toStdString();
}

TEST_F(MainWindowTest, TheCreateButtonAnswersItsAltShortcut)
{
    open();
    // Alt+C goes to whatever holds the focus, here the format group, and still reaches Create
    // through its accelerator.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    // The accelerator presses the button only after a short animation, so the test waits for the
    // box rather than processing events once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.texts(), QStringList{ZeroRadius});
}

// ------------------------------------------------------- the format switch

struct SwitchCase {
    std::string name;
    int index;
    std::string latitudeMask;
    std::string longitudeMask;
    std::string latitude;
    std::string longitude;
};
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class FormatSwitchTest : public MainWindowTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(FormatSwitchTest, ShowsTheCentreAfreshInTheFormat)
{
    const SwitchCase& c = GetParam();
    StoredSettings stored;
    // The window starts in a different format from the one selected, so the click actually changes
    // the selection and the switch handler runs.
    stored.format = c.index == 0 ? 2 : 0;  // start in another format
    open(stored);
    // The centre is set directly, not through the fields, so the redraw can only come from Centre.
    w().Centre = {-33.9248L, 18.4241L};

    selectFormat(c.index);

    // Each switch replaces both masks and both texts. For example, 33.9248 in degrees and minutes
    // is 33° plus 0.9248 × 60 = 55.488', shown as "33° 55.48800' S".
    EXPECT_EQ(w().MaskEdit1->editMask().maskText(), c.latitudeMask);
    EXPECT_EQ(w().MaskEdit2->editMask().maskText(), c.longitudeMask);
    EXPECT_EQ(w().MaskEdit1->fieldText(), c.latitude);
    EXPECT_EQ(w().MaskEdit2->fieldText(), c.longitude);
    // Each field's maximum length follows its new text, so there is no room to type past the mask.
    EXPECT_EQ(w().MaskEdit1->maxLength(), static_cast<int>(c.latitude.size()));
    EXPECT_EQ(w().MaskEdit2->maxLength(), static_cast<int>(c.longitude.size()));
    EXPECT_EQ(w().Config.LatLonFormat, c.index);
}

// The seconds follow from the minutes: 0.488' × 60 = 29.28" and 0.446' × 60 = 26.76". These match
// the DegreesMinutesSeconds row.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, FormatSwitchTest,
    ::testing::Values(SwitchCase{"DecimalDegrees", 0, "00.00000\xB0 >L", "000.00000\xB0 >L", "33.92480\xB0 S",
                                 "018.42410\xB0 E"},
                      SwitchCase{"DegreesMinutes", 1, "00\xB0 00.00000' >L", "000\xB0 00.00000' >L",
                                 "33\xB0 55.48800' S", "018\xB0 25.44600' E"},
                      SwitchCase{"DegreesMinutesSeconds", 2, "00\xB0 00' 00.000\" >L", "000\xB0 00' 00.000\" >L",
                                 "33\xB0 55' 29.280\" S", "018\xB0 25' 26.760\" E"}),
    ui_test::rowName<SwitchCase>);

// ------------------------------------------------------ typing the centre

struct CentreCase {
    std::string name;
    int format;
    QString latitudeKeys;
    QString longitudeKeys;
    double latitude;
    double longitude;
};
void PrintTo(const CentreCase& c, std::ostream* out) { *out << c.name; }

class TypedCentreTest : public MainWindowTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(TypedCentreTest, BecomesTheCentreWhenTheFieldIsLeft)
{
    const CentreCase& c = GetParam();
    open();
    selectFormat(c.format);

    typeCoordinate(w().MaskEdit1, c.latitudeKeys);
    // Typing alone leaves Centre unchanged; only leaving the field converts its text.
    EXPECT_EQ(w().Centre.Latitude, 0) << "not before the field is left";
    pressTab();
    EXPECT_NEAR(static_cast<double>(w().Centre.Latitude), c.latitude, 1e-12);
    EXPECT_EQ(ui_test::focusName(), "MaskEdit2");

    // Tabbing in selects the whole text, and Home drops that selection so the keys overwrite from
    // position 0.
    QTest::keyClick(w().MaskEdit2, Qt::Key_Home);
    QTest::keyClicks(w().MaskEdit2, c.longitudeKeys);
    pressTab();
    EXPECT_NEAR(static_cast<double>(w().Centre.Longitude), c.longitude, 1e-12);
    // Processing events lets any report posted while leaving the fields arrive before the check
    // that none was shown.
    ui_test::processEvents();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join('|').toStdString();
}

// The rows trace the conversion. "335548800s" is 33° 55.488' = 33 + 55.488 / 60 = 33.9248 S.
// "335529280n" is 33 + 55/60 + 29.28/3600 = 33.9248 N. The last row shows minutes of 60 and more
// are carried: 33° 75' = 34.25.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, TypedCentreTest,
    ::testing::Values(CentreCase{"DecimalDegrees", 0, "3392480s", "01842410e", -33.9248, 18.4241},
                      CentreCase{"DegreesMinutes", 1, "335548800s", "0182544600w", -33.9248, -18.4241},
                      CentreCase{"DegreesMinutesSeconds", 2, "335529280n", "0182526760e", 33.9248, 18.4241},
                      CentreCase{"MinutesOfSixtyAndMore", 1, "337500000n", "1000000000e", 34.25, 100.0}),
    ui_test::rowName<CentreCase>);

TEST_F(MainWindowTest, TheInitialLongitudeFieldReadsAsDegreesAndMinutes)
{
    open();
    // Into the longitude field from the radius, back past it: the blank
    // latitude field, which would refuse to be left, is never entered.
    w().spndtRadius->setFocus();
    pressBacktab();
    ASSERT_EQ(ui_test::focusName(), "MaskEdit2");
    QTest::keyClick(w().MaskEdit2, Qt::Key_Home);
    // The initial longitude mask has no apostrophe before the letter, so the keys fill 018,
    // 30.75000 and E. This reads as 18 + 30.75 / 60 = 18.5125.
    QTest::keyClicks(w().MaskEdit2, "0183075000E");
    pressTab();
    EXPECT_EQ(w().MaskEdit2->fieldText(), "018\xB0 30.75000 E'");
    EXPECT_NEAR(static_cast<double>(w().Centre.Longitude), 18.5125, 1e-12);
}

TEST_F(MainWindowTest, AnUnchangedBlankFieldEndsInTheConversionError)
{
    open();
    // A known non-zero latitude shows that the failed conversion leaves Centre untouched.
    w().Centre = {12.5L, 0};
    // The first Tab leaves the selected format button and enters the latitude field; the second
    // tries to leave it.
    pressTab();  // into the latitude field, showing its initial blanks
    pressTab();
    EXPECT_EQ(ui_test::focusName(), "MaskEdit1") << "the field refused its text, and keeps the focus";
    ui_test::processEvents();
    // The quoted '  ' is the field's two blank degree positions, which the conversion refuses.
    ASSERT_EQ(boxes.texts(), QStringList{"'  ' is not a valid floating point value."});
    EXPECT_EQ(boxes.shown[0].request.title, ui_test::reportTitle());
    EXPECT_EQ(w().Centre.Latitude, 12.5L) << "the centre keeps its value";
    EXPECT_EQ(w().MaskEdit1->fieldText(), InitialLatitude) << "the field keeps its text";
}

TEST_F(MainWindowTest, AnIncompleteFieldIsNotLeftAndNotRead)
{
    open();
    selectFormat(0);
    // Clears every position, so only the two degree digits are filled afterwards.
    typeInto(w().MaskEdit1, "");  // every position unfilled
    QTest::keyClicks(w().MaskEdit1, "33");
    // The click on Create first makes the field try to leave. The mask edit refuses an incomplete
    // text before any conversion, and the command does not run.
    QTest::mouseClick(w().btnExecute, Qt::LeftButton);
    ui_test::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{InvalidInputReport}) << "and Create did not run";
    EXPECT_EQ(ui_test::focusName(), "MaskEdit1");
    // The caret sits at 3: after the two digits, past the literal at position 2.
    EXPECT_EQ(w().MaskEdit1->cursorPosition(), 3);
    EXPECT_EQ(w().Centre.Latitude, 0);
    // Escape gives back the text the field had on entry, the zero centre in decimal form, so the
    // field can then be left and Centre stays 0.
    QTest::keyClick(w().MaskEdit1, Qt::Key_Escape);
    pressTab();
    EXPECT_EQ(ui_test::focusName(), "MaskEdit2");
    EXPECT_EQ(w().Centre.Latitude, 0);
}

// The range itself is the logic's (tests/forms); here the refusal reaches
// the user as an error box and Create writes nothing round another point.
TEST_F(MainWindowTest, ALatitudeBeyondThePoleIsRefusedWithABoxNamingTheLimit)
{
    open();
    selectFormat(0);
    // 96.50000 N lies past 90°, so leaving the field raises the box that names the limit.
    typeCoordinate(w().MaskEdit1, "9650000N");
    QTest::mouseClick(w().btnExecute, Qt::LeftButton);
    ui_test::processEvents();
    ASSERT_EQ(boxes.texts(),
              QStringList{QString::fromUtf8("The latitude \"96.50000\u00B0 N\" lies beyond 90\u00B0 north or south.")})
        << "and Create did not run";
    EXPECT_EQ(boxes.shown[0].request.icon, ui::MessageIcon::Error);
    EXPECT_EQ(w().Centre.Latitude, 0);
}

TEST_F(MainWindowTest, TheNameFieldsTakeNoMoreThanTheSettingsKeep)
{
    open();
    typeInto(w().edtTrackfileDir, QString(130, QLatin1Char('d')));
    typeInto(w().edtTrackFileName, QString(70, QLatin1Char('n')));
    // The field limits of 128 and 64 match the capacities of the settings record, so a typed name
    // always fits when written.
    EXPECT_EQ(w().edtTrackfileDir->text().size(), 128);
    EXPECT_EQ(w().edtTrackFileName->text().size(), 64);
}

TEST_F(MainWindowTest, WithNoFormatSelectedLeavingAFieldChangesNothing)
{
    StoredSettings stored;
    // A negative stored format selects no button, so the coordinate fields have no format to be
    // read in.
    stored.format = -3;
    open(stored);
    typeCoordinate(w().MaskEdit1, "3330000000N");
    pressTab();
    ui_test::processEvents();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(w().Centre.Latitude, 0);
    w().close();
    // The window writes the group's index, -1 when nothing is selected, not the -3 it read.
    EXPECT_EQ(parseSettings(readFile(settingsPath())).format, -1);
}

// ------------------------------------------------------------- take-over

class TakeOverTest : public MainWindowTest {
public:
    // Enters the latitude field from the format group.
    void enterLatitude()
    {
        // The focus goes to the selected button, or to the first when none is selected, because
        // the Tab from the group is the entry that triggers the take-over.
        w().RadioGroup1->button(w().RadioGroup1->itemIndex() < 0 ? 0 : w().RadioGroup1->itemIndex())->setFocus();
        pressTab();
        ASSERT_EQ(ui_test::focusName(), "MaskEdit1");
    }
};

TEST_F(TakeOverTest, MakesTheCapturedPositionTheCentre)
{
    open();
    // doubleClick reports whether a callback was registered; it is true only after the link was
    // found.
    ASSERT_TRUE(ozi->doubleClick(-33.9248, 18.4241));
    enterLatitude();
    // The captured doubles become Centre exactly, without a round trip through the field text.
    EXPECT_EQ(w().Centre.Latitude, static_cast<long double>(-33.9248));
    EXPECT_EQ(w().Centre.Longitude, static_cast<long double>(18.4241));
    EXPECT_EQ(w().MaskEdit1->fieldText(), "33\xB0 55.48800' S");
    EXPECT_EQ(w().MaskEdit2->fieldText(), "018\xB0 25.44600' E");
    // A take-over installs the format's own masks in place of the design masks the window starts
    // with.
    EXPECT_EQ(w().MaskEdit1->editMask().maskText(), "00\xB0 00.00000' >L") << "the format's own masks";
}

TEST_F(TakeOverTest, HappensAgainOnEveryEntry)
{
    open();
    selectFormat(0);
    ozi->doubleClick(-33.9248, 18.4241);
    enterLatitude();
    QTest::keyClick(w().MaskEdit1, Qt::Key_Home);
    // This overwrites the taken-over latitude with 10.00000 N, which leaving the field then
    // commits.
    QTest::keyClicks(w().MaskEdit1, "1000000N");
    pressTab();
    EXPECT_NEAR(static_cast<double>(w().Centre.Latitude), 10.0, 1e-12);
    // Going back in re-enters the field, and the capture is applied again, so one double-click is
    // not used up by its first take-over.
    pressBacktab();
    EXPECT_EQ(w().Centre.Latitude, static_cast<long double>(-33.9248));
    EXPECT_EQ(w().MaskEdit1->fieldText(), "33.92480\xB0 S");
}

TEST_F(TakeOverTest, TheLastDoubleClickCounts)
{
    open();
    ozi->doubleClick(-33.9248, 18.4241);
    // A second double-click replaces the first.
    ozi->doubleClick(51.5, -0.125);
    enterLatitude();
    EXPECT_EQ(w().Centre.Latitude, 51.5L);
    EXPECT_EQ(w().Centre.Longitude, -0.125L);
}

TEST_F(TakeOverTest, ALatitudeOfZeroIsNothingCaptured)
{
    open();
    // A captured latitude of exactly 0 counts as nothing captured, so the longitude is not taken
    // either.
    ozi->doubleClick(0, 18.4241);
    enterLatitude();
    EXPECT_EQ(w().Centre.Latitude, 0);
    EXPECT_EQ(w().Centre.Longitude, 0);
    EXPECT_EQ(w().MaskEdit1->fieldText(), InitialLatitude);
}

TEST_F(TakeOverTest, NothingBeforeTheFirstDoubleClick)
{
    open();
    enterLatitude();
    EXPECT_EQ(w().Centre.Longitude, 0);
    EXPECT_EQ(w().MaskEdit2->fieldText(), InitialLongitude);
}

TEST_F(TakeOverTest, NothingWithoutTheLink)
{
    open({}, false);
    // Without the link, no callback was registered, so the double-click reaches nothing.
    EXPECT_FALSE(ozi->doubleClick(-33.9248, 18.4241)) << "no callback registered";
    // Even a position captured some other way is not taken over.
    ozi::MapDblClickArgs click;
    click.EventName = "map_dblclick";
    click.Latitude = -33.9248;
    click.Longitude = 18.4241;
    // Calling the callback directly stores the position, yet the take-over still requires the link
    // found at start.
    MapDblClick(click);
    enterLatitude();
    EXPECT_EQ(w().Centre.Latitude, 0);
}

TEST_F(TakeOverTest, ADoubleClickWhileInTheFieldWaitsForTheNextEntry)
{
    open();
    // In the decimal format the zero centre reads back cleanly, so the field can be left without a
    // box.
    selectFormat(0);  // the fields show the centre, 0 and 0, which they may be left with
    enterLatitude();
    ozi->doubleClick(-33.9248, 18.4241);
    // A capture made while the field already has the focus is not applied until the field is
    // entered again.
    EXPECT_EQ(w().Centre.Latitude, 0);
    // Switching to another window and back is no entry either.
    QWidget other;
    ASSERT_TRUE(ui_test::showActive(other));
    ASSERT_TRUE(ui_test::showActive(w()));
    EXPECT_EQ(w().Centre.Latitude, 0);
    // Leaving to the longitude field and coming back by Backtab is a real entry, and that is when
    // the capture is applied.
    pressTab();
    ASSERT_EQ(ui_test::focusName(), "MaskEdit2");
    pressBacktab();
    EXPECT_EQ(w().Centre.Latitude, static_cast<long double>(-33.9248));
    EXPECT_TRUE(boxes.shown.empty());
}

// -------------------------------------------------------------- Create

struct CheckCase {
    std::string name;
    QString radius;
    bool directory;
    bool fileName;
    bool zeroCentre;
    // The exact texts shown, in order. Each row expects only the first failed check, because
    // Create stops at the first refusal.
    QStringList boxes;
    // The field that should hold the focus afterwards, or "" for the zero-centre question, which
    // moves nothing.
    QString focus;  // after the command; "" when it is not moved
};
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CreateCheckTest : public MainWindowTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CreateCheckTest, RefusesInOrderWithNothingWritten)
{
    const CheckCase& c = GetParam();
    open();
    const QString dir = c.directory ? directory.path() : QString();
    const QString name = c.fileName ? QStringLiteral("ring.plt") : QString();
    fillIn(c.radius, dir, name);
    if (c.zeroCentre)
        w().Centre = {};
    // When the zero-centre question is asked, the recorded box answers No.
    boxes.yesNoAnswer = ui::MessageAnswer::No;

    clickCreate();

    EXPECT_EQ(boxes.texts(), c.boxes);
    for (const ui_test::ShownBox& box : boxes.shown)
        EXPECT_EQ(box.request.icon, box.request.text.startsWith("Error") ? ui::MessageIcon::Error
                                                                          : ui::MessageIcon::Warning);
    if (!c.focus.isEmpty()) {
        EXPECT_EQ(ui_test::focusName(), c.focus);
    }
    // No row may write the ring file, and none may ask for a load.
    EXPECT_FALSE(QFile::exists(directory.filePath("ring.plt")));
    EXPECT_TRUE(ozi->loadCalls().empty());
}

// The rows fix the order of the checks: radius first, even with an empty text or with every other
// value missing, then directory, then file name, then the zero centre.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, CreateCheckTest,
    ::testing::Values(CheckCase{"ZeroRadius", "0", true, true, false, {ZeroRadius}, "spndtRadius"},
                      CheckCase{"RadiusNotANumber", "", true, true, false, {ZeroRadius}, "spndtRadius"},
                      CheckCase{"RadiusCheckedFirst", "0", false, false, true, {ZeroRadius}, "spndtRadius"},
                      CheckCase{"NoDirectory", "500", false, true, false, {NoDirectory}, "edtTrackfileDir"},
                      CheckCase{"DirectoryBeforeFileName", "500", false, false, false, {NoDirectory},
                                "edtTrackfileDir"},
                      CheckCase{"NoFileName", "500", true, false, false, {NoFileName}, "edtTrackFileName"},
                      CheckCase{"ZeroCentreAnsweredNo", "500", true, true, true, {ZeroCentre}, ""}),
    ui_test::rowName<CheckCase>);

// A field given the focus by the program or the keyboard selects its text,
// so that typing replaces it; a mouse click places the caret instead.
struct EntryCase {
    std::string name;
    // Moves the focus into the radius field, which holds "0" from fillIn.
    std::function<void(MainWindowTest&)> enter;  // the radius holds "0" before
    QString typed;
    QString text;  // the radius field's afterwards
};
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class FieldEntryTest : public MainWindowTest, public ::testing::WithParamInterface<EntryCase> {};

// Programmatic and keyboard entries select the whole text, so "1234" replaces "0". A mouse click
// places the caret instead, so the keys are inserted.
TEST_P(FieldEntryTest, SelectsTheWholeTextUnlessClicked)
{
    open();
    fillIn("0", directory.path(), "ring.plt");
    GetParam().enter(*this);
    ASSERT_EQ(ui_test::focusName(), "spndtRadius");
    QTest::keyClicks(QApplication::focusWidget(), GetParam().typed);
    EXPECT_EQ(w().spndtRadius->text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, FieldEntryTest,
    ::testing::Values(EntryCase{"AfterTheRadiusWasRefused",
                                [](MainWindowTest& t) {
                                    // The refusal puts the focus in the radius field with its text
                                    // selected.
                                    t.clickCreate();
                                    EXPECT_EQ(t.boxes.texts(), QStringList{ZeroRadius});
                                },
                                "1234", "1234"},
                      EntryCase{"ByTab",
                                [](MainWindowTest& t) {
                                    t.w().MaskEdit2->setFocus();
                                    t.pressTab();
                                },
                                "1234", "1234"},
                      EntryCase{"ByBacktab",
                                [](MainWindowTest& t) {
                                    t.w().edtTrackfileDir->setFocus();
                                    t.pressBacktab();
                                },
                                "77", "77"},
                      EntryCase{"ByAClickAfterTheText",
                                [](MainWindowTest& t) {
                                    // The click at half the field's width lands after the "0", so
                                    // "12" is appended and gives "012".
                                    QTest::mouseClick(t.w().spndtRadius, Qt::LeftButton, {},
                                                      QPoint(t.w().spndtRadius->width() / 2, 8));
                                },
                                "12", "012"}),
    ui_test::rowName<EntryCase>);

TEST_F(MainWindowTest, TheZeroCentreAskedWithYesAndNo)
{
    open();
    fillIn("500", directory.path(), "ring.plt");
    w().Centre = {};
    // Answering Yes lets Create go on and write round 0, 0.
    boxes.yesNoAnswer = ui::MessageAnswer::Yes;
    clickCreate();
    // The question comes first, then the Information box that names the saved file.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.title, "Warning");
    EXPECT_EQ(boxes.shown[0].request.buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(boxes.shown[1].request.title, "Information");
    EXPECT_TRUE(QFile::exists(directory.filePath("ring.plt")));
}

// The first point of a ring, due north of the centre, as GeographicLib puts
// it, in the track file's "%11.6f".
std::string northPointText(double latitude, double longitude, double radius)
{
    double lat2 = 0, lon2 = 0;
    GeographicLib::Geodesic::WGS84().Direct(latitude, longitude, 0, radius, lat2, lon2);
    std::ostringstream text;
    // The classic locale makes the decimal separator '.' whatever the test machine's locale is.
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(6) << std::setw(11) << lat2 << ',' << std::setw(11) << lon2;
    return text.str();
}

TEST_F(MainWindowTest, CreateWritesTheRingAndSaysWhere)
{
    open();
    // A blank after the directory and one before the file name are trimmed.
    fillIn("1500", directory.path() + " ", " ring.plt");
    clickCreate();

    const QString path = directory.path() + "/ring.plt";
    // The box names the full path and the radius in metres.
    ASSERT_EQ(boxes.texts(), QStringList{"Your 1500m range ring has been saved as \"" + path + "\""});
    EXPECT_EQ(boxes.shown[0].request.title, "Information");
    EXPECT_EQ(boxes.shown[0].request.icon, ui::MessageIcon::Information);
    EXPECT_TRUE(ozi->loadCalls().empty()) << "auto-load is off";

    const std::vector<std::string> lines = crlfLines(readFile(path.toStdString()));
    // The file has exactly 367 CRLF-separated lines.
    ASSERT_EQ(lines.size(), 367u);
    EXPECT_EQ(lines[0], "OziExplorer Track Point File Version 2.1");
    // The header line carries the radius, right-aligned in its field.
    EXPECT_EQ(lines[4], "0,1,5,               Range ring at 1500m.,0,10,1,5");
    EXPECT_EQ(lines[5], "360");
    // Only the first 23 characters are compared, the latitude and longitude, which the point line
    // starts with.
    EXPECT_EQ(lines[6].substr(0, 23), northPointText(-33.9248, 18.4241, 1500));
}

// A coordinate refused as Tab, a click or Create leaves its field keeps the
// focus there, the cursor in it, and its text; Create writes nothing, the
// ring round no other centre; Escape gives back the text the field had on
// entry, and the ring then goes round the centre the fields show.
struct RefusedCoordinateCase {
    // A plain char pointer and a function pointer; the capture-less lambdas in the rows convert to
    // it.
    const char* name;
    bool latitude;     // the field refused; else the longitude
    QString keys;      // typed over the field's text, from its start
    QString refusal;
    // How the test moves away from the field after typing.
    void (*leave)(MainWindowTest&);
};
void PrintTo(const RefusedCoordinateCase& c, std::ostream* out) { *out << c.name; }

class RefusedCoordinateTest : public MainWindowTest, public ::testing::WithParamInterface<RefusedCoordinateCase> {};

TEST_P(RefusedCoordinateTest, KeepsTheFocusAndWritesNoOtherRing)
{
    const RefusedCoordinateCase& c = GetParam();
    open();
    fillIn("1500", directory.path(), "ring.plt");
    ui::MaskEdit* field = c.latitude ? w().MaskEdit1 : w().MaskEdit2;
    // The text after fillIn, which Escape must give back. fillIn has already committed the centre
    // from it.
    const std::string before = field->fieldText();
    typeCoordinate(field, c.keys);
    c.leave(*this);
    ui_test::processEvents();
    ASSERT_EQ(boxes.texts(), QStringList{c.refusal});
    EXPECT_EQ(ui_test::focusName(), field->objectName());
    // The caret sits at position 0 with no selection, so the user can mend the refused text from
    // its start.
    EXPECT_EQ(field->cursorPosition(), 0) << "the cursor in the text it refused";
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_NE(field->fieldText(), before) << "the text refused stays to be mended";
    // The refused value never reaches Centre, which keeps what fillIn committed.
    EXPECT_DOUBLE_EQ(static_cast<double>(c.latitude ? w().Centre.Latitude : w().Centre.Longitude),
                     c.latitude ? -33.9248 : 18.4241);

    boxes.shown.clear();
    // With the focus still in the refused field, Create first tries to leave it, is refused again,
    // and does not run.
    clickCreate();
    EXPECT_EQ(boxes.texts(), QStringList{c.refusal}) << "Create did not run";
    EXPECT_FALSE(QFile::exists(directory.filePath("ring.plt")));
    EXPECT_EQ(ui_test::focusName(), field->objectName());

    // Escape restores the text on entry, so the next Create can leave the field and write round
    // the original centre.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->fieldText(), before) << "the text on entry given back";
    boxes.shown.clear();
    clickCreate();
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(boxes.shown[0].request.title, "Information");
    const std::vector<std::string> lines = crlfLines(readFile(directory.filePath("ring.plt").toStdString()));
    ASSERT_GE(lines.size(), 7u);
    // The first point lies 1500 m north of 33.9248 S 18.4241 E, so the refused value was not used.
    EXPECT_EQ(lines[6].substr(0, 23), northPointText(-33.9248, 18.4241, 1500));
}

// 96.5 N lies past 90° and 190 W past 180°. Each is tried with a different way of leaving: Tab, a
// click, Backtab, and Create.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, RefusedCoordinateTest,
    ::testing::Values(
        RefusedCoordinateCase{"LatitudeLeftByTab", true, "9650000N",
                              QString::fromUtf8("The latitude \"96.50000\u00B0 N\" lies beyond 90\u00B0 north or south."),
                              [](MainWindowTest& t) { t.pressTab(); }},
        RefusedCoordinateCase{"LatitudeLeftByAClick", true, "9650000N",
                              QString::fromUtf8("The latitude \"96.50000\u00B0 N\" lies beyond 90\u00B0 north or south."),
                              [](MainWindowTest& t) {
                                  QTest::mouseClick(t.w().edtTrackFileName, Qt::LeftButton);
                              }},
        RefusedCoordinateCase{"LongitudeLeftByBacktab", false, "19000000W",
                              QString::fromUtf8("The longitude \"190.00000\u00B0 W\" lies beyond 180\u00B0 east or west."),
                              [](MainWindowTest& t) { t.pressBacktab(); }},
        RefusedCoordinateCase{"LongitudeLeftByCreate", false, "19000000W",
                              QString::fromUtf8("The longitude \"190.00000\u00B0 W\" lies beyond 180\u00B0 east or west."),
                              [](MainWindowTest& t) { QTest::mouseClick(t.w().btnExecute, Qt::LeftButton); }}),
    ui_test::rowName<RefusedCoordinateCase>);

TEST_F(MainWindowTest, ANegativeRadiusPasses)
{
    open();
    fillIn("-500", directory.path(), "ring.plt");
    clickCreate();
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Only zero is refused, so -500 passes through to the file and to the box.
    EXPECT_TRUE(boxes.shown[0].request.text.startsWith("Your -500m range ring has been saved as "));
    const std::vector<std::string> lines = crlfLines(readFile(directory.filePath("ring.plt").toStdString()));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "0,1,5,               Range ring at -500m.,0,10,1,5");
}

TEST_F(MainWindowTest, ADirectoryThatDoesNotExistIsReportedAndNothingLoaded)
{
    open();
    // Auto-load is ticked, so the absence of any load call shows that Create stopped at the failed
    // write.
    w().chkbxAutoLoad->setChecked(true);
    fillIn("1500", directory.path() + "/missing", "ring.plt");
    clickCreate();
    // A directory that does not exist gives this report, with the report title and the Error icon,
    // instead of the saved message.
    ASSERT_EQ(boxes.texts(), QStringList{"Invalid filename."});
    EXPECT_EQ(boxes.shown[0].request.title, ui_test::reportTitle());
    EXPECT_EQ(boxes.shown[0].request.icon, ui::MessageIcon::Error);
    EXPECT_TRUE(ozi->loadCalls().empty());
}

// ------------------------------------ what the command acts on, when a field
// with the focus is still to be left: a click moves the focus out of it, an
// accelerator commits it in place; either way a leave handler that raises
// holds the command back.

enum class Trigger { Click, Accelerator };

struct PendingFieldCase {
    std::string name;
    Trigger trigger;
    // Leaves the focus in the field, with the text typed.
    std::function<void(class PendingFieldTest&)> edit;
    QString field;          // the field that had the focus
    // When true, the command must not run, and the field keeps the focus.
    bool heldBack;          // the command does not run, the field keeps the focus
    // The ring's latitude, used only in rows that are not held back.
    double latitude;        // of the ring when it is written (degrees)
    // When true, the ring goes into the "other" subdirectory typed last.
    bool toOtherDirectory;  // the ring goes to the directory typed last
};
void PrintTo(const PendingFieldCase& c, std::ostream* out) { *out << c.name; }

class PendingFieldTest : public MainWindowTest, public ::testing::WithParamInterface<PendingFieldCase> {
public:
    void SetUp() override
    {
        // The base class runs first, so the temporary directory is known to be valid before the
        // subdirectory is made.
        MainWindowTest::SetUp();
        // The subdirectory must exist, or writing the ring there would fail.
        ASSERT_TRUE(QDir(directory.path()).mkdir("other"));
        otherDirectory = directory.filePath("other");
    }

    void runCreate(Trigger trigger)
    {
        // A click moves the focus out of the field; the accelerator leaves the focus where it is.
        if (trigger == Trigger::Click) {
            QTest::mouseClick(w().btnExecute, Qt::LeftButton);
        } else {
            // The button's accelerator clicks it after a short animation.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            // qWaitFor keeps processing events until a box is shown or its timeout passes,
            // covering the accelerator's animation delay.
            EXPECT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); }));
        }
        ui_test::processEvents();
    }

    QString otherDirectory;
};

TEST_P(PendingFieldTest, TheCommandActsOnWhatTheFieldsShow)
{
    const PendingFieldCase& c = GetParam();
    open();
    // At this point every field holds a valid value and the file name is still pending.
    fillIn("1500", directory.path(), "ring.plt");  // centre 33.9248 S 18.4241 E
    // Tab commits the file-name field, so only the field edited below is left uncommitted.
    pressTab();
    ui_test::processEvents();
    ASSERT_TRUE(boxes.shown.empty());
    // The centre is copied so that a held-back command can be shown to have left it unchanged.
    const TGeoPosition centre = w().Centre;
    c.edit(*this);
    ASSERT_EQ(ui_test::focusName(), c.field);

    runCreate(c.trigger);

    const QString written = (c.toOtherDirectory ? otherDirectory : directory.path()) + "/ring.plt";
    // A held-back command shows only the conversion error, keeps the focus, leaves Centre
    // unchanged and writes no file anywhere.
    if (c.heldBack) {
        ASSERT_EQ(boxes.shown.size(), 1u) << boxes.texts().join('|').toStdString();
        EXPECT_TRUE(boxes.shown[0].request.text.endsWith("is not a valid floating point value."))
            << boxes.shown[0].request.text.toStdString();
        EXPECT_EQ(boxes.shown[0].request.title, ui_test::reportTitle());
        EXPECT_EQ(ui_test::focusName(), c.field);
        EXPECT_EQ(w().Centre.Latitude, centre.Latitude) << "the centre keeps its value";
        EXPECT_EQ(w().Centre.Longitude, centre.Longitude);
        EXPECT_FALSE(QFile::exists(directory.filePath("ring.plt")));
        EXPECT_FALSE(QFile::exists(otherDirectory + "/ring.plt"));
        return;
    }
    // Otherwise the ring is written using the value the field showed, without the field having
    // been left beforehand.
    ASSERT_EQ(boxes.texts(), QStringList{"Your 1500m range ring has been saved as \"" + written + "\""});
    const std::vector<std::string> lines = crlfLines(readFile(written.toStdString()));
    ASSERT_EQ(lines.size(), 367u);
    EXPECT_EQ(lines[6].substr(0, 23), northPointText(c.latitude, 18.4241, 1500));
}

// The typing of each row, the focus staying in the field.
void badLatitude(PendingFieldTest& t) { t.typeCoordinate(t.w().MaskEdit1, "3351250X"); }
// 'X' fills the letter position of the mask but is no hemisphere, so leaving the field ends in the
// conversion error.
void badLongitude(PendingFieldTest& t) { t.typeCoordinate(t.w().MaskEdit2, "01842410X"); }
// In the decimal mask this reads as 10.00000 N, the latitude the unfinished rows expect in the
// file.
void newLatitude(PendingFieldTest& t) { t.typeCoordinate(t.w().MaskEdit1, "1000000N"); }
// The typed directory replaces the whole text and stays uncommitted until Create.
void newDirectory(PendingFieldTest& t) { t.typeInto(t.w().edtTrackfileDir, t.otherDirectory); }

// Held-back rows carry latitude 0, which is never read because those rows stop before any file is
// checked.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, PendingFieldTest,
    ::testing::Values(
        PendingFieldCase{"BadLatitudeClick", Trigger::Click, badLatitude, "MaskEdit1", true, 0, false},
        PendingFieldCase{"BadLatitudeAccelerator", Trigger::Accelerator, badLatitude, "MaskEdit1", true, 0, false},
        PendingFieldCase{"BadLongitudeClick", Trigger::Click, badLongitude, "MaskEdit2", true, 0, false},
        PendingFieldCase{"BadLongitudeAccelerator", Trigger::Accelerator, badLongitude, "MaskEdit2", true, 0,
                         false},
        PendingFieldCase{"UnfinishedLatitudeClick", Trigger::Click, newLatitude, "MaskEdit1", false, 10, false},
        PendingFieldCase{"UnfinishedLatitudeAccelerator", Trigger::Accelerator, newLatitude, "MaskEdit1", false, 10,
                         false},
        PendingFieldCase{"UnfinishedDirectoryClick", Trigger::Click, newDirectory, "edtTrackfileDir", false,
                         -33.9248, true},
        PendingFieldCase{"UnfinishedDirectoryAccelerator", Trigger::Accelerator, newDirectory, "edtTrackfileDir",
                         false, -33.9248, true}),
    ui_test::rowName<PendingFieldCase>);

TEST_F(MainWindowTest, AHeldBackClickRunsNothingLater)
{
    open();
    fillIn("1500", directory.path(), "ring.plt");
    typeCoordinate(w().MaskEdit1, "3351250X");
    // The spy counts clicked signals, which shows whether a refused leave swallowed the click.
    QSignalSpy clicked(w().btnExecute, &QPushButton::clicked);
    QTest::mouseClick(w().btnExecute, Qt::LeftButton);
    ui_test::processEvents();
    // A held-back click emits no clicked, so it cannot run Create later either.
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The box was recorded while the focus was already back in the field.
    EXPECT_EQ(boxes.shown[0].focus, "MaskEdit1") << "the box is shown with the focus back in the field";

    // Mended, the field is left by the next click, which then runs Create.
    boxes.shown.clear();
    // A valid latitude lets the next click leave the field, so clicked fires exactly once.
    typeCoordinate(w().MaskEdit1, "3392480S");
    clickCreate();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(QFile::exists(directory.filePath("ring.plt")));
}

TEST_F(MainWindowTest, AMenuAcceleratorCommitsTheFieldFirst)
{
    open();
    fillIn("1500", directory.path(), "ring.plt");
    typeCoordinate(w().MaskEdit1, "3351250X");
    bool helpShown = false;
    // The timer is not single-shot, so it fires on every event loop pass until destroyed; a help
    // window that opens at any point is closed.
    QTimer closeHelp;  // closes the help window should it open
    QObject::connect(&closeHelp, &QTimer::timeout, [&helpShown] {
        if (auto* help = qobject_cast<TfrmHelp*>(QApplication::activeModalWidget())) {
            helpShown = true;
            help->close();
        }
    });
    closeHelp.start(0);
    // Alt+H is Help's accelerator. The pending field is committed first, its conversion fails, and
    // the help window never opens.
    QTest::keyClick(w().MaskEdit1, Qt::Key_H, Qt::AltModifier);
    ui_test::processEvents();
    EXPECT_FALSE(helpShown);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.endsWith("is not a valid floating point value."));
    EXPECT_EQ(ui_test::focusName(), "MaskEdit1");
}

struct LoadCase {
    std::string name;
    // Whether the link was found at start.
    bool found;
    // The value the ozi object returns for the load request.
    std::int32_t result;
    QString ending;
};
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class AutoLoadTest : public MainWindowTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AutoLoadTest, AsksOziExplorerToLoadTheFileAsTrack50)
{
    open({}, GetParam().found);
    ozi->setLoadResult(GetParam().result);
    // The box sits at the right end because of the right-to-left layout, so the click lands 6
    // pixels inside the right edge.
    QTest::mouseClick(w().chkbxAutoLoad, Qt::LeftButton, {}, QPoint(w().chkbxAutoLoad->width() - 6, 8));
    ASSERT_TRUE(w().chkbxAutoLoad->isChecked());
    // The record follows the box as soon as it is clicked; no field has to be left.
    EXPECT_EQ(w().Config.AutoLoad, 1);
    fillIn("1500", directory.path(), "ring.plt");
    clickCreate();

    const std::string path = directory.path().toStdString() + "/ring.plt";
    // The load asks for track 50 with the full path, whether or not the link was found at start.
    EXPECT_EQ(ozi->loadCalls(), (std::vector<ozi::OziApiDouble::LoadCall>{{50, path}}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              "Your 1500m range ring has been saved as \"" + ui::fromUtf8(path) + "\"" + GetParam().ending);
}

// A result of 0 counts as loaded; 3 and -1 both count as failed.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, AutoLoadTest,
    ::testing::Values(LoadCase{"Loaded", true, 0, " and loaded into Track Number 50"},
                      LoadCase{"NotLoaded", true, 3, " but failed to load automatically"},
                      LoadCase{"LoadedWithoutTheLinkAtStart", false, 0, " and loaded into Track Number 50"},
                      LoadCase{"NotLoadedWithoutTheLinkAtStart", false, -1, " but failed to load automatically"}),
    ui_test::rowName<LoadCase>);

// Runs `act` on the modal window once it is open.
template <typename Window>
void onceOpen(std::function<void(Window&)> act)
{
    // A zero timer fires only once the event loop runs, which for a modal window is inside its own
    // loop. So the active modal widget is the window just opened.
    QTimer::singleShot(0, [act] {
        auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
        // A failed ASSERT here returns only from the lambda. The test goes on and reports the
        // failure.
        ASSERT_NE(modal, nullptr);
        // `act` must close the window, or the modal loop and the test never return.
        act(*modal);
    });
}

TEST_F(MainWindowTest, RingSetOpensModallyAroundTheCentre)
{
    open();
    fillIn("1500", directory.path(), "ring.plt");
    QString title, centre;
    onceOpen<QDialog>([&](QDialog& dialog) {
        auto* ringSet = qobject_cast<TfrmRingSet*>(&dialog);
        ASSERT_NE(ringSet, nullptr);
        title = ringSet->windowTitle();
        centre = ringSet->lblCentre->text();
        QTest::mouseClick(ringSet->btnClose, Qt::LeftButton);
    });
    // trigger opens the window modally and returns only after onceOpen's action closed it.
    w().RingSet1->trigger();
    EXPECT_EQ(title, "Ring Set");
    // The centre is shown in the format chosen in fillIn, the decimal one.
    EXPECT_EQ(centre, QString::fromUtf8("33.92480\xC2\xB0 S  018.42410\xC2\xB0 E")) << "in the format chosen";
    // Opening the window leaves a Halomark.ini in the settings directory.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(settingsDirectory() + "Halomark.ini")));
}

TEST_F(MainWindowTest, TheChosenDirectoryIsUsedAtOnce)
{
    open();
    // The directory field is left empty, so only the chooser can supply it.
    fillIn("1500", "", "ring.plt");
    const QString chosen = directory.path();
    onceOpen<QDialog>([&chosen](QDialog& dialog) {
        auto* chooser = qobject_cast<TfrmDirectoryDlg*>(&dialog);
        ASSERT_NE(chooser, nullptr);
        // setDirectory reports whether the chooser accepted the path.
        ASSERT_TRUE(chooser->setDirectory(chosen));
        QTest::mouseClick(chooser->findChild<QPushButton*>("btnAccept"), Qt::LeftButton);
    });
    QTest::mouseClick(w().btnDirLook, Qt::LeftButton);
    EXPECT_EQ(w().edtTrackfileDir->text(), chosen);
    // The choice is stored in the record at once, without the field having to be left.
    EXPECT_EQ(settings::readShortString(w().Config.TrackfileDir), chosen.toStdString());
    clickCreate();
    EXPECT_TRUE(QFile::exists(directory.filePath("ring.plt")));
}

TEST_F(MainWindowTest, ACancelledChoiceChangesNothing)
{
    open();
    // Clicking the "..." button afterwards leaves this field, which stores its text before the
    // chooser opens.
    typeInto(w().edtTrackfileDir, "/somewhere");
    onceOpen<QDialog>([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(w().btnDirLook, Qt::LeftButton);
    EXPECT_EQ(w().edtTrackfileDir->text(), "/somewhere");
    EXPECT_EQ(settings::readShortString(w().Config.TrackfileDir), "/somewhere") << "stored when the field was left";
}

// ------------------------------------------------------------- closing

TEST_F(MainWindowTest, ClosingWritesTheValuesShownAndClosesTheLink)
{
    open();
    selectFormat(2);
    typeInto(w().spndtRadius, "750");
    // setText puts in a character outside ASCII without typing it. Clicking into the next field
    // then leaves this one.
    w().edtTrackfileDir->setText(QString::fromUtf8("/data/Ringe f\u00FCr Kapstadt"));
    typeInto(w().edtTrackFileName, "cape.plt");
    // The box is ticked directly, and the written auto-load byte follows it.
    w().chkbxAutoLoad->setChecked(true);
    // The last field is not left before closing: the window reads it.
    typeInto(w().edtTrackFileName, "table-bay.plt");

    // Exit closes the window, which writes the settings file and then closes the link.
    w().Exit1->trigger();

    EXPECT_FALSE(w().isVisible());
    const std::string bytes = readFile(settingsPath());
    ASSERT_EQ(bytes.size(), RecordSize);
    const StoredSettings written = parseSettings(bytes);
    // The window writes its own settings directory here, whatever the file held before.
    EXPECT_EQ(written.exeDir, settingsDirectory());
    EXPECT_EQ(written.format, 2);
    EXPECT_EQ(written.radius, 750);
    // The ü is written as the single Windows-1252 byte 0xFC, not as UTF-8.
    EXPECT_EQ(written.directory, "/data/Ringe f\xFCr Kapstadt") << "in Windows-1252";
    EXPECT_EQ(written.fileName, "table-bay.plt");
    EXPECT_EQ(written.autoLoad, 1);
    // Closing the link is the window's last call to the ozi object.
    EXPECT_EQ(ozi->calls().back(), "oziCloseApi");
    EXPECT_TRUE(boxes.shown.empty());
}

// --------------------------------------------- the texts of the settings file

TEST_F(MainWindowTest, AFileOfTheWindowsProgramShowsItsLettersAndKeepsEveryByte)
{
    StoredSettings stored;
    // exeDir already matches what the window writes, so an unchanged record can come back byte for
    // byte.
    stored.exeDir = settingsDirectory();
    stored.directory = "C:\\Karten\\Caf\xE9";  // Windows-1252
    // Both names are Windows-1252 bytes, including 0x80, which the next lines expect to be shown
    // as the euro sign.
    stored.fileName = "R\xE9seau \x80.plt";
    const std::string bytes = settingsBytes(stored);
    open(stored);
    EXPECT_EQ(w().edtTrackfileDir->text(), QString::fromUtf8("C:\\Karten\\Caf\u00E9"));
    EXPECT_EQ(w().edtTrackFileName->text(), QString::fromUtf8("R\u00E9seau \u20AC.plt"));
    // Passing through the fields leaves them, which stores their unchanged values.
    pressTab();  // through the fields, changing nothing
    pressTab();
    w().close();
    // The record written on closing equals the one read, including the 'x' filler behind each
    // string, so the window keeps bytes it does not use.
    EXPECT_EQ(readFile(settingsPath()), bytes);
}

TEST_F(MainWindowTest, ANameWindows1252CannotHoldIsWrittenInUtf8AndReadBack)
{
    // These letters have no Windows-1252 form, so the name must be written another way.
    const QString name = QString::fromUtf8("\u041A\u043E\u043B\u044C\u0446\u043E.plt");
    open();
    // Typed as an input method puts in what the keyboard cannot.
    typeInto(w().edtTrackFileName, "");
    // insert() puts the text in, as an input method would, where key clicks could not.
    w().edtTrackFileName->insert(name);
    typeInto(w().edtTrackfileDir, "");
    w().edtTrackfileDir->insert(QString::fromUtf8("/d/caf\u00E9"));
    pressTab();
    w().close();
    const StoredSettings written = parseSettings(readFile(settingsPath()));
    // The name that Windows-1252 cannot hold is stored as UTF-8 bytes. The directory, which it can
    // hold, keeps the one-byte é.
    EXPECT_EQ(written.fileName, name.toStdString());
    EXPECT_EQ(written.directory, "/d/caf\xE9");

    // The window goes first because create replaces the ozi object the old window still refers to.
    window.reset();
    create();
    // A second window reads both encodings back to the same text.
    EXPECT_EQ(w().edtTrackFileName->text(), name);
    EXPECT_EQ(w().edtTrackfileDir->text(), QString::fromUtf8("/d/caf\u00E9"));
}

TEST_F(MainWindowTest, ATextIsShownUpToItsFirstNulAndCreateUsesWhatIsShown)
{
    // A damaged length byte of 200: the directory, then NULs to the end of
    // the field.
    StoredSettings stored;
    stored.fileName = "ring.plt";
    stored.radius = 1500;
    std::string bytes = settingsBytes(stored);
    const std::string path = directory.path().toStdString();
    // A shorter path guarantees that a NUL follows it inside the 128-byte field.
    ASSERT_LT(path.size(), 128u);
    // Zeroes the directory's length byte and all 128 text bytes.
    bytes.replace(129, 129, std::string(129, '\0'));
    // A length of 200 reaches past the field into the file name, yet the window shows only up to
    // the first NUL.
    bytes[129] = static_cast<char>(200);
    bytes.replace(130, path.size(), path);
    storeSettingsFile(bytes);
    create();
    ASSERT_TRUE(ui_test::showActive(w()));
    boxes.shown.clear();
    EXPECT_EQ(w().edtTrackfileDir->text(), directory.path());

    // The centre is set directly; the radius and file name come from the record.
    w().Centre = {-33.9248L, 18.4241L};
    clickCreate();
    // Create writes to the directory as shown, not to the 200 bytes the length claimed.
    EXPECT_EQ(boxes.texts(), QStringList{"Your 1500m range ring has been saved as \"" + directory.path() + "/ring.plt\""});
    EXPECT_TRUE(QFile::exists(directory.filePath("ring.plt")));
}

TEST_F(MainWindowTest, TheFirstCloseCreatesTheFile)
{
    // Without a settings file and without the link, the first close writes the design values.
    create(false);
    ASSERT_TRUE(ui_test::showActive(w()));
    w().close();
    const StoredSettings written = parseSettings(readFile(settingsPath()));
    EXPECT_EQ(written.format, 1);
    EXPECT_EQ(written.radius, 0);
    EXPECT_EQ(written.directory, "");
    EXPECT_EQ(written.autoLoad, 0);
    // No link was made, so closing calls nothing more on the ozi object.
    EXPECT_EQ(ozi->calls(), std::vector<std::string>{"oziFindOzi"}) << "no link to close";
}

TEST_F(MainWindowTest, LongValuesAreCutToTheirFields)
{
    open();
    // 200 characters are offered, but the field's limit of 128 keeps "/" and 127 d's.
    typeInto(w().edtTrackfileDir, "/" + QString(199, 'd'));
    typeInto(w().edtTrackFileName, QString(100, 'n'));
    // Tab leaves the file-name field; the directory was stored when the click moved into it.
    pressTab();
    EXPECT_EQ(settings::readShortString(w().Config.TrackfileDir), "/" + std::string(127, 'd'));
    w().close();
    const StoredSettings written = parseSettings(readFile(settingsPath()));
    EXPECT_EQ(written.directory, "/" + std::string(127, 'd'));
    // The file name is cut to its 64-byte field.
    EXPECT_EQ(written.fileName, std::string(64, 'n'));
}

TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowClosesAnyway)
{
    ozi = std::make_unique<ozi::OziApiDouble>(true);
    // The settings prefix points into a directory that does not exist, so the file can be neither
    // read nor written.
    window = std::make_unique<TfrmMainMenu>(*ozi, boxes, settingsDirectory() + "missing/");
    ASSERT_TRUE(ui_test::showActive(w()));
    // Drops the start-up report of the missing file.
    boxes.shown.clear();

    w().close();

    // The failed write is reported, and the window still hides and closes the link.
    EXPECT_EQ(boxes.texts(), QStringList{"Invalid filename."});
    EXPECT_EQ(boxes.shown[0].request.title, ui_test::reportTitle());
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(ozi->calls().back(), "oziCloseApi");
}

TEST_F(MainWindowTest, TheRadiusIsStoredWhenItsFieldIsLeft)
{
    open();
    typeInto(w().spndtRadius, "-42");

    // The record is not updated while the field keeps the focus.
    EXPECT_EQ(w().Config.RingRadius, 0);
    // Leaving the field stores the typed value, including its sign.
    pressTab();
    EXPECT_EQ(w().Config.RingRadius, -42);
}

// --------------------------------------------------------------- menus

// Collects the toolkit's warnings while it lives.
class WarningsCollected {
public:
    // The handler that was installed before is kept and put back on destruction, so other tests
    // see their usual output.
    WarningsCollected() { previous_ = qInstallMessageHandler(&collect); }
    ~WarningsCollected() { qInstallMessageHandler(previous_); }
    // Static, because a Qt message handler is a plain function with no object to write to. Tests
    // clear it before collecting.
    static inline QStringList warnings;

private:
    // Debug and info messages are not collected; warnings and more severe messages are, except the
    // offscreen notice.
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // The offscreen platform's notice for every window it shows is its
        // own, not the program's.
        if (type != QtDebugMsg && type != QtInfoMsg && message != OffscreenNotice)
            warnings.append(message);
    }
    // The exact wording the offscreen platform prints when a window is shown.
    static inline const QString OffscreenNotice = QStringLiteral("This plugin does not support propagateSizeHints()");
    QtMessageHandler previous_;
};

TEST_F(MainWindowTest, PrinterSetupOffersTheChoiceOfPrinterWithoutAWarning)
{
    open();
    // The list is shared across tests, so it is emptied before this test starts collecting.
    WarningsCollected::warnings.clear();
    const WarningsCollected collecting;
    QString title;
    QStringList printers;
    onceOpen<QDialog>([&](QDialog& dialog) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
        title = dialog.windowTitle();
        // Printers are gathered from the dialog's "printers" combo box, when there is one.
        if (auto* choice = dialog.findChild<QComboBox*>("printers"))
            for (int i = 0; i < choice->count(); ++i)
                printers.append(choice->itemText(i));
        // Rejecting the dialog keeps the printer settings unchanged.
        dialog.reject();
    });
    w().PrinterSetup1->trigger();
    EXPECT_EQ(title, "Print Setup");
    EXPECT_FALSE(printers.isEmpty()) << "a box to choose the printer in";
    // Opening and rejecting the dialog raises no toolkit warning; any warning would appear in the
    // joined text.
    EXPECT_EQ(WarningsCollected::warnings.join('|'), "");
    EXPECT_EQ(w().PrinterSetupDialog1->objectName(), "PrinterSetupDialog1");
    // The setup dialog is modal; the main window stays shown throughout.
    EXPECT_TRUE(w().isVisible());
}

TEST_F(MainWindowTest, HelpShowsTheHelpWindow)
{
    open();
    bool shown = false;
    onceOpen<QDialog>([&shown](QDialog& dialog) {
        // The check is recorded inside the modal loop and read after trigger returns.
        shown = qobject_cast<TfrmHelp*>(&dialog) != nullptr;
        dialog.close();
    });
    // Help is an action on the bar itself, so trigger opens the help window directly.
    w().Help1->trigger();
    EXPECT_TRUE(shown);
}

}  // namespace
