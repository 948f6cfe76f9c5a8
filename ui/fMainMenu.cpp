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
#include <array>
#include <cstdint>
#include <string_view>

#include "geodesy/DS02GEO.h"
#include "ozi/DS04API.h"
#include "rtl/errors.h"
#include "rtl/text.h"
#include "settings/settings_text.h"
#include "ui/DD99DIR.h"
#include "ui/error_boundary.h"
#include "ui/error_report.h"
#include "ui/fHelp.h"
#include "ui/focus_watch.h"
#include "ui/mask_edit.h"
#include "ui/message_boxes.h"
#include "ui/modal_form.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"
#include "ui/spin_edit.h"

QPointer<TfrmMainMenu> frmMainMenu;

namespace {

// ------------------------------------------------------------------ design
// Texts are Windows-1252, as everywhere inside the program.
constexpr std::string_view WindowCaption = "Halomark";
constexpr std::string_view LatitudeCaption = "Latitude";
constexpr std::string_view LongitudeCaption = "Longitude";
constexpr std::string_view DirectoryCaption = "Directory to place TrackFile";
constexpr std::string_view FileNameCaption = "TrackFile Name";
constexpr std::string_view RadiusCaption = "Range Ring Radius";
constexpr std::string_view FormatCaption = "Lat/Lon Format";
constexpr std::string_view DirLookCaption = "...";
constexpr std::string_view AutoLoadCaption = "Load Trackfile in Ozi";
constexpr std::string_view ExecuteCaption = "&Create";
constexpr std::string_view FileMenuCaption = "&File";
constexpr std::string_view PrinterSetupCaption = "Printer &Setup";
constexpr std::string_view ExitCaption = "E&xit";
constexpr std::string_view HelpCaption = "&Help";
constexpr std::string_view PrinterSetupTitle = "Print Setup";
constexpr std::string_view PrinterSetupAccept = "OK";

// The window at left 148, top 92, 436 by 338; the controls' places (left,
// top, width, height) in the client area below the menu bar.
constexpr QRect WindowPlace(148, 92, 436, 338);
constexpr QRect Label1Place(8, 111, 38, 13);
constexpr QRect Label2Place(8, 141, 47, 13);
constexpr QRect Label3Place(8, 203, 130, 13);
constexpr QRect Label4Place(8, 235, 75, 13);
constexpr QRect Label5Place(9, 174, 93, 13);
constexpr QRect RadioGroup1Place(11, 4, 142, 94);
constexpr QRect MaskEdit1Place(151, 107, 100, 21);
constexpr QRect MaskEdit2Place(151, 138, 100, 21);
constexpr QRect RadiusPlace(152, 169, 121, 22);
constexpr QRect DirectoryPlace(151, 200, 233, 21);
constexpr QRect DirLookPlace(391, 199, 23, 23);
constexpr QRect FileNamePlace(151, 231, 121, 21);
constexpr QRect AutoLoadPlace(8, 263, 156, 17);
constexpr QRect ExecutePlace(345, 260, 75, 25);
constexpr int DesignedFormat = position_format::DegreesMinutes;
constexpr int DesignFontPoints = 8;

// -------------------------------------------------------------- messages
constexpr std::string_view OziNotFoundText = "OziExplorer NOT found. Set centre manually.";
constexpr std::string_view ZeroRadiusText =
    "Error: Cannot create a zero-metre diameter ring. Please select a real diameter.";
constexpr std::string_view NoDirectoryText = "Error: No destination directory selected for file. Please select one.";
constexpr std::string_view NoFileNameText = "Error: No destination filename. Please specify one";
constexpr std::string_view ZeroCentreText = "Warning: Both LAT and LON are set to ZERO. Continue anyway?";
constexpr std::string_view SavedStart = "Your ";
constexpr std::string_view SavedMiddle = "m range ring has been saved as ";
constexpr std::string_view Quote = "\"";
constexpr std::string_view LoadedText = " and loaded into Track Number ";
constexpr std::string_view NotLoadedText = " but failed to load automatically";

// ------------------------------------------------------ the Create command
constexpr std::int32_t TrackFileFilter = 5;  // "OziExplorer Track Files (*.plt)"
// Joins the destination directory and the file name.
#ifdef _WIN32
constexpr std::string_view PathSeparator = "\\";
#else
constexpr std::string_view PathSeparator = "/";
#endif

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
Control* placed(Control* control, const char* name, const QRect& place)
{
    named(control, name)->setGeometry(place);
    return control;
}

}  // namespace

TfrmMainMenu::TfrmMainMenu(OziApi& ozi, ui::MessageBoxes& messageBoxes, std::string settingsDirectory,
                           QWidget* parent)
    : QMainWindow(parent), ozi_(ozi), messageBoxes_(messageBoxes), settingsDirectory_(std::move(settingsDirectory))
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
    move(WindowPlace.topLeft());
    resize(WindowPlace.size());
    // A failure while the window is being created is reported as any
    // handler's would be; the window is still created and shown.
    ui::runReportingNow([this] { FormCreate(); });
}

