#include "ui/fMainMenu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <array>
#include <cstdint>
#include <string_view>

#include "geodesy/DS02GEO.h"
#include "forms/main_window_design.h"
#include "forms/main_window_view.h"
#include "forms/ring_set_design.h"
#include "ui/DD99DIR.h"
#include "ui/error_boundary.h"
#include "ui/error_report.h"
#include "ui/fHelp.h"
#include "ui/fRingSet.h"
#include "ui/focus_watch.h"
#include "ui/mask_edit.h"
#include "ui/message_boxes.h"
#include "ui/modal_form.h"
#include "ui/qt_place.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"
#include "ui/spin_edit.h"

QPointer<TfrmMainMenu> frmMainMenu;

namespace {

// ------------------------------------------------------------------ design
// Texts are Windows-1252, as everywhere inside the program.
constexpr std::string_view PrinterSetupTitle = "Print Setup";
constexpr std::string_view PrinterSetupAccept = "OK";
// The captions and places every toolkit shares.
using namespace forms::main_window_design;
constexpr int DesignFontPoints = 8;

QString text(std::string_view cp1252)
{
    return ui::fromCp1252(cp1252);
}

// `object` with its designed name, and placed as designed.
template <typename Object>
Object* named(Object* object, const char* name)
{
    object->setObjectName(QLatin1StringView(name));
    return object;
}

template <typename Control>
Control* placed(Control* control, const char* name, const forms::Place& place)
{
    named(control, name)->setGeometry(ui::toQRect(place));
    return control;
}

}  // namespace

TfrmMainMenu::TfrmMainMenu(ozi::OziApi& ozi, ui::MessageBoxes& messageBoxes, std::string settingsDirectory,
                           QWidget* parent)
    : QMainWindow(parent), logic_(*this, ozi, settingsDirectory), messageBoxes_(messageBoxes), ozi_(ozi),
      settingsDirectory_(std::move(settingsDirectory))
{
    frmMainMenu = this;
    setObjectName(QStringLiteral("frmMainMenu"));
    setWindowTitle(text(WindowCaption));
    // The design's "MS Sans Serif" is not on every platform: the platform's
    // sans-serif face at the same size, semi-condensed, since the common faces
    // are wider than the one the controls were placed for.
    QFont font = sansSerifFont(DesignFontPoints);
    font.setStretch(QFont::SemiCondensed);
    setFont(font);
    createMenu();
    createControls();
    connectHandlers();
    move(ui::toQRect(WindowPlace).topLeft());
    resize(ui::toQRect(WindowPlace).size());
    // A failure while the window is being created is reported as any
    // handler's would be; the window is still created and shown.
    ui::runReportingNow([this] { logic_.FormCreate(); });
}

TfrmMainMenu::~TfrmMainMenu()
{
    delete PrinterSetupDialog1;  // before the printer it was given
}

void TfrmMainMenu::createMenu()
{
    MainMenu1 = named(menuBar(), "MainMenu1");
    File1 = named(MainMenu1->addMenu(text(FileMenuCaption)), "File1");
    RingSet1 = named(File1->addAction(text(forms::ring_set_design::MenuCaption)), "RingSet1");
    RingSet1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    PrinterSetup1 = named(File1->addAction(text(PrinterSetupCaption)), "PrinterSetup1");
    N1 = named(File1->addSeparator(), "N1");
    Exit1 = named(File1->addAction(text(ExitCaption)), "Exit1");
    // Help is a command of the menu bar itself, without a menu.
    Help1 = named(MainMenu1->addAction(text(HelpCaption)), "Help1");
}

