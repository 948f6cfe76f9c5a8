// Entering and leaving a control as the window's handlers see it: the focus
// moving between two controls of the same window. Switching to another
// window and back, opening a menu or a popup, or closing the window neither
// enters nor leaves a control. A field's leave signal is emitted plainly; the
// error boundary (ui/error_boundary.h) decides what a leave handler's error
// holds back, from what caused the leaving.
#pragma once

#include <QObject>

class QFocusEvent;
class QWidget;

namespace ui {

// Whether `event`, received by `widget`, moves the focus from or to another
// control of the window. For a focus-out, the focus has already gone to its
// new widget.
bool movesWithinWindow(const QFocusEvent& event, const QWidget& widget);

// What made a field be left.
enum class LeaveCause {
    Keyboard,  // Tab or Backtab
    Pointer,   // a mouse press elsewhere in the window
    Program,   // the program moved the focus
    Command,   // a command (an accelerator, a menu item) commits the field in place
};

// The cause of a focus-out `event`.
LeaveCause leaveCause(const QFocusEvent& event);

// Marks a field's leave signal being emitted, with its cause; a leave handler
// that raises records it here. Scopes nest: the innermost one counts.
class Leaving {
public:
    explicit Leaving(LeaveCause cause);
    ~Leaving();
    Leaving(const Leaving&) = delete;
    Leaving& operator=(const Leaving&) = delete;

    // The cause of the innermost leaving; Program outside of any.
    static LeaveCause cause();
    // A leave handler of the innermost leaving raised.
    static void fail();
    bool failed() const { return failed_; }

private:
    LeaveCause cause_;
    bool failed_ = false;
    Leaving* outer_;
};

// Gives the focus back to `field`, which it has just lost, without entering it
// anew, and keeps the mouse press that moved the focus (if one did) from
// reaching the control under the pointer.
void takeFocusBack(QWidget& field);

// Keeps a mouse press or wheel turn now on its way from reaching any object
// but `field`: the one that moved the focus out of a field that refused to be
// left. Ends once control is back in the event loop.
void holdBackPress(QWidget& field);

// A field entered by the keyboard or by the program shows its whole text
// selected, so that typing replaces it; a mouse click places the caret
// instead. Works on line edits and spin edits; other widgets are left alone.
void selectAllOnEntry(QWidget& field, const QFocusEvent& event);

// Entering and leaving one plain field (a line edit, a spin edit), emitted
// plainly; made by watchFocus().
class FocusWatch : public QObject {
    Q_OBJECT

public:
    // The watch of `field`, or none.
    static FocusWatch* of(QWidget& field);

    // Emits left() now, as if the focus had moved on, when the field has the
    // focus (a command commits it before it runs). Returns false when a
    // handler of left() raised.
    bool commit();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The focus came from another control of the window.
    void entered();
    // The focus went to another control of the window, or a command commits
    // the field.
    void left();

private:
    friend FocusWatch& watchFocus(QWidget& field);
    explicit FocusWatch(QWidget& field);

    QWidget& field_;
    // Whether the widget really has had the focus: a widget that loses a
    // focus it never received is not left.
    bool focused_ = false;
};

// The watch of `field`, made on first use; it lives as long as the field.
FocusWatch& watchFocus(QWidget& field);

}  // namespace ui
