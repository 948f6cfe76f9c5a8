// The Ring Set window in Qt, driven through its widgets on the offscreen
// platform: its controls wired to the logic, the accelerators, the centre
// line's fit, the focus on a refusal, the fields that never cut a text, the
// preview's pixels, the work with its progress bar, Cancel and Close, and
// the files it writes, which must equal halomark-ring's for the same request.
#include "ui/fRingSet.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>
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

// Reads the whole file as bytes. A file that cannot be opened reads as an empty string, which the
// comparisons below check for.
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

// Wraps the text in single quotes for the shell and writes each embedded quote as '\''. So it's
// becomes 'it'\''s', and spaces or commas in paths reach the program as one argument.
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
    // The build supplies the executable's path. The program runs under the C locale, with its
    // output thrown away.
    std::string command = "LC_ALL=C " + shellQuoted(HALOMARK_RING_EXECUTABLE);
    for (const std::string& argument : arguments)
        command += " " + shellQuoted(argument);
    const int raw = std::system((command + " >/dev/null 2>&1").c_str());
    // The status std::system returns is decoded. Any run that did not exit normally gives -1,
    // which never equals the 0 the tests require.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Every test gets its own temporary folder, which also holds the window's Halomark.ini.
class RingSetWindowTest : public ::testing::Test {
public:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Pending events run first, and then the window is destroyed. Objects queued with deleteLater
    // are deleted before the next test starts.
    void TearDown() override
    {
        ui_test::processEvents();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::string path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }

    // The third argument is the settings folder, with a trailing slash, where Halomark.ini is read
    // and written. The start gives the centre, the position format 1 (degrees and decimal minutes)
    // and the output directory.
    TfrmRingSet& open(TGeoPosition centre = {-33.9248L, 18.4241L})
    {
        window = std::make_unique<TfrmRingSet>(ozi, boxes, folder.path().toStdString() + "/",
                                               forms::RingSetStart{centre, 1, folder.path().toStdString()});
        EXPECT_TRUE(ui_test::showActive(*window));
        return *window;
    }
    TfrmRingSet& w() { return *window; }

    // Focus, select all, then type: the new text replaces the old one through key events, as a
    // user would enter it.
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
        // Six pixels in and half-way down lands on the mark itself.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt emits only for a user's choice.
        // Emitting it here makes the window react as it would to a pick.
        emit box->activated(index);  // as a user's choice
    }
    // Create clicked, and its work seen to its end.
    void create()
    {
        QTest::mouseClick(w().btnCreate, Qt::LeftButton);
        finish();
    }
    void finish()
    {
        // Waits up to a minute for the work to end. The work runs while events are processed, not
        // inside the click.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !w().logic().working(); }, 60000)) << "the work has not ended";
    }
    std::set<std::string> namesIn(const std::string& folderPath) const
    {
        // Only the names, so a stray temporary file shows up as an extra entry.
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folderPath))
            names.insert(entry.path().filename().string());
        return names;
    }

    QTemporaryDir folder;
    ozi::OziApiDouble ozi{false};
    ui_test::RecordingMessageBoxes boxes;
    ui_test::ReportsTo reports{boxes};
    // Owned here, so TearDown can destroy the window before the folder goes.
    std::unique_ptr<TfrmRingSet> window;
};

// The default centre in format 1 gives the label text. By default, three rings by count are drawn
// in the preview.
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
    // The Up key steps the spin edit from 6 to 7, and the preview follows at once.
    QTest::keyClick(w().spndtRadials, Qt::Key_Up);
    EXPECT_EQ(w().pbxPreview->drawing().radials.size(), 7u);
    // Choosing KML renames the file's extension and disables auto-load.
    choose(w().cmbxFormat, static_cast<int>(formats::FileFormat::Kml));
    EXPECT_EQ(w().edtFileName->text(), "rings.kml");
    EXPECT_FALSE(w().chkbxAutoLoad->isEnabled());
    // Index 2 in the unit list is nautical miles, so the scale bar label ends in "nm".
    choose(w().cmbxUnit, 2);
    EXPECT_EQ(w().pbxPreview->drawing().scaleBar.label.substr(w().pbxPreview->drawing().scaleBar.label.size() - 2),
              "nm");
    tick(w().rbtnCentreFromFile);
    EXPECT_TRUE(w().edtCentreFile->isEnabled());
    EXPECT_TRUE(w().chkbxOneFileEach->isEnabled());
    tick(w().chkbxOneFileEach);
    // With one file for each waypoint, the file name box is disabled.
    EXPECT_FALSE(w().edtFileName->isEnabled());
}

