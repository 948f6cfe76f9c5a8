// The Ring Set window in Qt, driven through its widgets on the offscreen
// platform: its controls wired to the logic, the preview it draws, and the
// files it writes, which must equal halomark-ring's for the same request.
#include "ui/fRingSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "forms/ring_set_design.h"
#include "ozi/ozi_double.h"
#include "ui/ring_preview.h"
#include "ui/spin_edit.h"
#include "window_test_support.h"

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A track's lines without the fields of the clock (the day count and its
// text, after the fourth comma of a point line), which differ between two
// runs a moment apart.
std::string withoutMoments(const std::string& bytes)
{
    std::istringstream lines(bytes);
    std::string kept, line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::size_t cut = std::string::npos;
        if (number > 6) {
            cut = 0;
            for (int comma = 0; comma < 4 && cut != std::string::npos; ++comma)
                cut = line.find(',', cut == 0 ? 0 : cut + 1);
        }
        kept += line.substr(0, cut) + "\n";
    }
    return kept;
}

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the built halomark-ring; its exit status.
int runRing(const std::vector<std::string>& arguments)
{
    std::string command = "LC_ALL=C " + shellQuoted(HALOMARK_RING_EXECUTABLE);
    for (const std::string& argument : arguments)
        command += " " + shellQuoted(argument);
    const int raw = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

class RingSetWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override
    {
        ui_test::processEvents();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::string path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }

    TfrmRingSet& open(TGeoPosition centre = {-33.9248L, 18.4241L})
    {
        window = std::make_unique<TfrmRingSet>(ozi, boxes, folder.path().toStdString() + "/",
                                               forms::RingSetStart{centre, 1, folder.path().toStdString()});
        EXPECT_TRUE(ui_test::showActive(*window));
        return *window;
    }
    TfrmRingSet& w() { return *window; }

    static void retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void retype(ui::SpinEdit* spin, const QString& text)
    {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, text);
    }
    // A click on a radio button's or a check box's mark, which a click
    // beyond its caption's end would miss.
    static void tick(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);  // as a user's choice
    }

    QTemporaryDir folder;
    ozi::OziApiDouble ozi{false};
    ui_test::RecordingMessageBoxes boxes;
    ui_test::ReportsTo reports{boxes};
    std::unique_ptr<TfrmRingSet> window;
};

