// The program's modal message boxes behind one seam, so that tests can answer
// them. A box's kind sets its title and icon; its buttons are "OK", or "&Yes"
// and "&No".
#pragma once

#include <QString>

#include "forms/message_kinds.h"

namespace ui {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

struct MessageRequest {
    MessageIcon icon = MessageIcon::Information;
    QString title;
    QString text;  // shown as plain text
    MessageButtons buttons = MessageButtons::Ok;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows the box modally and returns the answer: Ok for an OK box; Yes
    // only when "&Yes" was chosen, No for "&No", Escape and the close box.
    virtual MessageAnswer show(const MessageRequest& request) = 0;
};

// The toolkit's modal boxes, centred on the screen. With "&Yes" and "&No",
// Yes is the default button and Escape answers No.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const MessageRequest& request) override;
};

// A box of `kind` (forms/message_kinds.h) saying `text`: titled "Warning",
// "Error" and "Information" with one "OK" button, and the warning that asks
// "&Yes" or "&No".
MessageRequest messageRequest(forms::MessageKind kind, const QString& text);
MessageRequest warningBox(const QString& text);
MessageRequest errorBox(const QString& text);
MessageRequest informationBox(const QString& text);
MessageRequest confirmationBox(const QString& text);

}  // namespace ui
