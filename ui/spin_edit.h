// The spin edit of whole numbers: no limits but those of a 32-bit integer,
// step 1 with the up and down arrow keys and buttons. Typed characters are
// only digits, "+", "-", the decimal separator and editing keys; Enter is
// refused. The value is the text read as a whole number; any other text
// counts as 0.
#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

namespace ui {

// `text` as a whole number: an optional sign, then digits, within the
// 32-bit range; anything else is 0.
std::int32_t wholeNumberOrZero(const QString& text);

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    std::int32_t value() const;
    void setValue(std::int32_t value);
    // Shows `text` as it is, whatever it reads as (the program's change: no
    // edited()).
    void setText(const QString& text);

    void stepBy(int steps) override;
    // Any text may stand in the field (a pasted one too); it only counts as 0.
    QValidator::State validate(QString& input, int& position) const override;

signals:
    // The user changed the text: typed, pasted or stepped (not setValue).
    void edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    StepEnabled stepEnabled() const override;
};

}  // namespace ui