TEST_F(RingSetWindowTest, OpensWithItsDesignAndTheCentreInTheMainWindowsFormat)
{
    open();
    EXPECT_EQ(w().windowTitle(), "Ring Set");
    EXPECT_EQ(w().lblCentre->text(), QString::fromUtf8("33\xC2\xB0 55.48800' S  018\xC2\xB0 25.44600' E"));
    EXPECT_TRUE(w().rbtnCentreOfMainWindow->isChecked());
    EXPECT_TRUE(w().rbtnRingsByCount->isChecked());
    EXPECT_FALSE(w().edtCentreFile->isEnabled());
    EXPECT_FALSE(w().edtRadii->isEnabled());
    EXPECT_EQ(w().cmbxUnit->count(), 5);
    EXPECT_EQ(w().cmbxUnit->currentText(), "km");
    EXPECT_EQ(w().cmbxFormat->count(), 5);
    EXPECT_EQ(w().edtFileName->text(), "rings.plt");
    EXPECT_EQ(w().edtDirectory->text(), folder.path());
    EXPECT_EQ(w().pbxPreview->drawing().rings.size(), 3u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(RingSetWindowTest, ControlsReachTheLogic)
{
    open();
    tick(w().rbtnRingsByList);
    EXPECT_TRUE(w().edtRadii->isEnabled());
    EXPECT_FALSE(w().spndtRingCount->isEnabled());
    retype(w().edtRadii, "1,2,3,4");
    EXPECT_EQ(w().pbxPreview->drawing().rings.size(), 4u);
    retype(w().spndtRadials, "6");
    EXPECT_EQ(w().pbxPreview->drawing().radials.size(), 6u);
    QTest::keyClick(w().spndtRadials, Qt::Key_Up);
    EXPECT_EQ(w().pbxPreview->drawing().radials.size(), 7u);
    choose(w().cmbxFormat, static_cast<int>(formats::FileFormat::Kml));
    EXPECT_EQ(w().edtFileName->text(), "rings.kml");
    EXPECT_FALSE(w().chkbxAutoLoad->isEnabled());
    choose(w().cmbxUnit, 2);
    EXPECT_EQ(w().pbxPreview->drawing().scaleBar.label.substr(w().pbxPreview->drawing().scaleBar.label.size() - 2),
              "nm");
    tick(w().rbtnCentreFromFile);
    EXPECT_TRUE(w().edtCentreFile->isEnabled());
    EXPECT_TRUE(w().chkbxOneFileEach->isEnabled());
    tick(w().chkbxOneFileEach);
    EXPECT_FALSE(w().edtFileName->isEnabled());
}

TEST_F(RingSetWindowTest, AValueRefusedIsAnErrorBoxAndTheFocusGoesToIt)
{
    open();
    retype(w().edtInterval, "x");
    QTest::mouseClick(w().btnCreate, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.title, "Error");
    EXPECT_EQ(boxes.shown[0].request.text,
              "Error: Interval: 'x' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, "
              "km, nm, mi or ft.");
    EXPECT_EQ(ui_test::focusName(), "edtInterval");
    EXPECT_FALSE(fs::exists(path("rings.plt")));
}

TEST_F(RingSetWindowTest, ClosingKeepsTheChoicesForTheNextOpening)
{
    open();
    retype(w().spndtPoints, "73");
    choose(w().cmbxFormat, static_cast<int>(formats::FileFormat::Csv));
    QTest::mouseClick(w().btnClose, Qt::LeftButton);
    EXPECT_FALSE(w().isVisible());
    EXPECT_NE(readBytes(path("Halomark.ini")).find("Points=73"), std::string::npos);
    EXPECT_FALSE(fs::exists(path("Halomark.Cfg"))) << "the main window's record is not the Ring Set's";
    window.reset();
    open();
    EXPECT_EQ(w().spndtPoints->value(), 73);
    EXPECT_EQ(w().cmbxFormat->currentIndex(), static_cast<int>(formats::FileFormat::Csv));
    EXPECT_EQ(w().edtFileName->text(), "rings.csv");
}

// ------------------------------------------- the same bytes as halomark-ring

struct SameFileCase {
    const char* name;
    formats::FileFormat format;
    bool byList;
    QString count, interval, radii;  // typed
    int unit;                        // index in ring::lengthUnits(): m, km, nm, mi, ft
    QString points, radials;
    bool fromFile = false;           // the waypoints of marks.csv, one file each
    std::vector<std::string> ringArguments;  // halomark-ring's request; FOLDER is the output folder
    std::vector<std::string> files;          // written, in FOLDER
    bool oneFileEach = true;                 // with fromFile
};
void PrintTo(const SameFileCase& c, std::ostream* out) { *out << c.name; }

class SameFileTest : public RingSetWindowTest, public ::testing::WithParamInterface<SameFileCase> {};

TEST_P(SameFileTest, WritesTheBytesHalomarkRingWrites)
{
    const SameFileCase& c = GetParam();
    const fs::path windowFolder = fs::path(path("window")), ringFolder = fs::path(path("ring"));
    fs::create_directories(windowFolder);
    fs::create_directories(ringFolder);
    const std::string marks = path("marks.csv");
    // The second waypoint has rings and radials of its own.
    std::ofstream(marks, std::ios::binary) << "latitude,longitude,name,radius,radials\n47.3769,8.5417,Z\xC3\xBCrich HB,,\n"
                                              "-0.5,179.9,\"Date line, east\",\"2km, 4km\",3\n55.7558,37.6173,,,\n";

    open();
    if (c.fromFile) {
        tick(w().rbtnCentreFromFile);
        retype(w().edtCentreFile, QString::fromStdString(marks));
        if (c.oneFileEach)
            tick(w().chkbxOneFileEach);
    }
    if (c.byList) {
        tick(w().rbtnRingsByList);
        retype(w().edtRadii, c.radii);
    } else {
        retype(w().spndtRingCount, c.count);
        retype(w().edtInterval, c.interval);
    }
    choose(w().cmbxUnit, c.unit);
    retype(w().spndtPoints, c.points);
    retype(w().spndtRadials, c.radials);
    choose(w().cmbxFormat, static_cast<int>(c.format));
    retype(w().edtDirectory, QString::fromStdString(windowFolder.string()));
    retype(w().edtFileName, "set");
    boxes.yesNoAnswer = ui::MessageAnswer::Yes;
    QTest::mouseClick(w().btnCreate, Qt::LeftButton);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().request.title, "Information") << boxes.texts().join("\n").toStdString();

    std::vector<std::string> arguments;
    for (std::string argument : c.ringArguments) {
        if (const std::size_t at = argument.find("FOLDER"); at != std::string::npos)
            argument.replace(at, 6, ringFolder.string());
        if (argument == "MARKS")
            argument = marks;
        arguments.push_back(argument);
    }
    ASSERT_EQ(runRing(arguments), 0);
    for (const std::string& file : c.files) {
        const std::string mine = readBytes(windowFolder / file), theirs = readBytes(ringFolder / file);
        ASSERT_FALSE(theirs.empty()) << file;
        if (c.format == formats::FileFormat::Plt)
            EXPECT_EQ(withoutMoments(mine), withoutMoments(theirs)) << file;
        else
            EXPECT_EQ(mine, theirs) << file;
    }
}

const std::vector<std::string> Centre{"--lat=-33.9248", "--lon=18.4241"};

std::vector<std::string> ringRequest(std::vector<std::string> arguments, bool aroundCentre = true)
{
    if (aroundCentre)
        arguments.insert(arguments.begin(), Centre.begin(), Centre.end());
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    RingSet, SameFileTest,
    ::testing::Values(
        SameFileCase{"TrackOfThreeRingsByInterval", formats::FileFormat::Plt, false, "3", "1.5", "", 1, "361", "0",
                     false, ringRequest({"--rings", "3", "--interval", "1.5km", "--output", "FOLDER/set.plt"}),
                     {"set.plt"}},
        SameFileCase{"GpxOfAListInNauticalMiles", formats::FileFormat::Gpx, true, "", "", "1,2.5,10", 2, "361", "0",
                     false, ringRequest({"--radius", "1nm,2.5nm,10nm", "--output", "FOLDER/set.gpx"}), {"set.gpx"}},
        SameFileCase{"KmlOfMiles", formats::FileFormat::Kml, true, "", "", "1,5", 3, "181", "0", false,
                     ringRequest({"--radius", "1mi,5mi", "--points", "181", "--output", "FOLDER/set.kml"}),
                     {"set.kml"}},
        SameFileCase{"GeoJsonOfFeet", formats::FileFormat::GeoJson, false, "2", "2500", "", 4, "73", "0", false,
                     ringRequest({"--rings", "2", "--interval", "2500ft", "--points", "73", "--output",
                                  "FOLDER/set.geojson"}),
                     {"set.geojson"}},
        SameFileCase{"CsvOfMetres", formats::FileFormat::Csv, true, "", "", "500,1000", 0, "37", "0", false,
                     ringRequest({"--radius", "500m,1000m", "--points", "37", "--to", "csv", "--output",
                                  "FOLDER/set.csv"}),
                     {"set.csv"}},
        SameFileCase{"GpxOneFileAWaypoint", formats::FileFormat::Gpx, false, "2", "3", "", 1, "361", "0", true,
                     ringRequest({"--centres", "MARKS", "--rings", "2", "--interval", "3km", "--to", "gpx",
                                  "--output-dir", "FOLDER"},
                                 false),
                     {"Z\xC3\xBC" "rich HB.gpx", "Date line, east.gpx", "centre-3.gpx"}},
        SameFileCase{"TrackOfTheWaypointsOwnValues", formats::FileFormat::Plt, false, "2", "1", "", 1, "361", "0",
                     true,
                     ringRequest({"--centres", "MARKS", "--rings", "2", "--interval", "1km", "--output",
                                  "FOLDER/set.plt"},
                                 false),
                     {"set.plt"}, false},
        SameFileCase{"KmlWithRadials", formats::FileFormat::Kml, false, "2", "1", "", 1, "361", "8", false,
                     ringRequest({"--rings", "2", "--interval", "1km", "--radials", "8", "--output",
                                  "FOLDER/set.kml"}),
                     {"set.kml"}}),
    ui_test::rowName<SameFileCase>);

}  // namespace
