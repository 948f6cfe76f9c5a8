// The masked edit field, driven by keys and the mouse in a window of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "ui/mask_edit.h"
#include "ui/qt_text.h"
#include "window_test_support.h"

namespace {

using ui_test::RecordingMessageBoxes;
using ui_test::ReportsTo;

// The masks of the latitude field, Windows-1252.
const std::string DecimalMask = "00.00000\xB0 >L";            // 11 positions
// Fifteen positions: two degree digits, the degree literal, a space, two minute digits, the point,
// five decimals, the minutes mark, a space and one letter. The '>' is a case modifier and takes no
// position.
const std::string MinutesMask = "00\xB0 00.00000' >L";        // 15 positions
const std::string InitialLongitudeMask = "000\xB0 00.00000 >L'";  // 16 positions
// The ";1;_" suffix keeps the literals in the program's text and shows '_' for each blank
// position. The suffix itself adds no position.
const std::string InitialLatitudeMask = "00\xB0 00.00000' >L;1;_";

// The one report a refused leaving shows.
const QString InvalidInputReport = QStringLiteral("Invalid input value.  Use escape key to abandon changes.");

// A window with a masked field between two other controls.
class MaskEditWindow : public ::testing::Test {
public:
    // The tab order before, field, after, button makes Tab from the field go to "after" and
    // Backtab go to "before". The window must be shown active, or no focus events reach the field.
    void SetUp() override
    {
        window.setObjectName("window");
        before = new QLineEdit(&window);
        before->setObjectName("before");
        before->setGeometry(10, 10, 150, 22);
        field = new ui::MaskEdit(&window);
        field->setObjectName("field");
        field->setGeometry(10, 40, 150, 22);
        after = new QLineEdit(&window);
        after->setObjectName("after");
        after->setGeometry(10, 70, 150, 22);
        button = new QPushButton("Go", &window);
        button->setObjectName("button");
        button->setGeometry(10, 100, 80, 25);
        window.resize(200, 140);
        QWidget::setTabOrder(before, field);
        QWidget::setTabOrder(field, after);
        QWidget::setTabOrder(after, button);
        ASSERT_TRUE(ui_test::showActive(window));
    }

    // The field with `mask` and the program's `text`, entered from the
    // control before it.
    void enter(const std::string& mask, const std::string& text)
    {
        // The mask goes first, because setFieldText fits the text to whatever mask is current.
        // Tabbing in from "before" is an entry from another control. That emits entered() and
        // fixes the text Escape gives back.
        field->setEditMask(mask);
        field->setFieldText(text);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(ui_test::focusName(), "field");
    }

    // The field as displayed, with placeholders for blanks, unlike fieldText(), which returns the
    // program's Windows-1252 bytes with spaces for blanks.
    QString shown() const { return field->text(); }

    QWidget window;
    QLineEdit* before = nullptr;
    ui::MaskEdit* field = nullptr;
    QLineEdit* after = nullptr;
    QPushButton* button = nullptr;
    // Message boxes land here to be inspected rather than shown.
    RecordingMessageBoxes boxes;
    // Declared after boxes, so boxes is constructed before reports is built from it.
    ReportsTo reports{boxes};
};

// Keys typed as a script: printable characters as typed, and a few editing
// keys by control characters.
void drive(QWidget* widget, const QString& script)
{
    // Each character is one key click. Anything not listed is sent as its Latin-1 character, so
    // the scripts hold only ASCII.
    for (const QChar c : script) {
        switch (c.unicode()) {
        case '\b': QTest::keyClick(widget, Qt::Key_Backspace); break;
        case 0x7F: QTest::keyClick(widget, Qt::Key_Delete); break;
        case 0x01: QTest::keyClick(widget, Qt::Key_Home); break;
        case 0x04: QTest::keyClick(widget, Qt::Key_End); break;
        case 0x02: QTest::keyClick(widget, Qt::Key_Left); break;
        case 0x06: QTest::keyClick(widget, Qt::Key_Right); break;
        // 0x0A stands for Ctrl+A, not Enter; a script has no other way to press Return.
        case 0x0A: QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier); break;  // select all
        default: QTest::keyClick(widget, c.toLatin1()); break;
        }
    }
}

// field->text() is a QString, while the program's texts are Windows-1252 bytes, so expected
// displays are converted before comparing.
QString cp1252(const std::string& text)
{
    return ui::fromCp1252(text);
}

// ------------------------------------------------------------- typing

