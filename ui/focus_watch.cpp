/*
 * Works out when a field is really entered or left, counting only focus moves between controls of
 * one window and ignoring window switches, popups and menus. left() is emitted inside a Leaving
 * scope, which records the cause; a raising handler can mark that scope as failed and be seen by
 * the emitter. Leaving scopes stack through a file-wide pointer to the innermost one, and each
 * restores its outer scope on destruction. When a field refuses to be left, takeFocusBack returns
 * the focus to it. A single application-wide filter then swallows the next mouse press, double
 * click or wheel event meant for any other object, until a queued call releases it on the next
 * turn of the event loop. FocusWatch objects are direct children of their field, so watchFocus
 * finds and reuses an existing one.
 */
#include "ui/focus_watch.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Null outside any leaving; each Leaving links to the previous innermost one through outer_.
Leaving* innermostLeaving = nullptr;

// The application-wide filter that keeps a press from its target.
class PressHoldBack : public QObject {
public:
    void hold(QWidget& field)
    {
        field_ = &field;
        if (!holding_) {
            holding_ = true;
            // The filter is installed only while holding; a repeated hold just retargets field_.
            QCoreApplication::instance()->installEventFilter(this);
        }
        // Only the event being handled now can carry that press.
        QMetaObject::invokeMethod(this, [this] { release(); }, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Events meant for the held field itself always pass.
        if (!holding_ || watched == field_.data())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // The first swallowed press ends the hold, so at most one event is held back.
            release();
            return true;
        default:
            return false;
        }
    }

private:
    void release()
    {
        if (!holding_)
            return;
        holding_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
    }

    QPointer<QWidget> field_;
    bool holding_ = false;
};

PressHoldBack& pressHoldBack()
{
    // Made on first use, after the application object; a child of it, so
    // that it goes with it.
    static QPointer<PressHoldBack> instance;
    // The pointer turns null again if the application deletes the filter, and a new one is then
    // made.
    if (instance.isNull()) {
        instance = new PressHoldBack;
        instance->setParent(QCoreApplication::instance());
    }
    return *instance;
}

}  // namespace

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
    // On focus-out the focus has already moved: no new widget (focus left the application), the
    // same widget, or a widget in another window all count as not moving within.
    if (event.type() == QEvent::FocusOut) {
        const QWidget* next = QApplication::focusWidget();
        return next != nullptr && next != &widget && next->window() == widget.window();
    }
    return true;
}

LeaveCause leaveCause(const QFocusEvent& event)
{
    switch (event.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return LeaveCause::Keyboard;
    case Qt::MouseFocusReason:
        return LeaveCause::Pointer;
    default:
        return LeaveCause::Program;
    }
}

Leaving::Leaving(LeaveCause cause) : cause_(cause), outer_(innermostLeaving)
{
    innermostLeaving = this;
}

Leaving::~Leaving()
{
    innermostLeaving = outer_;
}

LeaveCause Leaving::cause()
{
    return innermostLeaving != nullptr ? innermostLeaving->cause_ : LeaveCause::Program;
}

void Leaving::fail()
{
    if (innermostLeaving != nullptr)
        innermostLeaving->failed_ = true;
}

void takeFocusBack(QWidget& field)
{
    field.setFocus(Qt::OtherFocusReason);
    holdBackPress(field);
}

void holdBackPress(QWidget& field)
{
    pressHoldBack().hold(field);
}

void selectAllOnEntry(QWidget& field, const QFocusEvent& event)
{
    if (event.reason() == Qt::MouseFocusReason || !movesWithinWindow(event, field))
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&field))
        spin->selectAll();
}

FocusWatch::FocusWatch(QWidget& field) : QObject(&field), field_(field)
{
    field.installEventFilter(this);
}

FocusWatch* FocusWatch::of(QWidget& field)
{
    return field.findChild<FocusWatch*>(QString(), Qt::FindDirectChildrenOnly);
}

FocusWatch& watchFocus(QWidget& field)
{
    if (FocusWatch* existing = FocusWatch::of(field))
        return *existing;
    return *new FocusWatch(field);
}

bool FocusWatch::commit()
{
    // A field that never had the focus, or no longer has it, has nothing to commit, and the call
    // counts as success.
    if (!focused_ || !field_.hasFocus())
        return true;
    const Leaving leaving(LeaveCause::Command);
    emit left();
    return !leaving.failed();
}

bool FocusWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &field_ || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
        return false;
    const auto& focusEvent = static_cast<const QFocusEvent&>(*event);
    if (event->type() == QEvent::FocusIn) {
        // A focus taken back after a refused leave finds focused_ still set.
        const bool entered = !focused_ && movesWithinWindow(focusEvent, field_);
        focused_ = true;
        if (entered) {
            selectAllOnEntry(field_, focusEvent);
            emit this->entered();
        }
    } else if (focused_ && movesWithinWindow(focusEvent, field_)) {
        {
            // The scope ends before focused_ is read again, so the cause is no longer visible once
            // the handlers return.
            const Leaving leaving(leaveCause(focusEvent));
            emit left();
        }
        // A leave handler that raised may have taken the focus back.
        focused_ = field_.hasFocus();
    }
    return false;
}

}  // namespace ui
