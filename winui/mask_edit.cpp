#include "winui/mask_edit.h"

#include <commctrl.h>

#include "winui/error_report.h"
#include "winui/wide_text.h"

namespace winui {

namespace {

// Two blanks after the first full stop.
constexpr std::string_view InvalidInputText = "Invalid input value.  Use escape key to abandon changes";

constexpr char Unfilled = ' ';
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

std::string MaskEdit::cleared(std::string shown, std::size_t from, std::size_t to) const
{
    for (std::size_t i = from; i < to && i < shown.size(); ++i)
        if (!mask_.isLiteral(i))
            shown[i] = Unfilled;
    return mask_.displayText(shown);
}

std::size_t MaskEdit::cursorAfter(std::size_t index) const
{
    return mask_.nextEditable(index).value_or(mask_.positions());
}

void MaskEdit::typeCharacter(char c)
{
    const std::size_t positions = mask_.positions();
    std::size_t start = 0, end = 0;
    selection(start, end);
    // A literal typed where it stands is stepped over.
    if (start < positions && mask_.isLiteral(start) && mask_.literalAt(start) == c) {
        moveCursor(cursorAfter(start + 1));
        return;
    }
    const auto target = mask_.nextEditable(start);
    if (target && mask_.accepts(*target, c)) {
        std::string shown = start != end ? cleared(shownText(), start, end) : shownText();
        shown[*target] = mask_.normalised(*target, c);
        applyEdit(shown, cursorAfter(*target + 1));
        return;
    }
    // A literal typed ahead of its place moves the cursor past it, so that
    // typing the point goes on with the decimals.
    for (std::size_t i = start; i < positions; ++i) {
        if (mask_.isLiteral(i) && mask_.literalAt(i) == c) {
            moveCursor(cursorAfter(i + 1));
            return;
        }
    }
    MessageBeep(MB_OK);
}

void MaskEdit::deleteSelection()
{
    std::size_t start = 0, end = 0;
    selection(start, end);
    applyEdit(cleared(shownText(), start, end), start);
}

void MaskEdit::deleteBackward()
{
    std::size_t start = 0, end = 0;
    selection(start, end);
    if (start != end) {
        deleteSelection();
        return;
    }
    if (const auto target = mask_.previousEditable(start))
        applyEdit(cleared(shownText(), *target, *target + 1), *target);
}

void MaskEdit::deleteForward()
{
    std::size_t start = 0, end = 0;
    selection(start, end);
    if (start != end) {
        deleteSelection();
        return;
    }
    if (const auto target = mask_.nextEditable(start))
        applyEdit(cleared(shownText(), *target, *target + 1), *target);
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
    if (pasted.empty())
        return;
    const std::size_t positions = mask_.positions();
    std::size_t at = 0, end = 0;
    selection(at, end);
    std::string shown = at != end ? cleared(shownText(), at, end) : shownText();
    // The pasted characters go in as if typed one by one; a literal of the
    // mask in its place is taken as that literal, a blank or placeholder in
    // an input position leaves it unfilled, and a character that fits nowhere
    // is left out.
    bool leftOut = false;
    for (const char c : pasted) {
        if (at >= positions)
            break;
        if (static_cast<unsigned char>(c) < ' ')
            continue;
        const bool unfilled = c == Unfilled || c == mask_.placeholder();
        if (mask_.isLiteral(at)) {
            if (c == mask_.literalAt(at)) {
                ++at;
                continue;
            }
            const auto next = mask_.nextEditable(at);
            if (!next || unfilled || !mask_.accepts(*next, c)) {
                leftOut = leftOut || !unfilled;
                continue;
            }
            at = *next;
        }
        if (unfilled) {
            shown[at] = Unfilled;
            ++at;
        } else if (mask_.accepts(at, c)) {
            shown[at] = mask_.normalised(at, c);
            ++at;
        } else {
            leftOut = true;
        }
    }
    applyEdit(mask_.displayText(shown), cursorAfter(at));
    if (leftOut)
        MessageBeep(MB_OK);
}

bool MaskEdit::mustRefuseLeaving() const
{
    return modified() && mask_.firstUnfilled(mask_.conform(shownText())).has_value();
}

void MaskEdit::placeCursorOnFirstUnfilled()
{
    moveCursor(mask_.firstUnfilled(mask_.conform(shownText())).value_or(0));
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
