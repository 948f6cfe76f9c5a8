#include "ui/error_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <exception>

#include "forms/error_report_text.h"
#include "ui/qt_text.h"

namespace ui {

namespace {

QtMessageBoxes toolkitBoxes;
MessageBoxes* boxes = &toolkitBoxes;

}  // namespace

QString errorReportTitle(const QString& executableFileName)
{
    const QString name = executableFileName.section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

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
    const QString title = errorReportTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    MessageRequest request = errorBox(errorReportText(message));
    request.title = title;
    reportBoxes().show(request);
}

void reportErrorAfterEvent(std::string_view message)
{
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
