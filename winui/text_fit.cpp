/*
 * Measures texts in a control's own font and resizes controls from those measures. textExtent lets
 * DrawTextW with DT_CALCRECT compute the text's box in a DC holding the control's font.
 * widenToText and fitLabelsToRoom turn those boxes into new widths. widestMaskText builds the
 * widest text a mask can show, for widenToText to measure. widenToText stores each control's first
 * width as a window property under a global atom, so later fits never shrink a control below that
 * width.
 */
#include "winui/text_fit.h"

#include <algorithm>
#include <string_view>

#include "winui/wide_text.h"
#include "winui/window.h"

namespace winui {

namespace {

constexpr int LabelGap = 4;     // designed pixels between a label and the control right of it
constexpr int CaretWidth = 2;   // pixels an edit keeps free after its text for the caret

// Each candidate is measured alone and the first strictly widest one is kept; no candidates give
// an empty text.
std::wstring widestOf(HWND control, std::wstring_view candidates)
{
    std::wstring widest;
    LONG width = -1;
    for (wchar_t c : candidates) {
        const LONG cx = textExtent(control, std::wstring(1, c)).cx;
        if (cx > width) {
            width = cx;
            widest.assign(1, c);
        }
    }
    return widest;
}

const wchar_t* designedWidthProperty()
{
    // The function-local static adds the atom once and reuses it on every later call.
    static const ATOM atom = GlobalAddAtomW(L"HalomarkDesignedWidth");
    return MAKEINTATOM(atom);
}

}  // namespace

SIZE textExtent(HWND window, const std::wstring& text, int wrapWidth)
{
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    // DT_CALCRECT sets box's right and bottom edges; wrapWidth 0 measures a single line, and a
    // larger value wraps at that width.
    RECT box{0, 0, wrapWidth, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_NOCLIP | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return {box.right - box.left, box.bottom - box.top};
}

RECT placeInParent(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    // Both corners are converted from screen coordinates to the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void widenToText(HWND control, const std::wstring& text)
{
    RECT place = placeInParent(control), client{}, parent{};
    GetClientRect(control, &client);
    GetClientRect(GetParent(control), &parent);
    // The property is set only on the first fit, so the designed width stays the width the control
    // was created with.
    if (GetPropW(control, designedWidthProperty()) == nullptr)
        SetPropW(control, designedWidthProperty(),
                 reinterpret_cast<HANDLE>(static_cast<INT_PTR>(place.right - place.left)));
    const auto designed = static_cast<LONG>(reinterpret_cast<INT_PTR>(GetPropW(control, designedWidthProperty())));
    const LRESULT margins = SendMessageW(control, EM_GETMARGINS, 0, 0);
    // The frame is the window width minus the client width, i.e. the borders.
    const LONG frame = (place.right - place.left) - client.right;
    const LONG needed = textExtent(control, text).cx + LOWORD(margins) + HIWORD(margins) + CaretWidth + frame;
    // For example: designed 80, needed 95 and 90 pixels of parent right of the control give
    // min(max(80, 95), 90) = 90.
    const LONG width = std::min(std::max(designed, needed), parent.right - place.left);
    SetWindowPos(control, nullptr, 0, 0, width, place.bottom - place.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring widestMaskText(HWND control, const geodesy::FieldMask& mask)
{
    // The placeholder competes with the digits because unfilled digit positions show it.
    const std::wstring digit = widestOf(control, L"0123456789" + fromCp1252(std::string(1, mask.placeholder())));
    const std::wstring letter = widestOf(control, L"NSEW");
    std::wstring widest;
    for (std::size_t position = 0; position < mask.positions(); ++position) {
        switch (mask.slotAt(position)) {
        case geodesy::FieldMask::Slot::Literal: widest += fromCp1252(std::string(1, mask.literalAt(position))); break;
        case geodesy::FieldMask::Slot::Digit: widest += digit; break;
        case geodesy::FieldMask::Slot::Letter: widest += letter; break;
        }
    }
    return widest;
}

void fitLabelsToRoom(HWND window)
{
    RECT parent{};
    GetClientRect(window, &parent);
    for (HWND label = GetWindow(window, GW_CHILD); label != nullptr; label = GetWindow(label, GW_HWNDNEXT)) {
        wchar_t windowClass[16] = {};
        GetClassNameW(label, windowClass, 16);
        // Only Static children are fitted; the class buffer of 16 is enough to hold "Static".
        if (lstrcmpiW(windowClass, L"Static") != 0)
            continue;
        const RECT place = placeInParent(label);
        // The room: up to the nearest control right of the label on its row.
        LONG roomRight = parent.right - scaled(LabelGap);
        for (HWND other = GetWindow(window, GW_CHILD); other != nullptr; other = GetWindow(other, GW_HWNDNEXT)) {
            const RECT otherPlace = placeInParent(other);
            // Any visible control starting at least one pixel right of the label's left edge and
            // overlapping its rows limits the room; hidden ones do not count.
            if (other != label && (GetWindowLongW(other, GWL_STYLE) & WS_VISIBLE) != 0 && otherPlace.left >= place.left + 1
                && otherPlace.top < place.bottom && otherPlace.bottom > place.top)
                roomRight = std::min(roomRight, otherPlace.left - scaled(LabelGap));
        }
        const std::wstring caption = windowText(label);
        const LONG room = roomRight - place.left;
        SIZE size = textExtent(label, caption);
        // The caption wraps only when one line is too wide, and the label never becomes lower than
        // it already is.
        if (size.cx > room)
            size = textExtent(label, caption, room);
        SetWindowPos(label, nullptr, 0, 0, std::min(size.cx, room), std::max(place.bottom - place.top, size.cy),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace winui
