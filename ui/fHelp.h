// Unit fHelp: the help window with the user guide.
#pragma once

#include "ui/modal_form.h"

#include <QPointer>

class QPlainTextEdit;

class TfrmHelp : public ModalForm {
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget* owner = nullptr);

private:
    void btnCloseClick();
    void FormClose() override;

    QPlainTextEdit* Memo1;
    QPushButton* btnClose;
};

// The current help window, or none; cleared when the window is destroyed.
extern QPointer<TfrmHelp> frmHelp;

// The start-up's hidden instance (created only when there is none).
void CreateHelpWindow();

// Shows the help window modally, creating it first when there is none
// (the main window's Help1Click). The window is destroyed once control is
// back in the event loop, and with it whatever the user typed into the guide.
void ShowHelpWindow();