struct TypingCase {
    std::string name;
    std::string mask;
    // Set with setFieldText before the field is entered, so it is not a user edit.
    std::string start;   // the program's text
    QString keys;        // see drive()
    std::string text;    // as the program reads it afterwards
    std::string shown;   // as the field shows it
    // The cursor position after the last key.
    int cursor;
};
// Parameter rows print by name, not by their fields.
void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class MaskEditTypingTest : public MaskEditWindow, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(MaskEditTypingTest, EditsWithinTheMask)
{
    const TypingCase& c = GetParam();
    enter(c.mask, c.start);
    drive(field, c.keys);
    EXPECT_EQ(field->fieldText(), c.text);
    EXPECT_EQ(shown(), cp1252(c.shown));
    EXPECT_EQ(field->cursorPosition(), c.cursor);
    // Whatever is typed, the display keeps exactly one character per mask position, and the length
    // limit matches it.
    EXPECT_EQ(shown().size(), static_cast<qsizetype>(field->editMask().positions()));
    EXPECT_EQ(field->maxLength(), static_cast<int>(field->editMask().positions()));
}

// Eleven characters: a space for each fillable position, with the point, the degree literal and
// the space before the letter kept in place.
const std::string BlankDecimal = "  .     \xB0  ";
const std::string FullDecimal = "33.92480\xB0 S";

// Hex escapes are split, as in "\x01" "33", because "\x0133" would be read as one escape. As an
// example, ThePointMovesOnToTheDecimals types 3 into position 0. The '.' then jumps past the
// literal point and leaves position 1 blank, and 5 lands in position 3, so the cursor ends at 4.
// In DeleteOnALiteralClearsTheNextPosition, Home, Right, Right leaves the cursor on the point at
// 2. Delete there clears the 9 at position 3 and moves the cursor to 3.
INSTANTIATE_TEST_SUITE_P(
    MaskEdit, MaskEditTypingTest,
    ::testing::Values(
        TypingCase{"FillsThePositionsSkippingLiterals", DecimalMask, BlankDecimal, "\x01" "3392480S", FullDecimal,
                   FullDecimal, 11},
        TypingCase{"CursorSkipsTheLiteralAfterTyping", DecimalMask, BlankDecimal, "\x01" "33",
                   "33.     \xB0  ", "33._____\xB0 _", 3},
        TypingCase{"LettersBecomeUpperCaseAfterGreaterThan", DecimalMask, "33.92480\xB0  ", "\x04\b" "s",
                   FullDecimal, FullDecimal, 11},
        TypingCase{"ALiteralTypedInItsPlaceIsSteppedOver", DecimalMask, BlankDecimal, "\x01" "33.9",
                   "33.9    \xB0  ", "33.9____\xB0 _", 4},
        TypingCase{"ThePointMovesOnToTheDecimals", DecimalMask, BlankDecimal, "\x01" "3.5", "3 .5    \xB0  ",
                   "3_.5____\xB0 _", 4},
        TypingCase{"ADigitIsRefusedWhereALetterGoes", DecimalMask, "33.92480\xB0  ", "\x04\b" "5",
                   "33.92480\xB0  ", "33.92480\xB0 _", 10},
        TypingCase{"ALetterIsRefusedWhereADigitGoes", DecimalMask, BlankDecimal, "\x01" "3x", "3 .     \xB0  ",
                   "3_._____\xB0 _", 1},
        TypingCase{"TypingPastTheEndIsRefused", DecimalMask, FullDecimal, "\x04" "7", FullDecimal, FullDecimal, 11},
        TypingCase{"TypingOverwrites", DecimalMask, FullDecimal, "\x01" "4", "43.92480\xB0 S", "43.92480\xB0 S", 1},
        TypingCase{"BackspaceClearsAndSkipsLiterals", DecimalMask, FullDecimal, "\x04\b\b",
                   "33.9248 \xB0  ", "33.9248_\xB0 _", 7},
        TypingCase{"BackspaceAtTheStartDoesNothing", DecimalMask, FullDecimal, "\x01\b", FullDecimal,
                   FullDecimal, 0},
        TypingCase{"DeleteClearsAtTheCursor", DecimalMask, FullDecimal, "\x01\x7F", " 3.92480\xB0 S",
                   "_3.92480\xB0 S", 0},
        TypingCase{"DeleteOnALiteralClearsTheNextPosition", DecimalMask, FullDecimal, "\x01\x06\x06\x7F",
                   "33. 2480\xB0 S", "33._2480\xB0 S", 3},
        TypingCase{"TypingReplacesTheSelection", DecimalMask, FullDecimal, "\x0A" "1", "1 .     \xB0  ",
                   "1_._____\xB0 _", 1},
        TypingCase{"BackspaceClearsTheSelection", DecimalMask, FullDecimal, "\x0A\b", BlankDecimal,
                   "__._____\xB0 _", 0},
        TypingCase{"TheInitialLongitudeMaskEndsInTheMinutesMark", InitialLongitudeMask,
                   "   \xB0   .       '", "\x01" "0183075000e", "018\xB0 30.75000 E'", "018\xB0 30.75000 E'", 16},
        TypingCase{"AnInitialTextShowsItsBlanksAsPlaceholders", InitialLatitudeMask, "  \xB0   .     '  ",
                   "", "  \xB0   .     '  ", "__\xB0 __._____' _", 15}),
    ui_test::rowName<TypingCase>);

