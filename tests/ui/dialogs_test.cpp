// The directory chooser and the help window, driven through their widgets on
// Qt's offscreen platform. Whatever a user does inside a modal window runs
// from a zero timer, which fires once the window's modal loop has started.
#include "ui/DD99DIR.h"
#include "ui/fHelp.h"

#include "forms/help_window_logic.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- helpers

// Deletions posted by closed windows; the program runs them when control is
// back in its event loop.
void runPendingDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string str(const QString& text)
{
    return text.toStdString();
}

QStringList itemTexts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

// A part of a window by its designed name; a missing part ends the run, since
// nothing below could work without it.
template <typename Widget>
Widget& part(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr) {
        ADD_FAILURE() << "the window has no part named " << name;
        std::fflush(stdout);
        std::abort();
    }
    return *found;
}

// Runs `action` on the modal window once its loop runs. A window the action
// leaves open is closed, and the test fails.
void whileModal(std::function<void(QDialog&)> action)
{
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "no modal window is shown";
            return;
        }
        // Keyboard shortcuts such as the buttons' mnemonics reach the active window only.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        const QPointer<QDialog> guard(window);
        action(*window);
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "the window is still open after the user's actions";
            guard->reject();
        }
    });
}

QListWidgetItem* itemNamed(const QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << "items named " << str(text) << " in " << str(list.objectName());
    return found.value(0);
}

// A left-button action on an item, delivered through the window as the window
// system delivers it: a double-click arrives as press, release, press,
// double-click, release.
void mouseOnItem(QTest::MouseAction action, QListWidget& list, const QString& text)
{
    if (QListWidgetItem* item = itemNamed(list, text)) {
        QWidget* window = list.window();
        const QPoint centre = list.viewport()->mapTo(window, list.visualItemRect(item).center());
        QTest::mouseEvent(action, window->windowHandle(), Qt::LeftButton, {}, centre);
    }
}

void clickItem(QListWidget& list, const QString& text)
{
    mouseOnItem(QTest::MouseClick, list, text);
}

void doubleClickItem(QListWidget& list, const QString& text)
{
    mouseOnItem(QTest::MouseDClick, list, text);
}

void clickButton(const QDialog& window, const char* name)
{
    QTest::mouseClick(&part<QPushButton>(window, name), Qt::LeftButton);
}

// Alt and the underlined letter of a button's caption. The button shows
// itself pressed for a moment before it clicks, so this waits for the click
// to close the window.
void mnemonic(QDialog& window, Qt::Key letter)
{
    QTest::keyClick(&window, letter, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }));
}

// What the close box and Alt+F4 send: the window system's close request.
void closeBox(const QDialog& window)
{
    window.windowHandle()->close();
}

// One way of closing a window.
struct LeaveCase {
    const char* name;
    void (*leave)(QDialog&);
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

// Test names from the rows' names.
template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// One application object for the run, made only when tests run: listing them
// needs no display.
class QtEnvironment : public ::testing::Environment {
public:
    QtEnvironment(int argc, char** argv) : argc(argc), argv(argv) {}

    void SetUp() override { application = std::make_unique<QApplication>(argc, argv); }

    void TearDown() override
    {
        runPendingDeletions();
        delete frmDirectoryDlg.data();
        delete frmHelp.data();
        application.reset();
    }

private:
    int argc;
    char** argv;
    std::unique_ptr<QApplication> application;
};

// ------------------------------------------------------ directory chooser

// A folder tree of its own, with the process's current directory in its
// "start" folder:
//   alpha/ (inner/, ring.plt, ring.txt), beta/, old.plt/, start/, .hidden/,
//   a.plt, B.PLT, a.plt.bak, data.DB, tool.EXE, relief.ORT, script.gms,
//   notes.txt, README, .secret.plt
class DirectoryDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.isValid());
        // The current directory reads back resolved, so the tree is named so too.
        root = QFileInfo(tree.path()).canonicalFilePath();
        for (const char* folder : {"alpha", "alpha/inner", "beta", "old.plt", "start", ".hidden"})
            ASSERT_TRUE(QDir(root).mkpath(QString::fromLatin1(folder))) << folder;
        for (const char* file : {"alpha/ring.plt", "alpha/ring.txt", "a.plt", "B.PLT", "a.plt.bak", "data.DB",
                                 "tool.EXE", "relief.ORT", "script.gms", "notes.txt", "README", ".secret.plt"}) {
            QFile made(root + QLatin1Char('/') + QString::fromLatin1(file));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly)) << file;
        }
        savedCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(path("start")));
    }

    void TearDown() override
    {
        QDir::setCurrent(savedCurrent);
        runPendingDeletions();
        delete frmDirectoryDlg.data();
    }

    // A place in the tree; "" is the tree itself.
    QString path(const char* relative) const
    {
        return *relative == '\0' ? root : root + QLatin1Char('/') + QString::fromLatin1(relative);
    }

    // "{root}" in `pattern` stands for the tree.
    QString expand(const std::string& pattern) const
    {
        return QString::fromStdString(pattern).replace(QStringLiteral("{root}"), root);
    }

    QTemporaryDir tree;
    QString root;
    QString savedCurrent;
};

