/*
 * Turns one control's focus changes and editing messages into the handlers of a FieldWatch.
 * watch() subclasses the control with this object as its reference data, and procedure forwards
 * every message to handle(). handle() offers the editing messages to onInput, and runs onEnter
 * after a WM_SETFOCUS that came from a sibling control. On a WM_KILLFOCUS towards a sibling it
 * asks refusedOrFailed, and a refusal posts TakeFocusBack, whose handling restores the focus, runs
 * onTakenBack and reports pendingError_. commit() runs the same check at once for a command.
 */
#include "winui/field_watch.h"

#include <commctrl.h>

#include "winui/error_report.h"
#include "winui/window.h"

namespace winui {

namespace {

constexpr UINT_PTR WatchId = 1;

}  // namespace

bool movesWithinWindow(HWND from, HWND to)
{
    return from != nullptr && to != nullptr && GetAncestor(from, GA_ROOT) == GetAncestor(to, GA_ROOT);
}

FieldWatch::~FieldWatch()
{
    // The subclass is removed only while the control still exists.
    if (control_ != nullptr && IsWindow(control_))
        RemoveWindowSubclass(control_, procedure, WatchId);
}

void FieldWatch::watch(HWND control)
{
    control_ = control;
    SetWindowSubclass(control, procedure, WatchId, reinterpret_cast<DWORD_PTR>(this));
}

bool FieldWatch::commit()
{
    // Without the focus there is no leave in progress to commit, so the command may go on.
    if (GetFocus() != control_)
        return true;
    std::string error;
    if (refusedOrFailed(error)) {
        if (onTakenBack)
            onTakenBack();  // the focus never left
        reportError(error);
        return false;
    }
    return true;
}

bool FieldWatch::refusedOrFailed(std::string& error)
{
    // The refusal is asked before onLeave, so a non-empty refusal text means the leave handler
    // never runs.
    if (refusal) {
        error = refusal();
        if (!error.empty())
            return true;
    }
    if (!onLeave)
        return false;
    try {
        onLeave();
        return false;
    } catch (...) {
        error = currentExceptionText();
        return true;
    }
}

LRESULT CALLBACK FieldWatch::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self)
{
    (void)window;
    return reinterpret_cast<FieldWatch*>(self)->handle(message, wParam, lParam);
}

LRESULT FieldWatch::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_GETDLGCODE:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
        if (onInput) {
            LRESULT result = 0;
            if (onInput(message, wParam, lParam, result))
                return result;
        }
        break;
    case WM_SETFOCUS: {
        // The default processing runs first, so the control already holds the focus when onEnter
        // runs.
        const LRESULT result = DefSubclassProc(control_, message, wParam, lParam);
        // wParam is the window that lost the focus: a focus coming back from a message box or
        // another program is no entry, and neither is the one TakeFocusBack restores.
        if (!refocusing_ && movesWithinWindow(reinterpret_cast<HWND>(wParam), control_) && onEnter)
            runReporting(onEnter);
        return result;
    }
    case WM_KILLFOCUS: {
        // Here wParam is the window getting the focus; a refused or failed leave keeps its error
        // in pendingError_ until the posted TakeFocusBack is handled.
        const LRESULT result = DefSubclassProc(control_, message, wParam, lParam);
        // The focus has already gone (a click, Tab): it is taken back once this
        // change is over, which also cancels the press of a button clicked.
        if (movesWithinWindow(control_, reinterpret_cast<HWND>(wParam)) && refusedOrFailed(pendingError_))
            PostMessageW(control_, TakeFocusBack, 0, 0);
        return result;
    }
    case TakeFocusBack:
        // refocusing_ is raised around SetFocus so that the WM_SETFOCUS it sends does not run
        // onEnter a second time.
        refocusing_ = true;
        SetFocus(control_);
        refocusing_ = false;
        if (onTakenBack)
            onTakenBack();
        reportError(pendingError_);
        return 0;
    default:
        break;
    }
    return DefSubclassProc(control_, message, wParam, lParam);
}

}  // namespace winui
