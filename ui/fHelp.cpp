#include "ui/fHelp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <iterator>

#include "forms/help_window_design.h"
#include "ui/error_boundary.h"
#include "ui/qt_place.h"
#include "ui/qt_text.h"

QPointer<TfrmHelp> frmHelp;

namespace {

// ------------------------------------------------------------------ design
using namespace forms::help_window_design;

// The window is 780 by 580: the client area of that size with the dialog
// frame of the directory chooser (4 pixels each side, 23 for the title bar).
// Centred when shown.
constexpr QSize ClientSize(WindowWidth - 8, WindowHeight - 27);

QString userGuideText()
{
    QStringList lines;
    for (const std::string_view line : UserGuide)
        lines.append(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TfrmHelp::TfrmHelp(QWidget* owner) : ModalForm(owner)
{
    setWindowTitle(ui::fromCp1252(WindowCaption));
    setFixedSize(ClientSize);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(ui::toQRect(Memo1Place));
    Memo1->setFont(sansSerifFont(GuideFontPoints));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = Memo1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, colours.color(group, QPalette::ToolTipBase));
        colours.setColor(group, QPalette::Text, colours.color(group, QPalette::ToolTipText));
    }
    Memo1->setPalette(colours);
    Memo1->setPlainText(userGuideText());

    btnClose = createButton(ui::fromCp1252(CloseCaption), "btnClose", ui::toQRect(ClosePlace));
    ui::connectCommand(btnClose, &QPushButton::clicked, this, &TfrmHelp::btnCloseClick);

    Memo1->setFocus();
}

namespace {

// The frame of a window, in pixels on each side; none while it is unknown.
QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

QPoint centredFrameTopLeft(const QSize& inner, const QMargins& frame, const QRect& screen)
{
    // From the screen's edges, not QRect::center(), which rounds towards
    // zero and so misplaces a screen left of or above the primary one.
    const QSize outer = inner.grownBy(frame);
    return {screen.left() + (screen.width() - outer.width()) / 2, screen.top() + (screen.height() - outer.height()) / 2};
}

void TfrmHelp::showEvent(QShowEvent* event)
{
    // On the screen of the window the help was asked from (the main window),
    // the primary one when there is none.
    const QWidget* asking = QApplication::activeWindow();
    const QScreen* screen = asking != nullptr && asking != this ? asking->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        // Before the window is first shown its frame may be unknown: the
        // asking window's frame stands in for it until the real one is known.
        frameUsed_ = frameOf(*this);
        if (frameUsed_.isNull() && asking != nullptr)
            frameUsed_ = frameOf(*asking);
        screenUsed_ = screen->geometry();
        move(centredFrameTopLeft(size(), frameUsed_, screenUsed_));
        recentring_ = true;
    }
    ModalForm::showEvent(event);
}

void TfrmHelp::moveEvent(QMoveEvent* event)
{
    ModalForm::moveEvent(event);
    // Once, when the window system reports a frame other than the one the
    // window was centred with.
    if (!recentring_ || !isVisible())
        return;
    const QMargins frame = frameOf(*this);
    if (frame.isNull())
        return;
    recentring_ = false;
    if (frame != frameUsed_)
        move(centredFrameTopLeft(size(), frame, screenUsed_));
}

void TfrmHelp::btnCloseClick()
{
    close();
}

void TfrmHelp::FormClose()
{
    // The QPointer frmHelp clears itself when the window is deleted.
    release();
}

void CreateHelpWindow()
{
    if (frmHelp.isNull())
        frmHelp = new TfrmHelp;
}

void ShowHelpWindow()
{
    CreateHelpWindow();
    frmHelp->showModal();
}
