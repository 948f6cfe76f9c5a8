/*
 * Builds and runs the modal help window: a multi-line edit holding the user guide, and a Close
 * button. ShowHelpWindow creates the window when none exists and runs a modal loop on open_ until
 * FormClose clears it and hides the window. It then deletes the object, whose destructor clears
 * frmHelp, destroys the window and frees the edit's background brush. The edit is subclassed so
 * that Escape is dropped and the Close accelerator still works while the edit holds every key.
 */
#include "winui/fHelp.h"

#include <commctrl.h>

#include <string>
#include <string_view>

#include "forms/help_window_design.h"
#include "forms/help_window_logic.h"
#include "winui/control_names.h"
#include "winui/wide_text.h"
#include "winui/window.h"

TfrmHelp* frmHelp = nullptr;

namespace {

// ------------------------------------------------------------------ design
constexpr wchar_t ClassName[] = L"TfrmHelp";
using namespace forms::help_window_design;
constexpr DWORD WindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD WindowExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// IdClose follows as 101. Neither id is IDOK or IDCANCEL, so Enter and Escape never reach the
// Close handler through these ids.
enum ControlId { IdMemo = 100, IdClose };

}  // namespace

class TfrmHelp {
public:
    explicit TfrmHelp(HWND owner);
    ~TfrmHelp();
    void showModal();

    // For winui::formProcedure.
    void attach(HWND window) { window_ = window; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK memoKeys(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void btnCloseClick();
    void FormClose();

    HWND window_ = nullptr;
    HWND Memo1 = nullptr;
    HWND btnClose = nullptr;
    HBRUSH memoBackground_ = nullptr;
    // The control that gets the focus back when the window is activated again; it is handed to
    // winui::keepFocusOnActivation on each WM_ACTIVATE.
    HWND focusOnDeactivation_ = nullptr;
    // True while the modal run should go on: showModal sets it, and FormClose clears it.
    bool open_ = false;
};

TfrmHelp::TfrmHelp(HWND owner)
{
    winui::registerWindowClass(ClassName, winui::formProcedure<TfrmHelp>);
    // Centred on the work area of the main window's screen, and whole on it.
    const winui::Place designed{0, 0, winui::scaled(WindowWidth), winui::scaled(WindowHeight)};
    const winui::Place place = winui::placeOnScreenOf(owner, designed, true);
    window_ = CreateWindowExW(WindowExStyle, ClassName, winui::fromUtf8(WindowCaption).c_str(), WindowStyle,
                              place.left, place.top, place.width, place.height, owner, nullptr,
                              GetModuleHandleW(nullptr), this);
    Memo1 = winui::createControl(window_, L"EDIT", winui::fromUtf8(forms::userGuideText("\r\n")),
                                 WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                                 Memo1Place, IdMemo, WS_EX_CLIENTEDGE);
    SendMessageW(Memo1, WM_SETFONT, reinterpret_cast<WPARAM>(winui::designFont(GuideFontPoints)), FALSE);
    SetWindowSubclass(Memo1, memoKeys, 1, reinterpret_cast<DWORD_PTR>(this));
    memoBackground_ = CreateSolidBrush(GetSysColor(COLOR_INFOBK));  // the tooltip colour
    btnClose = winui::createControl(window_, L"BUTTON", winui::fromUtf8(CloseCaption),
                                    WS_TABSTOP | BS_PUSHBUTTON, ClosePlace, IdClose);
    // The growth is the placed size minus the designed size, so the anchored controls move or
    // stretch by exactly what placeOnScreenOf changed; it is zero when the design fits unchanged.
    winui::holdToResizedClient({{Memo1, Memo1Anchors}, {btnClose, CloseAnchors}}, place.width - designed.width,
                               place.height - designed.height);
    focusOnDeactivation_ = Memo1;  // the focus when the window opens
    winui::setControlNames({{window_, "frmHelp"}, {Memo1, "Memo1"}, {btnClose, "btnClose"}});
}

TfrmHelp::~TfrmHelp()
{
    if (frmHelp == this)
        frmHelp = nullptr;
    // The user data is cleared before DestroyWindow, so the window no longer points to this object
    // while that object is being deleted.
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    DeleteObject(memoBackground_);
}

void TfrmHelp::showModal()
{
    open_ = true;
    // Puts the caret at the start with nothing selected, so the guide does not open with its whole
    // text highlighted.
    SendMessageW(Memo1, EM_SETSEL, 0, 0);
    winui::runModal(window_, open_);
}

void TfrmHelp::btnCloseClick()
{
    FormClose();
}

void TfrmHelp::FormClose()
{
    // Destroyed by ShowHelpWindow once the modal loop has returned.
    open_ = false;
    ShowWindow(window_, SW_HIDE);
}

LRESULT CALLBACK TfrmHelp::memoKeys(HWND memo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self)
{
    // Escape means nothing in this window; a multi-line edit would close its
    // window on it.
    if ((message == WM_KEYDOWN || message == WM_CHAR) && wParam == VK_ESCAPE)
        return 0;
    // The guide's box takes every key, the dialog keys included, so the
    // window's one accelerator, Alt and the letter after "&" in "&Close", is
    // taken here.
    if (message == WM_SYSCHAR) {
        const std::wstring caption = winui::fromUtf8(CloseCaption);
        const std::size_t marker = caption.find(L'&');
        // With a caption such as "&Close", marker is 0 and the letter is C. CharUpperW, given a
        // character in the low word of a pointer-sized value, upper-cases that one character, so
        // Alt+c and Alt+C both match. A caption without "&", or one ending in "&", leaves every
        // Alt key to the edit.
        if (marker != std::wstring::npos && marker + 1 < caption.size()
            && CharUpperW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(wParam & 0xFFFF)))
                   == CharUpperW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(caption[marker + 1])))) {
            // BM_CLICK goes through the button itself, so WM_COMMAND reaches handleMessage and
            // btnCloseClick runs just as it would for a mouse click.
            SendMessageW(reinterpret_cast<TfrmHelp*>(self)->btnClose, BM_CLICK, 0, 0);
            return 0;
        }
    }
    return DefSubclassProc(memo, message, wParam, lParam);
}

