// What every window of the Windows front end shares: the design font, child
// controls placed in designed pixels, the error boundary of the handlers and
// the modal loop of the secondary windows.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "forms/design_place.h"

namespace winui {

// A place in designed pixels: left, top, width, height.
using Place = forms::Place;

// Designed pixels (96 per inch) in the pixels of the screen.
int scaled(int designPixels);

// "MS Sans Serif" at `points` points (6..72), or the system's dialog font at
// that size where "MS Sans Serif" is not installed. Made once a size and kept
// for the run.
HFONT designFont(int points);

// A child control of `parent` of window class `windowClass` at `place`
// (client coordinates of the parent), with `caption`, `style` added to
// WS_CHILD | WS_VISIBLE, command id `id` and the 8-point design font.
HWND createControl(HWND parent, const wchar_t* windowClass, const std::wstring& caption, DWORD style,
                   const Place& place, int id, DWORD exStyle = 0);

// Widens (or narrows) a label to its caption in its font, from its top left
// corner, as labels that size themselves do.
void fitToCaption(HWND label);

// A control's text, and a new one (UTF-16); a one-line edit shows the new
// one from its start.
std::wstring windowText(HWND window);
void setWindowText(HWND window, const std::wstring& text);

// Runs `handler`; an exception that leaves it is shown in the default error
// report (the program goes on). Returns whether the handler ended normally.
bool runReporting(const std::function<void()>& handler);

// Shows `window` modally: every other window of the program is disabled and
// the messages of the thread are dispatched until `open` turns false (the
// window's close), or the program is told to quit.
void runModal(HWND window, const bool& open);

// Dispatches one message, giving the active window's dialog keys (Tab, the
// arrow keys in a group, Alt and a mnemonic) their meaning first.
void dispatchMessage(MSG& message);

// A top-level window's WM_ACTIVATE, as dialogs keep their focus: the control
// that had the focus when the window was deactivated gets it back when the
// window is activated again (the system would give it to the window itself).
// `saved` is the window's own slot for that control.
void keepFocusOnActivation(HWND window, WPARAM wParam, HWND& saved);

// The window procedure of a window class whose every window belongs to an
// object of `Form`, handed to CreateWindowExW as its last argument: the
// window is attached to the object (`Form::attach(HWND)`) when it is being
// made, and every message goes to `Form::handleMessage(UINT, WPARAM, LPARAM)`.
template <typename Form>
LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->attach(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    if (auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return form->handleMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

// Where a top-level window of the outer size `outer` (screen pixels; its
// left and top used unless `centred`) goes: whole on the work area of the
// screen that shows `owner` (the primary one without an owner), shrunk to it
// where it is larger (forms/window_placement.h).
Place placeOnScreenOf(HWND owner, const Place& outer, bool centred);

// A child control and the sides of its parent's client area it keeps to
// (forms::Anchors).
struct HeldPart {
    HWND part;
    unsigned anchors;
};
// Moves each of `parts` from its designed place as its anchors ask, once its
// window was made `widthChange` and `heightChange` pixels larger than
// designed (negative when smaller), as placeOnScreenOf shrinks it. A
// drop-down box keeps the height of its open list.
void holdToResizedClient(std::initializer_list<HeldPart> parts, int widthChange, int heightChange);

// Registers a window class of the program (once) with `procedure`, the
// button face as background and the program's icon.
void registerWindowClass(const wchar_t* className, WNDPROC procedure);

}  // namespace winui
