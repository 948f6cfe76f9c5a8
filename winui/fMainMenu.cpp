/*
 * Builds the main window on the Windows API and connects it to forms::MainWindowLogic, which holds
 * the behaviour. The window implements the view calls the logic makes (field texts, format index,
 * radius, messages and dialogs) and forwards clicks and field exits to the logic's handlers. The
 * constructor creates the menu, the window, the controls and the leave handlers in that order,
 * then runs logic_.FormCreate. Buttons and menu commands first commit the focused field through
 * its FieldWatch, and run their handler only when that commit succeeds. Closing runs FormClose
 * once, then destroys the window, whose WM_DESTROY posts the quit message.
 */
#include "winui/fMainMenu.h"

#include <commctrl.h>
#include <commdlg.h>

#include "forms/main_window_design.h"
#include "forms/ring_set_design.h"
#include "geodesy/DS02GEO.h"
#include "winui/DD99DIR.h"
#include "winui/control_names.h"
#include "winui/error_report.h"
#include "winui/fHelp.h"
#include "winui/fRingSet.h"
#include "winui/text_fit.h"
#include "winui/wide_text.h"

TfrmMainMenu* frmMainMenu = nullptr;

namespace {

// ------------------------------------------------------------------ design
using namespace forms::main_window_design;
constexpr wchar_t ClassName[] = L"TfrmMainMenu";
// A resizable border.
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD WindowExStyle = WS_EX_CONTROLPARENT;
// The group's items in a column inside its frame, below its caption.
constexpr int ItemsLeft = 8, ItemsTop = 18, ItemHeight = 24, ItemInset = 16;

// Command ids; none is IDOK or IDCANCEL, which Enter and Escape send.
enum ControlId {
    // The ids follow one another, so IdFormat0 + n is the command id of format item n. IdLabel is
    // shared by all five labels, which send no commands that are handled.
    IdRadioGroup = 100,
    IdFormat0,
    IdFormat1,
    IdFormat2,
    IdMaskEdit1,
    IdMaskEdit2,
    IdRadius,
    IdRadiusArrows,
    IdDirectory,
    IdDirLook,
    IdFileName,
    IdAutoLoad,
    IdExecute,
    IdRingSet,
    IdPrinterSetup,
    IdExit,
    IdHelp,
    IdLabel,
};

// The design's captions are kept in Windows-1252; this converts them to UTF-16.
std::wstring text(std::string_view cp1252)
{
    return winui::fromCp1252(cp1252);
}

}  // namespace

// logic_ is handed the member settingsDirectory_, not the moved-from argument, which requires
// settingsDirectory_ to be initialised before logic_.
TfrmMainMenu::TfrmMainMenu(ozi::OziApi& ozi, std::string settingsDirectory)
    : ozi_(ozi), settingsDirectory_(std::move(settingsDirectory)), logic_(*this, ozi, settingsDirectory_)
{
    // Set before anything is created, so frmMainMenu refers to this object for the rest of
    // construction, FormCreate included.
    frmMainMenu = this;
    winui::registerWindowClass(ClassName, winui::formProcedure<TfrmMainMenu>);
    // The menu must exist before CreateWindowExW, which receives MainMenu1 as the window's menu.
    createMenu();
    window_ = CreateWindowExW(WindowExStyle, ClassName, text(WindowCaption).c_str(), WindowStyle,
                              winui::scaled(WindowPlace.left), winui::scaled(WindowPlace.top),
                              winui::scaled(WindowPlace.width), winui::scaled(WindowPlace.height), nullptr,
                              MainMenu1, GetModuleHandleW(nullptr), this);
    createControls();
    // Needs the controls from createControls, since it attaches handlers to their watches.
    connectHandlers();
    // A single accelerator: Alt+R sends IdRingSet as WM_COMMAND with code 1. It takes effect only
    // where the message loop passes messages through translateAccelerator.
    ACCEL ringSet{FALT | FVIRTKEY, 'R', IdRingSet};
    accelerators_ = CreateAcceleratorTableW(&ringSet, 1);
    // A failure while the window is being created is reported as any
    // handler's would be; the window is still created and shown.
    winui::runReporting([this] { logic_.FormCreate(); });
}

TfrmMainMenu::~TfrmMainMenu()
{
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (accelerators_ != nullptr)
        DestroyAcceleratorTable(accelerators_);
    // These are the handles PrintDlgW returned in showPrinterSetup, freed only here.
    if (printerMode_ != nullptr)
        GlobalFree(printerMode_);
    if (printerNames_ != nullptr)
        GlobalFree(printerNames_);
    if (frmMainMenu == this)
        frmMainMenu = nullptr;
}