QListWidget& directoryList(const QDialog& window)
{
    return part<QListWidget>(window, "lstbxDirectory");
}

QListWidget& fileList(const QDialog& window)
{
    return part<QListWidget>(window, "lstbxFile");
}

// The folder the directory list has open: the item standing for it is the
// current one after each move.
QString openFolderName(const QDialog& window)
{
    const QListWidgetItem* current = directoryList(window).currentItem();
    return current != nullptr ? current->text() : QString();
}

// --- where the dialog starts, and Accept without moving

struct PresetCase {
    const char* name;
    std::string preset;    // "{root}" is the folder tree
    std::string expected;  // the directory Accept returns
};

void PrintTo(const PresetCase& c, std::ostream* os)
{
    *os << c.name;
}

class PresetTest : public DirectoryDialogTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetTest, AcceptWithoutMovingReturnsWhereTheListStarted)
{
    QString directory = expand(GetParam().preset);
    whileModal([](QDialog& window) { clickButton(window, "btnAccept"); });
    EXPECT_TRUE(ShowDirectoryDialog(5, directory));
    EXPECT_EQ(str(directory), str(expand(GetParam().expected)));
    EXPECT_FALSE(DirDlgCancelled);
}

INSTANTIATE_TEST_SUITE_P(
    DirectoryDialog, PresetTest,
    ::testing::Values(PresetCase{"ExistingDirectory", "{root}/alpha", "{root}/alpha"},
                      PresetCase{"TrailingSeparatorAndDotDot", "{root}/beta/../alpha/", "{root}/alpha"},
                      PresetCase{"RelativeName", "../alpha", "{root}/alpha"},
                      PresetCase{"FileSystemRoot", "/", "/"},
                      PresetCase{"FileIsNoPreset", "{root}/a.plt", "{root}/start"},
                      PresetCase{"MissingPath", "{root}/nowhere", "{root}/start"},
                      PresetCase{"Empty", "", "{root}/start"}),
    rowName<PresetCase>);

// --- moving through the folders, then Accept

struct BrowseCase {
    const char* name;
    const char* preset;    // below the tree
    std::function<void(QDialog&, const QString& root)> browse;
    const char* expected;  // below the tree; "/" for the file-system root
};

