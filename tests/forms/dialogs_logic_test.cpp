// The dialogs' logic without a toolkit: where a dialog goes on the screen,
// the message boxes' looks and the error report's title, the directory
// chooser's filters, rows and flow, and the help window's guide.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/directory_dialog_design.h"
#include "forms/directory_dialog_logic.h"
#include "forms/help_window_design.h"
#include "forms/help_window_logic.h"
#include "forms/message_kinds.h"
#include "forms/window_placement.h"

namespace {

// Names each parameterised test after its row's name field, so every row in a suite needs a
// distinct name made only of letters, digits and underscores, as GoogleTest requires of test
// names.
template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// ------------------------------------------------------------- placement

}  // namespace

namespace forms {
// Sits in namespace forms beside Place so that GoogleTest finds it by argument-dependent lookup
// and prints a failed placement as left,top widthxheight rather than raw bytes.
void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.left << "," << place.top << " " << place.width << "x" << place.height;
}
}  // namespace forms

namespace {

// One row for placeOnScreen: the rectangle the dialog asks for, the area it must fit, whether it
// is centred, and the rectangle expected back.
struct PlacementCase {
    const char* name;
    forms::Place wanted;
    forms::Place screen;  // the usable area of the main window's screen
    // When true, the wanted left and top are ignored and the dialog is centred in the screen area;
    // when false, they are kept as far as the area allows.
    bool centred;
    forms::Place placed;
};
// Prints only the row's name, so a failing row is identified without dumping its rectangles.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The rows fix these rules: a dialog larger than the area shrinks to it and starts at its edge
// (1100 by 800 on 1024 by 728 gives 0, 0, 1024, 728); one that fits but overhangs slides back (380
// plus 1100 passes 1366, so left becomes 1366 - 1100 = 266); one outside the area moves onto it
// (190 becomes 1920 on a screen starting at 1920, and -550 = 0 - 550 on a screen ending at 0).
TEST_P(PlacementTest, KeepsTheWholeDialogOnTheScreen)
{
    const PlacementCase& c = GetParam();
    // Centring halves the spare room, rounding down, from the area's own corner: (1365 - 780) / 2
    // = 292 and (767 - 580) / 2 = 93; below a 40-pixel bar, 40 + (984 - 580) / 2 = 242; on the
    // area at -1280, -200, -1280 + 250 = -1030 and -200 + 110 = -90. An area of no size gives a
    // place of no size.
    EXPECT_EQ(forms::placeOnScreen(c.wanted, c.screen, c.centred), c.placed);
}

// The directory chooser is 550 by 400 at 190, 107; the help window 780 by
// 580, centred; both twice that at a scale factor of 2.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, PlacementTest,
    ::testing::Values(
        PlacementCase{"ChooserFitsWhereDesigned", {190, 107, 550, 400}, {0, 0, 1920, 1040}, false, {190, 107, 550, 400}},
        PlacementCase{"ChooserAtScale2MovesUpAndLeft", {380, 214, 1100, 800}, {0, 0, 1366, 728}, false,
                      {266, 0, 1100, 728}},
        PlacementCase{"ChooserAtScale2OnASmallScreenShrinks", {380, 214, 1100, 800}, {0, 0, 1024, 728}, false,
                      {0, 0, 1024, 728}},
        PlacementCase{"ChooserOnASecondScreenRightOfTheFirst", {190, 107, 550, 400}, {1920, 0, 1280, 1024}, false,
                      {1920, 107, 550, 400}},
        PlacementCase{"ChooserOnAScreenAboveAndLeft", {190, 107, 550, 400}, {-1280, -800, 1280, 800}, false,
                      {-550, -400, 550, 400}},
        PlacementCase{"HelpCentred", {0, 0, 780, 580}, {0, 0, 1920, 1080}, true, {570, 250, 780, 580}},
        PlacementCase{"HelpCentredOddDifference", {0, 0, 780, 580}, {0, 0, 1365, 767}, true, {292, 93, 780, 580}},
        PlacementCase{"HelpAtScale2Shrinks", {0, 0, 1560, 1160}, {0, 0, 1366, 728}, true, {0, 0, 1366, 728}},
        PlacementCase{"HelpBelowATaskBarAtTheTop", {0, 0, 780, 580}, {0, 40, 1280, 984}, true, {250, 242, 780, 580}},
        PlacementCase{"HelpOnAScreenAboveAndLeft", {0, 0, 780, 580}, {-1280, -200, 1280, 800}, true,
                      {-1030, -90, 780, 580}},
        PlacementCase{"NoScreenAreaGivesNoSize", {190, 107, 550, 400}, {0, 0, 0, 0}, false, {0, 0, 0, 0}}),
    rowName<PlacementCase>);