TEST_F(RingSetWindowTest, AValueRefusedIsAnErrorBoxAndTheFocusGoesToIt)
{
    open();
    retype(w().edtInterval, "x");
    // Create checks the fields before any work starts. A refused value writes nothing.
    QTest::mouseClick(w().btnCreate, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.title, "Error");
    EXPECT_EQ(boxes.shown[0].request.text,
              "Error: Interval: 'x' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, "
              "km, nm, mi or ft. Please correct the interval.");
    EXPECT_EQ(ui_test::focusName(), "edtInterval");
    EXPECT_FALSE(fs::exists(path("rings.plt")));
}

// Each field's own text is read, through the spin edits too, and a refusal
// moves the focus there with its text selected.
struct FieldRefusalCase {
    // The name used for the parameter row.
    const char* name;
    // Puts a bad value into one field.
    void (*change)(RingSetWindowTest&);
    // The object name of the field that should hold the focus after the refusal.
    QString focus;
    QString start;  // of the box's text
};
void PrintTo(const FieldRefusalCase& c, std::ostream* out) { *out << c.name; }

class FieldRefusalTest : public RingSetWindowTest, public ::testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(FieldRefusalTest, NamesTheFieldAndMovesTheFocusThere)
{
    const FieldRefusalCase& c = GetParam();
    open();
    c.change(*this);
    // The focus is moved to Close first, so the focus found afterwards can only have been put
    // there by the refusal.
    w().btnClose->setFocus();
    QTest::mouseClick(w().btnCreate, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.startsWith(c.start)) << boxes.shown[0].request.text.toStdString();
    EXPECT_EQ(boxes.shown[0].request.title, "Error");
    EXPECT_EQ(ui_test::focusName(), c.focus);
    EXPECT_FALSE(w().logic().working());
}

// PointsEmpty sets the text directly instead of typing it. The file name is refused with its
// extension already added, so "../escape" is reported as "../escape.plt". FileNameTooLong checks
// only the start of the message.
INSTANTIATE_TEST_SUITE_P(
    RingSet, FieldRefusalTest,
    ::testing::Values(
        FieldRefusalCase{"RadialsWithAPoint", [](auto& t) { t.retype(t.w().spndtRadials, "4.5"); }, "spndtRadials",
                         "Error: Radials: '4.5' is not a whole number from 0 to 3600."},
        FieldRefusalCase{"RadialsWithATrailingSign", [](auto& t) { t.retype(t.w().spndtRadials, "8-"); },
                         "spndtRadials", "Error: Radials: '8-' is not a whole number"},
        FieldRefusalCase{"RadialsPastEveryInteger", [](auto& t) { t.retype(t.w().spndtRadials, "99999999999"); },
                         "spndtRadials", "Error: Radials: '99999999999' is not"},
        FieldRefusalCase{"RadialsEmpty",
                         [](auto& t) {
                             t.w().spndtRadials->setFocus();
                             t.w().spndtRadials->selectAll();
                             QTest::keyClick(t.w().spndtRadials, Qt::Key_Delete);
                         },
                         "spndtRadials", "Error: Radials: '' is not"},
        FieldRefusalCase{"RingCountNotWhole", [](auto& t) { t.retype(t.w().spndtRingCount, "1.5"); },
                         "spndtRingCount", "Error: Ring count: '1.5' is not a whole number from 1 to 10000."},
        FieldRefusalCase{"PointsEmpty", [](auto& t) { t.w().spndtPoints->setText(QString()); }, "spndtPoints",
                         "Error: Points per ring: '' is not"},
        FieldRefusalCase{"IntervalWithAUnit", [](auto& t) { t.retype(t.w().edtInterval, "5km"); }, "edtInterval",
                         "Error: Interval: '5km' holds a unit: choose the unit in the Unit box"},
        FieldRefusalCase{"DirectoryMissing", [](auto& t) { t.retype(t.w().edtDirectory, "/no/such/folder"); },
                         "edtDirectory", "Error: The directory \"/no/such/folder\" does not exist."},
        FieldRefusalCase{"DirectoryRelative", [](auto& t) { t.retype(t.w().edtDirectory, "rings"); }, "edtDirectory",
                         "Error: The directory \"rings\" is not a full path."},
        FieldRefusalCase{"FileNameWithAFolder", [](auto& t) { t.retype(t.w().edtFileName, "../escape"); },
                         "edtFileName", "Error: The file name \"../escape.plt\" holds \"/\""},
        FieldRefusalCase{"FileNameTooLong", [](auto& t) { t.retype(t.w().edtFileName, QString(300, 'n')); },
                         "edtFileName", "Error: The file name \"nnnnnnnnnnnnnnnnnnnn"}),
    ui_test::rowName<FieldRefusalCase>);