void TfrmMainMenu::show(int showCommand)
{
    // The window opens with the focus on the format group's selected item,
    // which its activation gives back.
    const std::int32_t selected = formatIndex();
    // formatIndex gives -1 when no item is checked; the first item then takes the focus.
    focusOnDeactivation_ = RadioGroup1Items[static_cast<std::size_t>(selected >= 0 ? selected : 0)];
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(focusOnDeactivation_);
}

// True when the message was this window's accelerator keystroke and has already been sent as
// WM_COMMAND; the caller should then neither translate nor dispatch it.
bool TfrmMainMenu::translateAccelerator(MSG& message)
{
    return TranslateAcceleratorW(window_, accelerators_, &message) != 0;
}

void TfrmMainMenu::createMenu()
{
    MainMenu1 = CreateMenu();
    File1 = CreatePopupMenu();
    // Alt+R, named beside the item, is the window's accelerator.
    AppendMenuW(File1, MF_STRING, IdRingSet,
                (text(forms::ring_set_design::MenuCaption) + L"\tAlt+R").c_str());
    AppendMenuW(File1, MF_STRING, IdPrinterSetup, text(PrinterSetupCaption).c_str());
    AppendMenuW(File1, MF_SEPARATOR, 0, nullptr);  // N1
    AppendMenuW(File1, MF_STRING, IdExit, text(ExitCaption).c_str());
    AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(File1), text(FileMenuCaption).c_str());
    // Help is a command of the menu bar itself, without a menu.
    AppendMenuW(MainMenu1, MF_STRING, IdHelp, text(HelpCaption).c_str());
    // The names are stored as item data, so each one must be a literal that lives for the whole
    // run.
    winui::setMenuItemName(File1, IdRingSet, "RingSet1");
    winui::setMenuItemName(File1, IdPrinterSetup, "PrinterSetup1");
    winui::setMenuItemName(File1, IdExit, "Exit1");
    winui::setMenuItemName(MainMenu1, IdHelp, "Help1");
}