// A part of a window made larger or smaller than designed keeps to the
// sides it is held to.
struct HeldPartCase {
    const char* name;
    // Bitwise or of the forms::Held flags; each side set here keeps its distance to that edge of
    // the client area.
    unsigned anchors;
    // How much wider and taller the client area became; negative when it shrank.
    int widthChange, heightChange;
    forms::Place placed;  // of a part designed at 100, 50, 80, 20
};
void PrintTo(const HeldPartCase& c, std::ostream* out) { *out << c.name; }

class HeldPartTest : public ::testing::TestWithParam<HeldPartCase> {};

// Held right and bottom only, the part moves by the change, so -30, -10 takes 100, 50 to 70, 40;
// held left and right it keeps its left and its width takes the change, 80 - 30 = 50; held all
// round and shrunk past its size, 80 - 100 and 20 - 30 stop at zero width and height instead of
// going negative.
TEST_P(HeldPartTest, FollowsTheSidesItIsHeldTo)
{
    const HeldPartCase& c = GetParam();
    // Every row starts from the same part at 100, 50, 80 by 20, so rows differ only in anchors and
    // changes.
    EXPECT_EQ(forms::placeInResizedClient({100, 50, 80, 20}, c.anchors, c.widthChange, c.heightChange), c.placed);
}

// The last row shows bottom without top moving the part up by the height change (50 - 10 = 40)
// while held left keeps it at 100.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, HeldPartTest,
    ::testing::Values(
        HeldPartCase{"TopLeftStays", forms::HeldLeft | forms::HeldTop, -30, -10, {100, 50, 80, 20}},
        HeldPartCase{"BottomRightMovesLeftAndUp", forms::HeldRight | forms::HeldBottom, -30, -10, {70, 40, 80, 20}},
        HeldPartCase{"BottomRightMovesRightAndDown", forms::HeldRight | forms::HeldBottom, 30, 10, {130, 60, 80, 20}},
        HeldPartCase{"BothSidesStretchAcross", forms::HeldLeft | forms::HeldRight | forms::HeldTop, -30, -10,
                     {100, 50, 50, 20}},
        HeldPartCase{"BothEdgesStretchDown", forms::HeldLeft | forms::HeldTop | forms::HeldBottom, -30, -10,
                     {100, 50, 80, 10}},
        HeldPartCase{"AllSidesGrow", forms::HeldAll, 30, 10, {100, 50, 110, 30}},
        HeldPartCase{"StretchedPastNothingKeepsNoSize", forms::HeldAll, -100, -30, {100, 50, 0, 0}},
        HeldPartCase{"BottomOnlyMovesDownNotAcross", forms::HeldLeft | forms::HeldBottom, -30, -10,
                     {100, 40, 80, 20}}),
    rowName<HeldPartCase>);

// Each dialog, shrunk to a screen smaller than it, keeps every part whole
// inside its smaller client area, with room left to show it.
struct DesignPart {
    // One control of a dialog's design: its place in unscaled design pixels and the sides it is
    // held to.
    const char* name;
    forms::Place place;
    unsigned anchors;
};
struct ShrunkDesignCase {
    const char* name;
    forms::Place window;  // outer, at the screen's scale
    // The designed client size, unscaled; the test multiplies it by scale.
    int clientWidth, clientHeight;
    double scale;         // screen pixels a designed pixel
    std::vector<DesignPart> parts;
    // The usable screen area, chosen smaller than window so that placeOnScreen must shrink it.
    forms::Place screen;
};
void PrintTo(const ShrunkDesignCase& c, std::ostream* out) { *out << c.name; }

class ShrunkDesignTest : public ::testing::TestWithParam<ShrunkDesignCase> {};

