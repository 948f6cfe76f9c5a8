// The application object: it delivers every event and is the last net for an
// exception that leaves a handler not connected through the error boundary
// (ui/error_boundary.h).
#pragma once

#include <QApplication>

#include "ui/error_report.h"
#include "ui/message_boxes.h"

namespace ui {

class HalomarkApplication : public QApplication {
public:
    HalomarkApplication(int& argc, char** argv);

    // Delivers the event; an exception that leaves its handler is reported
    // here and goes no further.
    bool notify(QObject* receiver, QEvent* event) override;

    // The boxes of every report; the toolkit's own until a test sets others.
    MessageBoxes& messageBoxes() { return reportBoxes(); }
    void setMessageBoxes(MessageBoxes& boxes) { setReportBoxes(boxes); }
};

}  // namespace ui
