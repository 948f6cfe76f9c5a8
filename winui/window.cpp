/*
 * Shared Windows plumbing for every window. It scales design pixels to the screen, makes the
 * design font and creates child controls in it, and reads and writes window texts. It provides the
 * message dispatch used by both the main loop and the modal loops, runs modal windows, and keeps a
 * window's focus across activation. It also registers classes, and places and resizes windows
 * through the forms:: geometry functions. scaled and designFont keep the screen's resolution and
 * the fonts they create in statics, so every later request for the same size returns the same
 * font.
 */
#include "winui/window.h"

#include <algorithm>
#include <map>

#include "forms/error_report_text.h"
#include "forms/window_placement.h"
#include "winui/error_report.h"
#include "winui/resources.h"

namespace winui {

namespace {

constexpr wchar_t DesignFace[] = L"MS Sans Serif";
constexpr int DesignPointsForControls = 8;

// Returning 0 ends the enumeration at the first match; being called at all means the face exists.
int CALLBACK noteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool faceInstalled(const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // With DEFAULT_CHARSET, the face is looked for in every character set.
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

int screenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // 96 is used when the screen reports no resolution.
    return dpi > 0 ? dpi : 96;
}

}  // namespace

int scaled(int designPixels)
{
    static const int dpi = screenDpi();
    // MulDiv rounds to the nearest: at 144 dpi, 17 design pixels give 25.5, which becomes 26.
    return MulDiv(designPixels, dpi, 96);
}

HFONT designFont(int points)
{
    static std::map<int, HFONT> made;
    if (const auto found = made.find(points); found != made.end())
        return found->second;
    LOGFONTW font{};
    // When the design face is missing, the system's message font is used instead.
    if (faceInstalled(DesignFace)) {
        lstrcpynW(font.lfFaceName, DesignFace, LF_FACESIZE);
        font.lfCharSet = DEFAULT_CHARSET;
    } else {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        font = metrics.lfMessageFont;
    }
    // A negative height is the character height in pixels: points at the
    // screen's pixels per inch.
    font.lfHeight = -MulDiv(points, screenDpi(), 72);
    font.lfWidth = 0;
    font.lfWeight = FW_NORMAL;
    HFONT created = CreateFontIndirectW(&font);
    made.emplace(points, created);
    return created;
}

HWND createControl(HWND parent, const wchar_t* windowClass, const std::wstring& caption, DWORD style,
                   const Place& place, int id, DWORD exStyle)
{
    // The id travels in the HMENU parameter, which for a child window is its control id; the place
    // is given in design pixels and scaled here.
    HWND control = CreateWindowExW(exStyle, windowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | style,
                                   scaled(place.left), scaled(place.top), scaled(place.width),
                                   scaled(place.height), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    // FALSE: the control is not redrawn now.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(designFont(DesignPointsForControls)), FALSE);
    return control;
}

void fitToCaption(HWND label)
{
    const std::wstring caption = windowText(label);
    HDC dc = GetDC(label);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE extent{};
    // The caption is measured as one line, with "&" counted as an ordinary character.
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    RECT place{};
    GetClientRect(label, &place);
    // The label is never made lower than its current client height.
    SetWindowPos(label, nullptr, 0, 0, extent.cx, std::max<LONG>(place.bottom, extent.cy),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring windowText(HWND window)
{
    // One unit is added for the terminating null; the result is then cut to the count
    // GetWindowTextW actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void setWindowText(HWND window, const std::wstring& text)
{
    SetWindowTextW(window, text.c_str());
    // A one-line field shows a text the program gives it from its start
    // (Wine leaves the caret, and the view, at its end).
    wchar_t windowClass[8] = {};
    GetClassNameW(window, windowClass, 8);
    if (lstrcmpiW(windowClass, L"Edit") == 0 && (GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) == 0) {
        SendMessageW(window, EM_SETSEL, 0, 0);
        SendMessageW(window, EM_SCROLLCARET, 0, 0);
    }
}

bool runReporting(const std::function<void()>& handler)
{
    // Routes forms::runReporting's failures into the default error report.
    return forms::runReporting(handler, [](const std::string& text) { reportError(text); });
}

void dispatchMessage(MSG& message)
{
    HWND active = GetActiveWindow();
    // The active window, whether modal or not, gets its keyboard navigation first; a message that
    // IsDialogMessageW handles is not dispatched again.
    if (active != nullptr && IsDialogMessageW(active, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void runModal(HWND window, const bool& open)
{
    HWND owner = GetWindow(window, GW_OWNER);
    if (owner != nullptr)
        EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    MSG message;
    // `open` is read by reference, so a handler that clears it ends the loop after the current
    // message.
    while (open) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // A zero or negative result means WM_QUIT or an error. The quit is posted again so
            // that the outer loop stops too.
            PostQuitMessage(static_cast<int>(message.wParam));  // for the outer loop
            break;
        }
        dispatchMessage(message);
    }
    if (owner != nullptr) {
        // Enabled again before the modal window goes, so that the owner,
        // not some other program, becomes the active window.
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
}

void keepFocusOnActivation(HWND window, WPARAM wParam, HWND& saved)
{
    // On deactivation the focused child is remembered; on activation it is restored, or else the
    // first tab stop gets the focus.
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window, focus))
            saved = focus;
        return;
    }
    if (saved != nullptr && IsWindow(saved) && IsChild(window, saved))
        SetFocus(saved);
    else if (HWND first = GetNextDlgTabItem(window, nullptr, FALSE))
        SetFocus(first);
}

void registerWindowClass(const wchar_t* className, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    // A class already registered is left as it is.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), className, &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // The colour index plus 1 is the Windows form for a system-colour background brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IconResource));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

Place placeOnScreenOf(HWND owner, const Place& outer, bool centred)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT work{};
    // The work area of the monitor holding the owner (the primary monitor when the owner is on
    // none); if that lookup fails, the primary work area is used.
    if (GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor))
        work = monitor.rcWork;
    else
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return forms::placeOnScreen(outer, {work.left, work.top, work.right - work.left, work.bottom - work.top}, centred);
}

void holdToResizedClient(std::initializer_list<HeldPart> parts, int widthChange, int heightChange)
{
    // Nothing moves when the client area keeps its size.
    if (widthChange == 0 && heightChange == 0)
        return;
    for (const HeldPart& held : parts) {
        RECT rect{};
        GetWindowRect(held.part, &rect);
        // A drop-down box is as high as its open list; its window rectangle
        // is the closed box alone.
        wchar_t className[16]{};
        RECT dropped{};
        if (GetClassNameW(held.part, className, 16) > 0 && lstrcmpiW(className, L"ComboBox") == 0
            && SendMessageW(held.part, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)))
            rect.bottom = std::max(rect.bottom, dropped.bottom);
        // The rectangle, taken in screen coordinates, is converted to the parent's client
        // coordinates for SetWindowPos.
        MapWindowPoints(nullptr, GetParent(held.part), reinterpret_cast<POINT*>(&rect), 2);
        const Place designed{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
        // forms::placeInResizedClient moves or stretches the part according to its anchors.
        const Place placed = forms::placeInResizedClient(designed, held.anchors, widthChange, heightChange);
        SetWindowPos(held.part, nullptr, placed.left, placed.top, placed.width, placed.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace winui
