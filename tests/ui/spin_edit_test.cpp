// The spin edit of whole numbers.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <limits>

#include "ui/spin_edit.h"
#include "window_test_support.h"

namespace {

using Limits = std::numeric_limits<std::int32_t>;

// ------------------------------------------------------------- the value

struct ValueCase {
    std::string name;
    QString text;
    std::int32_t value;
};
// Prints only the row name, so a failing row is reported by its name instead of GoogleTest's byte
// dump of the struct.
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class SpinEditValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SpinEditValueTest, IsTheTextAsAWholeNumberOrZero)
{
    ui::SpinEdit edit;
    // Writes the text straight into the inner line edit rather than typing it, so rows can hold
    // texts such as "12a" or " 12" that typing would not produce.
    edit.findChild<QLineEdit*>()->setText(GetParam().text);
    // The whole text must read as a 32-bit integer or the value is 0: "+-5", "1.5", " 12" and
    // anything outside [-2147483648, 2147483647] give 0, while "+7" and "007" give 7.
    EXPECT_EQ(edit.value(), GetParam().value);
}

// Largest and Smallest are exactly the int32 limits; one past either end (2147483648, -2147483649)
// must give 0, not a wrapped or clamped number.
INSTANTIATE_TEST_SUITE_P(
    SpinEdit, SpinEditValueTest,
    ::testing::Values(ValueCase{"Positive", "1500", 1500}, ValueCase{"Negative", "-500", -500},
                      ValueCase{"PlusSign", "+7", 7}, ValueCase{"LeadingZeros", "007", 7},
                      ValueCase{"Empty", "", 0}, ValueCase{"SignOnly", "-", 0},
                      ValueCase{"Decimal", "1.5", 0}, ValueCase{"TwoSigns", "+-5", 0},
                      ValueCase{"Letters", "12a", 0}, ValueCase{"Blank", " 12", 0},
                      ValueCase{"Largest", "2147483647", Limits::max()},
                      ValueCase{"Smallest", "-2147483648", Limits::min()},
                      ValueCase{"AboveTheRange", "2147483648", 0},
                      ValueCase{"BelowTheRange", "-2147483649", 0},
                      ValueCase{"FarAboveTheRange", "99999999999999999999", 0}),
    ui_test::rowName<ValueCase>);

// ------------------------------------------------------------ the typing

struct TypingCase {
    std::string name;
    QString keys;
    QString text;  // after typing into an empty field
};
void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class SpinEditTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(SpinEditTypingTest, TakesOnlyDigitsSignsAndTheDecimalSeparator)
{
    ui::SpinEdit edit;
    // Clearing first makes the expected text exactly the keys that were accepted, with no starting
    // text in front of them.
    edit.findChild<QLineEdit*>()->clear();
    QTest::keyClicks(&edit, GetParam().keys);
    // The filter works per character, not per text: "+-9" and "1.5" are kept here even though
    // value() reads both as 0.
    EXPECT_EQ(edit.text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    SpinEdit, SpinEditTypingTest,
    ::testing::Values(TypingCase{"Digits", "1234567890", "1234567890"},
                      TypingCase{"Signs", "+-9", "+-9"},
                      TypingCase{"DecimalSeparator", "1" + QLocale().decimalPoint() + "5",
                                 "1" + QLocale().decimalPoint() + "5"},
                      TypingCase{"LettersRefused", "1a2B", "12"},
                      TypingCase{"BlankRefused", "1 2", "12"},
                      TypingCase{"OtherSignsRefused", "1*2/3=$", "123"}),
    ui_test::rowName<TypingCase>);

TEST(SpinEdit, RefusesEnter)
{
    ui::SpinEdit edit;
    edit.setValue(25);
    // A zero count shows Return and Enter do not end the edit, and the unchanged "25" shows they
    // do not alter the text.
    QSignalSpy finished(&edit, &QAbstractSpinBox::editingFinished);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter);
    EXPECT_EQ(edit.text(), "25");
    EXPECT_EQ(finished.count(), 0);
}

TEST(SpinEdit, TakesEditingKeys)
{
    ui::SpinEdit edit;
    edit.setValue(123);
    // From "123", End then Backspace drops the 3, giving "12"; Home then Delete drops the 1,
    // leaving "2".
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "2");
}

// ----------------------------------------------------------- the stepping

struct StepCase {
    std::string name;
    std::int32_t start;
    Qt::Key key;
    int presses;
    std::int32_t value;
};
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class SpinEditStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SpinEditStepTest, ArrowKeysStepByOne)
{
    ui::SpinEdit edit;
    edit.setValue(GetParam().start);
    for (int i = 0; i < GetParam().presses; ++i)
        QTest::keyClick(&edit, GetParam().key);
    EXPECT_EQ(edit.value(), GetParam().value);
    // After stepping, the text must be the plain decimal form of the value that QString::number
    // gives.
    EXPECT_EQ(edit.text(), QString::number(GetParam().value));
}

// The Stops rows start one short of a limit and press three times; the value must stay at the
// limit instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    SpinEdit, SpinEditStepTest,
    ::testing::Values(StepCase{"Up", 0, Qt::Key_Up, 3, 3}, StepCase{"DownBelowZero", 1, Qt::Key_Down, 3, -2},
                      StepCase{"UpFromText", 41, Qt::Key_Up, 1, 42},
                      StepCase{"StopsAtTheLargest", Limits::max() - 1, Qt::Key_Up, 3, Limits::max()},
                      StepCase{"StopsAtTheSmallest", Limits::min() + 1, Qt::Key_Down, 3, Limits::min()}),
    ui_test::rowName<StepCase>);

TEST(SpinEdit, StepsFromAnUnreadableTextAsFromZero)
{
    ui::SpinEdit edit;
    // "1.5" reads as 0, so one Up step must give "1", not "2" or "2.5".
    edit.findChild<QLineEdit*>()->setText("1.5");
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), "1");
}

TEST(SpinEdit, ArrowButtonsStepByOne)
{
    ui::SpinEdit edit;
    // A fixed size puts the buttons at known points: both clicks land 5 pixels inside the right
    // edge, near the top for up and near the bottom for down.
    edit.resize(121, 22);
    edit.setValue(10);
    // Mouse clicks need the widget shown and active; the test stops here if it never becomes
    // active.
    ASSERT_TRUE(ui_test::showActive(edit));
    // The buttons sit at the right end, up above down.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 5, 5));
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 5, 5));
    // Two clicks on up from 10 give 12; the click on down then gives 11.
    EXPECT_EQ(edit.value(), 12);
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 5, edit.height() - 5));
    EXPECT_EQ(edit.value(), 11);
}

}  // namespace