void PrintTo(const BrowseCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrowseTest : public DirectoryDialogTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(BrowseTest, AcceptReturnsTheOpenFolder)
{
    const BrowseCase& c = GetParam();
    QString directory = path(c.preset);
    const QString rootPath = root;
    whileModal([&c, rootPath](QDialog& window) {
        c.browse(window, rootPath);
        clickButton(window, "btnAccept");
    });
    EXPECT_TRUE(ShowDirectoryDialog(5, directory));
    const QString expected = QString::fromLatin1(c.expected);
    EXPECT_EQ(str(directory), str(expected == QStringLiteral("/") ? expected : path(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(
    DirectoryDialog, BrowseTest,
    ::testing::Values(
        BrowseCase{"DoubleClickOnSubfolder", "",
                   [](QDialog& w, const QString&) { doubleClickItem(directoryList(w), QStringLiteral("alpha")); },
                   "alpha"},
        BrowseCase{"EnterOnSubfolder", "",
                   [](QDialog& w, const QString&) {
                       // From the open folder down to its first subfolder.
                       QTest::keyClick(&directoryList(w), Qt::Key_Down);
                       QTest::keyClick(&directoryList(w), Qt::Key_Return);
                   },
                   "alpha"},
        BrowseCase{"TwoLevelsDown", "",
                   [](QDialog& w, const QString&) {
                       doubleClickItem(directoryList(w), QStringLiteral("alpha"));
                       doubleClickItem(directoryList(w), QStringLiteral("inner"));
                   },
                   "alpha/inner"},
        BrowseCase{"DoubleClickOnAncestor", "alpha/inner",
                   [](QDialog& w, const QString& root) {
                       doubleClickItem(directoryList(w), QFileInfo(root).fileName());
                   },
                   ""},
        BrowseCase{"DoubleClickOnFileSystemRoot", "alpha",
                   [](QDialog& w, const QString&) { doubleClickItem(directoryList(w), QStringLiteral("/")); },
                   "/"},
        BrowseCase{"SingleClickOnlySelects", "",
                   [](QDialog& w, const QString&) { clickItem(directoryList(w), QStringLiteral("beta")); },
                   ""}),
    rowName<BrowseCase>);

TEST_F(DirectoryDialogTest, DirectoryListShowsThePathThenTheVisibleSubfolders)
{
    QString directory = path("alpha");
    QStringList shown;
    QString open;
    whileModal([&](QDialog& window) {
        shown = itemTexts(directoryList(window));
        open = openFolderName(window);
        clickButton(window, "btnCancel");
    });
    ShowDirectoryDialog(5, directory);

    QStringList expected{QStringLiteral("/")};
    expected += root.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    expected << QStringLiteral("alpha") << QStringLiteral("inner");
    EXPECT_EQ(str(shown.join(QLatin1Char('|'))), str(expected.join(QLatin1Char('|'))));
    EXPECT_EQ(str(open), "alpha");
}

TEST_F(DirectoryDialogTest, FileListFollowsTheOpenFolder)
{
    QString directory = root;
    QStringList before;
    QStringList after;
    whileModal([&](QDialog& window) {
        before = itemTexts(fileList(window));
        doubleClickItem(directoryList(window), QStringLiteral("alpha"));
        after = itemTexts(fileList(window));
        clickButton(window, "btnCancel");
    });
    ShowDirectoryDialog(5, directory);
    EXPECT_EQ(str(before.join(QLatin1Char('|'))), "a.plt|B.PLT");
    EXPECT_EQ(str(after.join(QLatin1Char('|'))), "ring.plt");
}

TEST_F(DirectoryDialogTest, FolderGoneSinceListedIsNotOpened)
{
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("gone")));
    QString directory = root;
    QStringList afterwards;
    whileModal([&](QDialog& window) {
        ASSERT_TRUE(QDir(root).rmdir(QStringLiteral("gone")));
        doubleClickItem(directoryList(window), QStringLiteral("gone"));
        afterwards = itemTexts(directoryList(window));
        clickButton(window, "btnAccept");
    });
    EXPECT_TRUE(ShowDirectoryDialog(5, directory));
    EXPECT_EQ(str(directory), str(root));
    EXPECT_FALSE(afterwards.contains(QStringLiteral("gone")));
}

// --- leaving without Accept

class CancelTest : public DirectoryDialogTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(CancelTest, ReturnsFalseAndLeavesTheTextAlone)
{
    // Moved to the tree before leaving, from a preset and from the start folder.
    for (const QString& preset : {path("alpha"), QStringLiteral("  no such directory  ")}) {
        SCOPED_TRACE(str(preset));
        QString directory = preset;
        whileModal([leave = GetParam().leave, name = QFileInfo(root).fileName()](QDialog& window) {
            doubleClickItem(directoryList(window), name);
            leave(window);
        });
        EXPECT_FALSE(ShowDirectoryDialog(5, directory));
        EXPECT_EQ(str(directory), str(preset));
        EXPECT_TRUE(DirDlgCancelled);
        runPendingDeletions();
        EXPECT_TRUE(frmDirectoryDlg.isNull()) << "the closed dialog was not destroyed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    DirectoryDialog, CancelTest,
    ::testing::Values(LeaveCase{"CancelButton", [](QDialog& w) { clickButton(w, "btnCancel"); }},
                      LeaveCase{"CancelMnemonic", [](QDialog& w) { mnemonic(w, Qt::Key_C); }},
                      LeaveCase{"CloseBox", [](QDialog& w) { closeBox(w); }}),
    rowName<LeaveCase>);

TEST_F(DirectoryDialogTest, EnterAndEscapeMeanNothingToTheDialogAsAWhole)
{
    QString directory = root;
    bool openAfterEscape = false;
    bool openAfterEnterInFileList = false;
    whileModal([&](QDialog& window) {
        QTest::keyClick(&directoryList(window), Qt::Key_Escape);
        openAfterEscape = window.isVisible();
        QListWidget& files = fileList(window);
        QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, files.visualItemRect(files.item(0)).center());
        QTest::keyClick(&files, Qt::Key_Return);
        openAfterEnterInFileList = window.isVisible();
        // From the file list on to the filter box, then to Accept, which
        // Enter clicks once it has the focus.
        QTest::keyClick(&files, Qt::Key_Tab);
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), &part<QPushButton>(window, "btnAccept"));
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(ShowDirectoryDialog(5, directory));
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(openAfterEnterInFileList);
    EXPECT_EQ(str(directory), str(root));
}

// --- filters

struct FilterCase {
    const char* name;
    int index;
    const char* shown;  // the filter box's text
    const char* files;  // the file list, "|" between names
};

void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.name;
}

// The files of the tree's top folder, in the list's order (by name, whatever the case).
constexpr char EveryFile[] = "a.plt|a.plt.bak|B.PLT|data.DB|notes.txt|README|relief.ORT|script.gms|tool.EXE";

class FilterTest : public DirectoryDialogTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, FilterIndexIsAppliedAtOnce)
{
    const FilterCase& c = GetParam();
    QString directory = root;
    QString shown;
    QStringList files;
    whileModal([&](QDialog& window) {
        shown = part<QComboBox>(window, "cmbxFilter").currentText();
        files = itemTexts(fileList(window));
        clickButton(window, "btnAccept");
    });
    EXPECT_TRUE(ShowDirectoryDialog(c.index, directory));
    EXPECT_EQ(str(shown), c.shown);
    EXPECT_EQ(str(files.join(QLatin1Char('|'))), c.files);
    EXPECT_EQ(str(directory), str(root));
}

// Masks match regardless of case; "*.*" also matches a name without a dot;
// folders and hidden files are never listed. An index without a filter
// selects none and lists every file.
INSTANTIATE_TEST_SUITE_P(
    DirectoryDialog, FilterTest,
    ::testing::Values(
        FilterCase{"AllFiles", 0, "All Files (*.*)", EveryFile},
        FilterCase{"ParadoxDatabase", 1, "Paradox Database Files (*.DB)", "data.DB"},
        FilterCase{"Executable", 2, "Executable Files (*.EXE)", "tool.EXE"},
        FilterCase{"DemFiles", 3, "CD:SM DEM Files (*.ORT)", "relief.ORT"},
        FilterCase{"GlobalMapperScripts", 4, "GlobalMapper Script Files (*.GMS)", "script.gms"},
        FilterCase{"OziExplorerTracks", 5, "OziExplorer Track Files (*.plt)", "a.plt|B.PLT"},
        // The ring-file formats after the design's list; the tree has none.
        FilterCase{"GpxFiles", 6, "GPX Files (*.gpx)", ""},
        FilterCase{"CsvFiles", 9, "CSV Files (*.csv)", ""},
        FilterCase{"IndexPastTheList", 10, "", EveryFile},
        FilterCase{"NegativeIndex", -1, "", EveryFile}),
    rowName<FilterCase>);

TEST_F(DirectoryDialogTest, AnotherFilterChangesOnlyTheFileList)
{
    QString directory = root;
    QStringList files;
    QString open;
    whileModal([&](QDialog& window) {
        auto& filter = part<QComboBox>(window, "cmbxFilter");
        QTest::keyClick(&filter, Qt::Key_Up);  // from the track files to the GlobalMapper scripts
        files = itemTexts(fileList(window));
        open = openFolderName(window);
        clickButton(window, "btnAccept");
    });
    EXPECT_TRUE(ShowDirectoryDialog(5, directory));
    EXPECT_EQ(str(files.join(QLatin1Char('|'))), "script.gms");
    EXPECT_EQ(str(open), str(QFileInfo(root).fileName()));
    EXPECT_EQ(str(directory), str(root));
}

// --- drives

TEST_F(DirectoryDialogTest, DriveBoxFollowsAndChoosingAVolumeOpensItsRoot)
{
    // The volume holding the tree, as the file system reports it.
    const QString volumeRoot = QStorageInfo(root).rootPath();
    QString directory = path("alpha");
    QString shownVolume;
    whileModal([&](QDialog& window) {
        auto& drives = part<QComboBox>(window, "cmbxDrive");
        shownVolume = drives.currentText();
        // Chosen from the drop-down list, as a user picks it.
        drives.showPopup();
        QAbstractItemView* list = drives.view();
        const QModelIndex chosen = list->model()->index(drives.currentIndex(), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(chosen).center());
        clickButton(window, "btnAccept");
    });
    EXPECT_TRUE(ShowDirectoryDialog(5, directory));
    EXPECT_TRUE(shownVolume == volumeRoot || shownVolume.startsWith(volumeRoot + QStringLiteral(" [")))
        << str(shownVolume) << " for a tree on " << str(volumeRoot);
    EXPECT_EQ(str(directory), str(QDir::cleanPath(volumeRoot)));
}

// --- life cycle

TEST_F(DirectoryDialogTest, AcceptHoldsWhenTheModalLoopHandlesEventsBeforeItEnds)
{
    // The modal loop may still deliver posted events after the click that
    // closed it; the closed dialog must survive them until the call returns.
    QString directory = root;
    whileModal([](QDialog& window) {
        doubleClickItem(directoryList(window), QStringLiteral("alpha"));
        clickButton(window, "btnAccept");
        QCoreApplication::processEvents();
    });
    EXPECT_TRUE(ShowDirectoryDialog(5, directory));
    EXPECT_EQ(str(directory), str(path("alpha")));
}

TEST_F(DirectoryDialogTest, StartUpInstanceServesTheFirstCall)
{
    CreateDirectoryDialog();
    const QPointer<TfrmDirectoryDlg> startUp = frmDirectoryDlg;
    ASSERT_FALSE(startUp.isNull());
    EXPECT_FALSE(startUp->isVisible());
    QDialog* shown = nullptr;
    whileModal([&](QDialog& window) {
        shown = &window;
        clickButton(window, "btnAccept");
    });
    QString directory;
    EXPECT_TRUE(ShowDirectoryDialog(5, directory));
    EXPECT_EQ(shown, startUp.data());
    runPendingDeletions();
    EXPECT_TRUE(startUp.isNull());
}

TEST_F(DirectoryDialogTest, EachCallGetsAFreshDialog)
{
    QPointer<QDialog> first;
    QString directory = root;
    whileModal([&](QDialog& window) {
        first = &window;
        doubleClickItem(directoryList(window), QStringLiteral("alpha"));
        QTest::keyClick(&part<QComboBox>(window, "cmbxFilter"), Qt::Key_Home);
        clickButton(window, "btnAccept");
    });
    EXPECT_TRUE(ShowDirectoryDialog(5, directory));
    EXPECT_EQ(str(directory), str(path("alpha")));
    // Read after the modal call, destroyed once back in the event loop.
    EXPECT_FALSE(first.isNull());
    runPendingDeletions();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(frmDirectoryDlg.isNull());

    // A new dialog starts at the current directory with the filter asked for.
    QString second;
    QStringList files;
    whileModal([&](QDialog& window) {
        EXPECT_TRUE(first.isNull());
        files = itemTexts(fileList(window));
        clickButton(window, "btnAccept");
    });
    EXPECT_TRUE(ShowDirectoryDialog(5, second));
    EXPECT_EQ(str(second), str(path("start")));
    EXPECT_TRUE(files.isEmpty());
}

// ------------------------------------------------------------ help window

class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        runPendingDeletions();
        delete frmHelp.data();
    }
};

