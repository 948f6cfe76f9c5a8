/*
 * Builds the radius field from an EDIT control and an up-down control side by side. A FieldWatch
 * watches the edit, and its onInput is key(), which filters typed characters through
 * forms::spinEditTakes. The up and down keys and the owning window's UDN_DELTAPOS notifications
 * both go to stepBy. stepBy rewrites the text from forms::steppedWholeNumber and selects all of
 * it. The value is not stored: it is read back from the text each time.
 */
#include "winui/spin_edit.h"

#include <commctrl.h>

#include <string>

#include "forms/whole_number.h"
#include "winui/wide_text.h"

namespace winui {

namespace {

// Taken from the right end of the given place; createControl scales it like every other design
// measure.
constexpr int ArrowsWidth = 17;  // designed pixels

wchar_t decimalSeparator()
{
    wchar_t separator[4] = {};
    // Only the first UTF-16 unit of the locale's separator counts, and '.' is used when the lookup
    // fails.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) > 0)
        return separator[0];
    return L'.';
}

bool isTypedCharacterAllowed(wchar_t c)
{
    return forms::spinEditTakes(static_cast<char16_t>(c), static_cast<char16_t>(decimalSeparator()));
}

}  // namespace

SpinEdit::SpinEdit(HWND parent, const Place& place, int id, int arrowsId)
{
    // For example, a place 100 wide gives an edit 83 wide and arrows 17 wide starting 83 from the
    // place's left.
    const Place editPlace{place.left, place.top, place.width - ArrowsWidth, place.height};
    const Place arrowsPlace{place.left + place.width - ArrowsWidth, place.top, ArrowsWidth, place.height};
    watch_.watch(createControl(parent, L"EDIT", L"0", WS_TABSTOP | ES_AUTOHSCROLL, editPlace, id, WS_EX_CLIENTEDGE));
    arrows_ = createControl(parent, UPDOWN_CLASSW, L"", UDS_ARROWKEYS, arrowsPlace, arrowsId);
    // The arrows' own position never moves (every change is taken back in
    // arrowsNotified), so a range around it lets both arrows work forever.
    SendMessageW(arrows_, UDM_SETRANGE32, static_cast<WPARAM>(-1), 1);
    // Position 0 inside the range -1 to 1 leaves each arrow one step of room.
    SendMessageW(arrows_, UDM_SETPOS32, 0, 0);
    watch_.onInput = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return key(message, wParam, lParam, result);
    };
}

std::int32_t SpinEdit::value() const
{
    return forms::wholeNumberOrZero(toUtf8(windowText(handle())));
}

void SpinEdit::setValue(std::int32_t value)
{
    setWindowText(handle(), std::to_wstring(value));
}

void SpinEdit::stepBy(int steps)
{
    setValue(forms::steppedWholeNumber(value(), steps));
    // The whole text is selected, so typing right after a step replaces the number.
    SendMessageW(handle(), EM_SETSEL, 0, -1);
}

LRESULT SpinEdit::arrowsNotified(const NMUPDOWN& change)
{
    // Only the sign of iDelta counts, so each notification moves the value by exactly 1.
    stepBy(change.iDelta > 0 ? 1 : -1);
    // A nonzero result to UDN_DELTAPOS rejects the position change.
    return TRUE;  // the arrows' position stays
}

bool SpinEdit::key(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    switch (message) {
    case WM_GETDLGCODE: {
        const auto* keyMessage = reinterpret_cast<const MSG*>(lParam);
        result = DefSubclassProc(handle(), message, wParam, lParam);
        if (keyMessage != nullptr && keyMessage->message == WM_KEYDOWN
            && (keyMessage->wParam == VK_RETURN || keyMessage->wParam == VK_UP || keyMessage->wParam == VK_DOWN))
            result |= DLGC_WANTMESSAGE;
        return true;
    }
    case WM_KEYDOWN:
        if (wParam == VK_UP || wParam == VK_DOWN) {
            stepBy(wParam == VK_UP ? 1 : -1);
            return true;
        }
        return false;
    case WM_CHAR:
        if (isTypedCharacterAllowed(static_cast<wchar_t>(wParam)))
            return false;
        MessageBeep(MB_OK);
        return true;
    default:
        return false;  // the clipboard's commands: the edit's own
    }
}

}  // namespace winui
