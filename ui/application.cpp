/*
 * Wraps QApplication's event delivery so that an escaping exception is reported rather than
 * propagated.
 */
#include "ui/application.h"

namespace ui {

HalomarkApplication::HalomarkApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HalomarkApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        // False: the event counts as not handled.
        return false;
    }
}

}  // namespace ui