// Repeats what a small screen does to a dialog: centre the outer window, take how much it shrank,
// carry that into the client area, then move each scaled control by its anchors; any control left
// outside the smaller client area or with no width or height fails.
TEST_P(ShrunkDesignTest, EveryPartStaysInsideTheClientArea)
{
    const ShrunkDesignCase& c = GetParam();
    // Truncates toward zero, so at scale 1.5 a 55-pixel side becomes 82, not 83.
    const auto scaled = [&](int pixels) { return static_cast<int>(pixels * c.scale); };
    // For HelpAt144DpiOn1024By768 the 1170 by 870 window comes back 1024 by 728, a change of -146
    // across and -142 down.
    const forms::Place placed = forms::placeOnScreen(c.window, c.screen, true);
    const int widthChange = placed.width - c.window.width;
    const int heightChange = placed.height - c.window.height;
    // Checks the row itself: a screen big enough for the dialog would test nothing about
    // shrinking, so the test stops there.
    ASSERT_TRUE(widthChange < 0 || heightChange < 0) << "the screen is smaller than the dialog";
    // The client area loses exactly what the outer window lost; the test takes the frame around it
    // as keeping its size.
    const int clientWidth = scaled(c.clientWidth) + widthChange;
    const int clientHeight = scaled(c.clientHeight) + heightChange;
    for (const DesignPart& part : c.parts) {
        // Each side is scaled on its own, so truncation can drop up to a pixel from each.
        const forms::Place design{scaled(part.place.left), scaled(part.place.top), scaled(part.place.width),
                                  scaled(part.place.height)};
        const forms::Place moved = forms::placeInResizedClient(design, part.anchors, widthChange, heightChange);
        EXPECT_GE(moved.left, 0) << part.name;
        EXPECT_GE(moved.top, 0) << part.name;
        EXPECT_LE(moved.left + moved.width, clientWidth) << part.name;
        EXPECT_LE(moved.top + moved.height, clientHeight) << part.name;
        // Strictly positive: a control squeezed to no size by its anchors, as
        // StretchedPastNothingKeepsNoSize shows can happen, counts as not shown.
        EXPECT_GT(moved.width, 0) << part.name;
        EXPECT_GT(moved.height, 0) << part.name;
    }
}

// The help window's two controls with places and anchors from its design header, named as in the
// design so failures say which control.
std::vector<DesignPart> helpParts()
{
    using namespace forms::help_window_design;
    return {{"Memo1", Memo1Place, Memo1Anchors}, {"btnClose", ClosePlace, CloseAnchors}};
}

// The chooser's six controls, taken from its design header under the design's names.
std::vector<DesignPart> directoryParts()
{
    using namespace forms::directory_dialog_design;
    return {{"lstbxDirectory", DirectoryListPlace, DirectoryListAnchors},
            {"cmbxDrive", DriveBoxPlace, DriveBoxAnchors},
            {"lstbxFile", FileListPlace, FileListAnchors},
            {"cmbxFilter", FilterBoxPlace, FilterBoxAnchors},
            {"btnAccept", AcceptPlace, AcceptAnchors},
            {"btnCancel", CancelPlace, CancelAnchors}};
}

// The help window is 780 by 580, the chooser 550 by 400; a screen of 1024 by
// 768 at 144 pixels an inch (scale 1.5) with a 40-pixel task bar, and smaller.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ShrunkDesignTest,
    ::testing::Values(
        ShrunkDesignCase{"HelpAt144DpiOn1024By768", {0, 0, 1170, 870}, forms::help_window_design::ClientWidth,
                         forms::help_window_design::ClientHeight, 1.5, helpParts(), {0, 0, 1024, 728}},
        ShrunkDesignCase{"HelpOn640By480", {0, 0, 780, 580}, forms::help_window_design::ClientWidth,
                         forms::help_window_design::ClientHeight, 1.0, helpParts(), {0, 0, 640, 440}},
        ShrunkDesignCase{"ChooserAt200PercentOn1024By768", {380, 214, 1100, 800},
                         forms::directory_dialog_design::ClientWidth, forms::directory_dialog_design::ClientHeight,
                         2.0, directoryParts(), {0, 0, 1024, 728}},
        ShrunkDesignCase{"ChooserOn480By360", {190, 107, 550, 400}, forms::directory_dialog_design::ClientWidth,
                         forms::directory_dialog_design::ClientHeight, 1.0, directoryParts(), {0, 0, 480, 360}}),
    rowName<ShrunkDesignCase>);

// ----------------------------------------------------------- message boxes

struct LookCase {
    // One kind of message box and the title, icon and buttons messageLook must give it.
    const char* name;
    forms::MessageKind kind;
    std::string title;
    forms::MessageIcon icon;
    forms::MessageButtons buttons;
};
void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