// halomark-ring refuses its centres file as an output; so does the window,
// for one file and for one a waypoint.
TEST_F(RingSetWindowTest, RefusesItsWaypointFileAsAnOutput)
{
    // The centres file holds one waypoint named "marks". A CSV output named "marks" in the default
    // directory would therefore be the centres file itself.
    const std::string marks = path("marks.csv");
    std::ofstream(marks, std::ios::binary) << "latitude,longitude,name\n1,2,marks\n";
    open();
    tick(w().rbtnCentreFromFile);
    retype(w().edtCentreFile, QString::fromStdString(marks));
    choose(w().cmbxFormat, static_cast<int>(formats::FileFormat::Csv));
    retype(w().edtFileName, "marks");
    // An overwrite question would be answered Yes, so only the waypoint-file rule can stop the
    // work.
    boxes.yesNoAnswer = ui::MessageAnswer::Yes;
    QTest::mouseClick(w().btnCreate, Qt::LeftButton);
    ASSERT_EQ(boxes.texts(), QStringList{QString::fromStdString("Error: \"" + marks +
                                                               "\" is the waypoint file, which is read, never written "
                                                               "over. Please choose another file name.")});
    EXPECT_EQ(ui_test::focusName(), "edtFileName");

    boxes.shown.clear();
    // With one file per waypoint, the waypoint's name makes the output marks.csv. The refusal then
    // names the directory instead of the file name.
    tick(w().chkbxOneFileEach);
    QTest::mouseClick(w().btnCreate, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.endsWith("never written over. Please choose another directory."));
    EXPECT_EQ(ui_test::focusName(), "edtDirectory");
    // The centres file is untouched by both refusals.
    EXPECT_EQ(readBytes(marks), "latitude,longitude,name\n1,2,marks\n");
}

// Alt+C is Create's alone: it presses Create, as Alt+L presses Close.
TEST_F(RingSetWindowTest, EachAcceleratorPressesItsButton)
{
    open();
    // A bad interval makes Create show a box, which proves Alt+C reached Create.
    retype(w().edtInterval, "x");
    // A mnemonic clicks its button a moment later, as a click looks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); })) << "Create pressed";
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.startsWith("Error: Interval: 'x'"));
    // Closed, the window deletes itself once events run.
    const QPointer<TfrmRingSet> closing = window.release();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull() || !closing->isVisible(); })) << "Close pressed";
    // Deletes the window only if it still exists; deleting a null pointer does nothing.
    delete closing.data();
}

