/*
 * Creates the program's application object once per test run on Qt's offscreen platform and routes
 * its message boxes through doubles: by default each box fails the current test,
 * RecordingMessageBoxes stores each request with the screen state at that moment, and ReportsTo
 * swaps a chosen double in for its lifetime. The free helpers reach the application through
 * QCoreApplication::instance, so they only work while UiEnvironment holds it, that is, from inside
 * a test. main registers that environment after GoogleTest has removed its own flags from argc and
 * argv.
 */
#include "window_test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <memory>

namespace ui_test {

namespace {

// Answers a box nobody expected: the test fails, and the run goes on.
class UnexpectedBoxes final : public ui::MessageBoxes {
public:
    ui::MessageAnswer show(const ui::MessageRequest& request) override
    {
        ADD_FAILURE() << "unexpected message box: " << request.title.toStdString() << ": "
                      << request.text.toStdString();
        // No is returned whatever buttons the request asked for.
        return ui::MessageAnswer::No;
    }
};

// Shared by the environment's SetUp and by ReportsTo's destructor, which puts it back.
UnexpectedBoxes unexpectedBoxes;

// One application object for the run, made only when tests run, so that
// listing them needs no display.
class UiEnvironment : public ::testing::Environment {
public:
    UiEnvironment(int argc, char** argv) : argc_(argc), argv_(argv) {}

    void SetUp() override
    {
        // Offscreen is set only when no platform was given, and it must be set before the
        // application object is made.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<ui::HalomarkApplication>(argc_, argv_);
        application_->setMessageBoxes(unexpectedBoxes);
    }

    void TearDown() override
    {
        // The modal windows delete themselves once the loop runs again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        application_.reset();
    }

private:
    // The application keeps a reference to argc, so it is stored here, in the environment that
    // outlives application_.
    int argc_;
    char** argv_;
    std::unique_ptr<ui::HalomarkApplication> application_;
};

}  // namespace

ui::MessageAnswer RecordingMessageBoxes::show(const ui::MessageRequest& request)
{
    // Focus is taken before onShow runs, so it records where the focus was when the box was asked
    // for.
    ShownBox box{request, false, focusName()};
    for (const QWidget* window : QApplication::topLevelWidgets())
        box.anyWindowVisible = box.anyWindowVisible || window->isVisible();
    shown.push_back(box);
    // onShow runs after the box is stored, so it can already see it in shown.
    if (onShow)
        onShow(request);
    // Only YesNo boxes use yesNoAnswer; any other button set answers Ok.
    return request.buttons == ui::MessageButtons::YesNo ? yesNoAnswer : ui::MessageAnswer::Ok;
}

QStringList RecordingMessageBoxes::texts() const
{
    QStringList result;
    for (const ShownBox& box : shown)
        result.append(box.request.text);
    return result;
}

ReportsTo::ReportsTo(ui::MessageBoxes& boxes)
{
    application().setMessageBoxes(boxes);
}

ReportsTo::~ReportsTo()
{
    // Restores the failing double whatever was set before this object was made.
    application().setMessageBoxes(unexpectedBoxes);
}

ui::HalomarkApplication& application()
{
    // The cast holds because SetUp made the instance a HalomarkApplication.
    return *static_cast<ui::HalomarkApplication*>(QCoreApplication::instance());
}

QString reportTitle()
{
    // The test executable is "ui_tests".
    return QStringLiteral("Ui_tests");
}

void processEvents()
{
    QCoreApplication::processEvents();
    // Delivers events posted during the first pass; the second pass handles what those deliveries
    // queue in turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // False if the window does not become active within QTest's default timeout.
    return QTest::qWaitForWindowActive(&window);
}

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

}  // namespace ui_test

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ui_test::UiEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