TfrmMainMenu::~TfrmMainMenu()
{
    delete PrinterSetupDialog1;  // before the printer it was given
}

void TfrmMainMenu::createMenu()
{
    MainMenu1 = named(menuBar(), "MainMenu1");
    File1 = named(MainMenu1->addMenu(text(FileMenuCaption)), "File1");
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

    const auto label = [client](std::string_view caption, const char* name, const QRect& place) {
        // The labels size themselves to their captions, from their designed
        // top left corner.
        auto* created = named(new QLabel(text(caption), client), name);
        created->move(place.topLeft());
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

    const auto maskEdit = [client](const geodesy::InitialField& initial, const char* name, const QRect& place) {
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
    // Every handler through the error boundary (ui/error_boundary.h).
    ui::connectHandler(RadioGroup1, &ui::RadioGroup::clicked, this, &TfrmMainMenu::RadioGroup1Click);
    ui::connectEnter(MaskEdit1, &ui::MaskEdit::entered, this, &TfrmMainMenu::MaskEdit1Enter);
    ui::connectLeave(*MaskEdit1, MaskEdit1, &ui::MaskEdit::exited, this, &TfrmMainMenu::MaskEdit1Exit);
    ui::connectLeave(*MaskEdit2, MaskEdit2, &ui::MaskEdit::exited, this, &TfrmMainMenu::MaskEdit2Exit);
    ui::connectLeave(*spndtRadius, &ui::watchFocus(*spndtRadius), &ui::FocusWatch::left, this,
                     &TfrmMainMenu::spndtRadiusExit);
    ui::connectLeave(*edtTrackfileDir, &ui::watchFocus(*edtTrackfileDir), &ui::FocusWatch::left, this,
                     &TfrmMainMenu::edtTrackfileDirExit);
    ui::connectLeave(*edtTrackFileName, &ui::watchFocus(*edtTrackFileName), &ui::FocusWatch::left, this,
                     &TfrmMainMenu::edtTrackFileNameExit);
    ui::connectHandler(chkbxAutoLoad, &QCheckBox::toggled, this, &TfrmMainMenu::chkbxAutoLoadClick);
    ui::connectCommand(btnDirLook, &QPushButton::clicked, this, &TfrmMainMenu::btnDirLookClick);
    ui::connectCommand(btnExecute, &QPushButton::clicked, this, &TfrmMainMenu::btnExecuteClick);
    ui::connectCommand(PrinterSetup1, &QAction::triggered, this, &TfrmMainMenu::PrinterSetup1Click);
    ui::connectCommand(Exit1, &QAction::triggered, this, &TfrmMainMenu::Exit1Click);
    ui::connectCommand(Help1, &QAction::triggered, this, &TfrmMainMenu::Help1Click);
}

// ------------------------------------------------------------------ start

void TfrmMainMenu::FormCreate()
{
    // A settings file that cannot be read is reported, and the controls keep
    // their designed values; OziExplorer is still looked for, so that a
    // missing or damaged file does not cut the link for the whole run.
    bool loaded = false;
    try {
        LoadConfig(Config, settingsDirectory_);
        loaded = true;
    } catch (const rtl::InOutError&) {
        ui::reportCurrentException();
    }
    if (loaded) {
        RadioGroup1->setItemIndex(Config.LatLonFormat);  // a change runs RadioGroup1Click
        spndtRadius->setValue(Config.RingRadius);
        edtTrackfileDir->setText(ui::fromUtf8(settings::readText(Config.TrackfileDir)));
        edtTrackFileName->setText(ui::fromUtf8(settings::readText(Config.TrackFileName)));
        chkbxAutoLoad->setChecked(Config.AutoLoad != 0);  // ticking runs chkbxAutoLoadClick
    }

    if (ozi_.oziFindOzi() == 0) {
        OziLinked = true;
        ozi_.oziMapDblClickON(&MapDblClick);
    } else {
        OziLinked = false;
        messageBoxes_.show(ui::warningBox(text(OziNotFoundText)));
    }
}

// ------------------------------------------------------------------ close

void TfrmMainMenu::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        ui::runReportingNow([this] { FormClose(); });
    }
    event->accept();
}

void TfrmMainMenu::FormClose()
{
    Config.LatLonFormat = RadioGroup1->itemIndex();
    Config.RingRadius = spndtRadius->value();
    settings::storeText(Config.TrackfileDir, ui::toUtf8(edtTrackfileDir->text()));
    settings::storeText(Config.TrackFileName, ui::toUtf8(edtTrackFileName->text()));
    Config.AutoLoad = chkbxAutoLoad->isChecked() ? 1 : 0;
    // A settings file that cannot be written is reported; the window closes
    // all the same, and the link with it.
    try {
        SaveConfig(Config, settingsDirectory_);
    } catch (const rtl::InOutError&) {
        ui::reportCurrentException();
    }
    if (OziLinked)
        ozi_.oziCloseApi();
}

