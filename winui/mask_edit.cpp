/*
 * Binds an EDIT control to a forms::MaskField in both directions. The constructor creates the
 * control, hands it to a FieldWatch and wires the watch's hooks to the field. key() receives the
 * editing messages and turns keys, clipboard commands and typed characters into MaskField calls.
 * Entering records the text that Escape gives back, and leaving is refused while the field says
 * so. The field in turn reads and writes the control through the MaskFieldControl overrides, which
 * convert between Windows-1252 and UTF-16 and use the control's modified flag and selection.
 */
#include "winui/mask_edit.h"

#include <commctrl.h>

#include "winui/error_report.h"
#include "winui/text_fit.h"
#include "winui/wide_text.h"

namespace winui {

namespace {

using forms::InvalidInputText;

// The character codes that WM_CHAR carries for Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X.
constexpr wchar_t CtrlA = 1, CtrlC = 3, CtrlV = 22, CtrlX = 24;

}  // namespace

MaskEdit::MaskEdit(HWND parent, const Place& place, int id)
{
    watch_.watch(createControl(parent, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, place, id, WS_EX_CLIENTEDGE));
    watch_.onInput = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return key(message, wParam, lParam, result);
    };
    watch_.onEnter = [this] {
        if (onEnter)
            onEnter();
        field_.entered();  // after the handlers: what Escape gives back
    };
    // Maps the field's verdict to InvalidInputText, which keeps the focus, or to the empty text,
    // which lets it go.
    watch_.refusal = [this] { return field_.mustRefuseLeaving() ? std::string(InvalidInputText) : std::string(); };
    watch_.onTakenBack = [this] { field_.refuseLeaving(); };
}

void MaskEdit::setEditMask(std::string_view mask)
{
    field_.setEditMask(mask);
    // After the mask changes, the control widens until the widest text the new mask can show fits.
    widenToText(handle(), widestMaskText(handle(), field_.editMask()));
}

void MaskEdit::setMaxLength(int characters)
{
    limitLength(static_cast<std::size_t>(characters));
}

std::string MaskEdit::fieldText() const
{
    return field_.fieldText();
}

void MaskEdit::setFieldText(std::string_view text)
{
    field_.setFieldText(text);
}

std::string MaskEdit::shownText() const
{
    return toCp1252(windowText(handle()));
}

void MaskEdit::showProgramText(std::string_view shown)
{
    setWindowText(handle(), fromCp1252(shown));  // resets the modified flag
}

void MaskEdit::showUserText(std::string_view shown)
{
    setWindowText(handle(), fromCp1252(shown));
    // Marks the text as the user's, so userModified(), which the field and key()'s Escape test
    // both ask, then returns true.
    SendMessageW(handle(), EM_SETMODIFY, TRUE, 0);
}

bool MaskEdit::userModified() const
{
    return SendMessageW(handle(), EM_GETMODIFY, 0, 0) != 0;
}

void MaskEdit::selectionRange(std::size_t& start, std::size_t& end) const
{
    DWORD from = 0, to = 0;
    // EM_GETSEL writes character positions into the two DWORDs; start equals end when nothing is
    // selected.
    SendMessageW(handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    start = from;
    end = to;
}

void MaskEdit::placeCursor(std::size_t position)
{
    // An empty selection at `position` places the caret there.
    SendMessageW(handle(), EM_SETSEL, position, position);
}

void MaskEdit::limitLength(std::size_t characters)
{
    SendMessageW(handle(), EM_LIMITTEXT, characters, 0);
}

void MaskEdit::beep()
{
    MessageBeep(MB_OK);
}

void MaskEdit::paste()
{
    // The clipboard's text reaches the field as UTF-8; when the clipboard cannot be opened or
    // holds no Unicode text, the field gets an empty text.
    std::string pasted;
    if (OpenClipboard(handle())) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
                pasted = toUtf8(text);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    field_.paste(pasted);
}

bool MaskEdit::key(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    if (message == WM_GETDLGCODE) {
        // Enter and Escape come to the field instead of the window; Tab
        // stays the window's.
        const auto* keyMessage = reinterpret_cast<const MSG*>(lParam);
        // Only DLGC_WANTMESSAGE is added to the default code. Escape is claimed only once the user
        // has changed the text, so in an unchanged field Escape still reaches the window.
        result = DefSubclassProc(handle(), message, wParam, lParam);
        if (keyMessage != nullptr && keyMessage->message == WM_KEYDOWN
            && (keyMessage->wParam == VK_RETURN || (keyMessage->wParam == VK_ESCAPE && userModified())))
            result |= DLGC_WANTMESSAGE;
        // Always taken, because `result` carries the answer.
        return true;
    }
    switch (message) {
    case WM_PASTE:
        paste();
        return true;
    case WM_CUT:
        // The control copies the selection to the clipboard, but the deletion goes through the
        // field so that the mask stays whole.
        SendMessageW(handle(), WM_COPY, 0, 0);
        field_.deleteSelection();
        return true;
    case WM_CLEAR:
        field_.deleteSelection();
        return true;
    case WM_UNDO:
    case EM_UNDO:
        return true;  // an undo would step past the mask
    default:
        break;
    }
    if (message == WM_KEYDOWN) {
        if (wParam == VK_DELETE) {
            // Delete edits through the field; every other key goes on to the control.
            field_.deleteForward();
            return true;
        }
        return false;  // moving the cursor and selecting: the control's own
    }
    // WM_CHAR
    const auto typed = static_cast<wchar_t>(wParam);
    switch (typed) {
    case L'\r':
        // Enter stays in the field; the report is shown only when the field refuses it.
        if (field_.enterRefused())
            reportError(InvalidInputText);
        return true;
    case L'\x1b':
        field_.escapeTaken();
        return true;
    case L'\b':
        field_.deleteBackward();
        return true;
    case CtrlV:
        paste();
        return true;
    case CtrlX: {
        std::size_t start = 0, end = 0;
        selectionRange(start, end);
        // Unlike WM_CUT, Ctrl+X with nothing selected neither copies nor deletes anything.
        if (start != end) {
            SendMessageW(handle(), WM_COPY, 0, 0);
            field_.deleteSelection();
        }
        return true;
    }
    case CtrlC:
        // Copying leaves the text unchanged, so the control's own handling is used.
        return false;
    case CtrlA:
        // The range 0 to -1 selects the whole text.
        SendMessageW(handle(), EM_SETSEL, 0, -1);
        return true;
    default:
        break;
    }
    if (typed < L' ')
        return true;  // no other control character edits the text
    // The typed UTF-16 unit goes to the field as UTF-8, and the field decides where it lands in
    // the mask.
    field_.typeCharacter(toUtf8(std::wstring(1, typed)));
    return true;
}

}  // namespace winui
