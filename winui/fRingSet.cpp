/*
 * Builds and runs the modal Ring Set window on the Windows API, as the forms::RingSetView that
 * forms::RingSetLogic works through. The constructor lays out every control from
 * forms::ring_set_design, then hands control to the logic's FormShow. handleMessage turns button
 * clicks, edit changes, combo choices and spin arrows into calls on the logic, always by way of
 * run and winui::runReporting. The logic reads and sets controls through the view functions by
 * forms::RingSetControl, and these count quiet_ up so that the program's own changes raise no
 * handler. A worker thread wakes the window by posting WorkWake, and closing only hides the
 * window, leaving ShowRingSetWindow to destroy it once the modal run returns.
 */
#include "winui/fRingSet.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "formats/formats.h"
#include "forms/ring_set_design.h"
#include "forms/ring_set_view.h"
#include "winui/DD99DIR.h"
#include "winui/control_names.h"
#include "winui/error_report.h"
#include "winui/spin_edit.h"
#include "winui/wide_text.h"
#include "winui/window.h"

namespace {

// ------------------------------------------------------------------ design
using namespace forms::ring_set_design;
using Control = forms::RingSetControl;
constexpr wchar_t ClassName[] = L"TfrmRingSet";
constexpr DWORD WindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD WindowExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// Command ids by control, in the order of forms::RingSetControl; none is
// IDOK or IDCANCEL, which Enter and Escape send.
constexpr int FirstId = 100;
// For example, the control at index 3 gets id 103. OtherId starts at 200, so forms::RingSetControl
// must keep below 100 members for its ids to stay apart from these.
int idOf(Control control)
{
    return FirstId + static_cast<int>(control);
}
enum OtherId { IdLabel = 200, IdRingCountArrows, IdPointsArrows, IdRadialsArrows, IdPreview, IdProgress, IdClose };
// Posted by Create's work from its thread (wakeFromWork).
constexpr UINT WorkWake = WM_APP + 10;

// Converts the design's captions, held as Windows-1252 text, to the wide text the controls take.
std::wstring shown(std::string_view cp1252)
{
    return winui::fromCp1252(cp1252);
}

COLORREF ringColour()
{
    return RGB(0x1f, 0x5f, 0xbf);
}
COLORREF radialColour()
{
    return RGB(0xbf, 0x3f, 0x1f);
}

// A point of the preview in whole pixels; rounding is all that drawing needs.
POINT pixel(const forms::PreviewPoint& point)
{
    return {static_cast<LONG>(std::lround(point.x)), static_cast<LONG>(std::lround(point.y))};
}

// A path of fewer than two points draws nothing, since one point makes no line.
void drawPath(HDC dc, const forms::PreviewPath& path)
{
    std::vector<POINT> points;
    points.reserve(path.size());
    for (const forms::PreviewPoint& point : path)
        points.push_back(pixel(point));
    if (points.size() >= 2)
        Polyline(dc, points.data(), static_cast<int>(points.size()));
}

}  // namespace

// The view functions are private because the window is used only through ShowRingSetWindow and
// through the logic that holds it as its view.
class TfrmRingSet final : private forms::RingSetView {
public:
    TfrmRingSet(HWND owner, ozi::OziApi& ozi, const std::string& settingsDirectory, const forms::RingSetStart& start);
    ~TfrmRingSet() override;
    void showModal();

