#include "ui/error_boundary.h"

#include <QApplication>
#include <QWidget>

#include "forms/error_report_text.h"
#include "ui/error_report.h"
#include "ui/focus_watch.h"
#include "ui/mask_edit.h"

namespace ui {

bool runReportingNow(const std::function<void()>& handler)
{
    return forms::runReporting(handler, [](const std::string& text) { reportError(text); });
}

bool runReportingAfterEvent(const std::function<void()>& handler)
{
    return forms::runReporting(handler, [](const std::string& text) { reportErrorAfterEvent(text); });
}

void runLeaveHandler(QWidget& field, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        const std::string text = currentExceptionText();
        const LeaveCause cause = Leaving::cause();
        Leaving::fail();
        if (cause == LeaveCause::Command) {
            reportError(text);
            return;
        }
        // The field keeps the text it refused, and the focus with it, so
        // that no other control acts on a value other than the one shown.
        takeFocusBack(field);
        reportErrorAfterEvent(text);
    }
}

bool commitFocusedField()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return true;
    if (auto* masked = qobject_cast<MaskEdit*>(focus))
        return masked->commit();
    if (FocusWatch* watch = FocusWatch::of(*focus))
        return watch->commit();
    return true;
}

}  // namespace ui