// --------------------------------------------------------------- position

void TfrmMainMenu::RadioGroup1Click()
{
    ShowPositionInFormat();
}

void TfrmMainMenu::ShowPositionInFormat()
{
    if (const geodesy::PositionFormat* format = geodesy::positionFormatAt(RadioGroup1->itemIndex())) {
        MaskEdit1->setEditMask(format->masks.latitude);
        MaskEdit2->setEditMask(format->masks.longitude);
        // The formatters take doubles: the 80-bit centre is rounded here.
        MaskEdit1->setFieldText(format->format(coordinate_kind::Latitude, static_cast<double>(Centre.Latitude)));
        MaskEdit2->setFieldText(format->format(coordinate_kind::Longitude, static_cast<double>(Centre.Longitude)));
    }
    Config.LatLonFormat = RadioGroup1->itemIndex();
}

void TfrmMainMenu::MaskEdit1Enter()
{
    if (!OziLinked)
        return;
    const TDblClickPosition captured = LastDblClick();
    // A latitude of 0 is nothing captured, the equator included.
    if (captured.DblClickLat == 0)
        return;
    Centre.Latitude = captured.DblClickLat;  // widened exactly
    Centre.Longitude = captured.DblClickLon;
    ShowPositionInFormat();
}

void TfrmMainMenu::MaskEdit1Exit()
{
    if (const geodesy::PositionFormat* format = geodesy::positionFormatAt(RadioGroup1->itemIndex()))
        Centre.Latitude = format->parse(coordinate_kind::Latitude, MaskEdit1->fieldText());
}

void TfrmMainMenu::MaskEdit2Exit()
{
    if (const geodesy::PositionFormat* format = geodesy::positionFormatAt(RadioGroup1->itemIndex()))
        Centre.Longitude = format->parse(coordinate_kind::Longitude, MaskEdit2->fieldText());
}

// --------------------------------------------------------------- settings

void TfrmMainMenu::edtTrackfileDirExit()
{
    settings::storeText(Config.TrackfileDir, ui::toUtf8(edtTrackfileDir->text()));
}

void TfrmMainMenu::edtTrackFileNameExit()
{
    settings::storeText(Config.TrackFileName, ui::toUtf8(edtTrackFileName->text()));
}

void TfrmMainMenu::spndtRadiusExit()
{
    Config.RingRadius = spndtRadius->value();
}

void TfrmMainMenu::chkbxAutoLoadClick()
{
    Config.AutoLoad = chkbxAutoLoad->isChecked() ? 1 : 0;
}

void TfrmMainMenu::btnDirLookClick()
{
    QString directory = edtTrackfileDir->text();
    if (!ShowDirectoryDialog(TrackFileFilter, directory))
        return;
    edtTrackfileDir->setText(directory);
    settings::storeText(Config.TrackfileDir, ui::toUtf8(directory));
}

// ---------------------------------------------------------------- Create

void TfrmMainMenu::btnExecuteClick()
{
    const std::int32_t radius = spndtRadius->value();
    if (radius == 0) {
        messageBoxes_.show(ui::errorBox(text(ZeroRadiusText)));
        spndtRadius->setFocus();
        return;
    }
    const std::string directory = settings::readText(Config.TrackfileDir);
    if (directory.empty()) {
        messageBoxes_.show(ui::errorBox(text(NoDirectoryText)));
        edtTrackfileDir->setFocus();
        return;
    }
    const std::string fileName = settings::readText(Config.TrackFileName);
    if (fileName.empty()) {
        messageBoxes_.show(ui::errorBox(text(NoFileNameText)));
        edtTrackFileName->setFocus();
        return;
    }
    if (Centre.Latitude == 0 && Centre.Longitude == 0
        && messageBoxes_.show(ui::confirmationBox(text(ZeroCentreText))) != ui::MessageAnswer::Yes)
        return;

    const std::string radiusText = std::to_string(radius);
    const std::string path = rtl::trim(directory) + std::string(PathSeparator) + rtl::trim(fileName);
    ring::writeRingFile(ring::createCommandRing(Centre, radius), path);

    // The path is UTF-8, the rest of the message Windows-1252.
    QString message = text(std::string(SavedStart) + radiusText + std::string(SavedMiddle) + std::string(Quote))
                    + ui::fromUtf8(path) + text(Quote);
    if (chkbxAutoLoad->isChecked()) {
        if (ozi_.oziLoadTRKfile(ring::CreateTrackNumber, path) == 0)
            message += text(LoadedText) + QString::number(ring::CreateTrackNumber);
        else
            message += text(NotLoadedText);
    }
    messageBoxes_.show(ui::informationBox(message));
}

// ------------------------------------------------------------------ menu

void TfrmMainMenu::PrinterSetup1Click()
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

void TfrmMainMenu::Exit1Click()
{
    close();
}

void TfrmMainMenu::Help1Click()
{
    ShowHelpWindow();
}