LRESULT TfrmHelp::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:  // IDCANCEL, which the dialog keys send for Escape, means nothing
        if (LOWORD(wParam) == IdClose && HIWORD(wParam) == BN_CLICKED)
            winui::runReporting([this] { btnCloseClick(); });
        return 0;
    case WM_CTLCOLOREDIT:
        // Only the guide's edit is coloured; any other control falls to DefWindowProcW. The
        // returned brush paints the edit's background, and SetBkColor paints the area behind the
        // text.
        if (reinterpret_cast<HWND>(lParam) == Memo1) {
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(COLOR_INFOBK));
            SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
            return reinterpret_cast<LRESULT>(memoBackground_);
        }
        break;
    case WM_ACTIVATE:
        winui::keepFocusOnActivation(window_, wParam, focusOnDeactivation_);
        return 0;
    case WM_CLOSE:  // the close box and Alt+F4
        FormClose();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Does nothing when a window already exists, so the first ShowHelpWindow reuses the start-up
// instance.
void CreateHelpWindow(HWND owner)
{
    if (frmHelp == nullptr)
        frmHelp = new TfrmHelp(owner);
}

void DestroyHelpWindow()
{
    delete frmHelp;  // clears frmHelp
}

// Uses the start-up instance if it still exists, or else a new one. Because the object is deleted
// after its modal run, every later call builds a fresh window.
void ShowHelpWindow(HWND owner)
{
    CreateHelpWindow(owner);
    TfrmHelp* help = frmHelp;
    help->showModal();
    delete help;  // clears frmHelp
}