const QTextDocument& guideOf(const QWidget& window)
{
    return *part<QPlainTextEdit>(window, "Memo1").document();
}

// The guide's lines are forms::userGuideLines' (tests/forms); the window
// shows them, one block a line.
TEST_F(HelpWindowTest, ShowsTheGuideOfTheWindowLogic)
{
    CreateHelpWindow();
    const QTextDocument& guide = guideOf(*frmHelp);
    const std::vector<std::string> lines = forms::userGuideLines();
    ASSERT_EQ(guide.blockCount(), static_cast<int>(lines.size()));
    for (int line = 0; line < guide.blockCount(); ++line)
        EXPECT_EQ(str(guide.findBlockByNumber(line).text()), lines[static_cast<std::size_t>(line)]) << line + 1;
}

TEST_F(HelpWindowTest, OpensCentredWithAFixedSizeAndTheFocusInTheGuide)
{
    QRect placed;
    QSize inner;
    QSize smallest;
    QSize largest;
    bool guideHasFocus = false;
    whileModal([&](QDialog& window) {
        placed = window.frameGeometry();
        inner = window.size();
        smallest = window.minimumSize();
        largest = window.maximumSize();
        guideHasFocus = window.focusWidget() == &part<QPlainTextEdit>(window, "Memo1");
        clickButton(window, "btnClose");
    });
    ShowHelpWindow();
    EXPECT_EQ(smallest, largest);
    EXPECT_EQ(smallest, inner);
    const QPoint offCentre = placed.center() - QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
    EXPECT_TRUE(guideHasFocus);
}

