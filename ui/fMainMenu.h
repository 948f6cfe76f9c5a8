// Unit fMainMenu: the main window, the whole working surface of the program,
// and the working state it owns for the run: the settings record, the ring's
// centre and whether the OziExplorer link is up.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>

#include "ring/DS04RING.h"
#include "settings/settings_file.h"

class OziApi;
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

class TfrmMainMenu : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window with its designed values, then runs FormCreate, so
    // that its message boxes come before the window is shown. The settings
    // file lies in `settingsDirectory` (ending in "/"); `ozi` is the link to
    // OziExplorer, `messageBoxes` shows the window's boxes. Both must outlive
    // the window.
    TfrmMainMenu(OziApi& ozi, ui::MessageBoxes& messageBoxes, std::string settingsDirectory,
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
    QAction* PrinterSetup1;
    QAction* N1;
    QAction* Exit1;
    QAction* Help1;
    // The printer set-up dialog (the print dialog in its set-up role), made
    // when it is first asked for.
    QPrintDialog* PrinterSetupDialog1 = nullptr;

    // -------------------------------------------------------- working state
    TConfigRecord Config{};  // the settings record
    TGeoPosition Centre;     // degrees, north and east positive
    bool OziLinked = false;

    // ------------------------------------------------------------ handlers
    void FormCreate();
    void FormClose();
    void RadioGroup1Click();
    void ShowPositionInFormat();
    void MaskEdit1Enter();
    void MaskEdit1Exit();
    void MaskEdit2Exit();
    void edtTrackfileDirExit();
    void edtTrackFileNameExit();
    void spndtRadiusExit();
    void chkbxAutoLoadClick();
    void btnDirLookClick();
    void btnExecuteClick();
    void PrinterSetup1Click();
    void Exit1Click();
    void Help1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenu();
    void connectHandlers();

    OziApi& ozi_;
    ui::MessageBoxes& messageBoxes_;
    std::string settingsDirectory_;
    std::unique_ptr<QPrinter> printer_;
    bool closed_ = false;
};

// The main window of the running program.
extern QPointer<TfrmMainMenu> frmMainMenu;
