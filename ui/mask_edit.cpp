#include "ui/mask_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "forms/mask_editing.h"
#include "ui/error_report.h"
#include "ui/focus_watch.h"
#include "ui/qt_text.h"

namespace ui {

namespace {

using forms::InvalidInputText;

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Keys that would change the text in ways the mask does not allow (removing
// a word, undoing to a text of another mask); the field ignores them.
bool isUnmaskedEditingKey(const QKeyEvent& event)
{
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo)
        || event.matches(QKeySequence::DeleteStartOfWord) || event.matches(QKeySequence::DeleteEndOfWord)
        || event.matches(QKeySequence::DeleteEndOfLine) || event.matches(QKeySequence::DeleteCompleteLine);
}

}  // namespace

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent)
{
    // Every change goes through the mask: no composed input, no dropped text.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void MaskEdit::setEditMask(std::string_view mask)
{
    field_.setEditMask(mask);
}

std::string MaskEdit::fieldText() const
{
    return field_.fieldText();
}

void MaskEdit::setFieldText(std::string_view text)
{
    field_.setFieldText(text);
}

std::string MaskEdit::shownText() const
{
    return toCp1252(text());
}

void MaskEdit::showProgramText(std::string_view shown)
{
    QLineEdit::setText(fromCp1252(shown));  // not modified
}

void MaskEdit::showUserText(std::string_view shown)
{
    QLineEdit::setText(fromCp1252(shown));
    setModified(true);
}

void MaskEdit::selectionRange(std::size_t& start, std::size_t& end) const
{
    const bool selection = hasSelectedText();
    start = static_cast<std::size_t>(selection ? selectionStart() : cursorPosition());
    end = static_cast<std::size_t>(selection ? selectionEnd() : cursorPosition());
}

void MaskEdit::placeCursor(std::size_t position)
{
    deselect();
    setCursorPosition(static_cast<int>(position));
}

void MaskEdit::beep()
{
    QApplication::beep();
}

void MaskEdit::cutSelection()
{
    if (!hasSelectedText())
        return;
    copy();
    field_.deleteSelection();
}

void MaskEdit::pasteFrom(QClipboard::Mode mode)
{
    field_.paste(toUtf8(QGuiApplication::clipboard()->text(mode)));
}

void MaskEdit::refuseLeaving(bool reportAfterEvent)
{
    field_.refuseLeaving();
    if (reportAfterEvent)
        reportErrorAfterEvent(InvalidInputText);
    else
        reportError(InvalidInputText);
}

void MaskEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (isEnterKey(key)) {
        if (field_.enterRefused())
            reportError(InvalidInputText);
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        // Not the field's when nothing was changed: the window's, then.
        event->setAccepted(field_.escapeTaken());
        return;
    }
    event->accept();
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cutSelection();
        return;
    }
    if (isUnmaskedEditingKey(*event))
        return;
    if (key == Qt::Key_Backspace) {
        field_.deleteBackward();
        return;
    }
    if (key == Qt::Key_Delete) {
        field_.deleteForward();
        return;
    }
    const QString typed = event->text();
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (!typed.isEmpty() && typed.at(0).isPrint() && !command) {
        for (const QChar character : typed)
            field_.typeCharacter(toUtf8(QString(character)));
        return;
    }
    // Moving the cursor, selecting, copying: the line edit's own. Should one
    // of its keys change the text after all, the change is taken back.
    const QString before = text();
    const bool wasModified = isModified();
    const int cursor = cursorPosition();
    QLineEdit::keyPressEvent(event);
    if (text() != before) {
        QLineEdit::setText(before);
        setModified(wasModified);
        setCursorPosition(cursor);
    }
}

void MaskEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (refocusing_) {
        refocusing_ = false;
        return;
    }
    if (inField_)
        return;  // the window is active again, or the focus was taken back: the field was never left
    inField_ = true;
    if (movesWithinWindow(*event, *this)) {
        selectAllOnEntry(*this, *event);
        emit entered();
    }
    field_.entered();
}

void MaskEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!inField_ || !movesWithinWindow(*event, *this))
        return;
    if (field_.mustRefuseLeaving()) {
        // The focus has already gone (a click, the program): take it back at
        // once, before the control that took it is told.
        refocusing_ = true;
        setFocus(Qt::OtherFocusReason);
        refocusing_ = false;
        holdBackPress(*this);
        refuseLeaving(true);
        return;
    }
    bool failed = false;
    {
        const Leaving leaving(leaveCause(*event));
        emit exited();
        failed = leaving.failed();
    }
    // A leave handler that raised has taken the focus back: the cursor goes
    // into the text it refused, as for a text left incomplete.
    inField_ = hasFocus();
    if (failed && inField_)
        field_.refuseLeaving();
}

bool MaskEdit::commit()
{
    if (!inField_ || !hasFocus())
        return true;
    if (field_.mustRefuseLeaving()) {
        refuseLeaving(false);
        return false;
    }
    const Leaving leaving(LeaveCause::Command);
    emit exited();
    if (leaving.failed())
        field_.refuseLeaving();
    return !leaving.failed();
}

bool MaskEdit::focusNextPrevChild(bool next)
{
    if (inField_ && field_.mustRefuseLeaving()) {
        refuseLeaving(false);
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

void MaskEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The line edit's own menu would edit past the mask.
    const auto caption = [](const char* text, QKeySequence::StandardKey key) {
        QString shown = QCoreApplication::translate("QLineEdit", text);
        const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
        return keys.isEmpty() ? shown : shown + QLatin1Char('\t') + keys;
    };
    QMenu menu(this);
    const bool selection = hasSelectedText();
    menu.addAction(caption("Cu&t", QKeySequence::Cut), this, &MaskEdit::cutSelection)->setEnabled(selection);
    menu.addAction(caption("&Copy", QKeySequence::Copy), this, &QLineEdit::copy)->setEnabled(selection);
    menu.addAction(caption("&Paste", QKeySequence::Paste), this, [this] { pasteFrom(QClipboard::Clipboard); })
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(QCoreApplication::translate("QLineEdit", "Delete"), this, [this] { field_.deleteSelection(); })
        ->setEnabled(selection);
    menu.addSeparator();
    menu.addAction(caption("Select All", QKeySequence::SelectAll), this, &QLineEdit::selectAll)
        ->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
}

void MaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection())
            pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace ui