class MessageLookTest : public ::testing::TestWithParam<LookCase> {};

// Only Confirmation differs from its own name: it takes the Warning title and icon and offers Yes
// and No instead of OK.
TEST_P(MessageLookTest, KindSetsTitleIconAndButtons)
{
    const LookCase& c = GetParam();
    const forms::MessageLook look = forms::messageLook(c.kind);
    EXPECT_EQ(look.title, c.title);
    EXPECT_EQ(look.icon, c.icon);
    EXPECT_EQ(look.buttons, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, MessageLookTest,
    ::testing::Values(LookCase{"Warning", forms::MessageKind::Warning, "Warning", forms::MessageIcon::Warning,
                               forms::MessageButtons::Ok},
                      LookCase{"Error", forms::MessageKind::Error, "Error", forms::MessageIcon::Error,
                               forms::MessageButtons::Ok},
                      LookCase{"Information", forms::MessageKind::Information, "Information",
                               forms::MessageIcon::Information, forms::MessageButtons::Ok},
                      LookCase{"Confirmation", forms::MessageKind::Confirmation, "Warning",
                               forms::MessageIcon::Warning, forms::MessageButtons::YesNo}),
    rowName<LookCase>);

struct TitleCase {
    const char* name;
    std::string fileName;  // UTF-8
    std::string title;
};
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class ErrorReportTitleTest : public ::testing::TestWithParam<TitleCase> {};

// The rows fix the rule: cut at the first full stop ("ring.tool.exe" gives "Ring"), lower-case the
// rest and capitalise its first letter ("HALOMARK.EXE" and "haloMark" both give "Halomark"); an
// underscore stays as it is, and a name starting with a full stop gives an empty title.
TEST_P(ErrorReportTitleTest, IsTheFileNameUpToItsFirstFullStopInCapitalisedLowerCase)
{
    EXPECT_EQ(forms::errorReportTitle(GetParam().fileName), GetParam().title);
}

// The escaped rows hold multi-byte UTF-8 letters, so the case change must work on whole
// characters, not single bytes; SharpSKeepsItsCase expects its first character back unchanged
// while the letter after it is lowered.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ErrorReportTitleTest,
    ::testing::Values(TitleCase{"LowerCase", "halomark", "Halomark"},
                      TitleCase{"WindowsExecutable", "Halomark.exe", "Halomark"},
                      TitleCase{"UpperCase", "HALOMARK.EXE", "Halomark"},
                      TitleCase{"MixedCase", "haloMark", "Halomark"},
                      TitleCase{"SeveralFullStops", "ring.tool.exe", "Ring"},
                      TitleCase{"Underscore", "ui_tests", "Ui_tests"},
                      TitleCase{"LatinAccents", "\xC3\xA9T\xC3\x89.exe", "\xC3\x89t\xC3\xA9"},
                      TitleCase{"SharpSKeepsItsCase", "\xC3\x9F" "A", "\xC3\x9F" "a"},
                      TitleCase{"NothingBeforeTheFullStop", ".hidden", ""}),
    rowName<TitleCase>);

// ------------------------------------------------------- directory chooser

TEST(DirectoryFilters, AreTheDesignsNamesAndMasksInOrder)
{
    // The first six entries are the design's, in its order and with its masks' mixed case kept;
    // the last four come after them.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"All Files (*.*)", "*.*"},
        {"Paradox Database Files (*.DB)", "*.DB"},
        {"Executable Files (*.EXE)", "*.exe"},
        {"CD:SM DEM Files (*.ORT)", "*.ort"},
        {"GlobalMapper Script Files (*.GMS)", "*.gms"},
        {"OziExplorer Track Files (*.plt)", "*.plt"},
        // The ring-file formats the design's list lacks.
        {"GPX Files (*.gpx)", "*.gpx"},
        {"KML Files (*.kml)", "*.kml"},
        {"GeoJSON Files (*.geojson)", "*.geojson"},
        {"CSV Files (*.csv)", "*.csv"},
    };
    const auto& filters = forms::directoryFilters();
    // Stops before the loop, which would otherwise index past a shorter list.
    ASSERT_EQ(filters.size(), expected.size());
    // The index is streamed into each message so a failure names the position that differs.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(filters[i].caption, expected[i].first) << i;
        EXPECT_EQ(filters[i].mask, expected[i].second) << i;
    }
}

