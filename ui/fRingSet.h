// Unit fRingSet: the Ring Set window in Qt, opened modally from the main
// window's File menu: its controls with their design, wired through the error
// boundary to the window's logic (forms/ring_set_logic.h). The window is the
// logic's forms::RingSetView.
#pragma once

#include <QPointer>
#include <string>

#include "forms/ring_set_logic.h"
#include "forms/ring_set_view.h"
#include "ui/modal_form.h"

namespace ozi {
class OziApi;
}  // namespace ozi
namespace ui {
class MessageBoxes;
class RingPreview;
class SpinEdit;
}  // namespace ui
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

class TfrmRingSet : public ModalForm, private forms::RingSetView {
    Q_OBJECT

public:
    // The window opened from `start`, loading into OziExplorer through `ozi`,
    // its boxes shown by `messageBoxes`, "Halomark.ini" in
    // `settingsDirectory` (ending in "/"). Both must outlive the window. The
    // remembered choices are shown at once (FormShow).
    TfrmRingSet(ozi::OziApi& ozi, ui::MessageBoxes& messageBoxes, std::string settingsDirectory,
                forms::RingSetStart start, QWidget* owner = nullptr);

    forms::RingSetLogic& logic() { return logic_; }

    // ------------------------------------------------------------ controls
    QRadioButton* rbtnCentreOfMainWindow;
    QLabel* lblCentre;
    QRadioButton* rbtnCentreFromFile;
    QLineEdit* edtCentreFile;
    QPushButton* btnCentreFileLook;
    QRadioButton* rbtnRingsByCount;
    ui::SpinEdit* spndtRingCount;
    QLabel* lblInterval;
    QLineEdit* edtInterval;
    QRadioButton* rbtnRingsByList;
    QLineEdit* edtRadii;
    QLabel* lblUnit;
    QComboBox* cmbxUnit;
    QLabel* lblPoints;
    ui::SpinEdit* spndtPoints;
    QLabel* lblRadials;
    ui::SpinEdit* spndtRadials;
    QLabel* lblFormat;
    QComboBox* cmbxFormat;
    QLabel* lblDirectory;
    QLineEdit* edtDirectory;
    QPushButton* btnDirLook;
    QLabel* lblFileName;
    QLineEdit* edtFileName;
    QCheckBox* chkbxOneFileEach;
    QCheckBox* chkbxAutoLoad;
    ui::RingPreview* pbxPreview;
    QLabel* lblPreviewNote;
    QProgressBar* prgbCreate;
    QPushButton* btnCancel;
    QPushButton* btnCreate;
    QPushButton* btnClose;

private:
    void createControls();
    void connectHandlers();
    void FormClose() override;
    QWidget* control(forms::RingSetControl control) const;

    // ---------------------------------------------- forms::RingSetView
    FORMS_RING_SET_VIEW_FUNCTIONS

    ui::MessageBoxes& messageBoxes_;
    forms::RingSetLogic logic_;
    QButtonGroup* centreGroup_ = nullptr;
    QButtonGroup* ringsGroup_ = nullptr;
    bool closed_ = false;
};

// The Ring Set window while it is open, or none.
extern QPointer<TfrmRingSet> frmRingSet;

// Shows the Ring Set window modally (the main window's RingSet1Click); the
// window is destroyed once control is back in the event loop.
void ShowRingSetWindow(ozi::OziApi& ozi, ui::MessageBoxes& messageBoxes, const std::string& settingsDirectory,
                       const forms::RingSetStart& start, QWidget* owner);