// ---------------------------------------------------------- the program

TEST_F(MaskEditWindow, ShowsTheProgramsTextUnchangedAndUnmodified)
{
    // A text set by the program is shown as given and does not mark the field modified.
    field->setEditMask(MinutesMask);
    field->setFieldText("33\xB0 55.48800' S");
    EXPECT_EQ(shown(), cp1252("33\xB0 55.48800' S"));
    EXPECT_EQ(field->fieldText(), "33\xB0 55.48800' S");
    EXPECT_FALSE(field->isModified());
}

TEST_F(MaskEditWindow, FitsATextThatDoesNotLineUp)
{
    // The text is fitted character by character at the same index. Here '1' and '0' fill the
    // degrees and the next '0' falls on the point, which stays. The '.' falls on a digit position
    // and is blanked. Four zeros fill positions 4 to 7, the literals stay, ' ' leaves the letter
    // blank, and 'N' is cut off as the twelfth character.
    field->setEditMask(DecimalMask);
    field->setFieldText("100.00000\xB0 N");  // one degree digit too many
    EXPECT_EQ(field->fieldText().size(), 11u);
    EXPECT_EQ(field->fieldText(), "10. 0000\xB0  ");
}

TEST_F(MaskEditWindow, ANewMaskRefitsTheTextAndTheLength)
{
    // Refitting to the five positions of "00' >L" goes by index as well. The two blanks stay
    // blank, indexes 2 and 3 take the mask's literals, and index 4 is a blank, so the letter is
    // empty.
    field->setEditMask(InitialLatitudeMask);
    field->setFieldText("  \xB0   .     '  ");
    field->setEditMask("00' >L");
    EXPECT_EQ(field->maxLength(), 5);
    EXPECT_EQ(field->fieldText(), "  '  ");
}

TEST_F(MaskEditWindow, LiteralsLeftOutOfTheText)
{
    // With ";0;*", fieldText holds only the fillable positions, three here, and the display shows
    // '*' for blanks. A text given with its literals is accepted too.
    field->setEditMask("00.0;0;*");
    field->setFieldText("12.3");
    EXPECT_EQ(field->fieldText(), "123");
    field->setFieldText("1");
    EXPECT_EQ(shown(), "1*.*");
    // A short text fills from the first position, and the rest reads back as spaces.
    EXPECT_EQ(field->fieldText(), "1  ");
}

// ----------------------------------------------------------- pasting

struct PasteCase {
    std::string name;
    QString clipboard;
    // Run through drive() to place the cursor or selection before Ctrl+V.
    QString keys;       // before pasting
    std::string text;
};
void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class MaskEditPasteTest : public MaskEditWindow, public ::testing::WithParamInterface<PasteCase> {};

// Every row starts from the blank minutes text. The clipboard is set just before pasting, so an
// earlier row's clipboard never leaks in.
TEST_P(MaskEditPasteTest, PastesAsIfTyped)
{
    enter(MinutesMask, "  \xB0   .     '  ");
    drive(field, GetParam().keys);
    QGuiApplication::clipboard()->setText(GetParam().clipboard);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->fieldText(), GetParam().text);
    // A paste is a user edit, unlike setFieldText.
    EXPECT_TRUE(field->isModified());
}