// filterMask maps the chooser's filter index to a mask; 0 to 9 pick from the list above, and any
// index outside, below or past the end, falls back to the all-files mask.
TEST(DirectoryFilters, AnIndexWithoutAFilterListsEveryFile)
{
    EXPECT_EQ(forms::filterMask(5), "*.plt");
    EXPECT_EQ(forms::filterMask(0), "*.*");
    EXPECT_EQ(forms::filterMask(-1), "*.*");
    EXPECT_EQ(forms::filterMask(9), "*.csv");
    EXPECT_EQ(forms::filterMask(10), "*.*");
}

// One listing: the folder shown, its subfolders in the order the file system gives, and the rows
// expected.
struct RowsCase {
    const char* name;
    std::string current;
    std::vector<std::string> subfolders;  // as the file system lists them
    // Each expected row is shown text, full path, indent level and whether it is drawn open, in
    // that field order.
    std::vector<forms::DirectoryRow> rows;
};
void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.name; }

class DirectoryRowsTest : public ::testing::TestWithParam<RowsCase> {};

// The root comes at level 0, then each folder down to the current one, a level deeper each and all
// open; then the current folder's subfolders one level further, closed and sorted without regard
// to case. For /home/ann that is /, home, ann at 0 to 2, then alpha, Beta, maps, Zulu at 3.
TEST_P(DirectoryRowsTest, ShowTheChainFromTheRootThenTheSortedSubfolders)
{
    const RowsCase& c = GetParam();
    const std::vector<forms::DirectoryRow> rows = forms::directoryRows(c.current, c.subfolders);
    // Sizes are checked first so the loop never reads past either list.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text, c.rows[i].text) << i;
        EXPECT_EQ(rows[i].path, c.rows[i].path) << i;
        EXPECT_EQ(rows[i].level, c.rows[i].level) << i;
        EXPECT_EQ(rows[i].open, c.rows[i].open) << i;
    }
}

// A root's text keeps its separator ("/", "c:\\", the share with its trailing backslash) and
// children join with the path's own separator; a share with no subfolders yields only its chain.
// Names equal but for case put upper case first ("B" before "b"), and the escaped name, whose
// first byte is above ASCII, sorts after the ASCII names.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DirectoryRowsTest,
    ::testing::Values(
        RowsCase{"PosixRoot", "/", {"usr", "home"}, {{"/", "/", 0, true}, {"home", "/home", 1, false}, {"usr", "/usr", 1, false}}},
        RowsCase{"PosixNested",
                 "/home/ann",
                 {"maps", "Zulu", "alpha", "Beta"},
                 {{"/", "/", 0, true},
                  {"home", "/home", 1, true},
                  {"ann", "/home/ann", 2, true},
                  {"alpha", "/home/ann/alpha", 3, false},
                  {"Beta", "/home/ann/Beta", 3, false},
                  {"maps", "/home/ann/maps", 3, false},
                  {"Zulu", "/home/ann/Zulu", 3, false}}},
        RowsCase{"WindowsDrive", "c:\\", {"Maps"}, {{"c:\\", "c:\\", 0, true}, {"Maps", "c:\\Maps", 1, false}}},
        RowsCase{"WindowsNested",
                 "c:\\Maps\\Cape",
                 {"\xC3\xA9t\xC3\xA9", "Eagle", "delta"},
                 {{"c:\\", "c:\\", 0, true},
                  {"Maps", "c:\\Maps", 1, true},
                  {"Cape", "c:\\Maps\\Cape", 2, true},
                  {"delta", "c:\\Maps\\Cape\\delta", 3, false},
                  {"Eagle", "c:\\Maps\\Cape\\Eagle", 3, false},
                  {"\xC3\xA9t\xC3\xA9", "c:\\Maps\\Cape\\\xC3\xA9t\xC3\xA9", 3, false}}},
        RowsCase{"NetworkShare",
                 "\\\\server\\share\\rings",
                 {},
                 {{"\\\\server\\share\\", "\\\\server\\share\\", 0, true},
                  {"rings", "\\\\server\\share\\rings", 1, true}}},
        RowsCase{"NamesDifferingOnlyInCaseKeepAFixedOrder",
                 "/d",
                 {"b", "B", "a"},
                 {{"/", "/", 0, true}, {"d", "/d", 1, true}, {"a", "/d/a", 2, false}, {"B", "/d/B", 2, false},
                  {"b", "/d/b", 2, false}}}),
    rowName<RowsCase>);