class HelpCloseTest : public HelpWindowTest, public ::testing::WithParamInterface<LeaveCase> {};

// Help, type into the guide, close; Help again shows a new window with the
// guide as designed.
TEST_P(HelpCloseTest, NextHelpShowsAFreshWindow)
{
    CreateHelpWindow();
    QPointer<QDialog> first;
    QString typed;
    whileModal([&, leave = GetParam().leave](QDialog& window) {
        first = &window;
        auto& memo = part<QPlainTextEdit>(window, "Memo1");
        QTest::keyClicks(&memo, QStringLiteral("my own notes"));
        typed = memo.toPlainText();
        leave(window);
    });
    ShowHelpWindow();
    ASSERT_TRUE(typed.contains(QStringLiteral("my own notes"))) << "typing reached the guide";
    runPendingDeletions();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(frmHelp.isNull());

    QStringList lines;
    whileModal([&](QDialog& window) {
        EXPECT_TRUE(first.isNull());
        lines = part<QPlainTextEdit>(window, "Memo1").toPlainText().split(QLatin1Char('\n'));
        closeBox(window);
    });
    ShowHelpWindow();
    EXPECT_EQ(str(lines.join(QLatin1Char('\n'))), forms::userGuideText("\n"));
}

INSTANTIATE_TEST_SUITE_P(
    HelpWindow, HelpCloseTest,
    ::testing::Values(LeaveCase{"CloseButton", [](QDialog& w) { clickButton(w, "btnClose"); }},
                      LeaveCase{"CloseMnemonic", [](QDialog& w) { mnemonic(w, Qt::Key_C); }},
                      LeaveCase{"CloseBox", [](QDialog& w) { closeBox(w); }}),
    rowName<LeaveCase>);

}  // namespace