// Pasting runs the clipboard through the positions as typing would. DigitsOnly skips the literals
// and upper-cases the 's'. The space in BlanksLeaveUnfilled leaves its position blank. In
// UnfittingCharactersLeftOut the 'x' is dropped rather than blanked, so the second 3 fills
// position 1. TooLongIsCut stops at the last position and drops "999".
INSTANTIATE_TEST_SUITE_P(
    MaskEdit, MaskEditPasteTest,
    ::testing::Values(
        PasteCase{"AWholeText", QString::fromUtf8("33\u00B0 55.48800' S"), "\x01", "33\xB0 55.48800' S"},
        PasteCase{"DigitsOnly", "335548800s", "\x01", "33\xB0 55.48800' S"},
        PasteCase{"IntoTheSelection", "4", "\x0A", "4 \xB0   .     '  "},
        PasteCase{"FromTheCursor", "55", "\x01\x06\x06", "  \xB0 55.     '  "},
        PasteCase{"BlanksLeaveUnfilled", "3 ", "\x01", "3 \xB0   .     '  "},
        PasteCase{"UnfittingCharactersLeftOut", "3x3", "\x01", "33\xB0   .     '  "},
        PasteCase{"TooLongIsCut", "33555555555555S999", "\x01", "33\xB0 55.55555' S"}),
    ui_test::rowName<PasteCase>);

// Cutting everything blanks only the fillable positions; the literals stay. The clipboard gets the
// text as it was.
TEST_F(MaskEditWindow, CutClearsTheSelection)
{
    enter(DecimalMask, FullDecimal);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->fieldText(), BlankDecimal);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), cp1252(FullDecimal));
}

// ----------------------------------------------------------- leaving

TEST_F(MaskEditWindow, IsLeftWithACompleteText)
{
    // The spy is made before enter(), so the count covers the whole test.
    QSignalSpy exited(field, &ui::MaskEdit::exited);
    enter(DecimalMask, BlankDecimal);
    drive(field, "\x01" "3392480S");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(ui_test::focusName(), "after");
    EXPECT_EQ(exited.count(), 1);
    EXPECT_TRUE(boxes.shown.empty());
}

// The blank text is incomplete, yet it leaves with no report because the user changed nothing.
TEST_F(MaskEditWindow, AnUnchangedTextIsNeverChecked)
{
    QSignalSpy exited(field, &ui::MaskEdit::exited);
    enter(DecimalMask, BlankDecimal);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(ui_test::focusName(), "after");
    EXPECT_EQ(exited.count(), 1);
    EXPECT_TRUE(boxes.shown.empty());
}

// The ways of trying to leave a field.
struct LeaveCase {
    std::string name;
    // One way of moving the focus off the field, given the fixture so it can reach the other
    // controls.
    std::function<void(MaskEditWindow&)> leave;
};
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class MaskEditRefusalTest : public MaskEditWindow, public ::testing::WithParamInterface<LeaveCase> {};

void clickOn(QWidget* widget)
{
    // (5, 5) lies inside any of the fixture's controls.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_P(MaskEditRefusalTest, AChangedIncompleteTextKeepsTheFocus)
{
    QSignalSpy exited(field, &ui::MaskEdit::exited);
    QSignalSpy clicked(button, &QPushButton::clicked);
    enter(DecimalMask, BlankDecimal);
    // Typing "3392" from Home fills positions 0, 1, 3 and 4, so position 5 is the first unfilled
    // one.
    drive(field, "\x01" "3392");

    GetParam().leave(*this);
    // Lets queued events run, so focus and reports are checked after the field has had its say.
    ui_test::processEvents();

    EXPECT_EQ(ui_test::focusName(), "field");
    EXPECT_EQ(field->cursorPosition(), 5);  // the first unfilled position
    EXPECT_EQ(exited.count(), 0);
    // A click meant to leave the field for the button never reaches the button.
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, InvalidInputReport);
    EXPECT_EQ(boxes.shown[0].request.title, ui_test::reportTitle());
    EXPECT_EQ(boxes.shown[0].request.icon, ui::MessageIcon::Error);
    EXPECT_EQ(field->fieldText(), "33.92   \xB0  ");
}

