// The window tests' driver: linked only into the test build of the desktop
// program (tests/windows builds it as driven/halomark.exe), never into the
// halomark.exe that users get, so the program itself reads no command or
// environment variable that a user could set. Its objects are made before
// WinMain runs: a hidden message-only window on the window thread, through
// which every request is carried out there, and a thread that reads one
// request a line from standard input and writes one answer a line to
// standard output (UTF-8), so that a test script holds it as a coprocess.
//
// Windows and controls are named as the design names them (control_names.h):
// "frmMainMenu", "MaskEdit1", "RadioGroup1[2]", "btnAccept", the menu item
// "Exit1". Requests, each answered "ok" (with a value) or "fail <reason>":
//   sync                 once everything asked before has been handled
//   wait-window NAME     once the top-level window NAME is visible
//   wait-gone NAME       once no window NAME is visible
//   wait-box             once a message box is up: "ok KIND<tab>TITLE<tab>TEXT
//                        <tab>BUTTONS", KIND warning, error, information,
//                        question or none (by its icon), BUTTONS the buttons'
//                        captions joined by "|"
//   boxes                the number of message boxes up
//   shown NAME           1 while the top-level window NAME is visible, or 0
//   paint                once every window shown has been drawn afresh
//   wait-no-box          once no message box is up
//   answer CAPTION       presses the box's button CAPTION ("OK", "Yes", "No",
//                        without "&"), once the box is gone
//   focus NAME           moves the focus to NAME as Tab does (an edit's whole
//                        text selected); a field left may refuse it
//   type NAME TEXT       focus NAME (which must take it), then TEXT typed
//                        into it key by key
//   wait-focus NAME      once NAME has the focus
//   activate NAME        makes the top-level window NAME the active one, as a
//                        window manager does when a box in front has gone
//                        (the tests run on an X server without one)
//   press NAME           a mouse press and release on the button NAME
//   menu NAME            the menu item NAME chosen
//   text NAME            the control's text
//   wait-text NAME TEXT  once the control's text is TEXT
//   checked NAME         1 or 0
//   choose NAME INDEX    item INDEX (from 0) of the combo box NAME chosen, as
//                        a user chooses it
//   enabled NAME         1 or 0
//   wait-enabled NAME    once NAME is enabled
//   selection NAME       an edit's selection: "START END" (the cursor alone: START = END)
//   progress NAME        a progress bar's position and range: "POS MAX"
//   wait-progress NAME   once the progress bar NAME stands past 0
//   colour-near NAME RRGGBB HALF
//                        the pixels of colour RRGGBB (hex) that the owner-drawn
//                        control NAME draws within HALF pixels either way of
//                        its client area's middle (all of it for HALF < 0),
//                        drawn afresh into a bitmap of its own
//   focused              the name of the control with the focus
//   rect NAME            its place on the screen: left top right bottom
//   font NAME            the face the control's text is drawn in and the
//                        height asked for: "MS Sans Serif<tab>-11"
//   fits NAME            whether NAME shows its whole text: measured in its
//                        own font, within its client area, its start in view,
//                        an edit's ink clear of its borders above and below,
//                        and not covered by another control
//   clear NAME           whether the preview NAME's texts, as it paints
//                        them, keep clear of their lines: the "N" of the
//                        north arrow, the scale bar's label
// Line breaks inside a text are written as the two characters "\n". A wait
// ends after 20 seconds with "fail"; nothing waits a fixed time.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/ring_set_preview.h"
#include "ring/DS04RING.h"
#include "winui/control_names.h"
#include "winui/text_fit.h"
#include "winui/wide_text.h"
#include "winui/window.h"

namespace winui {

namespace {

constexpr UINT RunJob = WM_APP + 100;
constexpr auto WaitLimit = std::chrono::seconds(20);
constexpr DWORD JobLimitMilliseconds = 30000;
constexpr DWORD RecheckMilliseconds = 50;  // the longest a wait goes without looking again

struct Failure {
    std::string reason;
};

// The program ended (its main window closed) before a request was carried out.
struct Ended {};

// One answer on standard output, unbuffered, with a bare line feed.
void writeLine(const std::string& line)
{
    const std::string ended = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), ended.data(), static_cast<DWORD>(ended.size()), &written, nullptr);
}

