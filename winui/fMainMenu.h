// Unit fMainMenu on the Windows API: the main window, the whole working
// surface of the program. It holds the widgets and their design; the logic
// (forms::MainWindowLogic) holds the working state and the handlers, and
// talks to the window through forms::MainWindowView.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "forms/main_window_fields.h"
#include "forms/main_window_logic.h"
#include "forms/main_window_view.h"
#include "winui/field_watch.h"
#include "winui/mask_edit.h"
#include "winui/spin_edit.h"

namespace ozi {
class OziApi;
}  // namespace ozi

class TfrmMainMenu final : public forms::MainWindowView {
public:
    // Builds the window hidden with its designed values, then runs
    // FormCreate, so that its message boxes come before the window is
    // shown. The settings file lies in `settingsDirectory` (ending in a path
    // separator); `ozi` is the link to OziExplorer and must outlive the window.
    TfrmMainMenu(ozi::OziApi& ozi, std::string settingsDirectory);
    ~TfrmMainMenu() override;

    HWND handle() const { return window_; }
    // Shows the window with the focus on the format group.
    void show(int showCommand);
    // The window's accelerators (Alt+R: File > Ring Set...) for a message of
    // the main loop; true when it was one and has been carried out.
    bool translateAccelerator(MSG& message);

    forms::MainWindowLogic& logic() { return logic_; }

    // ------------------------------------------------ forms::MainWindowView
    FORMS_MAIN_WINDOW_VIEW_FUNCTIONS

    // For winui::formProcedure.
    void attach(HWND window) { window_ = window; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void createMenu();
    void createControls();
    void connectHandlers();
    HWND fieldHandle(forms::MainField field) const;
    // Runs a command (a button, a menu item) once the field with the focus
    // has been left in place; a field that refuses holds the command back.
    void command(void (forms::MainWindowLogic::*handler)());
    bool commitFocusedField();
    void radioClicked();

    HWND window_ = nullptr;
    ozi::OziApi& ozi_;
    std::string settingsDirectory_;  // of Halomark.Cfg, and of the Ring Set window's Halomark.ini
    forms::MainWindowLogic logic_;

    // ------------------------------------------------------------ controls
    HWND Label1 = nullptr, Label2 = nullptr, Label3 = nullptr, Label4 = nullptr, Label5 = nullptr;
    HWND RadioGroup1 = nullptr;               // the group's frame and caption
    std::array<HWND, 3> RadioGroup1Items{};   // its items, by position format index
    std::unique_ptr<winui::MaskEdit> MaskEdit1;  // latitude
    std::unique_ptr<winui::MaskEdit> MaskEdit2;  // longitude
    std::unique_ptr<winui::SpinEdit> spndtRadius;
    HWND edtTrackfileDir = nullptr;
    HWND btnDirLook = nullptr;
    HWND edtTrackFileName = nullptr;
    HWND chkbxAutoLoad = nullptr;
    HWND btnExecute = nullptr;
    HMENU MainMenu1 = nullptr;
    HMENU File1 = nullptr;
    forms::MainWindowFields<winui::MaskEdit, std::remove_pointer_t<HWND>> fields_;
    winui::FieldWatch directoryWatch_;
    winui::FieldWatch fileNameWatch_;

    // The printer chosen in the printer set-up dialog, kept for the run.
    HACCEL accelerators_ = nullptr;
    HGLOBAL printerMode_ = nullptr;
    HGLOBAL printerNames_ = nullptr;
    std::int32_t shownFormat_ = -1;  // the format group's selection as last seen
    HWND focusOnDeactivation_ = nullptr;
    bool closed_ = false;
};

// The main window of the running program.
extern TfrmMainMenu* frmMainMenu;
