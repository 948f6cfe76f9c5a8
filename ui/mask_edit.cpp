#include "ui/mask_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "ui/error_report.h"
#include "ui/focus_watch.h"
#include "ui/qt_text.h"

namespace ui {

namespace {

// Two blanks after the first full stop.
constexpr std::string_view InvalidInputText = "Invalid input value.  Use escape key to abandon changes";

constexpr char Unfilled = ' ';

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

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent), mask_("")
{
    // Every change goes through the mask: no composed input, no dropped text.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void MaskEdit::setEditMask(std::string_view mask)
{
    const std::string shown = shownText();
    mask_ = geodesy::FieldMask(mask);
    setMaxLength(static_cast<int>(mask_.positions()));
    QLineEdit::setText(fromCp1252(mask_.displayText(shown)));
}

std::string MaskEdit::fieldText() const
{
    return mask_.returnedText(shownText());
}

void MaskEdit::setFieldText(std::string_view text)
{
    QLineEdit::setText(fromCp1252(mask_.displayText(text)));  // not modified
}

std::string MaskEdit::shownText() const
{
    return toCp1252(text());
}

void MaskEdit::applyEdit(const std::string& shown, std::size_t cursor)
{
    if (shown != shownText()) {
        QLineEdit::setText(fromCp1252(shown));
        setModified(true);
    }
    deselect();
    setCursorPosition(static_cast<int>(cursor));
}

std::string MaskEdit::cleared(std::string shown, std::size_t from, std::size_t to) const
{
    for (std::size_t i = from; i < to && i < shown.size(); ++i)
        if (!mask_.isLiteral(i))
            shown[i] = Unfilled;
    return mask_.displayText(shown);
}

std::size_t MaskEdit::cursorAfter(std::size_t index) const
{
    return mask_.nextEditable(index).value_or(mask_.positions());
}

void MaskEdit::typeCharacter(char c)
{
    const std::size_t positions = mask_.positions();
    const bool selection = hasSelectedText();
    const auto start = static_cast<std::size_t>(selection ? selectionStart() : cursorPosition());
    const auto end = static_cast<std::size_t>(selection ? selectionEnd() : cursorPosition());

    // A literal typed where it stands is stepped over.
    if (start < positions && mask_.isLiteral(start) && mask_.literalAt(start) == c) {
        deselect();
        setCursorPosition(static_cast<int>(cursorAfter(start + 1)));
        return;
    }
    const auto target = mask_.nextEditable(start);
    if (target && mask_.accepts(*target, c)) {
        std::string shown = selection ? cleared(shownText(), start, end) : shownText();
        shown[*target] = mask_.normalised(*target, c);
        applyEdit(shown, cursorAfter(*target + 1));
        return;
    }
    // A literal typed ahead of its place moves the cursor past it, so that
    // typing the point goes on with the decimals.
    for (std::size_t i = start; i < positions; ++i) {
        if (mask_.isLiteral(i) && mask_.literalAt(i) == c) {
            deselect();
            setCursorPosition(static_cast<int>(cursorAfter(i + 1)));
            return;
        }
    }
    QApplication::beep();
}

void MaskEdit::deleteSelection()
{
    const auto start = static_cast<std::size_t>(selectionStart());
    const auto end = static_cast<std::size_t>(selectionEnd());
    applyEdit(cleared(shownText(), start, end), start);
}

void MaskEdit::deleteBackward()
{
    if (hasSelectedText()) {
        deleteSelection();
        return;
    }
    if (const auto target = mask_.previousEditable(static_cast<std::size_t>(cursorPosition())))
        applyEdit(cleared(shownText(), *target, *target + 1), *target);
}

void MaskEdit::deleteForward()
{
    if (hasSelectedText()) {
        deleteSelection();
        return;
    }
    if (const auto target = mask_.nextEditable(static_cast<std::size_t>(cursorPosition())))
        applyEdit(cleared(shownText(), *target, *target + 1), *target);
}

void MaskEdit::cutSelection()
{
    if (!hasSelectedText())
        return;
    copy();
    deleteSelection();
}

void MaskEdit::pasteFrom(QClipboard::Mode mode)
{
    const std::string pasted = toCp1252(QGuiApplication::clipboard()->text(mode));
    if (pasted.empty())
        return;
    const std::size_t positions = mask_.positions();
    const bool selection = hasSelectedText();
    std::size_t at = static_cast<std::size_t>(selection ? selectionStart() : cursorPosition());
    std::string shown = selection ? cleared(shownText(), at, static_cast<std::size_t>(selectionEnd()))
                                  : shownText();
    // The pasted characters go in as if typed one by one; a literal of the
    // mask in its place is taken as that literal, a blank or placeholder in
    // an input position leaves it unfilled, and a character that fits nowhere
    // is left out.
    bool leftOut = false;
    for (const char c : pasted) {
        if (at >= positions)
            break;
        if (static_cast<unsigned char>(c) < ' ')
            continue;
        const bool unfilled = c == Unfilled || c == mask_.placeholder();
        if (mask_.isLiteral(at)) {
            if (c == mask_.literalAt(at)) {
                ++at;
                continue;
            }
            const auto next = mask_.nextEditable(at);
            if (!next || unfilled || !mask_.accepts(*next, c)) {
                leftOut = leftOut || !unfilled;
                continue;
            }
            at = *next;
        }
        if (unfilled) {
            shown[at] = Unfilled;
            ++at;
        } else if (mask_.accepts(at, c)) {
            shown[at] = mask_.normalised(at, c);
            ++at;
        } else {
            leftOut = true;
        }
    }
    applyEdit(mask_.displayText(shown), cursorAfter(at));
    if (leftOut)
        QApplication::beep();
}

void MaskEdit::abandonChanges()
{
    QLineEdit::setText(fromCp1252(textOnEntry_));  // no longer modified
}

bool MaskEdit::mustRefuseLeaving() const
{
    return isModified() && mask_.firstUnfilled(mask_.conform(shownText())).has_value();
}

void MaskEdit::refuseLeaving(bool reportAfterEvent)
{
    QApplication::beep();
    const auto first = mask_.firstUnfilled(mask_.conform(shownText()));
    deselect();
    setCursorPosition(static_cast<int>(first.value_or(0)));
    if (reportAfterEvent)
        reportErrorAfterEvent(InvalidInputText);
    else
        reportError(InvalidInputText);
}

void MaskEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (isEnterKey(key)) {
        if (mustRefuseLeaving())
            refuseLeaving(false);
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        if (!isModified()) {
            event->ignore();
            return;
        }
        abandonChanges();
        event->accept();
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
        deleteBackward();
        return;
    }
    if (key == Qt::Key_Delete) {
        deleteForward();
        return;
    }
    const QString typed = event->text();
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (!typed.isEmpty() && typed.at(0).isPrint() && !command) {
        for (const QChar character : typed) {
            const std::string c = toCp1252(QString(character));
            if (c.size() == 1 && (c[0] != '?' || character == QLatin1Char('?')))
                typeCharacter(c[0]);
            else
                QApplication::beep();
        }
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
    textOnEntry_ = shownText();
}

void MaskEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!inField_ || !movesWithinWindow(*event, *this))
        return;
    if (mustRefuseLeaving()) {
        // The focus has already gone (a click, the program): take it back at
        // once, before the control that took it is told.
        refocusing_ = true;
        setFocus(Qt::OtherFocusReason);
        refocusing_ = false;
        holdBackPress(*this);
        refuseLeaving(true);
        return;
    }
    {
        const Leaving leaving(leaveCause(*event));
        emit exited();
    }
    // A leave handler that raised may have taken the focus back.
    inField_ = hasFocus();
}

bool MaskEdit::commit()
{
    if (!inField_ || !hasFocus())
        return true;
    if (mustRefuseLeaving()) {
        refuseLeaving(false);
        return false;
    }
    const Leaving leaving(LeaveCause::Command);
    emit exited();
    return !leaving.failed();
}

bool MaskEdit::focusNextPrevChild(bool next)
{
    if (inField_ && mustRefuseLeaving()) {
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
    menu.addAction(QCoreApplication::translate("QLineEdit", "Delete"), this, &MaskEdit::deleteSelection)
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
