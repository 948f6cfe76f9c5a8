#include "ui/application.h"

#include <QFileInfo>
#include <QMetaObject>
#include <exception>

#include "ui/qt_text.h"

namespace ui {

namespace {

// What the report says for an exception that carries no text of its own.
constexpr std::string_view UnknownErrorText = "Unknown error";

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

MessageBoxes& reportBoxes()
{
    if (auto* application = dynamic_cast<HalomarkApplication*>(QCoreApplication::instance()))
        return application->messageBoxes();
    static QtMessageBoxes toolkitBoxes;
    return toolkitBoxes;
}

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

void reportError(std::string_view message)
{
    const QString title = errorReportTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    MessageRequest request = errorBox(errorReportText(message));
    request.title = title;
    reportBoxes().show(request);
}

void reportCurrentException()
{
    reportError(currentExceptionText());
}

void runReportingNow(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        reportCurrentException();
    }
}

void runReportingAfterEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        const std::string text = currentExceptionText();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [text] { reportError(text); }, Qt::QueuedConnection);
    }
}

HalomarkApplication::HalomarkApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HalomarkApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

}  // namespace ui