void TfrmMainMenu::createControls()
{
    auto* client = named(new QWidget(this), "client");
    setCentralWidget(client);

    const auto label = [client](std::string_view caption, const char* name, const forms::Place& place) {
        // The labels size themselves to their captions, from their designed
        // top left corner.
        auto* created = named(new QLabel(text(caption), client), name);
        created->move(place.left, place.top);
        created->adjustSize();
        return created;
    };
    Label1 = label(LatitudeCaption, "Label1", Label1Place);
    Label2 = label(LongitudeCaption, "Label2", Label2Place);
    Label3 = label(DirectoryCaption, "Label3", Label3Place);
    Label4 = label(FileNameCaption, "Label4", Label4Place);
    Label5 = label(RadiusCaption, "Label5", Label5Place);

    QStringList items;
    for (const geodesy::PositionFormat& format : geodesy::positionFormats())
        items.append(text(format.caption));
    RadioGroup1 = placed(new ui::RadioGroup(text(FormatCaption), items, client), "RadioGroup1", RadioGroup1Place);
    RadioGroup1->setItemIndex(DesignedFormat);

    const auto maskEdit = [client](const geodesy::InitialField& initial, const char* name, const forms::Place& place) {
        auto* created = placed(new ui::MaskEdit(client), name, place);
        created->setEditMask(initial.mask);
        created->setMaxLength(initial.maxLength);
        created->setFieldText(initial.text);
        return created;
    };
    MaskEdit1 = maskEdit(geodesy::initialLatitudeField(), "MaskEdit1", MaskEdit1Place);
    MaskEdit2 = maskEdit(geodesy::initialLongitudeField(), "MaskEdit2", MaskEdit2Place);

    spndtRadius = placed(new ui::SpinEdit(client), "spndtRadius", RadiusPlace);
    edtTrackfileDir = placed(new QLineEdit(client), "edtTrackfileDir", DirectoryPlace);
    btnDirLook = placed(new QPushButton(text(DirLookCaption), client), "btnDirLook", DirLookPlace);
    btnDirLook->setAutoDefault(false);
    edtTrackFileName = placed(new QLineEdit(client), "edtTrackFileName", FileNamePlace);
    fields_ = {MaskEdit1, MaskEdit2, edtTrackfileDir, edtTrackFileName};
    edtTrackfileDir->setMaxLength(DirectoryMaxLength);
    edtTrackFileName->setMaxLength(FileNameMaxLength);
    chkbxAutoLoad = placed(new QCheckBox(text(AutoLoadCaption), client), "chkbxAutoLoad", AutoLoadPlace);
    chkbxAutoLoad->setLayoutDirection(Qt::RightToLeft);  // the caption left of the box
    btnExecute = placed(new QPushButton(text(ExecuteCaption), client), "btnExecute", ExecutePlace);
    btnExecute->setAutoDefault(false);
    btnExecute->setDefault(false);

    // Tab order 0 to 8.
    QWidget* order[] = {RadioGroup1, MaskEdit1, MaskEdit2, spndtRadius, edtTrackfileDir,
                        btnDirLook, edtTrackFileName, chkbxAutoLoad, btnExecute};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The window opens with the focus on the first of them.
    RadioGroup1->setFocus();
}

void TfrmMainMenu::connectHandlers()
{
    // Every handler through the error boundary (ui/error_boundary.h), to the
    // logic's handler of the same name.
    using Logic = forms::MainWindowLogic;
    const auto logic = [this](void (Logic::*handler)()) { return [this, handler] { (logic_.*handler)(); }; };
    ui::connectHandler(RadioGroup1, &ui::RadioGroup::clicked, this, logic(&Logic::RadioGroup1Click));
    ui::connectEnter(MaskEdit1, &ui::MaskEdit::entered, this, logic(&Logic::MaskEdit1Enter));
    ui::connectLeave(*MaskEdit1, MaskEdit1, &ui::MaskEdit::exited, this, logic(&Logic::MaskEdit1Exit));
    ui::connectLeave(*MaskEdit2, MaskEdit2, &ui::MaskEdit::exited, this, logic(&Logic::MaskEdit2Exit));
    ui::connectLeave(*spndtRadius, &ui::watchFocus(*spndtRadius), &ui::FocusWatch::left, this,
                     logic(&Logic::spndtRadiusExit));
    ui::connectLeave(*edtTrackfileDir, &ui::watchFocus(*edtTrackfileDir), &ui::FocusWatch::left, this,
                     logic(&Logic::edtTrackfileDirExit));
    ui::connectLeave(*edtTrackFileName, &ui::watchFocus(*edtTrackFileName), &ui::FocusWatch::left, this,
                     logic(&Logic::edtTrackFileNameExit));
    // A click only: the logic runs the handler itself when it sets the box.
    ui::connectHandler(chkbxAutoLoad, &QCheckBox::clicked, this, logic(&Logic::chkbxAutoLoadClick));
    ui::connectCommand(btnDirLook, &QPushButton::clicked, this, logic(&Logic::btnDirLookClick));
    ui::connectCommand(btnExecute, &QPushButton::clicked, this, logic(&Logic::btnExecuteClick));
    ui::connectCommand(RingSet1, &QAction::triggered, this, logic(&Logic::RingSet1Click));
    ui::connectCommand(PrinterSetup1, &QAction::triggered, this, logic(&Logic::PrinterSetup1Click));
    ui::connectCommand(Exit1, &QAction::triggered, this, logic(&Logic::Exit1Click));
    ui::connectCommand(Help1, &QAction::triggered, this, logic(&Logic::Help1Click));
}

