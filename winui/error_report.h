// The program's message boxes on MessageBoxW and the default report of
// unhandled errors, with the titles, icons and buttons of the Qt program.
// Every box is modal for the whole program and centred on the screen.
#pragma once

#include <string>
#include <string_view>

#include "forms/main_window_view.h"

namespace winui {

// Shows a box of `kind` saying `text` (UTF-8). Confirmation has "&Yes"
// (the default) and "&No"; Escape answers No there as well.
forms::MessageAnswer showMessage(forms::MessageKind kind, std::string_view text);

// The report's text for an exception's message (Windows-1252): a full stop
// added when the last character sorts after the full stop.
std::wstring errorReportText(std::string_view message);

// The default error report: an error box captioned by the executable's
// name, saying `message` (Windows-1252).
void reportError(std::string_view message);

// The text of the exception being handled (call inside a catch block only),
// and its report.
std::string currentExceptionText();
void reportCurrentException();

}  // namespace winui