// The centre line holds the whole centre, hemisphere letters and all, in
// every position format, and shows it whole.
TEST_F(RingSetWindowTest, TheCentreLineShowsTheWholeCentreInEveryFormat)
{
    // The expected lines for formats 0, 1 and 2: decimal degrees, degrees and decimal minutes, and
    // degrees, minutes and seconds.
    const QString lines[] = {QString::fromUtf8("33.92480\u00B0 S  018.42410\u00B0 E"),
                             QString::fromUtf8("33\u00B0 55.48800' S  018\u00B0 25.44600' E"),
                             QString::fromUtf8("33\u00B0 55' 29.280\" S  018\u00B0 25' 26.760\" E")};
    for (int format = 0; format < 3; ++format) {
        window = std::make_unique<TfrmRingSet>(ozi, boxes, folder.path().toStdString() + "/",
                                               forms::RingSetStart{{-33.9248L, 18.4241L}, format, folder.path().toStdString()});
        ASSERT_TRUE(ui_test::showActive(*window));
        EXPECT_EQ(w().lblCentre->text(), lines[format]);
        // The text must fit the label's width and the label must overlap neither neighbour, for
        // the longest format as well.
        EXPECT_LE(w().lblCentre->fontMetrics().horizontalAdvance(w().lblCentre->text()), w().lblCentre->width())
            << "format " << format;
        EXPECT_FALSE(w().lblCentre->geometry().intersects(w().rbtnCentreFromFile->geometry()));
        EXPECT_FALSE(w().lblCentre->geometry().intersects(w().pbxPreview->geometry()));
        window.reset();
    }
}

// A list longer than a line edit's 32,767 characters stays whole in the
// field, as typed and as Halomark.ini gives it, and is written back whole.
TEST_F(RingSetWindowTest, NoFieldCutsALongList)
{
    // Grown past 40,000 characters, beyond QLineEdit's default limit of 32,767.
    QString list = QStringLiteral("2345");
    while (list.size() < 40000)
        list += QStringLiteral(",2345");
    // The window reads the list from Halomark.ini when it opens.
    std::ofstream(path("Halomark.ini"), std::ios::binary) << "[RingSet]\nRings=list\nRadii=" << list.toStdString() << "\n";
    open();
    EXPECT_EQ(w().edtRadii->text(), list);
    // Each comma-separated radius is drawn, so none was lost.
    EXPECT_EQ(w().pbxPreview->drawing().ringsDrawn, static_cast<std::size_t>(list.count(',') + 1));
    w().edtRadii->setFocus();
    w().edtRadii->selectAll();
    // Typing "1" replaces the selected list, and inserting the list after it tests the paste path.
    QTest::keyClicks(w().edtRadii, "1");
    w().edtRadii->insert(list);
    EXPECT_EQ(w().edtRadii->text(), "1" + list) << "typed and pasted";
    w().edtRadii->setText(list);
    QTest::mouseClick(w().btnClose, Qt::LeftButton);
    // Destroying the window after Close lets it write Halomark.ini, which is then checked for the
    // whole list.
    window.reset();
    EXPECT_NE(readBytes(path("Halomark.ini")).find("Radii=" + list.toStdString() + "\n"), std::string::npos);
}

// ------------------------------------------------------ the preview's pixels

// Whether the preview's pixel at (x, y) is drawn on, not its ground.
bool inked(const QImage& image, const QColor& ground, int x, int y)
{
    // Any colour other than the preview's Base colour counts as ink.
    return image.pixelColor(x, y) != ground;
}

// The pixels drawn on along the row through the preview's centre, from
// `from` to `to` pixels right of it.
int inkRightOfCentre(TfrmRingSet& window, int from, int to)
{
    // Counts pixels in three rows, centre.y - 1 to centre.y + 1, with both ends inclusive. A ring
    // that crosses the centre row one pixel off still counts.
    const QImage image = window.pbxPreview->grab().toImage();
    const QColor ground = window.pbxPreview->palette().color(QPalette::Base);
    const auto centre = window.pbxPreview->drawing().centre;
    int count = 0;
    for (int x = static_cast<int>(centre.x) + from; x <= static_cast<int>(centre.x) + to; ++x)
        for (int dy = -1; dy <= 1; ++dy)
            count += inked(image, ground, x, static_cast<int>(centre.y) + dy) ? 1 : 0;
    return count;
}

