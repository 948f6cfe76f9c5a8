/*
 * Gives the program's modal dialogs a fixed designed size, a place on the asking window's screen,
 * Enter and Escape handling without default buttons, and self-deletion. showEvent places the
 * window using its best guess of the frame, and moveEvent places it again once the real frame is
 * known. showModal and release share two flags, so a deletion asked for during the modal loop
 * waits until exec() has returned.
 */
#include "ui/modal_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "forms/window_placement.h"
#include "ui/qt_place.h"

namespace {

// The frame of a window, in pixels on each side; none while it is unknown.
QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    // Each side is the gap between the frame and client rectangles; before the window system has
    // framed the window both rectangles are equal and every side is 0.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

forms::Place toPlace(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

}  // namespace

QFont sansSerifFont(int points)
{
    QFont font(QStringLiteral("Sans Serif"), points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

ModalForm::ModalForm(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setFont(sansSerifFont(8));
    // QCoreApplication::exec() runs the pending deletions after aboutToQuit.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

int ModalForm::showModal()
{
    const QPointer<ModalForm> self(this);
    inModalCall_ = true;
    const int result = exec();
    // If the window was destroyed while the modal loop ran, no member may be touched after exec().
    if (self.isNull())
        return result;
    inModalCall_ = false;
    if (releasePending_)
        deleteLater();
    return result;
}

void ModalForm::release()
{
    if (inModalCall_)
        releasePending_ = true;
    else
        deleteLater();
}

void ModalForm::setDesignedPlace(const QSize& inner, std::optional<QPoint> topLeft)
{
    designedInner_ = inner;
    designedTopLeft_ = topLeft;
    setFixedSize(inner);
    if (topLeft)
        move(*topLeft);
}

void ModalForm::placeOnScreen(const QMargins& frame)
{
    // Placement works on the outer rectangle: an inner 400 by 300 with an 8, 31, 8, 8 frame is
    // placed as 416 by 339, and if it is shrunk to 416 by 300 the inner size becomes 400 by 261,
    // so held parts see a change of 0 by -39.
    const QSize outer = designedInner_.grownBy(frame);
    const QPoint topLeft = designedTopLeft_.value_or(QPoint());
    const forms::Place placed = forms::placeOnScreen({topLeft.x(), topLeft.y(), outer.width(), outer.height()},
                                                     toPlace(screenUsed_), !designedTopLeft_.has_value());
    const QSize inner = QSize(placed.width, placed.height).shrunkBy(frame);
    setFixedSize(inner);
    move(placed.left, placed.top);
    const QSize change = inner - designedInner_;
    for (const HeldPart& held : heldParts_)
        held.part->setGeometry(
            ui::toQRect(forms::placeInResizedClient(held.designed, held.anchors, change.width(), change.height())));
}

void ModalForm::holdTo(QWidget* part, unsigned anchors)
{
    // The part's current geometry is taken as its design, so this must be called before the window
    // is first placed.
    heldParts_.push_back({part, toPlace(part->geometry()), anchors});
}

void ModalForm::showEvent(QShowEvent* event)
{
    // On the screen of the window the dialog was asked from, the primary
    // one when there is none.
    const QWidget* asking = QApplication::activeWindow();
    // When the dialog itself is already the active window it cannot be its own asker, so the
    // primary screen is used.
    const QScreen* screen = asking != nullptr && asking != this ? asking->screen() : QGuiApplication::primaryScreen();
    // Nothing is placed until setDesignedPlace has given a valid size.
    if (screen != nullptr && designedInner_.isValid()) {
        // Before the window is first shown its frame may be unknown: the
        // asking window's frame stands in for it until the real one is known.
        frameUsed_ = frameOf(*this);
        if (frameUsed_.isNull() && asking != nullptr)
            frameUsed_ = frameOf(*asking);
        screenUsed_ = screen->availableGeometry();
        placeOnScreen(frameUsed_);
        replacing_ = true;
    }
    QDialog::showEvent(event);
}

void ModalForm::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (!replacing_ || !isVisible())
        return;
    const QMargins frame = frameOf(*this);
    if (frame.isNull())
        return;
    replacing_ = false;
    if (frame != frameUsed_)
        placeOnScreen(frame);
}

QPushButton* ModalForm::createButton(const QString& caption, const char* objectName, const QRect& place)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1StringView(objectName));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

void ModalForm::done(int result)
{
    QDialog::done(result);
    FormClose();
}

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    // Return counts only without modifiers; keypad Enter may carry only the keypad flag.
    const bool enter = (event->key() == Qt::Key_Return && !event->modifiers())
        || (event->key() == Qt::Key_Enter && (event->modifiers() & ~Qt::KeypadModifier) == 0);
    if (enter) {
        // Buttons of this window are not auto-default, so a focused one hands
        // Enter on to us instead of clicking itself.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