    // For winui::formProcedure.
    void attach(HWND window) { window_ = window; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void createControls();
    HWND control(Control which) const;
    winui::SpinEdit* spin(Control which) const;
    void paintPreview(const DRAWITEMSTRUCT& item) const;
    void run(void (forms::RingSetLogic::*handler)());
    void FormClose();

    // ---------------------------------------------- forms::RingSetView
    FORMS_RING_SET_VIEW_FUNCTIONS

    HWND window_ = nullptr;
    forms::RingSetLogic logic_;
    std::vector<HWND> controls_;  // by forms::RingSetControl
    std::unique_ptr<winui::SpinEdit> spndtRingCount, spndtPoints, spndtRadials;
    HWND lblCentre = nullptr;
    HWND pbxPreview = nullptr;
    HWND lblPreviewNote = nullptr;
    HWND prgbCreate = nullptr;
    HWND btnClose = nullptr;
    forms::PreviewDrawing drawing_;
    HWND focusOnDeactivation_ = nullptr;
    bool open_ = false;
    bool closed_ = false;
    int quiet_ = 0;  // above 0 while the program, not the user, changes a control
};

// logic_ is built before the window and its controls exist, so the logic's constructor must not
// call the view; FormShow, run last, is where it first may.
TfrmRingSet::TfrmRingSet(HWND owner, ozi::OziApi& ozi, const std::string& settingsDirectory,
                         const forms::RingSetStart& start)
    : logic_(*this, ozi, settingsDirectory, start)
{
    winui::registerWindowClass(ClassName, winui::formProcedure<TfrmRingSet>);
    // The design's client size is scaled, and AdjustWindowRectEx then widens it by the caption and
    // frame to the outer size the window must be created with.
    RECT frame{0, 0, winui::scaled(ClientWidth), winui::scaled(ClientHeight)};
    AdjustWindowRectEx(&frame, WindowStyle, FALSE, WindowExStyle);
    // Centred on the work area of the main window's screen, and whole on it.
    const winui::Place place =
        winui::placeOnScreenOf(owner, {0, 0, frame.right - frame.left, frame.bottom - frame.top}, true);
    // The style has no WS_VISIBLE, so the window is still hidden when FormShow runs. `this` is
    // passed as the creation parameter for winui::formProcedure.
    window_ = CreateWindowExW(WindowExStyle, ClassName, shown(WindowCaption).c_str(), WindowStyle, place.left,
                              place.top, place.width, place.height, owner, nullptr, GetModuleHandleW(nullptr), this);
    createControls();
    winui::runReporting([this] { logic_.FormShow(); });
}

TfrmRingSet::~TfrmRingSet()
{
    // IsWindow covers a window that was never created or is already gone, so the destructor can
    // run in either case.
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void TfrmRingSet::createControls()
{
    using winui::createControl;
    // Room for every control up to Cancel. Each control stored through set must therefore have an
    // index no greater than Cancel's.
    controls_.assign(static_cast<std::size_t>(Control::Cancel) + 1, nullptr);
    const auto set = [this](Control which, HWND handle) { controls_[static_cast<std::size_t>(which)] = handle; };
    // Every label shares IdLabel, since none of them is ever told apart by id.
    const auto label = [this](std::string_view caption, const forms::Place& place) {
        return createControl(window_, L"STATIC", shown(caption), SS_LEFT | SS_NOPREFIX, place, IdLabel);
    };
    const auto edit = [this](Control which, const forms::Place& place) {
        HWND created = createControl(window_, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, place, idOf(which),
                                     WS_EX_CLIENTEDGE);
        // A text of any length, whole: an edit takes 32767 characters otherwise.
        SendMessageW(created, EM_SETLIMITTEXT, 0, 0);
        return created;
    };
    const auto button = [this](Control which, std::string_view caption, const forms::Place& place, DWORD style) {
        return createControl(window_, L"BUTTON", shown(caption), WS_TABSTOP | style, place, idOf(which));
    };
    // A combo box's height includes its dropped list, so eight times the closed box's height
    // leaves room for that list below it.
    const auto combo = [this](Control which, const forms::Place& place) {
        // The list drops below the box.
        return createControl(window_, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                             {place.left, place.top, place.width, place.height * 8}, idOf(which));
    };

    // Created in the tab order; each pair of radio buttons a group of its own.
    set(Control::CentreOfMainWindow, button(Control::CentreOfMainWindow, CentreOfMainWindowCaption,
                                            CentreOfMainWindowPlace, BS_AUTORADIOBUTTON | WS_GROUP));
    lblCentre = createControl(window_, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, CentreTextPlace, IdLabel);
    set(Control::CentreFromFile,
        button(Control::CentreFromFile, CentreFromFileCaption, CentreFromFilePlace, BS_AUTORADIOBUTTON));
    set(Control::CentreFile, edit(Control::CentreFile, CentreFilePlace));
    // WS_GROUP here starts a new group at the edit, which closes the centre pair's group before
    // it. Arrow keys then move between the two radio buttons only.
    SetWindowLongPtrW(controls_[static_cast<std::size_t>(Control::CentreFile)], GWL_STYLE,
                      GetWindowLongPtrW(controls_[static_cast<std::size_t>(Control::CentreFile)], GWL_STYLE) | WS_GROUP);
    set(Control::CentreFileLook, button(Control::CentreFileLook, LookCaption, CentreFileLookPlace, BS_PUSHBUTTON));
    set(Control::RingsByCount, button(Control::RingsByCount, RingsByCountCaption, RingsByCountPlace,
                                      BS_AUTORADIOBUTTON | WS_GROUP));
    // A spin edit is two windows: the edit under idOf(RingCount), and its arrows under their own
    // id. controls_ holds only the edit.
    spndtRingCount = std::make_unique<winui::SpinEdit>(window_, RingCountPlace, idOf(Control::RingCount),
                                                       IdRingCountArrows);
    set(Control::RingCount, spndtRingCount->handle());
    HWND lblInterval = label(IntervalCaption, IntervalLabelPlace);
    set(Control::Interval, edit(Control::Interval, IntervalPlace));
    set(Control::RingsByList, button(Control::RingsByList, RingsByListCaption, RingsByListPlace, BS_AUTORADIOBUTTON));
    set(Control::Radii, edit(Control::Radii, RadiiPlace));
    // As with the centre file edit, this ends the rings pair's group at the radii edit.
    SetWindowLongPtrW(controls_[static_cast<std::size_t>(Control::Radii)], GWL_STYLE,
                      GetWindowLongPtrW(controls_[static_cast<std::size_t>(Control::Radii)], GWL_STYLE) | WS_GROUP);
    HWND lblUnit = label(UnitCaption, UnitLabelPlace);
    set(Control::Unit, combo(Control::Unit, UnitPlace));
    // Items are added in the order of ring::lengthUnits, so a combo index is a position in that
    // list. The format combo below follows formats::fileFormats in the same way.
    for (const ring::LengthUnit& unit : ring::lengthUnits())
        SendMessageW(control(Control::Unit), CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(winui::fromUtf8(unit.name).c_str()));
    HWND lblPoints = label(PointsCaption, PointsLabelPlace);
    spndtPoints = std::make_unique<winui::SpinEdit>(window_, PointsPlace, idOf(Control::Points), IdPointsArrows);
    set(Control::Points, spndtPoints->handle());
    HWND lblRadials = label(RadialsCaption, RadialsLabelPlace);
    spndtRadials = std::make_unique<winui::SpinEdit>(window_, RadialsPlace, idOf(Control::Radials), IdRadialsArrows);
    set(Control::Radials, spndtRadials->handle());
    HWND lblFormat = label(FormatCaption, FormatLabelPlace);
    set(Control::Format, combo(Control::Format, FormatPlace));
    for (const formats::FileFormatInfo& format : formats::fileFormats())
        SendMessageW(control(Control::Format), CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(winui::fromUtf8(format.title).c_str()));
    HWND lblDirectory = label(DirectoryCaption, DirectoryLabelPlace);
    set(Control::Directory, edit(Control::Directory, DirectoryPlace));
    set(Control::DirLook, button(Control::DirLook, LookCaption, DirLookPlace, BS_PUSHBUTTON));
    HWND lblFileName = label(FileNameCaption, FileNameLabelPlace);
    set(Control::FileName, edit(Control::FileName, FileNamePlace));
    set(Control::OneFileEach, button(Control::OneFileEach, OneFileEachCaption, OneFileEachPlace, BS_AUTOCHECKBOX));
    set(Control::AutoLoad, button(Control::AutoLoad, AutoLoadCaption, AutoLoadPlace, BS_AUTOCHECKBOX));
    // SS_OWNERDRAW makes the static ask its parent to draw it, which arrives as the WM_DRAWITEM
    // that paintPreview answers.
    pbxPreview = createControl(window_, L"STATIC", L"", SS_OWNERDRAW, PreviewPlace, IdPreview);
    lblPreviewNote = createControl(window_, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, PreviewNotePlace, IdLabel);
    prgbCreate = createControl(window_, PROGRESS_CLASSW, L"", 0, ProgressPlace, IdProgress);
    set(Control::Cancel, button(Control::Cancel, CancelCaption, CancelPlace, BS_PUSHBUTTON));
    set(Control::Create, button(Control::Create, CreateCaption, CreatePlace, BS_PUSHBUTTON));
    btnClose = createControl(window_, L"BUTTON", shown(CloseCaption), WS_TABSTOP | BS_PUSHBUTTON, ClosePlace,
                             IdClose);
    // The first control of the tab order is where focus starts, both in showModal and on the first
    // activation.
    focusOnDeactivation_ = control(Control::CentreOfMainWindow);

    winui::setControlNames(
        {{window_, "frmRingSet"}, {control(Control::CentreOfMainWindow), "rbtnCentreOfMainWindow"},
         {lblCentre, "lblCentre"}, {control(Control::CentreFromFile), "rbtnCentreFromFile"},
         {control(Control::CentreFile), "edtCentreFile"}, {control(Control::CentreFileLook), "btnCentreFileLook"},
         {control(Control::RingsByCount), "rbtnRingsByCount"}, {control(Control::RingCount), "spndtRingCount"},
         {lblInterval, "lblInterval"}, {control(Control::Interval), "edtInterval"},
         {control(Control::RingsByList), "rbtnRingsByList"}, {control(Control::Radii), "edtRadii"},
         {lblUnit, "lblUnit"}, {control(Control::Unit), "cmbxUnit"}, {lblPoints, "lblPoints"},
         {control(Control::Points), "spndtPoints"}, {lblRadials, "lblRadials"},
         {control(Control::Radials), "spndtRadials"}, {lblFormat, "lblFormat"}, {control(Control::Format), "cmbxFormat"},
         {lblDirectory, "lblDirectory"}, {control(Control::Directory), "edtDirectory"},
         {control(Control::DirLook), "btnDirLook"}, {lblFileName, "lblFileName"},
         {control(Control::FileName), "edtFileName"}, {control(Control::OneFileEach), "chkbxOneFileEach"},
         {control(Control::AutoLoad), "chkbxAutoLoad"}, {pbxPreview, "pbxPreview"},
         {lblPreviewNote, "lblPreviewNote"}, {prgbCreate, "prgbCreate"}, {control(Control::Cancel), "btnCancel"},
         {control(Control::Create), "btnCreate"}, {btnClose, "btnClose"}});
}

// open_ is the flag handed to winui::runModal. FormClose clearing it is what ends the modal run.
void TfrmRingSet::showModal()
{
    open_ = true;
    SetFocus(focusOnDeactivation_);
    winui::runModal(window_, open_);
}

// Every logic handler goes through winui::runReporting, so a failing handler is reported rather
// than passed up into the window procedure.
void TfrmRingSet::run(void (forms::RingSetLogic::*handler)())
{
    winui::runReporting([this, handler] { (logic_.*handler)(); });
}

// closed_ keeps the logic's FormClose to one call, even when both the close box and closeWindow
// reach this. Hiding the window also gives the owner back its place in front.
void TfrmRingSet::FormClose()
{
    if (!closed_) {
        closed_ = true;
        run(&forms::RingSetLogic::FormClose);
    }
    // Destroyed by ShowRingSetWindow once the modal loop has returned.
    open_ = false;
    ShowWindow(window_, SW_HIDE);
}

LRESULT TfrmRingSet::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // While quiet_ is above 0, a control's notification comes from setText and not from the
        // user, so it is dropped.
        if (quiet_ > 0)
            return 0;
        // The buttons with handlers of their own are tested before the id range, so one of them
        // that also falls in that range still reaches its own handler.
        if (code == BN_CLICKED) {
            if (id == IdClose)
                run(&forms::RingSetLogic::btnCloseClick);
            else if (id == idOf(Control::Create))
                run(&forms::RingSetLogic::btnCreateClick);
            else if (id == idOf(Control::Cancel))
                run(&forms::RingSetLogic::btnCancelClick);
            else if (id == idOf(Control::CentreFileLook))
                run(&forms::RingSetLogic::btnCentreFileLookClick);
            else if (id == idOf(Control::DirLook))
                run(&forms::RingSetLogic::btnDirLookClick);
            else if (id >= FirstId && id <= idOf(forms::LastChoiceControl))
                run(&forms::RingSetLogic::ValuesChange);  // a radio button or a check box
        } else if (code == EN_CHANGE && id >= FirstId && id <= idOf(forms::LastChoiceControl)) {
            run(&forms::RingSetLogic::ValuesChange);
        } else if (code == CBN_SELCHANGE) {
            run(id == idOf(Control::Format) ? &forms::RingSetLogic::cmbxFormatChange
                                            : &forms::RingSetLogic::ValuesChange);
        }
        return 0;  // IDOK and IDCANCEL from Enter and Escape: nothing
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Only the spin edit whose arrows sent UDN_DELTAPOS takes the step. Any other notification
        // goes on to DefWindowProcW.
        for (winui::SpinEdit* edit : {spndtRingCount.get(), spndtPoints.get(), spndtRadials.get()})
            if (header->hwndFrom == edit->arrows() && header->code == UDN_DELTAPOS)
                return edit->arrowsNotified(*reinterpret_cast<const NMUPDOWN*>(lParam));
        break;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->hwndItem == pbxPreview) {
            paintPreview(*item);
            return TRUE;
        }
        break;
    }
    // focusOnDeactivation_ holds the control that gets focus back when the window is activated
    // again.
    case WM_ACTIVATE:
        winui::keepFocusOnActivation(window_, wParam, focusOnDeactivation_);
        return 0;
    // Runs on the window's own thread, so the logic sees the work's changes there and never on the
    // worker thread.
    case WorkWake:
        run(&forms::RingSetLogic::workChange);
        return 0;
    // Returning without DefWindowProcW keeps the window from being destroyed here. FormClose only
    // hides it.
    case WM_CLOSE:  // the close box and Alt+F4
        FormClose();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// The preview's drawing comes whole from drawing_, which showPreview sets. This function only