TEST_F(RingSetWindowTest, ThePreviewDrawsTheFileWhereItLies)
{
    open();
    tick(w().rbtnRingsByList);
    // The outermost ring, 96 px out in a 220 px wide preview.
    const int outer = 220 / 2 - forms::PreviewMargin;

    // 30,000 km folds back onto the 10,000 km ring: nothing inside it, and
    // the line under the preview says so.
    retype(w().edtRadii, "10000, 30000");
    // The scan starts 6 px out to skip whatever marks the centre.
    EXPECT_EQ(inkRightOfCentre(w(), 6, outer - 4), 0) << "no ring inside the outermost";
    EXPECT_GT(inkRightOfCentre(w(), outer - 2, outer + 1), 0);
    EXPECT_TRUE(w().lblPreviewNote->text().startsWith("Past the antipode, 20,004 km away")) << w().lblPreviewNote->text().toStdString();

    // Every ring of a long list, the innermost too.
    QString list;
    for (int k = 1; k <= 200; ++k)
        list += (k > 1 ? QStringLiteral(",") : QString()) + QString::number(k);
    retype(w().edtRadii, list);
    // With 200 rings, the inner quarter of the radius must show more than outer / 8 inked pixels.
    // So the small rings were drawn, not just the outermost.
    EXPECT_GT(inkRightOfCentre(w(), 6, outer / 4), outer / 8) << "the inner rings drawn";
    EXPECT_EQ(w().lblPreviewNote->text(), "");

    // Nothing for a value Create would refuse, and the field named.
    retype(w().spndtRadials, "3601");
    EXPECT_EQ(inkRightOfCentre(w(), 6, outer + 2), 0);
    EXPECT_EQ(w().lblPreviewNote->text(), "Not drawn: Radials: '3601' is not a whole number from 0 to 3600.");
    EXPECT_TRUE(w().lblPreviewNote->wordWrap());
    EXPECT_LE(w().lblPreviewNote->heightForWidth(w().lblPreviewNote->width()), w().lblPreviewNote->height())
        << "the note whole under the preview";
}

// ---------------------------------------------------------------- the work

// A set that takes minutes: 2,000 rings of 20,000 points.
void typeLongSet(RingSetWindowTest& t, const std::string& directory)
{
    // Two thousand rings in CSV: the work lasts long enough to watch its progress and stop it.
    t.retype(t.w().spndtRingCount, "2000");
    t.retype(t.w().spndtPoints, "20000");
    t.choose(t.w().cmbxFormat, static_cast<int>(formats::FileFormat::Csv));
    t.retype(t.w().edtDirectory, QString::fromStdString(directory));
}

TEST_F(RingSetWindowTest, CancelStopsTheWorkAndKeepsTheOldFile)
{
    open();
    // An existing output that an interrupted work must leave as it was.
    std::ofstream(path("rings.csv"), std::ios::binary) << "old";
    typeLongSet(*this, folder.path().toStdString());
    // Answers Yes to the question about replacing rings.csv.
    boxes.yesNoAnswer = ui::MessageAnswer::Yes;
    // Taken after typing and before Create, so any file the work leaves behind shows as an extra
    // name.
    const std::set<std::string> before = namesIn(folder.path().toStdString());
    QTest::mouseClick(w().btnCreate, Qt::LeftButton);
    // The work has begun as soon as the click returns and runs while events are processed. The
    // fields and Create stay disabled meanwhile.
    ASSERT_TRUE(w().logic().working());
    EXPECT_FALSE(w().btnCreate->isEnabled());
    EXPECT_FALSE(w().edtInterval->isEnabled());
    EXPECT_TRUE(w().btnCancel->isEnabled());
    // One step of the progress bar per ring.
    EXPECT_EQ(w().prgbCreate->maximum(), 2000);
    EXPECT_TRUE(QTest::qWaitFor([this] { return w().prgbCreate->value() > 0; }, 30000)) << "rings written shown";
    EXPECT_EQ(w().prgbCreate->text(), QString::number(w().prgbCreate->value()) + " of 2000 rings");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);  // Cancel's accelerator
    finish();
    EXPECT_EQ(boxes.shown.size(), 1u) << "the question alone";
    EXPECT_TRUE(w().btnCreate->isEnabled());
    EXPECT_FALSE(w().btnCancel->isEnabled());
    // After a cancel the progress bar returns to 0. No success or failure box is shown.
    EXPECT_EQ(w().prgbCreate->value(), 0);
    EXPECT_EQ(readBytes(path("rings.csv")), "old");
    EXPECT_EQ(namesIn(folder.path().toStdString()), before) << "no temporary left";
}

