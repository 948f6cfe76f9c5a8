// Entering and leaving a control as the window's handlers see it: the focus
// moving between two controls of the same window. Switching to another
// window and back, opening a menu or a popup, or closing the window neither
// enters nor leaves a control.
#pragma once

#include <QObject>
#include <functional>

class QFocusEvent;
class QWidget;

namespace ui {

// Whether `event`, received by `widget`, moves the focus from or to another
// control of the window. For a focus-out, the focus has already gone to its
// new widget.
bool movesWithinWindow(const QFocusEvent& event, const QWidget& widget);

// Calls `onEnter` when `widget` is entered and `onLeave` when it is left. An
// exception from either is reported once the focus change is complete.
class FocusWatch : public QObject {
public:
    FocusWatch(QWidget& widget, std::function<void()> onEnter, std::function<void()> onLeave);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onEnter_;
    std::function<void()> onLeave_;
    // Whether the widget really has had the focus: a widget that loses a
    // focus it never received is not left.
    bool focused_ = false;
};

}  // namespace ui
