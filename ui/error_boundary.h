// The error boundary of the windows: every handler is connected through one
// of the helpers below, so that an exception ends the handler and is shown in
// the default report (ui/error_report.h) and no exception crosses the event
// loop. Widgets emit their signals plainly. The application object's notify()
// stays the last net for anything else.
//
//   connectHandler     a click, a toggle, a selection: reported at once
//   connectCommand     a button or menu command: commits the focused field
//                      first, and runs only when that succeeded
//   connectEnter       a field entered: reported once the focus change is done
//   connectLeave       a field left: an error holds back what caused the leaving
#pragma once

#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

namespace ui {

// Runs `handler`; an exception leaving it is reported at once. Returns
// whether the handler ran to its end.
bool runReportingNow(const std::function<void()>& handler);

// Runs `handler`; an exception leaving it is reported once the current event
// has been handled (for handlers run inside the toolkit's own work, which a
// modal box must not interrupt). Returns whether the handler ran to its end.
bool runReportingAfterEvent(const std::function<void()>& handler);

// Runs a field's leave handler. An exception ends it, and what caused the
// leaving decides the rest: a command that commits the field shows the
// report at once and does not run; Tab, Backtab, a mouse press or the
// program moving the focus gets the focus taken back into `field` (a press
// held back), the report following once the focus change is done, so that
// a field that refused its text keeps it, and the focus, until it is
// mended or Escape gives back the text it had on entry.
void runLeaveHandler(QWidget& field, const std::function<void()>& handler);

// Leaves the field that has the keyboard focus in place, as if the focus had
// moved on (its own checks, then its leave handlers). Returns false when it
// refused or a leave handler raised; true otherwise, and when no field of
// the program has the focus.
bool commitFocusedField();

namespace detail {

// `handler` called with the signal's arguments, or with none when it takes
// none: a member function of `receiver`, or any callable.
template <typename Receiver, typename Handler>
auto bind(Receiver* receiver, Handler handler)
{
    return [receiver, handler](auto&&... arguments) {
        if constexpr (std::is_invocable_v<Handler, Receiver*, decltype(arguments)...>)
            std::invoke(handler, receiver, arguments...);
        else if constexpr (std::is_invocable_v<Handler, decltype(arguments)...>)
            std::invoke(handler, arguments...);
        else if constexpr (std::is_invocable_v<Handler, Receiver*>)
            std::invoke(handler, receiver);
        else
            std::invoke(handler);
    };
}

}  // namespace detail

// Connects `signal` of `sender` to `handler` (a member function of
// `receiver` or a callable, given the signal's arguments); an exception ends
// the handler and is reported at once. The connection ends with either
// object.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver,
                            [run = detail::bind(receiver, std::move(handler))](auto&&... arguments) {
                                runReportingNow([&] { run(arguments...); });
                            });
}

// Connects a command (a button's click, a menu item's trigger): the field
// with the focus is committed first, so that an accelerator, which does not
// move the focus, acts on what the field shows; when that fails, the command
// does not run. Otherwise as connectHandler.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectCommand(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [run = detail::bind(receiver, std::move(handler))] {
        if (commitFocusedField())
            runReportingNow(run);
    });
}

// Connects a field's entry signal; an exception ends the handler and is
// reported once the focus change is done.
template <typename Field, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectEnter(Field* field, Signal entered, Receiver* receiver, Handler handler)
{
    return QObject::connect(field, entered, receiver,
                            [run = detail::bind(receiver, std::move(handler))] { runReportingAfterEvent(run); });
}

// Connects the leave signal of `field` (emitted by `emitter`: the field
// itself, or its ui::FocusWatch) as runLeaveHandler runs it.
template <typename Emitter, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectLeave(QWidget& field, Emitter* emitter, Signal left, Receiver* receiver,
                                     Handler handler)
{
    return QObject::connect(emitter, left, receiver,
                            [&field, run = detail::bind(receiver, std::move(handler))] {
                                runLeaveHandler(field, run);
                            });
}

}  // namespace ui
