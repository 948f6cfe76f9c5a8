#include "ui/radio_group.h"

#include <QFontMetrics>
#include <algorithm>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace ui {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent)
{
    group_.setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items.at(i), this);
        buttons_.append(item);
        group_.addButton(item, i);
    }
    connect(&group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        updateTabStops();
        if (checked)
            emit clicked();
    });
    arrangeButtons();
    updateTabStops();
}

int RadioGroup::itemIndex() const
{
    return group_.checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    index = std::clamp(index, -1, count() - 1);
    if (index == itemIndex())
        return;
    if (index < 0) {
        // An exclusive group keeps one button checked; let go of it.
        group_.setExclusive(false);
        group_.checkedButton()->setChecked(false);
        group_.setExclusive(true);
        updateTabStops();
        return;
    }
    buttons_.at(index)->setChecked(true);
}

void RadioGroup::updateTabStops()
{
    // The group is one stop of the tab order: its selected item, or its first
    // when none is selected. The arrow keys move between the items.
    const int stop = std::max(itemIndex(), 0);
    for (int i = 0; i < count(); ++i)
        buttons_.at(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::arrangeButtons()
{
    // The items share the frame's inside evenly, one column wide.
    if (buttons_.isEmpty())
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int itemHeight = inside.height() / count();
    const int top = inside.top() + (inside.height() % count()) / 2;
    for (int i = 0; i < count(); ++i)
        buttons_.at(i)->setGeometry(inside.left() + 6, top + i * itemHeight, inside.width() - 8, itemHeight);
}

}  // namespace ui
