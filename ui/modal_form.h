// The common ground of the program's modal windows (the directory chooser and
// the help window): they behave as plain forms that have neither a default nor
// a cancel button, use the program's sans-serif design font, and destroy
// themselves when they close.
#pragma once

#include <QDialog>
#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "forms/design_place.h"

class QKeyEvent;
class QMoveEvent;
class QPushButton;
class QShowEvent;

// The platform's sans-serif face at `points` (typographic points); the
// windows were designed for a small sans-serif face at 8 points, 10 for text
// that is meant to be read at length.
QFont sansSerifFont(int points);

class ModalForm : public QDialog {
    Q_OBJECT

public:
    // Owned by the application: a window still there when the application's
    // event loop ends is destroyed with it.
    explicit ModalForm(QWidget* owner = nullptr);

    // Shows the window modally and returns its result once it is closed.
    int showModal();

    // Every closing ends here: hides the window, ends the modal loop and
    // runs FormClose.
    void done(int result) override;

protected:
    // The window's close handler; every closing (a button, the close box,
    // the window system's close request) runs it once the window is hidden.
    virtual void FormClose() = 0;

    // Destroys the window once control is back in the event loop. Released
    // during showModal, the deletion is posted only after the modal loop has
    // returned, so the caller can still read the closed window: a deletion
    // posted from inside the modal loop could run before exec() returns.
    void release();

    // The window's inner size as designed, and where it goes each time it is
    // shown: its frame's top left corner at `topLeft` or, with none, centred;
    // either way whole on the screen of the window it was asked from (the
    // main window), shrunk to that screen where it is larger
    // (forms/window_placement.h).
    void setDesignedPlace(const QSize& inner, std::optional<QPoint> topLeft);
    void showEvent(QShowEvent* event) override;
    // Places the window again, once, when its real frame becomes known.
    void moveEvent(QMoveEvent* event) override;

    // A button at `place` (client coordinates) that is neither default nor
    // auto-default.
    QPushButton* createButton(const QString& caption, const char* objectName, const QRect& place);

    // Keeps `part`, now at its designed place, to the sides of the client
    // area that `anchors` names (forms::Anchors) whenever the window is
    // placed at another size than designed, as on a screen too small for it.
    void holdTo(QWidget* part, unsigned anchors);

    // Enter clicks the focused button and nothing else; Escape does nothing.
    // A QDialog would otherwise press its first button on Enter anywhere and
    // close itself on Escape.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct HeldPart {
        QWidget* part;
        forms::Place designed;
        unsigned anchors;
    };

    void placeOnScreen(const QMargins& frame);

    QSize designedInner_;
    std::optional<QPoint> designedTopLeft_;
    QMargins frameUsed_;  // pixels of frame on each side the window was placed with
    QRect screenUsed_;    // the usable area of the screen it was placed on
    std::vector<HeldPart> heldParts_;
    bool replacing_ = false;
    bool inModalCall_ = false;
    bool releasePending_ = false;
};
