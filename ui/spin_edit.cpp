/*
 * Implements a spin box whose value is whatever its text reads as a whole number, leaving the
 * rules for numbers to forms code. Its line edit accepts any text, and keys are filtered before
 * the base class sees them. edited() is emitted for the user's typing and stepping but not for
 * setValue.
 */
#include "ui/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <limits>

#include "forms/whole_number.h"

namespace ui {

namespace {

using Limits = std::numeric_limits<std::int32_t>;

bool isTypedCharacterAllowed(QChar c)
{
    const QString separator = QLocale().decimalPoint();
    // Only the first character of the locale's separator is passed on; '.' stands in when the
    // locale gives none.
    return forms::spinEditTakes(c.unicode(), separator.isEmpty() ? u'.' : separator.at(0).unicode());
}

}  // namespace

std::int32_t wholeNumberOrZero(const QString& text)
{
    return forms::wholeNumberOrZero(text.toStdString());
}

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setValue(0);
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpinEdit::edited);
}

std::int32_t SpinEdit::value() const
{
    return wholeNumberOrZero(text());
}

void SpinEdit::setValue(std::int32_t value)
{
    setText(QString::number(value));
}

void SpinEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    setValue(forms::steppedWholeNumber(value(), steps));
    emit edited();
}

QValidator::State SpinEdit::validate(QString&, int&) const
{
    // Always Acceptable, so the base class never blocks or corrects any text.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    const std::int32_t current = value();
    StepEnabled enabled = StepNone;
    if (current < Limits::max())
        enabled |= StepUpEnabled;
    // Text that is not a number reads as 0, so both directions stay enabled for it.
    if (current > Limits::min())
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QApplication::beep();
        event->accept();
        return;
    }
    // With Ctrl, Alt or Meta held a key is a command (select all, copy), not
    // a typed character.
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    const QString typed = event->text();
    // Only the first character of a key's text is checked; keys without text, such as the arrows,
    // pass on to the base class.
    if (!command && !typed.isEmpty() && !isTypedCharacterAllowed(typed.at(0))) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

}  // namespace ui
