/*
 * Builds modal toolkit message boxes from MessageRequest values, and fills those requests from the
 * forms layer's message kinds. Each show call makes its own QMessageBox on the stack. It adds
 * buttons that carry the forms captions instead of the toolkit's standard ones, then maps the
 * pressed button back to a MessageAnswer.
 */
#include "ui/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

QString caption(std::string_view ascii)
{
    // Captions are read byte for byte as Latin-1, so each byte becomes one character.
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

QMessageBox::Icon toolkitIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    }
    // Reached only by a value outside the three named icons; the box then shows no icon.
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
        QPushButton* yes = box.addButton(caption(forms::YesCaption), QMessageBox::YesRole);
        QPushButton* no = box.addButton(caption(forms::NoCaption), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);  // also what the close box answers
        box.exec();
        // Any outcome other than the Yes button, including Escape and the close box answered by
        // the escape button, gives No.
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // Every buttons value other than YesNo gets the single OK box.
    QPushButton* ok = box.addButton(caption(forms::OkCaption), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageAnswer::Ok;
}

MessageRequest messageRequest(forms::MessageKind kind, const QString& text)
{
    const forms::MessageLook look = forms::messageLook(kind);
    return {look.icon, caption(look.title), text, look.buttons};
}

MessageRequest warningBox(const QString& text)
{
    return messageRequest(forms::MessageKind::Warning, text);
}

MessageRequest errorBox(const QString& text)
{
    return messageRequest(forms::MessageKind::Error, text);
}

MessageRequest informationBox(const QString& text)
{
    return messageRequest(forms::MessageKind::Information, text);
}

MessageRequest confirmationBox(const QString& text)
{
    return messageRequest(forms::MessageKind::Confirmation, text);
}

}  // namespace ui
