#include "ui/fHelp.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <iterator>

#include "ui/error_boundary.h"

QPointer<TfrmHelp> frmHelp;

namespace {

constexpr char WindowCaption[] = "Halomark Help";

// The user guide, line by line; the blanks at the ends of lines belong to it.
constexpr const char* UserGuide[] = {
    "Using Halomark",
    "-------------------------",
    "",
    "Halomark is a simple program designed to create range-rings on an Ozi Map. ",
    "",
    "Use:",
    "---------",
    "This program wants you to have the Oziexplorer API installed. If you do not have it installed, the program "
    "will continue to function ",
    "but will NOT interact with Ozi.  You'll have to set the centre-point manually and will then also have to load "
    "the generated Track ",
    "File manually. ",
    "",
    "If you have the Ozi API installed, start OziExplorer first. ",
    "Next, start Halomark, selecting your desired position format. ",
    "In OziExplorer. DOUBLE-CLICK on the point where you want your range-rings centred. ",
    "Back in Halomark, TAB through the LAT and LON text-entry fields. They should be automatically populated with a "
    "position. ",
    "Feel free to make manual adjustments to this position, or to capture a totally new one. ",
    "",
    "Decide on the radius of your desired range ring, in metres. ",
    "",
    "Select a directory to place your resulting track file, as well as a name for the file. ",
    "",
    "If you want Halomark to load your trackfile (and the API is functional) then check the box titled "
    "\"LOAD TRACKFILE IN OZI'. ",
    "",
    "When you're happy with the parameters, click on the &Create button. The file will be created and dropped into "
    "your chosen ",
    "directory. ",
    "If you have checked the autoload checkbox then your tracklog will be loaded at track 50. ",
    "",
    "Requests, comments and praise can be mailed to:",
    "",
    "the issue tracker of the Halomark project: please open an issue there.",
    "",
    "",
    "",
    "",
};
static_assert(std::size(UserGuide) == 34);

QString userGuideText()
{
    QStringList lines;
    for (const char* line : UserGuide)
        lines.append(QString::fromLatin1(line));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TfrmHelp::TfrmHelp(QWidget* owner) : ModalForm(owner)
{
    setWindowTitle(QLatin1StringView(WindowCaption));
    // The client area of a 780 by 580 window with the dialog frame of the
    // directory chooser (4 pixels each side, 23 for the title bar).
    setFixedSize(772, 553);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(1, 5, 767, 512);
    Memo1->setFont(sansSerifFont(10));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = Memo1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, colours.color(group, QPalette::ToolTipBase));
        colours.setColor(group, QPalette::Text, colours.color(group, QPalette::ToolTipText));
    }
    Memo1->setPalette(colours);
    Memo1->setPlainText(userGuideText());

    btnClose = createButton(QStringLiteral("&Close"), "btnClose", QRect(659, 525, 75, 25));
    ui::connectCommand(btnClose, &QPushButton::clicked, this, &TfrmHelp::btnCloseClick);

    Memo1->setFocus();
}

void TfrmHelp::showEvent(QShowEvent* event)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect outer = frameGeometry();
        outer.moveCenter(screen->geometry().center());
        move(outer.topLeft());
    }
    ModalForm::showEvent(event);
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