// A dialog that records what the flow did to it and closes as the test says.
class FakeDirectoryDialog final : public forms::DirectoryDialogView {
public:
    std::string current = "/start";
    // The only folders moveToDirectory can reach; any other path fails and leaves current as it
    // was.
    std::vector<std::string> existing = {"/start", "/home/rings"};
    // Every call the flow makes, in order, as short strings the test compares.
    std::vector<std::string> log;
    std::optional<std::string> openThenAccept;  // the folder opened, then Accept; Cancel without one
    // When set, the dialog is left through its close box and neither button handler runs.
    bool closeBox = false;

    // Logs the attempt, then changes folder only if the path is in existing, returning whether it
    // did.
    bool moveToDirectory(const std::string& path) override
    {
        log.push_back("move " + path);
        for (const std::string& folder : existing)
            if (folder == path) {
                current = path;
                return true;
            }
        return false;
    }
    void selectFilter(std::int32_t index) override
    {
        // Records DirDlgCancelled as it stands when the filter is chosen, so the test can see the
        // flow marked the answer as Cancel before showing the dialog.
        log.push_back("filter " + std::to_string(index) + (DirDlgCancelled ? " cancelled" : " accepted"));
    }
    // What the flow reads back after the dialog closes.
    std::string currentDirectory() const override { return current; }
    // Stands in for the modal loop: its fields decide how the user leaves, and it calls the same
    // handlers the real buttons do.
    void showModally() override
    {
        log.push_back("modal");
        if (closeBox)
            closeDialog();  // the close box: nothing of the dialog's own runs
        else if (openThenAccept) {
            // Set directly, not through moveToDirectory, as if the user browsed there; the folder
            // need not be in existing.
            current = *openThenAccept;
            forms::btnAcceptClick(*this);
        } else {
            forms::btnCancelClick(*this);
        }
    }
    // Only logged; the fake has no window to close.
    void closeDialog() override { log.push_back("close"); }
};

struct FlowCase {
    const char* name;
    std::string directory;                  // handed in
    std::optional<std::string> acceptedAt;  // the folder Accept is clicked in
    bool closeBox;
    // The expected return; directoryAfter is the directory argument after the call.
    bool result;
    std::string directoryAfter;
};
void PrintTo(const FlowCase& c, std::ostream* out) { *out << c.name; }

class DirectoryFlowTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(DirectoryFlowTest, ReturnsTheChosenDirectoryOnlyOnAccept)
{
    // Accept returns true and writes the folder open at that moment into directory, even when the
    // preset /gone could not be reached and the dialog stayed at /start; Cancel and the close box
    // return false and leave the caller's text as handed in, even text that is no folder.
    const FlowCase& c = GetParam();
    FakeDirectoryDialog dialog;
    dialog.openThenAccept = c.acceptedAt;
    dialog.closeBox = c.closeBox;
    // The flag is global, read by the fake; starting it false shows the flow itself sets it before
    // the dialog opens, since the log must read cancelled.
    DirDlgCancelled = false;  // as a previous Accept left it
    std::string directory = c.directory;
    // Filter index 5 is passed in; the log must show it unchanged.
    EXPECT_EQ(forms::showDirectoryDialog(dialog, 5, directory), c.result);
    EXPECT_EQ(directory, c.directoryAfter);
    // The flag stays set on every path but Accept, close box included, since no handler runs there
    // to clear it.
    EXPECT_EQ(DirDlgCancelled, !c.result);
    // The preset first, then the filter with Cancel as the answer so far.
    ASSERT_GE(dialog.log.size(), 3u);
    EXPECT_EQ(dialog.log[0], "move " + c.directory);
    EXPECT_EQ(dialog.log[1], "filter 5 cancelled");
    EXPECT_EQ(dialog.log[2], "modal");
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DirectoryFlowTest,
    ::testing::Values(FlowCase{"AcceptAtThePreset", "/home/rings", "/home/rings", false, true, "/home/rings"},
                      FlowCase{"AcceptElsewhere", "/home/rings", "/home/rings/cape", false, true, "/home/rings/cape"},
                      FlowCase{"AcceptWithAMissingPreset", "/gone", "/start", false, true, "/start"},
                      FlowCase{"Cancel", "/home/rings", std::nullopt, false, false, "/home/rings"},
                      FlowCase{"CloseBox", "typed text", std::nullopt, true, false, "typed text"}),
    rowName<FlowCase>);

