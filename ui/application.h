// The application object and the default report of unhandled errors: an
// exception that ends an event handler is shown in a modal error box titled
// after the executable, and the program goes on.
#pragma once

#include <QApplication>
#include <functional>
#include <string>
#include <string_view>

#include "ui/message_boxes.h"

namespace ui {

// The report's title: the executable's file name up to its first full stop,
// the first letter upper case and every letter after it lower case
// ("halomark" gives "Halomark").
QString errorReportTitle(const QString& executableFileName);

// The report's text: the error's Windows-1252 text, with a full stop added
// when its last character sorts after the full stop.
QString errorReportText(std::string_view message);

// Shows the default report for `message` (Windows-1252), through the
// application's message boxes.
void reportError(std::string_view message);

// Shows the default report for the exception being handled; call it only
// inside a catch block.
void reportCurrentException();

// Runs `handler`; an exception leaving it is reported at once. The window's
// handlers run this way, so that the exception ends the handler and goes no
// further into the toolkit.
void runReportingNow(const std::function<void()>& handler);

// Runs `handler`; an exception leaving it is reported once the current event
// has been handled. For handlers run from inside the toolkit's own work (a
// focus change), which an exception must not cut short.
void runReportingAfterEvent(const std::function<void()>& handler);

class HalomarkApplication : public QApplication {
public:
    HalomarkApplication(int& argc, char** argv);

    // Delivers the event; an exception that leaves its handler is reported
    // here and goes no further.
    bool notify(QObject* receiver, QEvent* event) override;

    // The boxes of every report; the toolkit's own until a test sets others.
    MessageBoxes& messageBoxes() { return *boxes_; }
    void setMessageBoxes(MessageBoxes& boxes) { boxes_ = &boxes; }

private:
    QtMessageBoxes toolkitBoxes_;
    MessageBoxes* boxes_ = &toolkitBoxes_;
};

}  // namespace ui
