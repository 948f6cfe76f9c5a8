#include "ui/error_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <exception>

#include "ui/qt_text.h"

namespace ui {

namespace {

// What the report says for an exception that carries no text of its own.
constexpr std::string_view UnknownErrorText = "Unknown error";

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
    std::string text(message);
    // Compared as the unsigned byte it is, so that "\xB0" sorts after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return fromCp1252(text);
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
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return std::string(UnknownErrorText);
    }
}

void reportCurrentException()
{
    reportError(currentExceptionText());
}

}  // namespace ui
