// The default report of unhandled errors and the message boxes.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "forms/message_kinds.h"
#include "rtl/errors.h"
#include "ui/application.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "window_test_support.h"

namespace {

using ui_test::RecordingMessageBoxes;
using ui_test::ReportsTo;

// -------------------------------------------------------------- the text

struct TextCase {
    std::string name;
    // Raw bytes, decoded before the comparison: the row with byte 0xB0 expects the degree sign
    // U+00B0 and then the full stop.
    std::string message;  // Windows-1252
    QString text;
};
// Google Test prints a parameter with this, so a failing row shows its name and not its bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ErrorReportTextTest : public ::testing::TestWithParam<TextCase> {};

// The full stop goes on only when the last character's code is above that of "." (0x2E): "a/" ends
// in 0x2F and gains one, "a," ends in 0x2C and keeps its text, and "Done." already ends in it. An
// empty message stays empty.
TEST_P(ErrorReportTextTest, EndsInAFullStopWhenTheLastCharacterSortsAfterIt)
{
    EXPECT_EQ(ui::errorReportText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Application, ErrorReportTextTest,
    ::testing::Values(TextCase{"Letter", "File not found", "File not found."},
                      TextCase{"Quote", "'  ' is not a valid floating point value",
                               "'  ' is not a valid floating point value."},
                      TextCase{"FullStop", "Done.", "Done."},
                      TextCase{"Comma", "a,", "a,"},           // "," sorts before "."
                      TextCase{"Blank", "a ", "a "},
                      TextCase{"Slash", "a/", "a/."},          // "/" sorts after "."
                      TextCase{"DegreeSign", "33\xB0", QString::fromUtf8("33\u00B0.")},
                      TextCase{"Empty", "", ""}),
    ui_test::rowName<TextCase>);

// -------------------------------------------- exceptions leaving handlers

// A widget whose key handler throws what the test gives it.
class ThrowingWidget : public QWidget {
public:
    // Cleared after the first key, so that the second key reaches the widget and throws nothing.
    std::function<void()> onKey;
    // Counts every key, the one whose handler throws included, to show that the handler ran both
    // times.
    int keys = 0;

protected:
    // Whatever onKey throws leaves this handler and goes back into Qt's event delivery, where the
    // application object must catch it and report it.
    void keyPressEvent(QKeyEvent*) override
    {
        ++keys;
        if (onKey)
            onKey();
    }
};

struct ThrownCase {
    std::string name;
    std::function<void()> thrower;
    QString text;
};
void PrintTo(const ThrownCase& c, std::ostream* out) { *out << c.name; }

class UnhandledErrorTest : public ::testing::TestWithParam<ThrownCase> {};

TEST_P(UnhandledErrorTest, IsReportedInAnErrorBoxAndTheProgramGoesOn)
{
    RecordingMessageBoxes boxes;
    ReportsTo reports(boxes);
    ThrowingWidget widget;
    widget.onKey = GetParam().thrower;

    // The click goes through the application object, so the throw reaches the error report that
    // the test records instead of ending the test.
    QTest::keyClick(&widget, Qt::Key_A);  // delivered through the application object

    ASSERT_EQ(boxes.shown.size(), 1u);
    const ui::MessageRequest& box = boxes.shown[0].request;
    EXPECT_EQ(box.title, ui_test::reportTitle());
    EXPECT_EQ(box.text, GetParam().text);
    EXPECT_EQ(box.icon, ui::MessageIcon::Error);
    EXPECT_EQ(box.buttons, ui::MessageButtons::Ok);

    // The program goes on: a second key still reaches the widget (two keys in all), and it brings
    // no second box.
    widget.onKey = nullptr;
    QTest::keyClick(&widget, Qt::Key_B);
    EXPECT_EQ(widget.keys, 2);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// A thrown int is no exception, so it gets the fixed text; the messages of the other rows go
// through errorReportText and gain their full stop.
INSTANTIATE_TEST_SUITE_P(
    Application, UnhandledErrorTest,
    ::testing::Values(
        ThrownCase{"InputOutputError", [] { throw rtl::InOutError(rtl::io_code::PathNotFound); },
                   "Invalid filename."},
        ThrownCase{"ConversionError", [] { throw rtl::ConvertError("  "); },
                   "'  ' is not a valid floating point value."},
        ThrownCase{"OtherException", [] { throw std::runtime_error("Out of range"); }, "Out of range."},
        ThrownCase{"NotAnException", [] { throw 42; }, "Unknown error."}),
    ui_test::rowName<ThrownCase>);

TEST(ReportAfterEvent, ComesOnceTheCurrentEventIsDone)
{
    RecordingMessageBoxes boxes;
    ReportsTo reports(boxes);
    bool ran = false;

    // The first action throws, yet the second still runs within its own call. The failure is
    // reported only once pending events are processed, as the following checks show.
    ui::runReportingAfterEvent([] { throw rtl::InOutError(rtl::io_code::FileNotFound); });
    ui::runReportingAfterEvent([&ran] { ran = true; });

    EXPECT_TRUE(ran);
    EXPECT_TRUE(boxes.shown.empty());
    ui_test::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{"File not found."});
}

// ----------------------------------------------------- the toolkit's boxes

// Runs `act` on the modal box once it is open.
void onceBoxIsOpen(std::function<void(QMessageBox&)> act)
{
    // The zero timer fires only after show() has started the box's modal loop. A failing ASSERT
    // here returns from this lambda only, not from the test.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts.append(button->text());
    // Sorted, so that the platform's order of buttons does not matter; BoxCase.buttons is sorted
    // the same way.
    texts.sort();
    return texts;
}

struct BoxCase {
    std::string name;
    ui::MessageRequest request;
    QMessageBox::Icon icon;
    QStringList buttons;  // sorted
    // The user's action on the open box, which closes it and so makes show() return its answer.
    std::function<void(QMessageBox&)> answer;
    ui::MessageAnswer expected;
};
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class ToolkitBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ToolkitBoxTest, ShowsTheKindAndAnswers)
{
    const BoxCase& c = GetParam();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::TextFormat format = Qt::AutoText;
    QString defaultButton;
    QPoint offCentre;
    // The lambda runs inside boxes.show(), so every local it captures by reference is set before
    // show() returns.
    onceBoxIsOpen([&](QMessageBox& box) {
        // How far the box's centre lies from the centre of the available screen area; at most 4
        // pixels of Manhattan distance are allowed.
        offCentre = box.frameGeometry().center() - box.screen()->availableGeometry().center();
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = buttonTexts(box);
        format = box.textFormat();
        // A box with no default button gives an empty text.
        defaultButton = box.defaultButton() != nullptr ? box.defaultButton()->text() : QString();
        c.answer(box);
    });

    ui::QtMessageBoxes boxes;
    const ui::MessageAnswer answer = boxes.show(c.request);

    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(title, c.request.title);
    EXPECT_EQ(text, c.request.text);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(buttons, c.buttons);
    // Plain text, so that markup is shown as typed: the "<b>not bold</b>" row depends on this.
    EXPECT_EQ(format, Qt::PlainText);
    // Yes is the default of a Yes/No box, which is why Enter answers Yes there; every other box
    // defaults to OK.
    EXPECT_EQ(defaultButton, c.request.buttons == ui::MessageButtons::YesNo ? "&Yes" : "OK");
    EXPECT_LE(offCentre.manhattanLength(), 4) << "centred on the screen";
}

const QString Question = QStringLiteral("Continue anyway?");
// In sorted order: "&No" comes before "&Yes".
const QStringList YesNo{"&No", "&Yes"};

void press(QMessageBox& box, Qt::Key key)
{
    QTest::keyClick(&box, key);
}

// Null when no button has the text; the rows call click() on the result directly.
QAbstractButton* buttonWithText(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

// On a confirmation box, Escape, the close box and the No button all answer No. On the one-button
// boxes, every way of leaving answers Ok.
INSTANTIATE_TEST_SUITE_P(
    MessageBoxes, ToolkitBoxTest,
    ::testing::Values(
        BoxCase{"WarningOk", ui::warningBox("OziExplorer NOT found."), QMessageBox::Warning, {"OK"},
                [](QMessageBox& b) { press(b, Qt::Key_Return); }, ui::MessageAnswer::Ok},
        BoxCase{"ErrorMarkupShownAsText", ui::errorBox("<b>not bold</b>"), QMessageBox::Critical, {"OK"},
                [](QMessageBox& b) { press(b, Qt::Key_Escape); }, ui::MessageAnswer::Ok},
        BoxCase{"Information", ui::informationBox("Saved"), QMessageBox::Information, {"OK"},
                [](QMessageBox& b) { b.close(); }, ui::MessageAnswer::Ok},
        BoxCase{"ConfirmEnterIsYes", ui::confirmationBox(Question), QMessageBox::Warning, YesNo,
                [](QMessageBox& b) { press(b, Qt::Key_Return); }, ui::MessageAnswer::Yes},
        BoxCase{"ConfirmClickYes", ui::confirmationBox(Question), QMessageBox::Warning, YesNo,
                [](QMessageBox& b) { buttonWithText(b, "&Yes")->click(); }, ui::MessageAnswer::Yes},
        BoxCase{"ConfirmClickNo", ui::confirmationBox(Question), QMessageBox::Warning, YesNo,
                [](QMessageBox& b) { buttonWithText(b, "&No")->click(); }, ui::MessageAnswer::No},
        BoxCase{"ConfirmEscapeIsNo", ui::confirmationBox(Question), QMessageBox::Warning, YesNo,
                [](QMessageBox& b) { press(b, Qt::Key_Escape); }, ui::MessageAnswer::No},
        BoxCase{"ConfirmCloseBoxIsNo", ui::confirmationBox(Question), QMessageBox::Warning, YesNo,
                [](QMessageBox& b) { b.close(); }, ui::MessageAnswer::No}),
    ui_test::rowName<BoxCase>);

// The looks themselves are forms::messageLook's (tests/forms); this is the
// Qt program's use of them.
TEST(MessageBoxKinds, TakeTheirLooksFromTheWindowLogic)
{
    for (const auto kind : {forms::MessageKind::Warning, forms::MessageKind::Error,
                            forms::MessageKind::Information, forms::MessageKind::Confirmation}) {
        // Every kind must have the same title, icon and buttons in the Qt request as in the look
        // of the window logic.
        const ui::MessageRequest request = ui::messageRequest(kind, "x");
        const forms::MessageLook look = forms::messageLook(kind);
        EXPECT_EQ(request.title.toStdString(), look.title);
        EXPECT_EQ(request.icon, look.icon);
        EXPECT_EQ(request.buttons, look.buttons);
    }
}

}  // namespace