void TfrmMainMenu::createControls()
{
    using winui::createControl;
    // Created in the tab order (0 to 8); the labels and the group's frame
    // take no focus.
    Label1 = createControl(window_, L"STATIC", text(LatitudeCaption), SS_LEFT | SS_NOPREFIX, Label1Place, IdLabel);
    Label2 = createControl(window_, L"STATIC", text(LongitudeCaption), SS_LEFT | SS_NOPREFIX, Label2Place, IdLabel);
    Label3 = createControl(window_, L"STATIC", text(DirectoryCaption), SS_LEFT | SS_NOPREFIX, Label3Place, IdLabel);
    Label4 = createControl(window_, L"STATIC", text(FileNameCaption), SS_LEFT | SS_NOPREFIX, Label4Place, IdLabel);
    Label5 = createControl(window_, L"STATIC", text(RadiusCaption), SS_LEFT | SS_NOPREFIX, Label5Place, IdLabel);
    for (HWND label : {Label1, Label2, Label3, Label4, Label5})
        winui::fitToCaption(label);

    RadioGroup1 = createControl(window_, L"BUTTON", text(FormatCaption), BS_GROUPBOX, RadioGroup1Place, IdRadioGroup);
    const auto formats = geodesy::positionFormats();
    for (std::size_t item = 0; item < RadioGroup1Items.size(); ++item) {
        // Item n sits ItemsTop + 24·n below the group's top. For example, item 2 is 18 + 48 = 66
        // pixels down, 8 in from the frame's left, 20 high and 16 narrower than the frame.
        const winui::Place place{RadioGroup1Place.left + ItemsLeft,
                                 RadioGroup1Place.top + ItemsTop + static_cast<int>(item) * ItemHeight,
                                 RadioGroup1Place.width - ItemInset, ItemHeight - 4};
        // One tab stop for the group: the dialog keys move among its items.
        const DWORD style = BS_AUTORADIOBUTTON | (item == 0 ? WS_GROUP | WS_TABSTOP : 0);
        // formats must hold at least as many entries as RadioGroup1Items, since it is indexed by
        // the same item.
        RadioGroup1Items[item] = createControl(window_, L"BUTTON", text(formats[item].caption), style, place,
                                               IdFormat0 + static_cast<int>(item));
    }
    // This also records shownFormat_, so a first click on the designed item does not count as a
    // change.
    setFormatIndex(DesignedFormat);

    const auto maskEdit = [this](const geodesy::InitialField& initial, const winui::Place& place, int id) {
        auto created = std::make_unique<winui::MaskEdit>(window_, place, id);
        // WS_GROUP makes each masked field start a new group, which ends the format items' group
        // before it, so the arrow keys cycle among the three radio items only.
        SetWindowLongPtrW(created->handle(), GWL_STYLE, GetWindowLongPtrW(created->handle(), GWL_STYLE) | WS_GROUP);
        created->setEditMask(initial.mask);
        created->setMaxLength(initial.maxLength);
        created->setFieldText(initial.text);
        return created;
    };
    MaskEdit1 = maskEdit(geodesy::initialLatitudeField(), MaskEdit1Place, IdMaskEdit1);
    MaskEdit2 = maskEdit(geodesy::initialLongitudeField(), MaskEdit2Place, IdMaskEdit2);
    // Two ids: one for the field and one for its up-down arrows. The arrows' UDN_DELTAPOS arrives
    // in handleMessage's WM_NOTIFY.
    spndtRadius = std::make_unique<winui::SpinEdit>(window_, RadiusPlace, IdRadius, IdRadiusArrows);
    edtTrackfileDir = createControl(window_, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, DirectoryPlace, IdDirectory,
                                    WS_EX_CLIENTEDGE);
    btnDirLook = createControl(window_, L"BUTTON", text(DirLookCaption), WS_TABSTOP | BS_PUSHBUTTON, DirLookPlace,
                               IdDirLook);
    edtTrackFileName = createControl(window_, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, FileNamePlace, IdFileName,
                                     WS_EX_CLIENTEDGE);
    // The caption left of the box.
    chkbxAutoLoad = createControl(window_, L"BUTTON", text(AutoLoadCaption),
                                  WS_TABSTOP | BS_AUTOCHECKBOX | BS_LEFTTEXT, AutoLoadPlace, IdAutoLoad);
    // Not the default button: Enter does not create.
    btnExecute = createControl(window_, L"BUTTON", text(ExecuteCaption), WS_TABSTOP | BS_PUSHBUTTON, ExecutePlace,
                               IdExecute);
    // No more characters than the settings keep.
    SendMessageW(edtTrackfileDir, EM_LIMITTEXT, DirectoryMaxLength, 0);
    SendMessageW(edtTrackFileName, EM_LIMITTEXT, FileNameMaxLength, 0);
    // fields_ maps a MainField to one of these four controls. The radius is not among them, and
    // fieldHandle, fieldText and setFieldText fall back to it or skip it.
    fields_ = {MaskEdit1.get(), MaskEdit2.get(), edtTrackfileDir, edtTrackFileName};
    // These watches report when the focus leaves each name box; connectHandlers gives them their
    // handlers.
    directoryWatch_.watch(edtTrackfileDir);
    fileNameWatch_.watch(edtTrackFileName);
    winui::fitLabelsToRoom(window_);
    winui::setControlNames({{window_, "frmMainMenu"}, {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"},
                            {Label4, "Label4"}, {Label5, "Label5"}, {RadioGroup1, "RadioGroup1"},
                            {RadioGroup1Items[0], "RadioGroup1[0]"}, {RadioGroup1Items[1], "RadioGroup1[1]"},
                            {RadioGroup1Items[2], "RadioGroup1[2]"}, {MaskEdit1->handle(), "MaskEdit1"},
                            {MaskEdit2->handle(), "MaskEdit2"}, {spndtRadius->handle(), "spndtRadius"},
                            {edtTrackfileDir, "edtTrackfileDir"}, {btnDirLook, "btnDirLook"},
                            {edtTrackFileName, "edtTrackFileName"}, {chkbxAutoLoad, "chkbxAutoLoad"},
                            {btnExecute, "btnExecute"}});
}

void TfrmMainMenu::connectHandlers()
{
    // Only MaskEdit1 has an Enter handler. The leave handlers call the logic's Exit handlers, and
    // commitFocusedField uses the same watches before any command.
    MaskEdit1->onEnter = [this] { logic_.MaskEdit1Enter(); };
    MaskEdit1->watch().onLeave = [this] { logic_.MaskEdit1Exit(); };
    MaskEdit2->watch().onLeave = [this] { logic_.MaskEdit2Exit(); };
    spndtRadius->watch().onLeave = [this] { logic_.spndtRadiusExit(); };
    directoryWatch_.onLeave = [this] { logic_.edtTrackfileDirExit(); };
    fileNameWatch_.onLeave = [this] { logic_.edtTrackFileNameExit(); };
}

// -------------------------------------------------------------- messages

LRESULT TfrmMainMenu::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // A button, a menu item (code 0) or an accelerator (code 1).
        const bool clicked = code == BN_CLICKED || (lParam == 0 && (code == 0 || code == 1));
        // For example, a menu click arrives with code 0 and lParam 0, and Alt+R with code 1 and
        // lParam 0. A control notification other than BN_CLICKED, such as an edit's change notice,
        // stops here.
        if (!clicked)
            return 0;
        switch (id) {
        // The radio items go through radioClicked, which ignores a click on the item already
        // shown. Neither they nor the check box commit the focused field first.
        case IdFormat0:
        case IdFormat1:
        case IdFormat2:
            radioClicked();
            break;
        case IdAutoLoad:
            winui::runReporting([this] { logic_.chkbxAutoLoadClick(); });
            break;
        case IdDirLook: command(&forms::MainWindowLogic::btnDirLookClick); break;
        case IdExecute: command(&forms::MainWindowLogic::btnExecuteClick); break;
        case IdRingSet: command(&forms::MainWindowLogic::RingSet1Click); break;
        case IdPrinterSetup: command(&forms::MainWindowLogic::PrinterSetup1Click); break;
        case IdExit: command(&forms::MainWindowLogic::Exit1Click); break;
        case IdHelp: command(&forms::MainWindowLogic::Help1Click); break;
        default: break;  // IDOK and IDCANCEL from Enter and Escape: nothing
        }
        return 0;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Only a position change of the radius arrows is handled, and its result is returned to
        // the up-down control; every other notification falls to DefWindowProcW.
        if (header->hwndFrom == spndtRadius->arrows() && header->code == UDN_DELTAPOS)
            return spndtRadius->arrowsNotified(*reinterpret_cast<const NMUPDOWN*>(lParam));
        break;
    }
    case WM_ACTIVATE:
        winui::keepFocusOnActivation(window_, wParam, focusOnDeactivation_);
        return 0;
    case WM_CLOSE:  // the close box, Alt+F4 and File, Exit
        // closed_ limits FormClose to a single run, even if WM_CLOSE arrives again before the
        // window is gone.
        if (!closed_) {
            closed_ = true;
            winui::runReporting([this] { logic_.FormClose(); });
        }
        // The window is destroyed whatever FormClose did, since runReporting wraps it; WM_DESTROY
        // then posts the quit message.
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TfrmMainMenu::radioClicked()
{
    // A click on the item already selected changes nothing.
    const std::int32_t selected = formatIndex();
    // BN_CLICKED also arrives when the checked item is clicked again. shownFormat_ holds the index
    // last handled, so RadioGroup1Click runs once per actual change.
    if (selected == shownFormat_)
        return;
    shownFormat_ = selected;
    winui::runReporting([this] { logic_.RadioGroup1Click(); });
}

