/*
 * Turns the program's messages and error reports into MessageBoxW calls. showMessage looks up the
 * title, icon and buttons for a message kind; for a Yes/No box it installs a thread message filter
 * for just the box's lifetime, so that Escape posts a No click. reportError captions its box with
 * the executable's file name and converts the Windows-1252 text to UTF-16. Every box goes through
 * showBox, so each one is task-modal and has no owner.
 */
#include "winui/error_report.h"

#include <windows.h>

#include "forms/error_report_text.h"
#include "forms/message_kinds.h"
#include "winui/wide_text.h"

namespace winui {

namespace {

// MessageBoxW's Yes/No box has no Escape of its own: while it is shown, a
// message filter turns Escape into the No button.
HHOOK escapeHook = nullptr;

// Runs for messages in this thread's dialog boxes while the hook is installed. Returning 1
// swallows the Escape key-down, and the box's root window gets a No click in its place; every
// other message passes on to the next hook.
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

UINT iconStyle(forms::MessageIcon icon)
{
    switch (icon) {
    case forms::MessageIcon::Warning: return MB_ICONWARNING;
    case forms::MessageIcon::Error: return MB_ICONERROR;
    case forms::MessageIcon::Information: return MB_ICONINFORMATION;
    }
    // Reached only for a value outside the three listed, which falls back to the error icon.
    return MB_ICONERROR;
}

}  // namespace

forms::MessageAnswer showMessage(forms::MessageKind kind, std::string_view text)
{
    const forms::MessageLook look = forms::messageLook(kind);
    const std::wstring wide = fromUtf8(text);
    if (look.buttons == forms::MessageButtons::Ok) {
        showBox(look.title, wide, MB_OK | iconStyle(look.icon));
        return forms::MessageAnswer::Ok;
    }
    // Installed just before the box and removed as soon as it returns, so the filter only ever
    // sees this box. If installing fails, the box still shows, but Escape gives no answer.
    escapeHook = SetWindowsHookExW(WH_MSGFILTER, escapeAnswersNo, nullptr, GetCurrentThreadId());
    const int answer = showBox(look.title, wide, MB_YESNO | iconStyle(look.icon) | MB_DEFBUTTON1);
    if (escapeHook != nullptr)
        UnhookWindowsHookEx(escapeHook);
    escapeHook = nullptr;
    // Any result other than IDYES reads as No, including 0 from a box that could not be shown.
    return answer == IDYES ? forms::MessageAnswer::Yes : forms::MessageAnswer::No;
}

std::wstring errorReportText(std::string_view message)
{
    return fromCp1252(forms::errorReportText(message));
}

void reportError(std::string_view message)
{
    wchar_t path[MAX_PATH] = {};
    // The length is the count of characters written, or 0 on failure, which leaves an empty name.
    // For a path ending in \bin\tool.exe, the last backslash is found and "tool.exe" remains.
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring_view fileName(path, length);
    if (const auto slash = fileName.find_last_of(L"\\/"); slash != std::wstring_view::npos)
        fileName.remove_prefix(slash + 1);
    showBox(forms::errorReportTitle(toUtf8(fileName)), errorReportText(message), MB_OK | MB_ICONERROR);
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
