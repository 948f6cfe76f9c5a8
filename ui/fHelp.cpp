/*
 * Builds the help window: a memo in tooltip colours holding the user guide, and a Close button,
 * with the current instance kept in the guarded pointer frmHelp. CreateHelpWindow makes an
 * instance only when there is none. ShowHelpWindow makes one if needed and then shows it modally.
 * Closing the window goes through FormClose, which releases it, and the QPointer then clears
 * itself.
 */
#include "ui/fHelp.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <iterator>

#include "forms/help_window_design.h"
#include "forms/help_window_logic.h"
#include "ui/error_boundary.h"
#include "ui/qt_place.h"
#include "ui/qt_text.h"

QPointer<TfrmHelp> frmHelp;

namespace {

// ------------------------------------------------------------------ design
using namespace forms::help_window_design;

// Centred when shown.
constexpr QSize ClientSize(ClientWidth, ClientHeight);

}  // namespace

TfrmHelp::TfrmHelp(QWidget* owner) : ModalForm(owner)
{
    setWindowTitle(ui::fromCp1252(WindowCaption));
    setDesignedPlace(ClientSize, std::nullopt);  // centred

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(ui::toQRect(Memo1Place));
    Memo1->setFont(sansSerifFont(GuideFontPoints));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = Memo1->palette();
    // Both the Active and Inactive groups take the tooltip colours, so the memo keeps its look
    // when the window loses activation.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, colours.color(group, QPalette::ToolTipBase));
        colours.setColor(group, QPalette::Text, colours.color(group, QPalette::ToolTipText));
    }
    Memo1->setPalette(colours);
    Memo1->setPlainText(ui::fromUtf8(forms::userGuideText("\n")));

    btnClose = createButton(ui::fromCp1252(CloseCaption), "btnClose", ui::toQRect(ClosePlace));
    // Through connectCommand, the focused field is committed first, and when that fails the window
    // stays open.
    ui::connectCommand(btnClose, &QPushButton::clicked, this, &TfrmHelp::btnCloseClick);
    holdTo(Memo1, Memo1Anchors);
    holdTo(btnClose, CloseAnchors);

    // The memo, not the Close button, starts with the focus.
    Memo1->setFocus();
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
