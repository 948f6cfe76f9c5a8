#include "winui/error_report.h"

#include <windows.h>

#include "forms/error_report_text.h"
#include "winui/wide_text.h"

namespace winui {

namespace {

constexpr std::string_view WarningTitle = "Warning";
constexpr std::string_view ErrorTitle = "Error";
constexpr std::string_view InformationTitle = "Information";

// MessageBoxW's Yes/No box has no Escape of its own: while it is shown, a
// message filter turns Escape into the No button.
HHOOK escapeHook = nullptr;

LRESULT CALLBACK escapeAnswersNo(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && message != nullptr && message->message == WM_KEYDOWN
        && message->wParam == VK_ESCAPE) {
        if (HWND box = GetAncestor(message->hwnd, GA_ROOT)) {
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
            return 1;
        }
    }
    return CallNextHookEx(escapeHook, code, wParam, lParam);
}

int showBox(std::string_view title, std::wstring_view text, UINT style)
{
    // No owner and task-modal: every window of the program is disabled and
    // the box is centred on the screen.
    return MessageBoxW(nullptr, std::wstring(text).c_str(), fromUtf8(title).c_str(),
                       style | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace

forms::MessageAnswer showMessage(forms::MessageKind kind, std::string_view text)
{
    const std::wstring wide = fromUtf8(text);
    switch (kind) {
    case forms::MessageKind::Warning:
        showBox(WarningTitle, wide, MB_OK | MB_ICONWARNING);
        return forms::MessageAnswer::Ok;
    case forms::MessageKind::Error:
        showBox(ErrorTitle, wide, MB_OK | MB_ICONERROR);
        return forms::MessageAnswer::Ok;
    case forms::MessageKind::Information:
        showBox(InformationTitle, wide, MB_OK | MB_ICONINFORMATION);
        return forms::MessageAnswer::Ok;
    case forms::MessageKind::Confirmation: {
        escapeHook = SetWindowsHookExW(WH_MSGFILTER, escapeAnswersNo, nullptr, GetCurrentThreadId());
        const int answer = showBox(WarningTitle, wide, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON1);
        if (escapeHook != nullptr)
            UnhookWindowsHookEx(escapeHook);
        escapeHook = nullptr;
        return answer == IDYES ? forms::MessageAnswer::Yes : forms::MessageAnswer::No;
    }
    }
    return forms::MessageAnswer::Ok;
}

std::wstring errorReportTitle(std::wstring_view executableFileName)
{
    std::wstring name(executableFileName.substr(0, executableFileName.find(L'.')));
    if (name.empty())
        return name;
    CharUpperBuffW(name.data(), 1);
    if (name.size() > 1)
        CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    return name;
}

std::wstring errorReportText(std::string_view message)
{
    return fromCp1252(forms::errorReportText(message));
}

void reportError(std::string_view message)
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring_view fileName(path, length);
    if (const auto slash = fileName.find_last_of(L"\\/"); slash != std::wstring_view::npos)
        fileName.remove_prefix(slash + 1);
    MessageBoxW(nullptr, errorReportText(message).c_str(), errorReportTitle(fileName).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

std::string currentExceptionText()
{
    return forms::currentExceptionText();
}

void reportCurrentException()
{
    reportError(currentExceptionText());
}

}  // namespace winui
