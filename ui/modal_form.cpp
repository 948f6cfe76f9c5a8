#include "ui/modal_form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

QFont sansSerifFont(int points)
{
    QFont font(QStringLiteral("Sans Serif"), points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

ModalForm::ModalForm(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setFont(sansSerifFont(8));
    // QCoreApplication::exec() runs the pending deletions after aboutToQuit.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

int ModalForm::showModal()
{
    const QPointer<ModalForm> self(this);
    inModalCall_ = true;
    const int result = exec();
    if (self.isNull())
        return result;
    inModalCall_ = false;
    if (releasePending_)
        deleteLater();
    return result;
}

void ModalForm::release()
{
    if (inModalCall_)
        releasePending_ = true;
    else
        deleteLater();
}

QPushButton* ModalForm::createButton(const QString& caption, const char* objectName, const QRect& place)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1StringView(objectName));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

void ModalForm::done(int result)
{
    QDialog::done(result);
    FormClose();
}

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    const bool enter = (event->key() == Qt::Key_Return && !event->modifiers())
        || (event->key() == Qt::Key_Enter && (event->modifiers() & ~Qt::KeypadModifier) == 0);
    if (enter) {
        // Buttons of this window are not auto-default, so a focused one hands
        // Enter on to us instead of clicking itself.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
