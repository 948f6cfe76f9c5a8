// Entering and leaving a control of a window, as the handlers see it: the
// focus coming from, or going to, another control of the same top-level
// window. The focus going to a message box, another window or another
// program is neither.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace winui {

// Whether a focus change between `from` and `to` stays inside one
// top-level window.
bool movesWithinWindow(HWND from, HWND to);

// Watches an edit control: runs `onEnter` when it is entered and `onLeave`
// when it is left. A leave handler that raises takes the focus back and
// its error is reported once the focus change is over, so that what caused
// the leaving (a click on a button) is held back.
class FieldWatch {
public:
    FieldWatch() = default;
    FieldWatch(const FieldWatch&) = delete;
    FieldWatch& operator=(const FieldWatch&) = delete;
    ~FieldWatch();

    void watch(HWND control);
    HWND handle() const { return control_; }

    // Runs the leave handler in place, as if the focus had moved on, when
    // the control has the focus (a command commits the field before it
    // runs). Returns false when the handler raised (its report shown).
    bool commit();

    std::function<void()> onEnter;
    std::function<void()> onLeave;
    // Asked before the control is left: an empty text lets it go; any other
    // is the error (Windows-1252) for which it is refused and keeps the focus.
    std::function<std::string()> refusal;
    // Runs when the focus has been taken back, before the report: the field
    // may beep and place its cursor.
    std::function<void()> onTakenBack;
    // Gives the messages that edit the text (WM_CHAR, WM_KEYDOWN,
    // WM_GETDLGCODE, WM_PASTE, WM_CUT, WM_CLEAR, WM_UNDO, EM_UNDO) a say
    // first: returns true with `result` set when it took the message.
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> onInput;

private:
    static LRESULT CALLBACK procedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND control_ = nullptr;
    bool refocusing_ = false;  // taking the focus back: not an entry
    bool refusedOrFailed(std::string& error);

    std::string pendingError_;  // of a leave handler that raised, reported after the focus change
};

// Posted to a watched control after a refused or failed leave: take the
// focus back, then report.
inline constexpr UINT TakeFocusBack = WM_APP + 1;

}  // namespace winui