TEST_F(RingSetWindowTest, CloseStopsTheWorkAndKeepsTheChoices)
{
    open();
    typeLongSet(*this, folder.path().toStdString());
    QTest::mouseClick(w().btnCreate, Qt::LeftButton);
    ASSERT_TRUE(w().logic().working());
    // Close during the work ends the work before the window hides.
    QTest::mouseClick(w().btnClose, Qt::LeftButton);
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().logic().working());
    window.reset();
    // Only the settings remain: neither the output nor a temporary file is left.
    EXPECT_EQ(namesIn(folder.path().toStdString()), std::set<std::string>{"Halomark.ini"}) << "no file, no temporary";
    EXPECT_NE(readBytes(path("Halomark.ini")).find("Points=20000"), std::string::npos);
}

TEST_F(RingSetWindowTest, ClosingKeepsTheChoicesForTheNextOpening)
{
    open();
    retype(w().spndtPoints, "73");
    choose(w().cmbxFormat, static_cast<int>(formats::FileFormat::Csv));
    QTest::mouseClick(w().btnClose, Qt::LeftButton);
    EXPECT_FALSE(w().isVisible());
    EXPECT_NE(readBytes(path("Halomark.ini")).find("Points=73"), std::string::npos);
    // Only Halomark.ini is written.
    EXPECT_FALSE(fs::exists(path("Halomark.Cfg"))) << "the main window's record is not the Ring Set's";
    window.reset();
    open();
    EXPECT_EQ(w().spndtPoints->value(), 73);
    EXPECT_EQ(w().cmbxFormat->currentIndex(), static_cast<int>(formats::FileFormat::Csv));
    // The file name follows the restored format.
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
    // FOLDER in an argument is replaced by the ring folder, and an argument exactly MARKS by the
    // centres file's path.
    std::vector<std::string> ringArguments;  // halomark-ring's request; FOLDER is the output folder
    std::vector<std::string> files;          // written, in FOLDER
    // Read only when fromFile is true.
    bool oneFileEach = true;                 // with fromFile
};
void PrintTo(const SameFileCase& c, std::ostream* out) { *out << c.name; }

class SameFileTest : public RingSetWindowTest, public ::testing::WithParamInterface<SameFileCase> {};

TEST_P(SameFileTest, WritesTheBytesHalomarkRingWrites)
{
    const SameFileCase& c = GetParam();
    // Separate folders, so the window's files and halomark-ring's files are compared under the
    // same names.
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
    create();
    ASSERT_FALSE(boxes.shown.empty());
    // The last box must be the success report. The message printed on failure joins every box's
    // text.
    EXPECT_EQ(boxes.shown.back().request.title, "Information") << boxes.texts().join("\n").toStdString();

    std::vector<std::string> arguments;
    // Only the first FOLDER in an argument is replaced, so "FOLDER/set.plt" becomes the ring
    // folder followed by "/set.plt".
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
        // An empty file here means halomark-ring wrote nothing under that name.
        ASSERT_FALSE(theirs.empty()) << file;
        // PLT tracks carry the time of writing, so only those are compared without their clock
        // fields.
        if (c.format == formats::FileFormat::Plt)
            EXPECT_EQ(withoutMoments(mine), withoutMoments(theirs)) << file;
        else
            EXPECT_EQ(mine, theirs) << file;
    }
}

// The same centre open() gives the window by default.
const std::vector<std::string> Centre{"--lat=-33.9248", "--lon=18.4241"};

// The centre is added first unless the centres come from a file.
std::vector<std::string> ringRequest(std::vector<std::string> arguments, bool aroundCentre = true)
{
    if (aroundCentre)
        arguments.insert(arguments.begin(), Centre.begin(), Centre.end());
    return arguments;
}

// Each row types the same request into the window as its halomark-ring arguments. Unit index 1
// with interval "1.5" matches "1.5km", and a radials value of "0" leaves the default.
// TrackOfTheWaypointsOwnValues reads the waypoints but writes them all into one set.plt.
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
