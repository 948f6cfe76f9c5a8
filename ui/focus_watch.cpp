#include "ui/focus_watch.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include "ui/application.h"

namespace ui {

bool movesWithinWindow(const QFocusEvent& event, const QWidget& widget)
{
    switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::NoFocusReason:
        return false;
    default:
        break;
    }
    if (event.type() == QEvent::FocusOut) {
        const QWidget* next = QApplication::focusWidget();
        return next != nullptr && next != &widget && next->window() == widget.window();
    }
    return true;
}

FocusWatch::FocusWatch(QWidget& widget, std::function<void()> onEnter, std::function<void()> onLeave)
    : QObject(&widget), onEnter_(std::move(onEnter)), onLeave_(std::move(onLeave))
{
    widget.installEventFilter(this);
}

bool FocusWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const auto& focusEvent = static_cast<const QFocusEvent&>(*event);
    const auto& widget = static_cast<const QWidget&>(*watched);
    if (event->type() == QEvent::FocusIn) {
        const bool entered = !focused_ && movesWithinWindow(focusEvent, widget);
        focused_ = true;
        if (entered && onEnter_)
            runReportingAfterEvent(onEnter_);
    } else if (focused_ && movesWithinWindow(focusEvent, widget)) {
        focused_ = false;
        if (onLeave_)
            runReportingAfterEvent(onLeave_);
    }
    return false;
}

}  // namespace ui