// The keys go to whatever holds the focus, which is the field after enter(). Return counts as an
// attempt to leave only while the text is incomplete.
INSTANTIATE_TEST_SUITE_P(
    MaskEdit, MaskEditRefusalTest,
    ::testing::Values(
        LeaveCase{"Tab", [](MaskEditWindow&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        LeaveCase{"Backtab",
                  [](MaskEditWindow&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); }},
        LeaveCase{"Enter", [](MaskEditWindow&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        LeaveCase{"ClickOnAnotherField", [](MaskEditWindow& w) { clickOn(w.after); }},
        LeaveCase{"ClickOnAButton", [](MaskEditWindow& w) { clickOn(w.button); }},
        LeaveCase{"FocusMovedByTheProgram", [](MaskEditWindow& w) { w.before->setFocus(); }}),
    ui_test::rowName<LeaveCase>);

// Each attempt is refused and reported on its own. Taking the focus back after a refusal does not
// emit entered() again.
TEST_F(MaskEditWindow, TheNextAttemptIsCheckedAgain)
{
    QSignalSpy entered(field, &ui::MaskEdit::entered);
    enter(DecimalMask, BlankDecimal);
    drive(field, "\x01" "33");
    QTest::keyClick(field, Qt::Key_Tab);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(boxes.texts(), (QStringList{InvalidInputReport, InvalidInputReport}));
    EXPECT_EQ(entered.count(), 1) << "taking the focus back is no entry";
    // The refusal put the cursor at position 3, the first unfilled one. So "92480" fills positions
    // 3 to 7 and "N" goes into position 10 after the literals.
    drive(field, "92480N");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(ui_test::focusName(), "after");
}

TEST_F(MaskEditWindow, ClickingInsideTheFieldIsNoLeaving)
{
    enter(DecimalMask, BlankDecimal);
    drive(field, "\x01" "33");
    // Clicking in the field is not an attempt to leave, even with an incomplete changed text.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ui_test::focusName(), "field");
}

TEST_F(MaskEditWindow, EnterWithACompleteTextDoesNothing)
{
    enter(DecimalMask, FullDecimal);
    drive(field, "\x01" "4");
    // Return with a complete text neither reports nor moves the focus.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ui_test::focusName(), "field");
}

TEST_F(MaskEditWindow, EscapeGivesBackTheTextOfTheEntry)
{
    QSignalSpy exited(field, &ui::MaskEdit::exited);
    enter(DecimalMask, FullDecimal);
    drive(field, "\x0A" "1");
    // Escape restores the text the field had when entered and clears the modified flag. Leaving
    // afterwards is not checked.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->fieldText(), FullDecimal);
    EXPECT_FALSE(field->isModified());
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(ui_test::focusName(), "after");
    EXPECT_EQ(exited.count(), 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MaskEditWindow, EscapeAfterARefusalGivesBackTheTextOfTheEntry)
{
    enter(DecimalMask, FullDecimal);
    // End and three Backspaces blank the letter and the last two decimals, so the text is
    // incomplete and Tab is refused.
    drive(field, "\x04\b\b\b");
    QTest::keyClick(field, Qt::Key_Tab);
    // The entry text comes back, not the text at the time of the refusal.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->fieldText(), FullDecimal);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(ui_test::focusName(), "after");
}

TEST_F(MaskEditWindow, TheEntryTextIsTheOneAfterTheEntryHandlers)
{
    // A handler of entered() may show another text (the window's take-over
    // of a captured position does): Escape gives back that one.
    field->setEditMask(DecimalMask);
    // Connected before the field is entered, so the handler runs during the entry below.
    QObject::connect(field, &ui::MaskEdit::entered, field, [this] { field->setFieldText(FullDecimal); });
    field->setFieldText(BlankDecimal);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    drive(field, "\x01" "4");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->fieldText(), FullDecimal);
}

// Only a focus change from another control in the same window counts as leaving or entering.
TEST_F(MaskEditWindow, IsEnteredOnlyFromAnotherControl)
{
    QSignalSpy entered(field, &ui::MaskEdit::entered);
    QSignalSpy exited(field, &ui::MaskEdit::exited);
    enter(DecimalMask, FullDecimal);
    ASSERT_EQ(entered.count(), 1);

    // Another window taking the focus and giving it back neither leaves nor
    // enters the field.
    QWidget other;
    // Without a focus policy the other window would not take the keyboard focus from the field.
    other.setFocusPolicy(Qt::StrongFocus);
    ASSERT_TRUE(ui_test::showActive(other));
    ASSERT_TRUE(ui_test::showActive(window));
    EXPECT_EQ(ui_test::focusName(), "field");
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(exited.count(), 0);

    // Clicking "after" leaves the field and clicking back enters it again. The complete text means
    // the leaving is not refused.
    QTest::mouseClick(after, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(entered.count(), 2);
}

// Losing the focus to another window is not a leaving, so an incomplete changed text draws no
// report.
TEST_F(MaskEditWindow, AnIncompleteTextMayLeaveForAnotherWindow)
{
    enter(DecimalMask, BlankDecimal);
    drive(field, "\x01" "33");
    QWidget other;
    ASSERT_TRUE(ui_test::showActive(other));
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