// ------------------------------------------------------------ help window

struct GuideLine {
    // Counted from 1, so line n sits at index n - 1 of userGuideLines.
    int number;  // from 1
    std::string text;
};

// The guide as the user reads it; the blanks at the ends belong to it.
const std::vector<GuideLine> Guide = {
    {1, "Using Halomark"},
    {2, "-------------------------"},
    {3, ""},
    {4, "Halomark is a simple program designed to create range-rings on an Ozi Map. "},
    {5, ""},
    {6, "Use:"},
    {7, "---------"},
    {8, "This program wants you to have the Oziexplorer API installed. If you do not have it installed, the "
        "program will continue to function "},
    {9, "but will NOT interact with Ozi.  You'll have to set the centre-point manually and will then also have "
        "to load the generated Track "},
    {10, "File manually. "},
    {11, ""},
    {12, "If you have the Ozi API installed, start OziExplorer first. "},
    {13, "Next, start Halomark, selecting your desired position format. "},
    {14, "In OziExplorer. DOUBLE-CLICK on the point where you want your range-rings centred. "},
    {15, "Back in Halomark, TAB through the LAT and LON text-entry fields. They should be automatically populated "
         "with a position. "},
    {16, "Feel free to make manual adjustments to this position, or to capture a totally new one. "},
    {17, ""},
    {18, "Decide on the radius of your desired range ring, in metres. "},
    {19, ""},
    {20, "Select a directory to place your resulting track file, as well as a name for the file. "},
    {21, ""},
    {22, "If you want Halomark to load your trackfile (and the API is functional) then check the box titled "
         "\"LOAD TRACKFILE IN OZI'. "},
    {23, ""},
    {24, "When you're happy with the parameters, click on the &Create button. The file will be created and "
         "dropped into your chosen "},
    {25, "directory. "},
    {26, "If you have checked the autoload checkbox then your tracklog will be loaded at track 50. "},
    {27, ""},
    {28, "Requests, comments and praise can be mailed to:"},
    {29, ""},
    {30, "the Halomark project, through its home page https://halomark.org/"},
    {31, ""},
    {32, ""},
    {33, ""},
    {34, ""},
};

// One test per guide line, so a wrong line is reported by its number.
class GuideLineTest : public ::testing::TestWithParam<GuideLine> {};

TEST_P(GuideLineTest, LineIsExact)
{
    const std::vector<std::string> lines = forms::userGuideLines();
    // The size check catches an extra or missing line, which the per-line comparisons would not
    // notice past the end.
    ASSERT_EQ(lines.size(), Guide.size());
    // Trailing spaces and blank lines are part of the expected text and must match exactly.
    EXPECT_EQ(lines[static_cast<std::size_t>(GetParam().number - 1)], GetParam().text);
}

// Names each instance Line1 to Line34 by its number rather than its index.
INSTANTIATE_TEST_SUITE_P(HelpWindow, GuideLineTest, ::testing::ValuesIn(Guide),
                         [](const ::testing::TestParamInfo<GuideLine>& info) {
                             return "Line" + std::to_string(info.param.number);
                         });

TEST(HelpWindow, ContactLineNamesTheHomePageOfThePackage)
{
    EXPECT_EQ(forms::homePage(), "https://halomark.org/");
    EXPECT_NE(forms::userGuideLines()[29].find(std::string(forms::homePage())), std::string::npos);
}

TEST(HelpWindow, GuideTextJoinsTheLinesWithTheToolkitsLineBreak)
{
    // userGuideText puts the given separator between lines, so one guide serves a toolkit wanting
    // CR LF and one wanting LF.
    const std::string windows = forms::userGuideText("\r\n");
    // rfind from position 0 acts as a starts-with test: it matches only at the start.
    EXPECT_EQ(windows.rfind("Using Halomark\r\n-------------------------\r\n\r\nHalomark is", 0), 0u);
    // The blank lines closing the guide survive as separators at the very end of the text.
    EXPECT_EQ(windows.substr(windows.size() - 8), "\r\n\r\n\r\n\r\n");
    // With "\n" no carriage return appears anywhere, so none is built into the lines themselves.
    EXPECT_EQ(forms::userGuideText("\n").find('\r'), std::string::npos);
}

}  // namespace