// ------------------------------------------------------------------ close

void TfrmMainMenu::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        ui::runReportingNow([this] { logic_.FormClose(); });
    }
    event->accept();
}

// ------------------------------------------------ forms::MainWindowView
// The masked fields' texts and masks cross in Windows-1252, every other text
// in UTF-8 (forms/main_window_view.h).

QWidget* TfrmMainMenu::control(forms::MainField field) const
{
    if (ui::MaskEdit* masked = fields_.masked(field))
        return masked;
    if (QLineEdit* edit = fields_.nameEdit(field))
        return edit;
    return spndtRadius;
}

std::string TfrmMainMenu::fieldText(forms::MainField field) const
{
    if (const ui::MaskEdit* masked = fields_.masked(field))
        return masked->fieldText();
    const QLineEdit* edit = fields_.nameEdit(field);
    return edit != nullptr ? ui::toUtf8(edit->text()) : std::string();  // the radius: radius()
}

void TfrmMainMenu::setFieldText(forms::MainField field, std::string_view text)
{
    if (ui::MaskEdit* masked = fields_.masked(field))
        masked->setFieldText(text);
    else if (QLineEdit* edit = fields_.nameEdit(field))
        edit->setText(ui::fromUtf8(text));
}

void TfrmMainMenu::setCoordinateMasks(std::string_view latitudeMask, std::string_view longitudeMask)
{
    MaskEdit1->setEditMask(latitudeMask);
    MaskEdit2->setEditMask(longitudeMask);
}

std::int32_t TfrmMainMenu::formatIndex() const
{
    return RadioGroup1->itemIndex();
}

void TfrmMainMenu::setFormatIndex(std::int32_t index)
{
    const QSignalBlocker quiet(RadioGroup1);  // the logic runs the handler
    RadioGroup1->setItemIndex(index);
}

std::int32_t TfrmMainMenu::radius() const
{
    return spndtRadius->value();
}

void TfrmMainMenu::setRadius(std::int32_t metres)
{
    spndtRadius->setValue(metres);
}

bool TfrmMainMenu::autoLoadTicked() const
{
    return chkbxAutoLoad->isChecked();
}

void TfrmMainMenu::setAutoLoadTicked(bool ticked)
{
    chkbxAutoLoad->setChecked(ticked);  // clicked() is the user's alone
}

void TfrmMainMenu::focusField(forms::MainField field)
{
    if (QWidget* widget = control(field))
        widget->setFocus();
}

forms::MessageAnswer TfrmMainMenu::showMessage(forms::MessageKind kind, std::string_view text)
{
    return messageBoxes_.show(ui::messageRequest(kind, ui::fromUtf8(text)));
}

void TfrmMainMenu::reportCurrentException()
{
    ui::reportCurrentException();
}

bool TfrmMainMenu::askForDirectory(std::int32_t filterIndex, std::string& directory)
{
    QString chosen = ui::fromUtf8(directory);
    if (!ShowDirectoryDialog(filterIndex, chosen))
        return false;
    directory = ui::toUtf8(chosen);
    return true;
}

void TfrmMainMenu::showHelpWindow()
{
    ShowHelpWindow();
}

void TfrmMainMenu::showRingSetWindow(const forms::RingSetStart& start)
{
    ShowRingSetWindow(ozi_, messageBoxes_, settingsDirectory_, start, this);
}

void TfrmMainMenu::showPrinterSetup()
{
    // The print dialog in its set-up role: the printer and its properties
    // are chosen, nothing is printed (nothing in the program prints), and
    // the choice is kept in the dialog's printer for the run.
    if (PrinterSetupDialog1 == nullptr) {
        printer_ = std::make_unique<QPrinter>();
        PrinterSetupDialog1 = new QPrintDialog(printer_.get(), this);
        PrinterSetupDialog1->setObjectName(QStringLiteral("PrinterSetupDialog1"));
        PrinterSetupDialog1->setWindowTitle(text(PrinterSetupTitle));
        // No page range, selection or current page: those belong to printing.
        // Printing to a file stays, so that the choice is never empty.
        PrinterSetupDialog1->setOptions(QAbstractPrintDialog::PrintToFile);
        if (auto* buttons = PrinterSetupDialog1->findChild<QDialogButtonBox*>())
            if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
                accept->setText(text(PrinterSetupAccept));
    }
    PrinterSetupDialog1->exec();
}

void TfrmMainMenu::closeWindow()
{
    close();
}
