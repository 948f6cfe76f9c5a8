#include "winui/mask_edit.h"

#include <commctrl.h>

#include "winui/error_report.h"
#include "winui/text_fit.h"
#include "winui/wide_text.h"

namespace winui {

namespace {

// Two blanks after the first full stop.
constexpr std::string_view InvalidInputText = "Invalid input value.  Use escape key to abandon changes";

constexpr wchar_t CtrlA = 1, CtrlC = 3, CtrlV = 22, CtrlX = 24;

}  // namespace

MaskEdit::MaskEdit(HWND parent, const Place& place, int id) : mask_("")
{
    watch_.watch(createControl(parent, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, place, id, WS_EX_CLIENTEDGE));
    watch_.onInput = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return key(message, wParam, lParam, result);
    };
    watch_.onEnter = [this] {
        if (onEnter)
            onEnter();
        textOnEntry_ = shownText();  // after the handlers: what Escape gives back
    };
    watch_.refusal = [this] { return mustRefuseLeaving() ? std::string(InvalidInputText) : std::string(); };
    watch_.onTakenBack = [this] {
        MessageBeep(MB_OK);
        placeCursorOnFirstUnfilled();
    };
}

void MaskEdit::setEditMask(std::string_view mask)
{
    const std::string shown = shownText();
    mask_ = geodesy::FieldMask(mask);
    SendMessageW(handle(), EM_LIMITTEXT, mask_.positions(), 0);
    widenToText(handle(), widestMaskText(handle(), mask_));
    setWindowText(handle(), fromCp1252(mask_.displayText(shown)));
}

void MaskEdit::setMaxLength(int characters)
{
    SendMessageW(handle(), EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

std::string MaskEdit::fieldText() const
{
    return mask_.returnedText(shownText());
}

void MaskEdit::setFieldText(std::string_view text)
{
    setWindowText(handle(), fromCp1252(mask_.displayText(text)));  // resets the modified flag
    textOnEntry_ = shownText();
}

std::string MaskEdit::shownText() const
{
    return toCp1252(windowText(handle()));
}

bool MaskEdit::modified() const
{
    return SendMessageW(handle(), EM_GETMODIFY, 0, 0) != 0;
}

void MaskEdit::applyEdit(const std::string& shown, std::size_t cursor)
{
    if (shown != shownText()) {
        setWindowText(handle(), fromCp1252(shown));
        SendMessageW(handle(), EM_SETMODIFY, TRUE, 0);
    }
    moveCursor(cursor);
}

void MaskEdit::moveCursor(std::size_t position)
{
    SendMessageW(handle(), EM_SETSEL, position, position);
}

void MaskEdit::selection(std::size_t& start, std::size_t& end) const
{
    DWORD from = 0, to = 0;
    SendMessageW(handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    start = from;
    end = to;
}

void MaskEdit::apply(const forms::MaskEdited& edited)
{
    if (edited.cursor)
        applyEdit(edited.shown, *edited.cursor);
    if (edited.beep)
        MessageBeep(MB_OK);
}

void MaskEdit::typeCharacter(char c)
{
    std::size_t start = 0, end = 0;
    selection(start, end);
    apply(forms::MaskEditing(mask_).typed(shownText(), start, end, c));
}

void MaskEdit::deleteSelection()
{
    std::size_t start = 0, end = 0;
    selection(start, end);
    apply(forms::MaskEditing(mask_).deletedSelection(shownText(), start, end));
}

void MaskEdit::deleteBackward()
{
    std::size_t start = 0, end = 0;
    selection(start, end);
    apply(forms::MaskEditing(mask_).deletedBackward(shownText(), start, end));
}

void MaskEdit::deleteForward()
{
    std::size_t start = 0, end = 0;
    selection(start, end);
    apply(forms::MaskEditing(mask_).deletedForward(shownText(), start, end));
}

void MaskEdit::paste()
{
    std::string pasted;
    if (OpenClipboard(handle())) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
                pasted = toCp1252(text);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    std::size_t start = 0, end = 0;
    selection(start, end);
    apply(forms::MaskEditing(mask_).pasted(shownText(), start, end, pasted));
}

bool MaskEdit::mustRefuseLeaving() const
{
    return modified() && forms::MaskEditing(mask_).incomplete(shownText());
}

void MaskEdit::placeCursorOnFirstUnfilled()
{
    moveCursor(forms::MaskEditing(mask_).firstUnfilled(shownText()).value_or(0));
}

bool MaskEdit::key(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    if (message == WM_GETDLGCODE) {
        // Enter and Escape come to the field instead of the window; Tab
        // stays the window's.
        const auto* keyMessage = reinterpret_cast<const MSG*>(lParam);
        result = DefSubclassProc(handle(), message, wParam, lParam);
        if (keyMessage != nullptr && keyMessage->message == WM_KEYDOWN
            && (keyMessage->wParam == VK_RETURN || (keyMessage->wParam == VK_ESCAPE && modified())))
            result |= DLGC_WANTMESSAGE;
        return true;
    }
    switch (message) {
    case WM_PASTE:
        paste();
        return true;
    case WM_CUT:
        SendMessageW(handle(), WM_COPY, 0, 0);
        deleteSelection();
        return true;
    case WM_CLEAR:
        deleteSelection();
        return true;
    case WM_UNDO:
    case EM_UNDO:
        return true;  // an undo would step past the mask
    default:
        break;
    }
    if (message == WM_KEYDOWN) {
        if (wParam == VK_DELETE) {
            deleteForward();
            return true;
        }
        return false;  // moving the cursor and selecting: the control's own
    }
    // WM_CHAR
    const auto typed = static_cast<wchar_t>(wParam);
    switch (typed) {
    case L'\r':
        if (mustRefuseLeaving()) {
            MessageBeep(MB_OK);
            placeCursorOnFirstUnfilled();
            reportError(InvalidInputText);
        }
        return true;
    case L'\x1b':
        if (modified())
            setWindowText(handle(), fromCp1252(textOnEntry_));  // no longer modified
        return true;
    case L'\b':
        deleteBackward();
        return true;
    case CtrlV:
        paste();
        return true;
    case CtrlX: {
        std::size_t start = 0, end = 0;
        selection(start, end);
        if (start != end) {
            SendMessageW(handle(), WM_COPY, 0, 0);
            deleteSelection();
        }
        return true;
    }
    case CtrlC:
        return false;
    case CtrlA:
        SendMessageW(handle(), EM_SETSEL, 0, -1);
        return true;
    default:
        break;
    }
    if (typed < L' ')
        return true;  // no other control character edits the text
    const std::string c = toCp1252(std::wstring(1, typed));
    if (c.size() == 1 && (c[0] != '?' || typed == L'?'))
        typeCharacter(c[0]);
    else
        MessageBeep(MB_OK);
    return true;
}

}  // namespace winui
