// Unit fHelp: the help window with the user guide.
#pragma once

#include "ui/modal_form.h"

#include <QMargins>
#include <QPointer>
#include <QRect>

class QPlainTextEdit;
class QMoveEvent;
class QShowEvent;

class TfrmHelp : public ModalForm {
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget* owner = nullptr);

protected:
    // Centres the window by its frame on the screen of the window the help
    // was asked from each time it is shown.
    void showEvent(QShowEvent* event) override;
    // Centres it again, once, when its real frame becomes known.
    void moveEvent(QMoveEvent* event) override;

private:
    void btnCloseClick();
    void FormClose() override;

    QPlainTextEdit* Memo1;
    QPushButton* btnClose;

    QMargins frameUsed_;  // pixels of frame on each side the window was centred with
    QRect screenUsed_;    // the screen it was centred on
    bool recentring_ = false;
};

// The top left corner of the frame of a window whose inner area is `inner`
// and whose frame is `frame` (pixels on each side), placed so that the frame
// is centred on `screen` (pixels, global coordinates).
QPoint centredFrameTopLeft(const QSize& inner, const QMargins& frame, const QRect& screen);

// The current help window, or none; cleared when the window is destroyed.
extern QPointer<TfrmHelp> frmHelp;

// The start-up's hidden instance (created only when there is none).
void CreateHelpWindow();

// Shows the help window modally, creating it first when there is none
// (the main window's Help1Click). The window is destroyed once control is
// back in the event loop, and with it whatever the user typed into the guide.
void ShowHelpWindow();
