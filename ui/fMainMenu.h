// Unit fMainMenu: the main window, the whole working surface of the program,
// in Qt: its controls with their design, wired through the error boundary to
// the window's logic (forms/main_window_logic.h), which owns the working state
// for the run: the settings record, the ring's centre and whether the
// OziExplorer link is up. The window is the logic's forms::MainWindowView.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "forms/main_window_fields.h"
#include "forms/main_window_logic.h"
#include "forms/main_window_view.h"
#include "ring/DS04RING.h"
#include "settings/settings_file.h"

namespace ozi {
class OziApi;
}  // namespace ozi
class QAction;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrintDialog;
class QPrinter;
class QPushButton;

namespace ui {
class MaskEdit;
class MessageBoxes;
class RadioGroup;
class SpinEdit;
}  // namespace ui

class TfrmMainMenu : public QMainWindow, private forms::MainWindowView {
    Q_OBJECT

public:
    // Builds the window with its designed values, then runs FormCreate, so
    // that its message boxes come before the window is shown. The settings
    // file lies in `settingsDirectory` (ending in "/"); `ozi` is the link to
    // OziExplorer, `messageBoxes` shows the window's boxes. Both must outlive
    // the window.
    TfrmMainMenu(ozi::OziApi& ozi, ui::MessageBoxes& messageBoxes, std::string settingsDirectory,
                 QWidget* parent = nullptr);
    ~TfrmMainMenu() override;

    // ------------------------------------------------------------ controls
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    ui::RadioGroup* RadioGroup1;
    ui::MaskEdit* MaskEdit1;  // latitude
    ui::MaskEdit* MaskEdit2;  // longitude
    ui::SpinEdit* spndtRadius;
    QLineEdit* edtTrackfileDir;
    QPushButton* btnDirLook;
    QLineEdit* edtTrackFileName;
    QCheckBox* chkbxAutoLoad;
    QPushButton* btnExecute;
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* RingSet1;
    QAction* PrinterSetup1;
    QAction* N1;
    QAction* Exit1;
    QAction* Help1;
    // The printer set-up dialog (the print dialog in its set-up role), made
    // when it is first asked for.
    QPrintDialog* PrinterSetupDialog1 = nullptr;

    // The window's logic, and its working state under the names the window
    // gives it.
    forms::MainWindowLogic& logic() { return logic_; }

private:
    forms::MainWindowLogic logic_;

public:
    // -------------------------------------------------------- working state
    TConfigRecord& Config = logic_.Config;  // the settings record
    TGeoPosition& Centre = logic_.Centre;   // degrees, north and east positive
    bool& OziLinked = logic_.OziLinked;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenu();
    void connectHandlers();

    // ------------------------------------------- forms::MainWindowView
    FORMS_MAIN_WINDOW_VIEW_FUNCTIONS

    QWidget* control(forms::MainField field) const;

    forms::MainWindowFields<ui::MaskEdit, QLineEdit> fields_;
    ui::MessageBoxes& messageBoxes_;
    ozi::OziApi& ozi_;
    std::string settingsDirectory_;  // of Halomark.Cfg, and of the Ring Set window's Halomark.ini
    std::unique_ptr<QPrinter> printer_;
    bool closed_ = false;
};

// The main window of the running program.
extern QPointer<TfrmMainMenu> frmMainMenu;
