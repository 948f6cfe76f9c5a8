// A radio group: a framed caption above a column of radio buttons of which at
// most one is selected, addressed by its item index (-1: none).
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const;
    // An index below -1 selects nothing, one beyond the last item selects
    // the last. Selecting another item emits clicked(), as the user's click
    // would; selecting nothing does not.
    void setItemIndex(int index);

    QRadioButton* button(int index) const { return buttons_.at(index); }
    int count() const { return static_cast<int>(buttons_.size()); }

signals:
    // Another item became the selected one.
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeButtons();
    void updateTabStops();

    QButtonGroup group_;
    QList<QRadioButton*> buttons_;
};

}  // namespace ui
