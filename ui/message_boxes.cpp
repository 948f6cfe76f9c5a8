#include "ui/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

const QString WarningTitle = QStringLiteral("Warning");
const QString ErrorTitle = QStringLiteral("Error");
const QString InformationTitle = QStringLiteral("Information");
const QString OkCaption = QStringLiteral("OK");
const QString YesCaption = QStringLiteral("&Yes");
const QString NoCaption = QStringLiteral("&No");

QMessageBox::Icon toolkitIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer QtMessageBoxes::show(const MessageRequest& request)
{
    // Without a parent the box is application-modal and centred on the screen.
    QMessageBox box(toolkitIcon(request.icon), request.title, request.text, QMessageBox::NoButton);
    // A path or an error text may hold "<": never read it as markup.
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::YesNo) {
        QPushButton* yes = box.addButton(YesCaption, QMessageBox::YesRole);
        QPushButton* no = box.addButton(NoCaption, QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);  // also what the close box answers
        box.exec();
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    QPushButton* ok = box.addButton(OkCaption, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageAnswer::Ok;
}

MessageRequest warningBox(const QString& text)
{
    return {MessageIcon::Warning, WarningTitle, text, MessageButtons::Ok};
}

MessageRequest errorBox(const QString& text)
{
    return {MessageIcon::Error, ErrorTitle, text, MessageButtons::Ok};
}

MessageRequest informationBox(const QString& text)
{
    return {MessageIcon::Information, InformationTitle, text, MessageButtons::Ok};
}

MessageRequest confirmationBox(const QString& text)
{
    return {MessageIcon::Warning, WarningTitle, text, MessageButtons::YesNo};
}

}  // namespace ui
