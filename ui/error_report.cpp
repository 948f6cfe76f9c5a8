/*
 * Turns an error's Windows-1252 text into a modal error box titled after the executable's file
 * name, shown through a replaceable MessageBoxes pointer either at once or queued until the
 * current event is done.
 */
#include "ui/error_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <exception>

#include "forms/error_report_text.h"
#include "forms/message_kinds.h"
#include "ui/qt_text.h"

namespace ui {

namespace {

QtMessageBoxes toolkitBoxes;
// Starts at the toolkit's boxes until setReportBoxes points it elsewhere; nothing here owns the
// replacement.
MessageBoxes* boxes = &toolkitBoxes;

}  // namespace

QString errorReportText(std::string_view message)
{
    return fromCp1252(forms::errorReportText(message));
}

MessageBoxes& reportBoxes()
{
    return *boxes;
}

void setReportBoxes(MessageBoxes& reportTo)
{
    boxes = &reportTo;
}

void reportError(std::string_view message)
{
    const QString title = fromUtf8(
        forms::errorReportTitle(toUtf8(QFileInfo(QCoreApplication::applicationFilePath()).fileName())));
    MessageRequest request = errorBox(errorReportText(message));
    request.title = title;
    reportBoxes().show(request);
}

void reportErrorAfterEvent(std::string_view message)
{
    // The text is copied into the lambda because the caller's string_view may not outlive the
    // queued call.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [text = std::string(message)] { reportError(text); }, Qt::QueuedConnection);
}

std::string currentExceptionText()
{
    return forms::currentExceptionText();
}

void reportCurrentException()
{
    reportError(currentExceptionText());
}

}  // namespace ui
