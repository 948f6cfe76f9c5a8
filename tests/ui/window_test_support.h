// Common ground of the window tests: one application object of the program's
// own class on Qt's offscreen platform, a message-box double that records
// every box and answers it, and small helpers for driving windows.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/message_boxes.h"

class QWidget;

namespace ui_test {

// A box as it was asked for, and what was on screen then.
struct ShownBox {
    ui::MessageRequest request;
    bool anyWindowVisible = false;  // whether a top-level window was showing
    QString focus;                  // object name of the focus widget
};

class RecordingMessageBoxes final : public ui::MessageBoxes {
public:
    ui::MessageAnswer show(const ui::MessageRequest& request) override;

    // The texts of the boxes shown, in order.
    QStringList texts() const;

    std::vector<ShownBox> shown;
    // What a box with "&Yes" and "&No" answers; an OK box answers Ok.
    ui::MessageAnswer yesNoAnswer = ui::MessageAnswer::No;
    // Runs while the box is "open".
    std::function<void(const ui::MessageRequest&)> onShow;
};

// Routes the application's error reports to `boxes` while it lives; outside
// of it, any report fails the test that caused it.
class ReportsTo {
public:
    explicit ReportsTo(ui::MessageBoxes& boxes);
    ~ReportsTo();
    ReportsTo(const ReportsTo&) = delete;
    ReportsTo& operator=(const ReportsTo&) = delete;
};

ui::HalomarkApplication& application();

// The title of every error report in these tests, after the test
// executable's file name.
QString reportTitle();

// Lets queued calls and posted events run.
void processEvents();

// Shows `window` and waits until it is the active window, so that the focus
// moves as it does for a user.
bool showActive(QWidget& window);

// The object name of the widget with the keyboard focus ("" for none).
QString focusName();

// A row's name for GoogleTest and for CTest's report.
template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

}  // namespace ui_test

// Readable Qt values in GoogleTest's messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
