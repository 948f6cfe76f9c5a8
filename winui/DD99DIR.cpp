/*
 * Implements the directory chooser of forms::DirectoryDialogView on plain Win32: a popup window
 * with a directory list, a drive box, a file list, a filter box and two buttons. The forms layer
 * drives it through the view calls. Each change of directory or filter refills the lists from
 * currentDir_ and fileMask_, and rowPaths_ holds the directory that each directory-list row opens.
 * ShowDirectoryDialog creates the single dialog held in frmDirectoryDlg and deletes it after each
 * showing.
 */
#include "winui/DD99DIR.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "forms/directory_dialog_design.h"
#include "winui/control_names.h"
#include "winui/wide_text.h"
#include "winui/window.h"

// Null while no dialog exists; set only by CreateDirectoryDialog and cleared by the destructor.
TfrmDirectoryDlg* frmDirectoryDlg = nullptr;

namespace {

// ------------------------------------------------------------------ design
constexpr wchar_t ClassName[] = L"TfrmDirectoryDlg";
using namespace forms::directory_dialog_design;
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD DialogExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
// For a drop-down-list combo box the window height includes the open list, so both combo boxes get
// this height instead of their designed one.
constexpr int DropDownHeight = 200;     // pixels: the open list of a combo box
// Each nesting level of a row is indented by this many blanks, so a row at level 3 starts with 6.
constexpr int IndentBlanks = 2;         // a nesting level in the directory list

enum ControlId { IdDirectoryList = 100, IdDriveBox, IdFileList, IdFilterBox, IdAccept, IdCancel };

bool isDirectory(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring fullPath(const std::wstring& path)
{
    std::wstring full(MAX_PATH * 4, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // GetFullPathNameW returns the length without the terminator when the path fits, a size at
    // least the buffer's when it does not, and 0 on failure; the last two leave an empty string.
    full.resize(length < full.size() ? length : 0);
    // "C:\" keeps its separator; every other directory drops a trailing one.
    while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/'))
        full.pop_back();
    return full;
}

}  // namespace

class TfrmDirectoryDlg final : public forms::DirectoryDialogView {
public:
    explicit TfrmDirectoryDlg(HWND owner);
    ~TfrmDirectoryDlg() override;

    // ------------------------------------ forms::DirectoryDialogView
    bool moveToDirectory(const std::string& path) override { return setDirectory(winui::fromUtf8(path)); }
    void selectFilter(std::int32_t index) override { setFilterIndex(index); }
    std::string currentDirectory() const override { return winui::toUtf8(currentDir_); }
    void showModally() override;
    void closeDialog() override { FormClose(); }

    // For winui::formProcedure.
    void attach(HWND window) { window_ = window; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK directoryListKeys(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    bool setDirectory(const std::wstring& path);
    void setFilterIndex(int index);
    void FormClose();
    void openSelectedDirectory();
    void fillDirectoryList();
    void fillDriveBox();
    void fillFileList();

    HWND window_ = nullptr;
    HWND lstbxDirectory = nullptr;
    HWND cmbxDrive = nullptr;
    HWND lstbxFile = nullptr;
    HWND cmbxFilter = nullptr;
    HWND btnAccept = nullptr;
    HWND btnCancel = nullptr;
    std::vector<std::wstring> rowPaths_;    // of the directory list's rows
    std::wstring currentDir_;
    std::wstring fileMask_;
    HWND focusOnDeactivation_ = nullptr;
    bool open_ = false;
};

TfrmDirectoryDlg::TfrmDirectoryDlg(HWND owner)
{
    winui::registerWindowClass(ClassName, winui::formProcedure<TfrmDirectoryDlg>);
    // Where designed, as far as the main window's screen allows.
    const winui::Place designed{winui::scaled(DialogPlace.left), winui::scaled(DialogPlace.top),
                                winui::scaled(DialogPlace.width), winui::scaled(DialogPlace.height)};
    const winui::Place place = winui::placeOnScreenOf(owner, designed, false);
    // this goes in as the creation parameter, which the window procedure receives with WM_NCCREATE
    // and WM_CREATE.
    window_ = CreateWindowExW(DialogExStyle, ClassName, winui::fromUtf8(DialogCaption).c_str(), DialogStyle,
                              place.left, place.top, place.width, place.height, owner, nullptr,
                              GetModuleHandleW(nullptr), this);
    using winui::createControl;
    lstbxDirectory = createControl(window_, L"LISTBOX", L"",
                                   WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                   DirectoryListPlace, IdDirectoryList, WS_EX_CLIENTEDGE);
    // With LBS_NOINTEGRALHEIGHT the list keeps its designed height instead of snapping to whole
    // rows of this height.
    SendMessageW(lstbxDirectory, LB_SETITEMHEIGHT, 0, winui::scaled(DirectoryRowHeight));
    // The subclass gets this dialog as its reference data, which directoryListKeys casts back.
    SetWindowSubclass(lstbxDirectory, directoryListKeys, 1, reinterpret_cast<DWORD_PTR>(this));
    winui::Place drivePlace = DriveBoxPlace;
    drivePlace.height = DropDownHeight;
    cmbxDrive = createControl(window_, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, drivePlace,
                              IdDriveBox);
    // Only the file list is sorted; the directory list must keep the order of directoryRows so
    // that row indices match rowPaths_.
    lstbxFile = createControl(window_, L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_SORT,
                              FileListPlace, IdFileList, WS_EX_CLIENTEDGE);
    SendMessageW(lstbxFile, LB_SETITEMHEIGHT, 0, winui::scaled(FileRowHeight));
    winui::Place filterPlace = FilterBoxPlace;
    filterPlace.height = DropDownHeight;
    cmbxFilter = createControl(window_, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, filterPlace,
                               IdFilterBox);
    // Neither button is the default: Enter and Escape mean nothing here.
    btnAccept = createControl(window_, L"BUTTON", winui::fromUtf8(AcceptCaption), WS_TABSTOP | BS_PUSHBUTTON,
                              AcceptPlace, IdAccept);
    btnCancel = createControl(window_, L"BUTTON", winui::fromUtf8(CancelCaption), WS_TABSTOP | BS_PUSHBUTTON,
                              CancelPlace, IdCancel);

    // Each control is shifted or stretched by its anchors, by as much as the placed window differs
    // from the design.
    winui::holdToResizedClient({{lstbxDirectory, DirectoryListAnchors},
                                {cmbxDrive, DriveBoxAnchors},
                                {lstbxFile, FileListAnchors},
                                {cmbxFilter, FilterBoxAnchors},
                                {btnAccept, AcceptAnchors},
                                {btnCancel, CancelAnchors}},
                               place.width - designed.width, place.height - designed.height);

    // Filters are added in order, so each filter box row has the same number as its filter index.
    for (const forms::DirectoryFilter& filter : forms::directoryFilters())
        SendMessageW(cmbxFilter, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(winui::fromUtf8(filter.caption).c_str()));
    // Index -1: no filter row is selected yet, and the mask is the one filterMask gives for none.
    fileMask_ = winui::fromUtf8(forms::filterMask(-1));
    // The dialog starts in the process's current directory; currentDir_ must be set before any
    // fill, since all three fills read it.
    currentDir_ = fullPath(L".");
    fillDriveBox();
    fillDirectoryList();
    fillFileList();
    focusOnDeactivation_ = lstbxDirectory;  // the focus when the dialog opens
    winui::setControlNames({{window_, "frmDirectoryDlg"}, {lstbxDirectory, "lstbxDirectory"}, {cmbxDrive, "cmbxDrive"},
                            {lstbxFile, "lstbxFile"}, {cmbxFilter, "cmbxFilter"}, {btnAccept, "btnAccept"},
                            {btnCancel, "btnCancel"}});
}

TfrmDirectoryDlg::~TfrmDirectoryDlg()
{
    // FormDestroy: the next call creates a new dialog.
    if (frmDirectoryDlg == this)
        frmDirectoryDlg = nullptr;
    // IsWindow skips a window that is already gone or was never created.
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

bool TfrmDirectoryDlg::setDirectory(const std::wstring& path)
{
    // An empty or missing path, or one that names a file, changes nothing and returns false.
    if (path.empty() || !isDirectory(path))
        return false;
    currentDir_ = fullPath(path);
    fillDriveBox();
    fillDirectoryList();
    fillFileList();
    return true;
}

void TfrmDirectoryDlg::setFilterIndex(int index)
{
    const bool known = index >= 0 && static_cast<std::size_t>(index) < forms::directoryFilters().size();
    // An index outside the filter list leaves the box with no selection, while filterMask still
    // chooses the mask; with three filters, index 7 shows an empty box.
    SendMessageW(cmbxFilter, CB_SETCURSEL, known ? index : -1, 0);
    fileMask_ = winui::fromUtf8(forms::filterMask(index));
    fillFileList();
}

void TfrmDirectoryDlg::showModally()
{
    open_ = true;
    // open_ is passed by reference to the modal loop and cleared by FormClose.
    winui::runModal(window_, open_);
}

void TfrmDirectoryDlg::FormClose()
{
    // Hidden now and destroyed by ShowDirectoryDialog once the modal loop
    // has returned, so that it still reads the closed dialog's directory.
    open_ = false;
    ShowWindow(window_, SW_HIDE);
}

void TfrmDirectoryDlg::fillDriveBox()
{
    SendMessageW(cmbxDrive, CB_RESETCONTENT, 0, 0);
    wchar_t drives[512] = {};
    // Drives come back as "C:\", a terminator, "D:\" and so on, ending with an empty string;
    // asking for 511 leaves the array's last character as a terminator.
    const DWORD length = GetLogicalDriveStringsW(511, drives);
    int selected = -1;
    for (const wchar_t* drive = drives; drive < drives + length && *drive != L'\0'; drive += lstrlenW(drive) + 1) {
        std::wstring name(drive, 2);  // "c:"
        CharLowerBuffW(name.data(), 1);
        const auto row = static_cast<int>(SendMessageW(cmbxDrive, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str())));
        // The current drive is found by its first two characters, ignoring case; a directory with
        // no drive letter at its start leaves the box without a selection.
        if (currentDir_.size() >= 2 && CompareStringOrdinal(currentDir_.c_str(), 2, drive, 2, TRUE) == CSTR_EQUAL)
            selected = row;
    }
    SendMessageW(cmbxDrive, CB_SETCURSEL, selected, 0);
}

void TfrmDirectoryDlg::fillDirectoryList()
{
    SendMessageW(lstbxDirectory, LB_RESETCONTENT, 0, 0);
    rowPaths_.clear();
    std::vector<std::string> folders;
    WIN32_FIND_DATAW found{};
    // A root such as "C:\" already ends with a separator and gets only "*"; "C:\Data" gets "\*".
    const std::wstring pattern = currentDir_ + (currentDir_.back() == L'\\' ? L"*" : L"\\*");
    if (HANDLE search = FindFirstFileW(pattern.c_str(), &found); search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Only subfolders are kept, without "." and "..", in the order the search finds them;
            // directoryRows builds the rows from them and the current path.
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != L"." && name != L"..")
                folders.push_back(winui::toUtf8(name));
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    int currentRow = -1;
    for (const forms::DirectoryRow& row : forms::directoryRows(winui::toUtf8(currentDir_), std::move(folders))) {
        const std::wstring shown = std::wstring(row.level * IndentBlanks, L' ') + winui::fromUtf8(row.text);
        const auto added = static_cast<int>(
            SendMessageW(lstbxDirectory, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str())));
        // rowPaths_ gets one entry for each added row, in the same order, which
        // openSelectedDirectory relies on.
        rowPaths_.push_back(winui::fromUtf8(row.path));
        if (row.open)
            currentRow = added;
    }
    SendMessageW(lstbxDirectory, LB_SETCURSEL, currentRow, 0);
}

void TfrmDirectoryDlg::fillFileList()
{
    SendMessageW(lstbxFile, LB_RESETCONTENT, 0, 0);
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = currentDir_ + (currentDir_.back() == L'\\' ? L"" : L"\\") + fileMask_;
    if (HANDLE search = FindFirstFileW(pattern.c_str(), &found); search != INVALID_HANDLE_VALUE) {
        do {
            // Folders that match the mask are left out; the list itself sorts the files.
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                SendMessageW(lstbxFile, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(found.cFileName));
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
}

void TfrmDirectoryDlg::openSelectedDirectory()
{
    const auto row = static_cast<int>(SendMessageW(lstbxDirectory, LB_GETCURSEL, 0, 0));
    // No selection gives LB_ERR, which is negative; a failing setDirectory, for a folder gone
    // since the fill, leaves the dialog as it was.
    if (row < 0 || static_cast<std::size_t>(row) >= rowPaths_.size())
        return;
    setDirectory(rowPaths_[static_cast<std::size_t>(row)]);
}

LRESULT CALLBACK TfrmDirectoryDlg::directoryListKeys(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                                     UINT_PTR, DWORD_PTR self)
{
    // Enter in the directory list opens the selected folder.
    if (message == WM_GETDLGCODE && lParam != 0 && reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN
        && reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN)
        return DLGC_WANTMESSAGE;
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        auto* dialog = reinterpret_cast<TfrmDirectoryDlg*>(self);
        winui::runReporting([dialog] { dialog->openSelectedDirectory(); });
        return 0;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

LRESULT TfrmDirectoryDlg::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // The control id is the low word of wParam, and its notification code is the high word.
        const int code = HIWORD(wParam);
        winui::runReporting([&] {
            if (id == IdAccept && code == BN_CLICKED)
                forms::btnAcceptClick(*this);
            else if (id == IdCancel && code == BN_CLICKED)
                forms::btnCancelClick(*this);
            else if (id == IdDirectoryList && code == LBN_DBLCLK)
                openSelectedDirectory();
            else if (id == IdDriveBox && code == CBN_SELCHANGE) {
                wchar_t drive[8] = {};
                const auto row = SendMessageW(cmbxDrive, CB_GETCURSEL, 0, 0);
                // The drive text plus its terminator must fit the 8-character buffer; "c:" becomes
                // "c:\" as the path to open.
                if (row >= 0 && SendMessageW(cmbxDrive, CB_GETLBTEXTLEN, row, 0) < 7) {
                    SendMessageW(cmbxDrive, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(drive));
                    if (!setDirectory(std::wstring(drive) + L"\\"))
                        fillDriveBox();  // a drive that is not ready: the box goes back
                }
            } else if (id == IdFilterBox && code == CBN_SELCHANGE)
                setFilterIndex(static_cast<int>(SendMessageW(cmbxFilter, CB_GETCURSEL, 0, 0)));
        });
        return 0;
    }
    case WM_ACTIVATE:
        winui::keepFocusOnActivation(window_, wParam, focusOnDeactivation_);
        return 0;
    case WM_CLOSE:  // the close box and Alt+F4: Cancel
        forms::btnCancelClick(*this);
        // Returning without DefWindowProcW keeps the system from destroying the window; Cancel
        // decides what happens.
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void CreateDirectoryDialog(HWND owner)
{
    // A dialog that already exists is kept, with the owner it was created for.
    if (frmDirectoryDlg == nullptr)
        frmDirectoryDlg = new TfrmDirectoryDlg(owner);
}

void DestroyDirectoryDialog()
{
    delete frmDirectoryDlg;  // clears frmDirectoryDlg
}

bool ShowDirectoryDialog(HWND owner, std::int32_t FilterIndex, std::string& Directory)
{
    CreateDirectoryDialog(owner);
    TfrmDirectoryDlg* dialog = frmDirectoryDlg;
    const bool accepted = forms::showDirectoryDialog(*dialog, FilterIndex, Directory);
    // Deleting after each showing means every call starts from a newly built dialog.
    delete dialog;  // clears frmDirectoryDlg
    return accepted;
}