// turns its points into pixels, colours and text.
void TfrmRingSet::paintPreview(const DRAWITEMSTRUCT& item) const
{
    HDC dc = item.hDC;
    const RECT area = item.rcItem;
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &area, GetSysColorBrush(COLOR_BTNSHADOW));
    // The stock DC pen lets SetDCPenColor change colour between rings, radials and marks without
    // creating any pen. The old objects are put back at the end because the device context belongs
    // to the system's draw call.
    const HGDIOBJ previousPen = SelectObject(dc, GetStockObject(DC_PEN));
    const HGDIOBJ previousFont = SelectObject(dc, winui::designFont(8));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));

    SetDCPenColor(dc, ringColour());
    for (const forms::PreviewPath& ring : drawing_.rings)
        drawPath(dc, ring);
    SetDCPenColor(dc, radialColour());
    for (const forms::PreviewPath& radial : drawing_.radials)
        drawPath(dc, radial);

    SetDCPenColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    for (const forms::PreviewPoint& each : drawing_.centres) {
        const POINT centre = pixel(each);
        // Polyline leaves out the last pixel, so a line from x-3 to x+4 covers x-3 to x+3. Each
        // arm of the cross is then 7 pixels long, centred on the point.
        drawPath(dc, {{centre.x - 3.0, double(centre.y)}, {centre.x + 4.0, double(centre.y)}});
        drawPath(dc, {{double(centre.x), centre.y - 3.0}, {double(centre.x), centre.y + 4.0}});
    }
    // The shaft of the north arrow, then both sides of its head as one three-point line through
    // the tip.
    drawPath(dc, {drawing_.northFrom, drawing_.northTo});
    drawPath(dc, {drawing_.northHeadLeft, drawing_.northTo, drawing_.northHeadRight});
    // Each text by the corner of its box that the drawing places, so that a
    // larger font grows away from its line.
    const UINT previousAlign = SetTextAlign(dc, TA_RIGHT | TA_TOP);
    const POINT north = pixel(drawing_.northLabelTopRight);
    TextOutW(dc, north.x, north.y, L"N", 1);
    if (drawing_.hasScaleBar) {
        const forms::PreviewScaleBar& bar = drawing_.scaleBar;
        // The bar, with a tick rising tickHeight above each end, since y grows downwards on
        // screen.
        drawPath(dc, {{bar.from.x, bar.from.y - bar.tickHeight}, bar.from, bar.to, {bar.to.x, bar.to.y - bar.tickHeight}});
        const std::wstring label = winui::fromUtf8(bar.label);
        SetTextAlign(dc, TA_LEFT | TA_BOTTOM);
        const POINT at = pixel(bar.labelBottomLeft);
        TextOutW(dc, at.x, at.y, label.c_str(), static_cast<int>(label.size()));
    }
    SetTextAlign(dc, previousAlign);
    SelectObject(dc, previousFont);
    SelectObject(dc, previousPen);
}