bool TfrmMainMenu::commitFocusedField()
{
    // Only the watch whose control has the focus commits. With the focus elsewhere, on a button
    // for instance, there is nothing to commit and the command proceeds.
    HWND focus = GetFocus();
    for (winui::FieldWatch* watch : {&MaskEdit1->watch(), &MaskEdit2->watch(), &spndtRadius->watch(),
                                     &directoryWatch_, &fileNameWatch_})
        if (watch->handle() == focus)
            return watch->commit();
    return true;
}

void TfrmMainMenu::command(void (forms::MainWindowLogic::*handler)())
{
    // A field that fails to commit cancels the command, so a click leaves an invalid entry to its
    // field's own handling and does nothing more.
    if (!commitFocusedField())
        return;
    // handler points to a member function of MainWindowLogic and is called on logic_.
    winui::runReporting([this, handler] { (logic_.*handler)(); });
}

// ------------------------------------------------ forms::MainWindowView

// The masked fields' texts and masks cross in Windows-1252, every other text
// in UTF-8 (forms/main_window_view.h).

HWND TfrmMainMenu::fieldHandle(forms::MainField field) const
{
    // A field is looked up first among the masked fields, then among the name boxes; any other
    // field is the radius.
    if (const winui::MaskEdit* masked = fields_.masked(field))
        return masked->handle();
    if (HWND edit = fields_.nameEdit(field))
        return edit;
    return spndtRadius->handle();
}