// ------------------------------------------------------------ small screen
// Run alone on a screen of 500 by 360 pixels (small_screen.json), smaller than
// either dialog: shrunk to it, each keeps every part whole inside.

// Every named part of `window` lies inside its client area, with room to show.
void expectPartsInside(const QWidget& window, const std::vector<const char*>& names)
{
    const QRect client = window.rect();
    for (const char* name : names) {
        const QRect placed = part<QWidget>(window, name).geometry();
        EXPECT_TRUE(client.contains(placed)) << name << " at " << placed.x() << "," << placed.y() << " "
                                             << placed.width() << "x" << placed.height() << " in "
                                             << client.width() << "x" << client.height();
        EXPECT_GT(placed.width(), 0) << name;
        EXPECT_GT(placed.height(), 0) << name;
    }
}

class SmallScreenTest : public HelpWindowTest {
protected:
    void SetUp() override
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_LT(screen.width(), 550) << "run on the small screen of small_screen.json";
        ASSERT_LT(screen.height(), 400) << "run on the small screen of small_screen.json";
    }
};

TEST_F(SmallScreenTest, HelpWindowKeepsCloseInside)
{
    QSize inner;
    whileModal([&](QDialog& window) {
        inner = window.size();
        expectPartsInside(window, {"Memo1", "btnClose"});
        clickButton(window, "btnClose");
    });
    ShowHelpWindow();
    EXPECT_LE(inner.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
}

TEST_F(SmallScreenTest, DirectoryChooserKeepsItsBoxesAndButtonsInside)
{
    whileModal([&](QDialog& window) {
        expectPartsInside(window, {"lstbxDirectory", "cmbxDrive", "lstbxFile", "cmbxFilter", "btnAccept", "btnCancel"});
        clickButton(window, "btnCancel");
    });
    QString directory;
    ShowDirectoryDialog(5, directory);
    runPendingDeletions();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