// ------------------------------------------------------------- windows

std::wstring className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

bool hasClass(HWND window, const wchar_t* name)
{
    return lstrcmpiW(className(window).c_str(), name) == 0;
}

std::vector<HWND> children(HWND parent)
{
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        found.push_back(child);
    return found;
}

BOOL CALLBACK addWindow(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> threadWindows()
{
    std::vector<HWND> found;
    EnumThreadWindows(GetCurrentThreadId(), addWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::vector<HWND> visibleTopLevel()
{
    std::vector<HWND> found = threadWindows();
    std::erase_if(found, [](HWND window) { return !IsWindowVisible(window); });
    return found;
}

// A message box: a dialog of statics and buttons alone, as MessageBoxW and
// the system's dialogs make it (a dialog with a list or a field is not one).
bool isMessageBox(HWND window)
{
    if (!hasClass(window, L"#32770") || !IsWindowVisible(window))
        return false;
    bool button = false;
    for (HWND child : children(window)) {
        if (hasClass(child, L"Button"))
            button = true;
        else if (!hasClass(child, L"Static"))
            return false;
    }
    return button;
}

std::vector<HWND> messageBoxes()
{
    std::vector<HWND> boxes = visibleTopLevel();
    std::erase_if(boxes, [](HWND window) { return !isMessageBox(window); });
    return boxes;
}

std::string nameOf(HWND window)
{
    if (const char* name = controlName(window))
        return name;
    return window == nullptr ? "none" : "unnamed " + toUtf8(className(window));
}

// The visible window or control named `name` (a control of a visible
// top-level window).
HWND named(const std::string& name)
{
    for (HWND top : visibleTopLevel()) {
        if (nameOf(top) == name)
            return top;
        std::vector<HWND> pending = children(top);
        while (!pending.empty()) {
            HWND window = pending.back();
            pending.pop_back();
            if (nameOf(window) == name)
                return window;
            const std::vector<HWND> inner = children(window);
            pending.insert(pending.end(), inner.begin(), inner.end());
        }
    }
    throw Failure{"no visible window or control " + name};
}

void refuseUnderBox(const std::string& what)
{
    if (!messageBoxes().empty())
        throw Failure{"a message box is up; cannot " + what};
}

std::string oneLine(const std::wstring& text)
{
    std::string line;
    for (char c : toUtf8(text)) {
        if (c == '\r')
            continue;
        if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

std::wstring withoutMnemonic(std::wstring caption)
{
    std::erase(caption, L'&');
    return caption;
}

std::string boxKind(HWND box)
{
    struct Kind {
        const wchar_t* icon;
        const char* name;
    };
    static const Kind kinds[] = {{IDI_WARNING, "warning"},
                                 {IDI_ERROR, "error"},
                                 {IDI_INFORMATION, "information"},
                                 {IDI_QUESTION, "question"}};
    for (HWND child : children(box)) {
        if (!hasClass(child, L"Static") || (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            continue;
        const auto shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        for (const Kind& kind : kinds)
            if (shown == LoadIconW(nullptr, kind.icon))
                return kind.name;
        return "unknown";
    }
    return "none";
}

std::string describeBox(HWND box)
{
    std::wstring text, buttons;
    for (HWND child : children(box)) {
        if (hasClass(child, L"Static") && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON
            && text.empty())
            text = windowText(child);
        else if (hasClass(child, L"Button") && IsWindowVisible(child))
            buttons += (buttons.empty() ? L"" : L"|") + windowText(child);
    }
    return boxKind(box) + "\t" + oneLine(windowText(box)) + "\t" + oneLine(text) + "\t" + oneLine(buttons);
}

// ------------------------------------------------------------- pixels

// A control's client area as it paints itself (WM_PRINTCLIENT into a
// bitmap of its size), or `text` drawn alone in `font` on white at the top
// left: 0x00RRGGBB a pixel, row after row.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;

    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
    // Ink: a grey much darker than the background (text and black lines,
    // smoothed or not), not the coloured rings and radials.
    bool ink(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return false;
        const std::uint32_t pixel = at(x, y);
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        return std::max({r, g, b}) - std::min({r, g, b}) < 40 && r + g + b < 3 * 160;
    }
    bool inkIn(int left, int top, int right, int bottom) const  // the pixels [left, right) x [top, bottom)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (ink(x, y))
                    return true;
        return false;
    }
};

template <typename Paint>
Pixels paintedPixels(int width, int height, Paint&& paint)
{
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || width <= 0 || height <= 0) {
        DeleteDC(dc);
        throw Failure{"no bitmap of " + std::to_string(width) + " x " + std::to_string(height)};
    }
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    paint(dc);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    pixels.rgb.assign(first, first + static_cast<std::size_t>(width) * height);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

Pixels printedClient(HWND control)
{
    RECT client{};
    GetClientRect(control, &client);
    return paintedPixels(client.right, client.bottom, [&](HDC dc) {
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    });
}

// The rows of `text`'s ink in `font`, counted from the top of its text
// cell: {first, last}, or {-1, -1} for a text without ink.
std::pair<int, int> inkRows(HFONT font, const std::wstring& text)
{
    SIZE cell{};
    HDC measure = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(measure, font);
    GetTextExtentPoint32W(measure, text.c_str(), static_cast<int>(text.size()), &cell);
    SelectObject(measure, previous);
    DeleteDC(measure);
    const Pixels drawn = paintedPixels(cell.cx + 1, cell.cy + 1, [&](HDC dc) {
        const HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
        SelectObject(dc, old);
    });
    int first = -1, last = -1;
    for (int y = 0; y < drawn.height; ++y)
        if (drawn.inkIn(0, y, drawn.width, y + 1)) {
            if (first < 0)
                first = y;
            last = y;
        }
    return {first, last};
}

// ------------------------------------------------------------- measuring

std::string fault(HWND window, const std::wstring& text, const std::string& what)
{
    return nameOf(window) + " \"" + oneLine(text) + "\": " + what;
}

// The part of an edit's text in view: its first character at or right of
// the left margin, its last one's right edge inside the client area.
std::string editFault(HWND edit, const std::wstring& text)
{
    RECT client{};
    GetClientRect(edit, &client);
    const LRESULT margins = SendMessageW(edit, EM_GETMARGINS, 0, 0);
    const int available = client.right - LOWORD(margins) - HIWORD(margins);
    const SIZE extent = textExtent(edit, text);
    if (extent.cx > available)
        return fault(edit, text, "needs " + std::to_string(extent.cx) + " pixels, has " + std::to_string(available));
    if (text.empty())
        return {};
    const LRESULT first = SendMessageW(edit, EM_POSFROMCHAR, 0, 0);
    if (first == -1 || static_cast<short>(LOWORD(first)) < 0)
        return fault(edit, text, "its start is scrolled out of view");
    const LRESULT last = SendMessageW(edit, EM_POSFROMCHAR, text.size() - 1, 0);
    const int lastRight = static_cast<short>(LOWORD(last)) + textExtent(edit, text.substr(text.size() - 1)).cx;
    if (last == -1 || lastRight > client.right)
        return fault(edit, text, "its end is out of view");
    // Its ink a pixel or more inside the client area, clear of the border
    // above and below: where the control puts the text's cell, and where the
    // font puts ink in it.
    const auto [inkTop, inkBottom] = inkRows(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), text);
    const int cellTop = static_cast<short>(HIWORD(first));
    if (inkTop >= 0 && cellTop + inkTop < 1)
        return fault(edit, text, "its ink touches the top border (its row " + std::to_string(cellTop + inkTop) + ")");
    if (inkBottom >= 0 && cellTop + inkBottom > client.bottom - 2)
        return fault(edit, text, "its ink touches the bottom border (its row " + std::to_string(cellTop + inkBottom)
                                     + " of " + std::to_string(client.bottom) + ")");
    return {};
}

// A label, check box, radio button or push button: its text, as the
// control lays it out, within its client area, and no other control over
// the part where the text is drawn.
std::string captionFault(HWND control, const std::wstring& text)
{
    RECT client{};
    GetClientRect(control, &client);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const bool label = hasClass(control, L"Static");
    const LONG buttonType = style & BS_TYPEMASK;
    const bool pushButton = !label && (buttonType == BS_PUSHBUTTON || buttonType == BS_DEFPUSHBUTTON);
    const bool groupBox = !label && buttonType == BS_GROUPBOX;
    // Around a button's caption: its edges, or its box or circle and the gap.
    const int around = label ? 0
                       : pushButton ? 2 * GetSystemMetrics(SM_CXEDGE) + 4
                       : groupBox   ? 2 * scaled(8)
                                    : GetSystemMetrics(SM_CXMENUCHECK) + scaled(4);
    const std::wstring shown = (label && (style & SS_NOPREFIX) != 0) ? text : withoutMnemonic(text);
    const int available = client.right - around;
    const SIZE extent = textExtent(control, shown, label ? available : 0);
    if (extent.cx > available)
        return fault(control, text, "needs " + std::to_string(extent.cx + around) + " pixels, has "
                                        + std::to_string(client.right));
    if (extent.cy > client.bottom)
        return fault(control, text, "needs " + std::to_string(extent.cy) + " pixels of height, has "
                                        + std::to_string(client.bottom));
    if (groupBox)
        return {};
    RECT drawn = placeInParent(control);
    if (label || (style & BS_LEFTTEXT) != 0)
        drawn.right = drawn.left + around + extent.cx;
    for (HWND other : children(GetParent(control))) {
        RECT overlap{};
        const RECT place = placeInParent(other);
        const bool frame = hasClass(other, L"Button") && (GetWindowLongW(other, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
        if (other != control && IsWindowVisible(other) && !frame && IntersectRect(&overlap, &drawn, &place))
            return fault(control, text, "covered by " + nameOf(other));
    }
    return {};
}

std::string fitFault(HWND control)
{
    const std::wstring text = windowText(control);
    RECT place = placeInParent(control), parent{};
    GetClientRect(GetParent(control), &parent);
    if (place.right > parent.right || place.bottom > parent.bottom)
        return fault(control, text, "reaches past its window's client area");
    if (hasClass(control, L"Edit"))
        return editFault(control, text);
    if (hasClass(control, L"Static") || hasClass(control, L"Button"))
        return captionFault(control, text);
    return {};
}

// ------------------------------------------------------------- the preview

// Whether the preview's texts keep clear of their lines, as it paints them:
// forms::PreviewTextGap columns free of ink between the "N" and the north
// arrow's head, drawn left of it; as many rows free of ink between the scale
// bar's label, drawn above it, and the bar's ticks. The lines' places are the drawing's
// (forms::previewDrawing, whose arrow and bar start depend on the size
// alone), the bar's end is found on the pixels.
std::string previewFault(HWND preview)
{
    const Pixels pixels = printedClient(preview);
    forms::PreviewShape shape;
    shape.centres.push_back({.radii = {*ring::parseRadius("1")}});
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, pixels.width, pixels.height);
    const auto px = [](double value) { return static_cast<int>(std::lround(value)); };
    const std::string name = nameOf(preview);
    const int gap = px(forms::PreviewTextGap);  // free pixels between a text's ink and its line

    const int headLeft = px(drawing.northHeadLeft.x), tipY = px(drawing.northTo.y), tailY = px(drawing.northFrom.y);
    const int below = pixels.height / 4;  // the letter's rows lie within the top quarter
    if (!pixels.inkIn(px(drawing.northTo.x), tipY, px(drawing.northTo.x) + 1, tailY))
        return name + ": no north arrow where the drawing puts it";
    if (!pixels.inkIn(0, 0, headLeft - gap, below))
        return name + ": no \"N\" left of the north arrow";
    for (int y = 0; y < below; ++y)
        for (int x = headLeft - gap; x < headLeft; ++x)
            if (pixels.ink(x, y))
                return name + ": the \"N\" touches the north arrow (ink at " + std::to_string(x) + ", " +
                       std::to_string(y) + ")";

    const forms::PreviewScaleBar& bar = drawing.scaleBar;
    const int barY = px(bar.from.y), fromX = px(bar.from.x), tickTop = px(bar.from.y - bar.tickHeight);
    int toX = fromX;
    while (pixels.ink(toX + 1, barY))
        ++toX;
    if (toX - fromX < 4)
        return name + ": no scale bar where the drawing puts it";
    if (!pixels.inkIn(fromX, 0, toX + 1, tickTop - gap))
        return name + ": no label above the scale bar";
    // Between the ticks, from the gap above the ticks' tops down to the bar.
    for (int y = tickTop - gap; y < barY; ++y)
        for (int x = fromX + 1; x < toX; ++x)
            if (pixels.ink(x, y))
                return name + ": the scale bar's label touches the bar (ink at " + std::to_string(x) + ", " +
                       std::to_string(y) + ")";
    return {};
}

// ------------------------------------------------------------- pixels

// The pixels of `colour` that owner-drawn `control` draws, within `half`
// pixels of its client area's middle (all of it for a negative `half`): its
// owner draws it into a bitmap here, so that nothing on the screen over it
// counts.
int colourNear(HWND control, COLORREF colour, int half)
{
    RECT client{};
    GetClientRect(control, &client);
    HDC screen = GetDC(control);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_STATIC;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = control;
    item.hDC = memory;
    item.rcItem = client;
    SendMessageW(GetParent(control), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    GdiFlush();
    const int middleX = client.right / 2, middleY = client.bottom / 2;
    const int left = half < 0 ? 0 : std::max(0, middleX - half), right = half < 0 ? client.right : std::min<int>(client.right, middleX + half + 1);
    const int top = half < 0 ? 0 : std::max(0, middleY - half), bottom = half < 0 ? client.bottom : std::min<int>(client.bottom, middleY + half + 1);
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += GetPixel(memory, x, y) == colour ? 1 : 0;
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(control, screen);
    return count;
}

// ------------------------------------------------------------- the driver

class WindowDriver {
public:
    WindowDriver();
    // At the program's end, after WinMain: the request being answered gets
    // its answer out before the process goes.
    ~WindowDriver();

private:
    static LRESULT CALLBACK inboxProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK noteChange(int code, WPARAM wParam, LPARAM lParam);
    static DWORD WINAPI serve(void* self);

    // Runs `work` on the window thread after everything posted to it
    // before, and returns its answer; a Failure it throws comes back here.
    std::string onWindowThread(const std::function<std::string()>& work);
    void waitFor(const std::string& what, const std::function<bool()>& condition);
    std::string answer(const std::string& request);
    void postKeys(HWND control, const std::wstring& text);
    void pressButton(const std::string& name);

    HWND inbox_ = nullptr;
    HHOOK hook_ = nullptr;
    HANDLE ended_ = nullptr;    // set once WinMain has returned
    HANDLE between_ = nullptr;  // set while no request is being answered
    static HANDLE changed_;  // set by the hook when a window is made, shown, activated, focused or gone
};

HANDLE WindowDriver::changed_ = nullptr;

struct Job {
    const std::function<std::string()>* work;
    std::string result;
    bool failed = false;
    HANDLE done;
};

WindowDriver::WindowDriver()
{
    changed_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    ended_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    between_ = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    WNDCLASSEXW inboxClass{};
    inboxClass.cbSize = sizeof inboxClass;
    inboxClass.lpfnWndProc = inboxProcedure;
    inboxClass.hInstance = GetModuleHandleW(nullptr);
    inboxClass.lpszClassName = L"HalomarkWindowDriver";
    RegisterClassExW(&inboxClass);
    inbox_ = CreateWindowExW(0, inboxClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    hook_ = SetWindowsHookExW(WH_CBT, noteChange, nullptr, GetCurrentThreadId());
    CloseHandle(CreateThread(nullptr, 0, serve, this, 0, nullptr));
}

WindowDriver::~WindowDriver()
{
    SetEvent(ended_);
    WaitForSingleObject(between_, JobLimitMilliseconds);
    UnhookWindowsHookEx(hook_);
}

LRESULT CALLBACK WindowDriver::inboxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != RunJob)
        return DefWindowProcW(window, message, wParam, lParam);
    auto* job = reinterpret_cast<Job*>(lParam);
    try {
        job->result = (*job->work)();
    } catch (const Failure& failure) {
        job->result = failure.reason;
        job->failed = true;
    }
    SetEvent(job->done);
    return 0;
}

LRESULT CALLBACK WindowDriver::noteChange(int code, WPARAM wParam, LPARAM lParam)
{
    SetEvent(changed_);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::string WindowDriver::onWindowThread(const std::function<std::string()>& work)
{
    Job job{&work, {}, false, CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    PostMessageW(inbox_, RunJob, 0, reinterpret_cast<LPARAM>(&job));
    const HANDLE either[] = {job.done, ended_};
    const DWORD woken = WaitForMultipleObjects(2, either, FALSE, JobLimitMilliseconds);
    if (woken == WAIT_OBJECT_0 + 1)
        throw Ended{};
    if (woken != WAIT_OBJECT_0) {
        // The window thread is stuck: the job cannot be taken back, so the
        // test ends here.
        writeLine("fail the window thread does not answer");
        TerminateProcess(GetCurrentProcess(), 3);
    }
    CloseHandle(job.done);
    if (job.failed)
        throw Failure{job.result};
    return job.result;
}

void WindowDriver::waitFor(const std::string& what, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + WaitLimit;
    for (;;) {
        if (onWindowThread([&] { return condition() ? "1" : ""; }) == "1")
            return;
        if (std::chrono::steady_clock::now() > deadline)
            throw Failure{"timed out waiting for " + what};
        WaitForSingleObject(changed_, RecheckMilliseconds);
    }
}

void WindowDriver::postKeys(HWND control, const std::wstring& text)
{
    // Each character as the keyboard's translation delivers it, through the
    // message loop and its dialog keys.
    for (wchar_t c : text)
        PostMessageW(control, WM_CHAR, c, 1);
}

void WindowDriver::pressButton(const std::string& name)
{
    // The press and the release as separate messages, as a mouse gives
    // them: a field that refuses to be left takes the focus back in between
    // and its box cancels the click.
    HWND button = nullptr;
    onWindowThread([&] {
        refuseUnderBox("press " + name);
        button = named(name);
        if (!hasClass(button, L"Button") || !IsWindowEnabled(button))
            throw Failure{name + " is not an enabled button"};
        RECT client{};
        GetClientRect(button, &client);
        const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
        PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
        return std::string();
    });
    onWindowThread([&] {
        RECT client{};
        GetClientRect(button, &client);
        const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
        if (messageBoxes().empty())
            PostMessageW(button, WM_LBUTTONUP, 0, centre);
        else
            ReleaseCapture();
        return std::string();
    });
}

std::string WindowDriver::answer(const std::string& request)
{
    const std::size_t space = request.find(' ');
    const std::string verb = request.substr(0, space);
    const std::string argument = space == std::string::npos ? std::string() : request.substr(space + 1);
    // Once the program has ended, everything asked before has been handled.
    const auto sync = [this] {
        try {
            onWindowThread([] { return std::string(); });
        } catch (const Ended&) {
        }
    };

    if (verb == "sync") {
        sync();
        return {};
    }
    if (verb == "wait-window") {
        waitFor(argument + " shown", [&] {
            const auto shown = visibleTopLevel();
            return std::any_of(shown.begin(), shown.end(), [&](HWND window) { return nameOf(window) == argument; });
        });
        return {};
    }
    if (verb == "wait-gone") {
        waitFor(argument + " gone", [&] {
            const auto shown = visibleTopLevel();
            return std::none_of(shown.begin(), shown.end(), [&](HWND window) { return nameOf(window) == argument; });
        });
        return {};
    }
    if (verb == "wait-box") {
        waitFor("a message box", [] { return !messageBoxes().empty(); });
        return onWindowThread([] { return describeBox(messageBoxes().front()); });
    }
    if (verb == "boxes")
        return onWindowThread([] { return std::to_string(messageBoxes().size()); });
    if (verb == "answer") {
        HWND box = nullptr;
        onWindowThread([&] {
            const auto boxes = messageBoxes();
            if (boxes.empty())
                throw Failure{"no message box to answer"};
            box = boxes.front();
            for (HWND child : children(box))
                if (hasClass(child, L"Button") && withoutMnemonic(windowText(child)) == fromUtf8(argument)) {
                    PostMessageW(child, BM_CLICK, 0, 0);
                    return std::string();
                }
            throw Failure{"the box has no button " + argument + ": " + describeBox(box)};
        });
        waitFor("the box answered " + argument + " to close", [&] { return !IsWindow(box) || !IsWindowVisible(box); });
        sync();
        return {};
    }
    if (verb == "focus" || verb == "type") {
        const std::size_t end = argument.find(' ');
        const std::string name = argument.substr(0, end);
        onWindowThread([&] {
            refuseUnderBox("focus " + name);
            HWND control = named(name);
            SetFocus(control);
            if (hasClass(control, L"Edit"))
                SendMessageW(control, EM_SETSEL, 0, -1);
            return std::string();
        });
        if (verb == "focus") {
            sync();  // a field left may refuse, take the focus back and report
            return {};
        }
        onWindowThread([&] {
            refuseUnderBox("type into " + name);
            if (GetFocus() != named(name))
                throw Failure{name + " did not get the focus; it is on " + nameOf(GetFocus())};
            if (end != std::string::npos)
                postKeys(named(name), fromUtf8(argument.substr(end + 1)));
            return std::string();
        });
        sync();
        return {};
    }
    if (verb == "wait-focus") {
        std::string last;
        try {
            waitFor("the focus on " + argument, [&] {
                last = nameOf(GetFocus());
                return last == argument;
            });
        } catch (const Failure& failure) {
            throw Failure{failure.reason + "; it is on " + last};
        }
        return {};
    }
    if (verb == "activate") {
        onWindowThread([&] {
            HWND window = named(argument);
            SetForegroundWindow(window);
            SetActiveWindow(window);
            return std::string();
        });
        sync();
        return {};
    }
    if (verb == "shown")
        return onWindowThread([&] {
            const auto shown = visibleTopLevel();
            return std::string(std::any_of(shown.begin(), shown.end(),
                                           [&](HWND window) { return nameOf(window) == argument; })
                                   ? "1"
                                   : "0");
        });
    if (verb == "paint") {
        onWindowThread([] {
            for (HWND window : visibleTopLevel())
                RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
            GdiFlush();
            return std::string();
        });
        sync();  // the window thread has looked for messages again, which hands the drawing on
        return {};
    }
    if (verb == "wait-no-box") {
        waitFor("no message box", [] { return messageBoxes().empty(); });
        return {};
    }
    if (verb == "press") {
        pressButton(argument);
        sync();
        return {};
    }
    if (verb == "menu") {
        onWindowThread([&] {
            refuseUnderBox("choose " + argument);
            for (HWND top : visibleTopLevel()) {
                std::vector<HMENU> menus{GetMenu(top)};
                while (!menus.empty()) {
                    HMENU menu = menus.back();
                    menus.pop_back();
                    for (int item = 0; menu != nullptr && item < GetMenuItemCount(menu); ++item) {
                        if (HMENU inner = GetSubMenu(menu, item))
                            menus.push_back(inner);
                        else if (const char* name = menuItemName(menu, item); name != nullptr && name == argument) {
                            PostMessageW(top, WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, item), 0), 0);
                            return std::string();
                        }
                    }
                }
            }
            throw Failure{"no menu item " + argument};
        });
        sync();
        return {};
    }
    if (verb == "text")
        return onWindowThread([&] { return oneLine(windowText(named(argument))); });
    if (verb == "wait-text") {
        const std::size_t end = argument.find(' ');
        const std::string name = argument.substr(0, end);
        const std::string wanted = end == std::string::npos ? std::string() : argument.substr(end + 1);
        std::string last;
        try {
            waitFor(name + " to read \"" + wanted + "\"", [&] {
                last = oneLine(windowText(named(name)));
                return last == wanted;
            });
        } catch (const Failure& failure) {
            throw Failure{failure.reason + "; it reads \"" + last + "\""};
        }
        return {};
    }
    if (verb == "choose") {
        const std::size_t end = argument.find(' ');
        const std::string name = argument.substr(0, end);
        const int index = end == std::string::npos ? -1 : std::atoi(argument.c_str() + end + 1);
        onWindowThread([&] {
            refuseUnderBox("choose in " + name);
            HWND box = named(name);
            if (SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == CB_ERR)
                throw Failure{name + " has no item " + std::to_string(index)};
            // As a user's choice: the box's owner is told.
            PostMessageW(GetParent(box), WM_COMMAND,
                         MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
            return std::string();
        });
        sync();
        return {};
    }
    if (verb == "enabled")
        return onWindowThread([&] { return std::string(IsWindowEnabled(named(argument)) ? "1" : "0"); });
    if (verb == "wait-enabled") {
        waitFor(argument + " enabled", [&] { return IsWindowEnabled(named(argument)) != FALSE; });
        return {};
    }
    if (verb == "selection")
        return onWindowThread([&] {
            DWORD start = 0, end = 0;
            SendMessageW(named(argument), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            return std::to_string(start) + " " + std::to_string(end);
        });
    if (verb == "progress")
        return onWindowThread([&] {
            HWND bar = named(argument);
            return std::to_string(SendMessageW(bar, PBM_GETPOS, 0, 0)) + " " +
                   std::to_string(SendMessageW(bar, PBM_GETRANGE, FALSE, 0));
        });
    if (verb == "wait-progress") {
        waitFor(argument + " past 0", [&] { return SendMessageW(named(argument), PBM_GETPOS, 0, 0) > 0; });
        return {};
    }
    if (verb == "colour-near") {
        const std::size_t first = argument.find(' ');
        const std::size_t second = first == std::string::npos ? first : argument.find(' ', first + 1);
        if (second == std::string::npos)
            throw Failure{"colour-near NAME RRGGBB HALF"};
        const std::string name = argument.substr(0, first);
        const unsigned long rgb = std::strtoul(argument.substr(first + 1, second - first - 1).c_str(), nullptr, 16);
        const int half = std::atoi(argument.c_str() + second + 1);
        return onWindowThread([&] {
            const COLORREF colour = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
            return std::to_string(colourNear(named(name), colour, half));
        });
    }
    if (verb == "checked")
        return onWindowThread(
            [&] { return std::string(SendMessageW(named(argument), BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0"); });
    if (verb == "focused")
        return onWindowThread([] { return nameOf(GetFocus()); });
    if (verb == "rect")
        return onWindowThread([&] {
            RECT place{};
            GetWindowRect(named(argument), &place);
            return std::to_string(place.left) + " " + std::to_string(place.top) + " " + std::to_string(place.right)
                   + " " + std::to_string(place.bottom);
        });
    if (verb == "font")
        return onWindowThread([&] {
            HWND control = named(argument);
            const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0));
            LOGFONTW asked{};
            GetObjectW(font, sizeof asked, &asked);
            HDC dc = GetDC(control);
            const HGDIOBJ previous = SelectObject(dc, font);
            // The font file's own family name: GetTextFaceW gives back the
            // name asked for even where another font stands in for it.
            std::wstring drawn;
            if (const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr); size > 0) {
                std::vector<char> metrics(size);
                auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(metrics.data());
                if (GetOutlineTextMetricsW(dc, size, outline) != 0)
                    drawn = reinterpret_cast<const wchar_t*>(
                        metrics.data() + reinterpret_cast<std::uintptr_t>(outline->otmpFamilyName));
            } else {
                wchar_t face[LF_FACESIZE] = {};  // a bitmap font
                GetTextFaceW(dc, LF_FACESIZE, face);
                drawn = face;
            }
            SelectObject(dc, previous);
            ReleaseDC(control, dc);
            return toUtf8(drawn) + "\t" + std::to_string(asked.lfHeight);
        });
    // A check of the control named: its fault fails the request.
    const auto check = [&](std::string (*fault)(HWND)) {
        return onWindowThread([&] {
            const std::string found = fault(named(argument));
            if (!found.empty())
                throw Failure{found};
            return std::string();
        });
    };
    if (verb == "fits")
        return check(fitFault);
    if (verb == "clear")
        return check(previewFault);
    throw Failure{"unknown request: " + request};
}

DWORD WINAPI WindowDriver::serve(void* self)
{
    auto& driver = *static_cast<WindowDriver*>(self);
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::string line;
    char c = 0;
    DWORD got = 0;
    while (ReadFile(input, &c, 1, &got, nullptr) && got == 1) {
        if (c == '\r')
            continue;
        if (c != '\n') {
            line += c;
            continue;
        }
        ResetEvent(driver.between_);
        std::string reply;
        try {
            const std::string value = driver.answer(line);
            reply = value.empty() ? "ok" : "ok " + value;
        } catch (const Failure& failure) {
            reply = "fail " + failure.reason;
        } catch (const Ended&) {
            reply = "fail the program has ended";
        }
        writeLine(reply);
        line.clear();
        SetEvent(driver.between_);
    }
    return 0;
}

// Made before WinMain, on the thread that becomes the window thread.
WindowDriver driver;

}  // namespace

}  // namespace winui
