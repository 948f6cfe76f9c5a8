// The default report of unhandled errors: an exception that ends an event
// handler is shown in a modal error box titled after the executable, and the
// program goes on. Kept apart from the application object, so that a widget
// that reports its own refusal (the masked field) does not depend on it.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "ui/message_boxes.h"

namespace ui {

// The report's text: the error's Windows-1252 text, with a full stop added
// when its last character sorts after the full stop.
QString errorReportText(std::string_view message);

// The boxes every report is shown in: the toolkit's own until others are set.
// `boxes` must outlive its use; the application object sets them for a test.
MessageBoxes& reportBoxes();
void setReportBoxes(MessageBoxes& boxes);

// Shows the default report for `message` (Windows-1252) at once.
void reportError(std::string_view message);

// Shows the default report for `message` once the event being handled now is
// done: for errors met inside the toolkit's own work (a focus change), which
// a modal box must not interrupt.
void reportErrorAfterEvent(std::string_view message);

// The text of the exception being handled ("Unknown error" for one without a
// text); call it only inside a catch block.
std::string currentExceptionText();

// Shows the default report for the exception being handled; call it only
// inside a catch block.
void reportCurrentException();

}  // namespace ui