std::string TfrmMainMenu::fieldText(forms::MainField field) const
{
    if (const winui::MaskEdit* masked = fields_.masked(field))
        return masked->fieldText();
    HWND edit = fields_.nameEdit(field);
    return edit != nullptr ? winui::toUtf8(winui::windowText(edit)) : std::string();  // the radius: radius()
}

void TfrmMainMenu::setFieldText(forms::MainField field, std::string_view value)
{
    // The radius is neither masked nor a name box and is ignored here; setRadius sets it.
    if (winui::MaskEdit* masked = fields_.masked(field))
        masked->setFieldText(value);
    else if (HWND edit = fields_.nameEdit(field))
        winui::setWindowText(edit, winui::fromUtf8(value));
}

void TfrmMainMenu::setCoordinateMasks(std::string_view latitudeMask, std::string_view longitudeMask)
{
    MaskEdit1->setEditMask(latitudeMask);
    MaskEdit2->setEditMask(longitudeMask);
}

std::int32_t TfrmMainMenu::formatIndex() const
{
    // Returns the first checked item in order, or -1 when none is checked.
    for (std::size_t item = 0; item < RadioGroup1Items.size(); ++item)
        if (SendMessageW(RadioGroup1Items[item], BM_GETCHECK, 0, 0) == BST_CHECKED)
            return static_cast<std::int32_t>(item);
    return -1;
}

void TfrmMainMenu::setFormatIndex(std::int32_t index)
{
    // Every item is set explicitly, so an index outside 0..2 unchecks them all.
    for (std::size_t item = 0; item < RadioGroup1Items.size(); ++item)
        SendMessageW(RadioGroup1Items[item], BM_SETCHECK,
                     static_cast<std::int32_t>(item) == index ? BST_CHECKED : BST_UNCHECKED, 0);
    // Read back from the buttons rather than copied from index, so an out-of-range index leaves -1
    // here.
    shownFormat_ = formatIndex();
}

std::int32_t TfrmMainMenu::radius() const
{
    return spndtRadius->value();
}

void TfrmMainMenu::setRadius(std::int32_t metres)
{
    spndtRadius->setValue(metres);
}

bool TfrmMainMenu::autoLoadTicked() const
{
    return SendMessageW(chkbxAutoLoad, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TfrmMainMenu::setAutoLoadTicked(bool ticked)
{
    SendMessageW(chkbxAutoLoad, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TfrmMainMenu::focusField(forms::MainField field)
{
    HWND control = fieldHandle(field);
    SetFocus(control);
    // Selects the whole text, from 0 to -1, so that typing replaces it.
    SendMessageW(control, EM_SETSEL, 0, -1);
}

forms::MessageAnswer TfrmMainMenu::showMessage(forms::MessageKind kind, std::string_view message)
{
    return winui::showMessage(kind, message);
}

void TfrmMainMenu::reportCurrentException()
{
    winui::reportCurrentException();
}

bool TfrmMainMenu::askForDirectory(std::int32_t filterIndex, std::string& directory)
{
    return ShowDirectoryDialog(window_, filterIndex, directory);
}

void TfrmMainMenu::showHelpWindow()
{
    ShowHelpWindow(window_);
}

void TfrmMainMenu::showRingSetWindow(const forms::RingSetStart& start)
{
    ShowRingSetWindow(window_, ozi_, settingsDirectory_, start);
}

void TfrmMainMenu::showPrinterSetup()
{
    // The system's printer set-up dialog; the choice is kept for the run,
    // since nothing in the program prints.
    PRINTDLGW setup{};
    setup.lStructSize = sizeof setup;
    setup.hwndOwner = window_;
    setup.hDevMode = printerMode_;
    setup.hDevNames = printerNames_;
    setup.Flags = PD_PRINTSETUP;
    // Only a confirmed dialog replaces the kept handles. The next call hands them back, so the
    // dialog opens on the last choice; while they are still null, the default printer is shown.
    if (PrintDlgW(&setup)) {
        printerMode_ = setup.hDevMode;
        printerNames_ = setup.hDevNames;
    }
}

void TfrmMainMenu::closeWindow()
{
    // Goes through WM_CLOSE, so File, Exit closes the window exactly as the close box does,
    // FormClose included.
    SendMessageW(window_, WM_CLOSE, 0, 0);
}
