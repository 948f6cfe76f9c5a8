// The spin edit of the radius: an EDIT control with an up-down control at its
// right, holding whole numbers with no limit in either direction. It takes
// as typed characters only digits, "+", "-", the locale's decimal separator
// and editing keys (Enter is refused with a beep); the up and down arrow keys
// and the arrow buttons add or subtract 1. Its value is its text read as a
// whole number (forms/whole_number.h); any other text counts as 0.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <string_view>

#include "winui/field_watch.h"
#include "winui/window.h"

namespace winui {

class SpinEdit {
public:
    // The edit and its arrows together fill `place`.
    SpinEdit(HWND parent, const Place& place, int id, int arrowsId);

    HWND handle() const { return watch_.handle(); }
    HWND arrows() const { return arrows_; }
    FieldWatch& watch() { return watch_; }

    std::int32_t value() const;
    void setValue(std::int32_t value);

    // The window's WM_NOTIFY for the arrows (UDN_DELTAPOS); returns the
    // notification's result.
    LRESULT arrowsNotified(const NMUPDOWN& change);

private:
    bool key(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void stepBy(int steps);

    FieldWatch watch_;
    HWND arrows_ = nullptr;
};

}  // namespace winui