// ------------------------------------------------- forms::RingSetView

HWND TfrmRingSet::control(Control which) const
{
    return controls_[static_cast<std::size_t>(which)];
}

winui::SpinEdit* TfrmRingSet::spin(Control which) const
{
    switch (which) {
    case Control::RingCount: return spndtRingCount.get();
    case Control::Points: return spndtPoints.get();
    case Control::Radials: return spndtRadials.get();
    default: return nullptr;
    }
}

// Edit text comes back from the wide control text as UTF-8, the encoding the logic uses
// throughout.
std::string TfrmRingSet::text(Control which) const
{
    return winui::toUtf8(winui::windowText(control(which)));
}

// A counter rather than a flag, so that nested quiet changes end only when the outermost one does.
void TfrmRingSet::setText(Control which, std::string_view value)
{
    ++quiet_;
    winui::setWindowText(control(which), winui::fromUtf8(value));
    --quiet_;
}

int TfrmRingSet::item(Control which) const
{
    return static_cast<int>(SendMessageW(control(which), CB_GETCURSEL, 0, 0));
}

// The index counts positions in the list filled in createControls. Passing -1 clears the
// selection.
void TfrmRingSet::setItem(Control which, int index)
{
    SendMessageW(control(which), CB_SETCURSEL, static_cast<WPARAM>(index), 0);  // sends no CBN_SELCHANGE
}

bool TfrmRingSet::ticked(Control which) const
{
    return SendMessageW(control(which), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// BM_SETCHECK touches one button only, so the other radio button of a pair is cleared by hand
// here.
void TfrmRingSet::setTicked(Control which, bool on)
{
    // A radio button ticked clears the other of its pair.
    const auto partner = [](Control button) {
        switch (button) {
        case Control::CentreOfMainWindow: return Control::CentreFromFile;
        case Control::CentreFromFile: return Control::CentreOfMainWindow;
        case Control::RingsByCount: return Control::RingsByList;
        case Control::RingsByList: return Control::RingsByCount;
        default: return button;
        }
    };
    SendMessageW(control(which), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    // Only ticking clears the partner; unticking leaves it alone. A check box is its own partner,
    // so for it nothing more is done.
    if (const Control other = partner(which); other != which && on)
        SendMessageW(control(other), BM_SETCHECK, BST_UNCHECKED, 0);
}

void TfrmRingSet::setEnabled(Control which, bool enabled)
{
    EnableWindow(control(which), enabled ? TRUE : FALSE);
    // A spin edit's arrows are a window of their own and must be enabled or disabled along with
    // its edit.
    if (winui::SpinEdit* edit = spin(which))
        EnableWindow(edit->arrows(), enabled ? TRUE : FALSE);
}

void TfrmRingSet::focus(Control which)
{
    SetFocus(control(which));
    // Selects the whole text, so that typing replaces the value the logic has pointed the user to.
    SendMessageW(control(which), EM_SETSEL, 0, -1);
}

void TfrmRingSet::setCentreText(std::string_view value)
{
    winui::setWindowText(lblCentre, winui::fromUtf8(value));
}

// The preview's client size, in pixels, is the space the logic lays its drawing out for.
int TfrmRingSet::previewWidth() const
{
    RECT area{};
    GetClientRect(pbxPreview, &area);
    return area.right - area.left;
}

int TfrmRingSet::previewHeight() const
{
    RECT area{};
    GetClientRect(pbxPreview, &area);
    return area.bottom - area.top;
}

void TfrmRingSet::showPreview(const forms::PreviewDrawing& drawing)
{
    drawing_ = drawing;
    // Erasing and invalidating the preview makes it draw again through WM_DRAWITEM with the new
    // copy of the drawing.
    InvalidateRect(pbxPreview, nullptr, TRUE);
}

void TfrmRingSet::setPreviewNote(std::string_view value)
{
    winui::setWindowText(lblPreviewNote, winui::fromUtf8(value));
}

void TfrmRingSet::setProgress(std::size_t done, std::size_t all)
{
    // The bar counts in ints: a larger count is shown in proportion.
    constexpr auto Most = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // For example, all = 3,000,000,000 is more than INT_MAX (2,147,483,647), so scale = 1 + 1 = 2.
    // The range becomes 1,500,000,000, and done is halved as well.
    const std::size_t scale = all > Most ? all / Most + 1 : 1;
    // An empty job (all = 0) gets a range of 1, because a range from 0 to 0 cannot be set; its
    // position then stays 0.
    SendMessageW(prgbCreate, PBM_SETRANGE32, 0, static_cast<LPARAM>(all == 0 ? 1 : all / scale));
    SendMessageW(prgbCreate, PBM_SETPOS, static_cast<WPARAM>(std::min(done, all) / scale), 0);
}

// Posting only queues the message, so it is fine to call from another thread. Several wakes may
// arrive before the window takes one.
void TfrmRingSet::wakeFromWork()
{
    // From the work's thread: the window's own thread runs the logic's
    // handler when it takes the message.
    PostMessageW(window_, WorkWake, 0, 0);
}

forms::MessageAnswer TfrmRingSet::showMessage(forms::MessageKind kind, std::string_view value)
{
    return winui::showMessage(kind, value);
}

void TfrmRingSet::reportCurrentException()
{
    winui::reportCurrentException();
}

bool TfrmRingSet::askForDirectory(std::int32_t filterIndex, std::string& directory)
{
    // The directory dialog edits `directory` in place and says whether a directory was chosen.
    return ShowDirectoryDialog(window_, filterIndex, directory);
}

bool TfrmRingSet::askForCentreFile(std::string& path)
{
    // "Waypoint files\0*.wpt;*.gpx;*.csv\0\0" from the centre formats' table.
    std::wstring filter = shown(CentreFileFilterCaption) + L'\0';
    // Right after the caption's terminating null, back() is that null, so the first extension gets
    // "*" and each later one gets ";*".
    for (const formats::CentreFormatInfo& format : formats::centreFormats())
        filter += (filter.back() == L'\0' ? L"*" : L";*") + winui::fromUtf8(format.extension);
    // Two more nulls end the single filter pair and the whole filter list.
    filter += std::wstring(2, L'\0');
    // The current path, when there is one, is the dialog's starting name. The buffer is MAX_PATH *
    // 4 characters long, and nMaxFile counts characters, not bytes.
    std::wstring chosen = winui::fromUtf8(path);
    chosen.resize(MAX_PATH * 4, L'\0');
    const std::wstring title = shown(CentreFileTitle);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window_;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = chosen.data();
    dialog.nMaxFile = static_cast<DWORD>(chosen.size());
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // On cancel or failure, `path` keeps its old value.
    if (!GetOpenFileNameW(&dialog))
        return false;
    // The dialog writes a null-terminated name into the fixed buffer. The string is cut at that
    // null before converting.
    chosen.resize(chosen.find(L'\0'));
    path = winui::toUtf8(chosen);
    return true;
}

void TfrmRingSet::closeWindow()
{
    FormClose();
}

// The window lives on the stack. Its destructor destroys the hidden window once showModal has
// returned.
void ShowRingSetWindow(HWND owner, ozi::OziApi& ozi, const std::string& settingsDirectory,
                       const forms::RingSetStart& start)
{
    TfrmRingSet window(owner, ozi, settingsDirectory, start);
    window.showModal();
}
