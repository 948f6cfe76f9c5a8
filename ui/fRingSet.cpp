/*
 * Builds the Qt window that makes a set of rings around a centre. It lays out the controls at
 * fixed design places and wires each user signal to a forms::RingSetLogic, which holds the
 * behaviour. The window also serves as that logic's view: every accessor looks up a widget through
 * the control() switch and acts according to the widget's type. Construction order matters:
 * controls are made first, then connected, then FormShow fills them. Work on another thread
 * reports back through wakeFromWork, which queues the logic's workChange onto the window's thread,
 * and closing runs the logic's FormClose only once before release().
 */
#include "ui/fRingSet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <limits>

#include "formats/formats.h"
#include "forms/ring_set_design.h"
#include "ui/DD99DIR.h"
#include "ui/error_boundary.h"
#include "ui/error_report.h"
#include "ui/message_boxes.h"
#include "ui/qt_place.h"
#include "ui/qt_text.h"
#include "ui/ring_preview.h"
#include "ui/spin_edit.h"

// Set by the constructor; as a QPointer it turns null by itself once the window is destroyed.
QPointer<TfrmRingSet> frmRingSet;

namespace {

using namespace forms::ring_set_design;
using Control = forms::RingSetControl;

// Design captions are held as CP-1252 bytes, and every caption passes through here before it
// reaches a widget.
QString shown(std::string_view cp1252)
{
    return ui::fromCp1252(cp1252);
}

// Returns the same typed pointer it was given, so a placement can sit inside an assignment to a
// field of the widget's own type.
template <typename Widget>
Widget* placed(Widget* widget, const char* name, const forms::Place& place)
{
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(ui::toQRect(place));
    return widget;
}

// "Waypoint files (*.wpt *.gpx *.csv)" from the centre formats' table.
QString centreFileFilter()
{
    // Each extension gets a leading "*", and the patterns are joined with spaces inside the
    // parentheses; with no formats, the caption is followed by "()".
    QStringList patterns;
    for (const formats::CentreFormatInfo& format : formats::centreFormats())
        patterns.append(QStringLiteral("*") + ui::fromUtf8(format.extension));
    return shown(CentreFileFilterCaption) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QStringLiteral(")");
}

}  // namespace

// logic_ receives this window as its view before any control exists; the first call back into the
// view comes from FormShow, which runs only after createControls and connectHandlers.
TfrmRingSet::TfrmRingSet(ozi::OziApi& ozi, ui::MessageBoxes& messageBoxes, std::string settingsDirectory,
                         forms::RingSetStart start, QWidget* owner)
    : ModalForm(owner), messageBoxes_(messageBoxes), logic_(*this, ozi, std::move(settingsDirectory), std::move(start))
{
    frmRingSet = this;
    setObjectName(QStringLiteral("frmRingSet"));
    setWindowTitle(shown(WindowCaption));
    setDesignedPlace(QSize(ClientWidth, ClientHeight), std::nullopt);  // centred
    createControls();
    connectHandlers();
    // FormShow runs last, so the remembered values it sets land on widgets that already exist and
    // whose handlers are already connected.
    ui::runReportingNow([this] { logic_.FormShow(); });
}

void TfrmRingSet::createControls()
{
    // Makers for the repeated kinds of control; each widget is parented to the window, so Qt
    // deletes it along with the window.
    const auto label = [this](std::string_view caption, const char* name, const forms::Place& place) {
        return placed(new QLabel(shown(caption), this), name, place);
    };
    const auto edit = [this](const char* name, const forms::Place& place) {
        auto* created = placed(new QLineEdit(this), name, place);
        // A text of any length, whole: a line edit cuts at 32767 otherwise.
        created->setMaxLength(std::numeric_limits<int>::max());
        return created;
    };
    const auto radio = [this](std::string_view caption, const char* name, const forms::Place& place) {
        return placed(new QRadioButton(shown(caption), this), name, place);
    };

    rbtnCentreOfMainWindow = radio(CentreOfMainWindowCaption, "rbtnCentreOfMainWindow", CentreOfMainWindowPlace);
    lblCentre = placed(new QLabel(this), "lblCentre", CentreTextPlace);
    rbtnCentreFromFile = radio(CentreFromFileCaption, "rbtnCentreFromFile", CentreFromFilePlace);
    edtCentreFile = edit("edtCentreFile", CentreFilePlace);
    btnCentreFileLook = createButton(shown(LookCaption), "btnCentreFileLook", ui::toQRect(CentreFileLookPlace));
    rbtnRingsByCount = radio(RingsByCountCaption, "rbtnRingsByCount", RingsByCountPlace);
    spndtRingCount = placed(new ui::SpinEdit(this), "spndtRingCount", RingCountPlace);
    lblInterval = label(IntervalCaption, "lblInterval", IntervalLabelPlace);
    edtInterval = edit("edtInterval", IntervalPlace);
    rbtnRingsByList = radio(RingsByListCaption, "rbtnRingsByList", RingsByListPlace);
    edtRadii = edit("edtRadii", RadiiPlace);
    lblUnit = label(UnitCaption, "lblUnit", UnitLabelPlace);
    cmbxUnit = placed(new QComboBox(this), "cmbxUnit", UnitPlace);
    // Items follow the order of lengthUnits(), so the index that item(Unit) returns is a position
    // in that table.
    for (const ring::LengthUnit& unit : ring::lengthUnits())
        cmbxUnit->addItem(ui::fromUtf8(unit.name));
    lblPoints = label(PointsCaption, "lblPoints", PointsLabelPlace);
    spndtPoints = placed(new ui::SpinEdit(this), "spndtPoints", PointsPlace);
    lblRadials = label(RadialsCaption, "lblRadials", RadialsLabelPlace);
    spndtRadials = placed(new ui::SpinEdit(this), "spndtRadials", RadialsPlace);
    lblFormat = label(FormatCaption, "lblFormat", FormatLabelPlace);
    cmbxFormat = placed(new QComboBox(this), "cmbxFormat", FormatPlace);
    // Items follow fileFormats() order, so a format index read back from the combo box indexes
    // that table.
    for (const formats::FileFormatInfo& format : formats::fileFormats())
        cmbxFormat->addItem(ui::fromUtf8(format.title));
    lblDirectory = label(DirectoryCaption, "lblDirectory", DirectoryLabelPlace);
    edtDirectory = edit("edtDirectory", DirectoryPlace);
    btnDirLook = createButton(shown(LookCaption), "btnDirLook", ui::toQRect(DirLookPlace));
    lblFileName = label(FileNameCaption, "lblFileName", FileNameLabelPlace);
    edtFileName = edit("edtFileName", FileNamePlace);
    chkbxOneFileEach = placed(new QCheckBox(shown(OneFileEachCaption), this), "chkbxOneFileEach", OneFileEachPlace);
    chkbxAutoLoad = placed(new QCheckBox(shown(AutoLoadCaption), this), "chkbxAutoLoad", AutoLoadPlace);
    pbxPreview = placed(new ui::RingPreview(this), "pbxPreview", PreviewPlace);
    lblPreviewNote = placed(new QLabel(this), "lblPreviewNote", PreviewNotePlace);
    lblPreviewNote->setWordWrap(true);
    lblPreviewNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The range 0..1 with value 0 shows an empty bar until setProgress gives the real counts.
    prgbCreate = placed(new QProgressBar(this), "prgbCreate", ProgressPlace);
    prgbCreate->setFormat(QStringLiteral("%v of %m rings"));
    prgbCreate->setRange(0, 1);
    prgbCreate->setValue(0);
    btnCancel = createButton(shown(CancelCaption), "btnCancel", ui::toQRect(CancelPlace));
    btnCreate = createButton(shown(CreateCaption), "btnCreate", ui::toQRect(CreatePlace));
    btnClose = createButton(shown(CloseCaption), "btnClose", ui::toQRect(ClosePlace));

    // Each pair of radio buttons is a choice of its own.
    centreGroup_ = new QButtonGroup(this);
    // Without the groups, all four radio buttons, being children of the same window, would exclude
    // one another.
    centreGroup_->addButton(rbtnCentreOfMainWindow);
    centreGroup_->addButton(rbtnCentreFromFile);
    ringsGroup_ = new QButtonGroup(this);
    ringsGroup_->addButton(rbtnRingsByCount);
    ringsGroup_->addButton(rbtnRingsByList);

    // Labels, the preview, the note and the progress bar are left out, so Tab skips them; the 21
    // entries give 20 chained setTabOrder calls.
    QWidget* order[] = {rbtnCentreOfMainWindow, rbtnCentreFromFile, edtCentreFile, btnCentreFileLook,
                        rbtnRingsByCount, spndtRingCount, edtInterval, rbtnRingsByList, edtRadii, cmbxUnit,
                        spndtPoints, spndtRadials, cmbxFormat, edtDirectory, btnDirLook, edtFileName,
                        chkbxOneFileEach, chkbxAutoLoad, btnCancel, btnCreate, btnClose};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void TfrmRingSet::connectHandlers()
{
    using Logic = forms::RingSetLogic;
    // Turns a member-function pointer into a call with no arguments on logic_; `this` is the
    // connection context, so the call dies with the window.
    const auto logic = [this](void (Logic::*handler)()) { return [this, handler] { (logic_.*handler)(); }; };
    const auto changed = logic(&Logic::ValuesChange);
    // Only user signals are used (clicked, textEdited, edited, activated), so values the logic
    // sets through setText, setTicked or setItem do not re-enter ValuesChange.
    for (QRadioButton* button : {rbtnCentreOfMainWindow, rbtnCentreFromFile, rbtnRingsByCount, rbtnRingsByList})
        ui::connectHandler(button, &QRadioButton::clicked, this, changed);
    for (QCheckBox* box : {chkbxOneFileEach, chkbxAutoLoad})
        ui::connectHandler(box, &QCheckBox::clicked, this, changed);
    for (QLineEdit* edit : {edtCentreFile, edtInterval, edtRadii, edtDirectory, edtFileName})
        ui::connectHandler(edit, &QLineEdit::textEdited, this, changed);
    for (ui::SpinEdit* spin : {spndtRingCount, spndtPoints, spndtRadials})
        ui::connectHandler(spin, &ui::SpinEdit::edited, this, changed);
    ui::connectHandler(cmbxUnit, &QComboBox::activated, this, changed);
    // Changing the format calls its own handler instead of ValuesChange.
    ui::connectHandler(cmbxFormat, &QComboBox::activated, this, logic(&Logic::cmbxFormatChange));
    ui::connectCommand(btnCentreFileLook, &QPushButton::clicked, this, logic(&Logic::btnCentreFileLookClick));
    ui::connectCommand(btnDirLook, &QPushButton::clicked, this, logic(&Logic::btnDirLookClick));
    ui::connectCommand(btnCreate, &QPushButton::clicked, this, logic(&Logic::btnCreateClick));
    ui::connectCommand(btnCancel, &QPushButton::clicked, this, logic(&Logic::btnCancelClick));
    ui::connectCommand(btnClose, &QPushButton::clicked, this, logic(&Logic::btnCloseClick));
}

void TfrmRingSet::FormClose()
{
    // closed_ makes the logic's FormClose run only once, however often FormClose is reached;
    // release() still runs on every call.
    if (!closed_) {
        closed_ = true;
        ui::runReportingNow([this] { logic_.FormClose(); });
    }
    release();
}

// ------------------------------------------------- forms::RingSetView

QWidget* TfrmRingSet::control(Control which) const
{
    // Labels, the preview, the progress bar and Close have no Control value, so the logic cannot
    // reach them; any other value yields nullptr, which every accessor below treats as nothing to
    // do.
    switch (which) {
    case Control::CentreOfMainWindow: return rbtnCentreOfMainWindow;
    case Control::CentreFromFile: return rbtnCentreFromFile;
    case Control::CentreFile: return edtCentreFile;
    case Control::CentreFileLook: return btnCentreFileLook;
    case Control::RingsByCount: return rbtnRingsByCount;
    case Control::RingCount: return spndtRingCount;
    case Control::Interval: return edtInterval;
    case Control::RingsByList: return rbtnRingsByList;
    case Control::Radii: return edtRadii;
    case Control::Unit: return cmbxUnit;
    case Control::Points: return spndtPoints;
    case Control::Radials: return spndtRadials;
    case Control::Format: return cmbxFormat;
    case Control::Directory: return edtDirectory;
    case Control::DirLook: return btnDirLook;
    case Control::FileName: return edtFileName;
    case Control::OneFileEach: return chkbxOneFileEach;
    case Control::AutoLoad: return chkbxAutoLoad;
    case Control::Create: return btnCreate;
    case Control::Cancel: return btnCancel;
    }
    return nullptr;
}

std::string TfrmRingSet::text(Control which) const
{
    // Spin edits and line edits give their text as UTF-8; any other control, or none, gives an
    // empty string.
    if (const auto* spin = qobject_cast<const ui::SpinEdit*>(control(which)))
        return ui::toUtf8(spin->text());
    const auto* edit = qobject_cast<const QLineEdit*>(control(which));
    return edit != nullptr ? ui::toUtf8(edit->text()) : std::string();
}

void TfrmRingSet::setText(Control which, std::string_view value)
{
    // A control that is neither a spin edit nor a line edit is left unchanged.
    if (auto* spin = qobject_cast<ui::SpinEdit*>(control(which)))
        spin->setText(ui::fromUtf8(value));
    else if (auto* edit = qobject_cast<QLineEdit*>(control(which)))
        edit->setText(ui::fromUtf8(value));
}

int TfrmRingSet::item(Control which) const
{
    const auto* box = qobject_cast<const QComboBox*>(control(which));
    // -1 for a control that is not a combo box, the same value QComboBox itself gives when no item
    // is current.
    return box != nullptr ? box->currentIndex() : -1;
}

void TfrmRingSet::setItem(Control which, int index)
{
    if (auto* box = qobject_cast<QComboBox*>(control(which))) {
        const QSignalBlocker quiet(box);  // the logic runs what follows
        box->setCurrentIndex(index);
    }
}

bool TfrmRingSet::ticked(Control which) const
{
    // Covers both radio buttons and check boxes; a push button reports false unless it is
    // checkable.
    const auto* button = qobject_cast<const QAbstractButton*>(control(which));
    return button != nullptr && button->isChecked();
}

void TfrmRingSet::setTicked(Control which, bool on)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control(which)))
        button->setChecked(on);  // clicked() is the user's alone
}

void TfrmRingSet::setEnabled(Control which, bool enabled)
{
    if (QWidget* widget = control(which))
        widget->setEnabled(enabled);
}

void TfrmRingSet::focus(Control which)
{
    // A line edit also gets its whole text selected, so typing replaces it.
    if (QWidget* widget = control(which)) {
        widget->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->selectAll();
    }
}

void TfrmRingSet::setCentreText(std::string_view value)
{
    lblCentre->setText(ui::fromUtf8(value));
}

int TfrmRingSet::previewWidth() const
{
    return pbxPreview->width();
}

int TfrmRingSet::previewHeight() const
{
    return pbxPreview->height();
}

void TfrmRingSet::showPreview(const forms::PreviewDrawing& drawing)
{
    pbxPreview->setDrawing(drawing);
}

void TfrmRingSet::setPreviewNote(std::string_view value)
{
    lblPreviewNote->setText(ui::fromUtf8(value));
}

void TfrmRingSet::setProgress(std::size_t done, std::size_t all)
{
    // The bar counts in ints: a larger count is shown in proportion.
    constexpr auto Most = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // With a 32-bit int, all = 5,000,000,000 gives scale 5e9/2147483647 + 1 = 3, so the range
    // becomes 0..1666666666, and done = 3e9 shows as 1e9. done is clamped to all, and all = 0
    // gives the range 0..1 with value 0.
    const std::size_t scale = all > Most ? all / Most + 1 : 1;
    prgbCreate->setRange(0, all == 0 ? 1 : static_cast<int>(all / scale));
    prgbCreate->setValue(static_cast<int>(std::min(done, all) / scale));
    // With nothing to count, the text is hidden, so "0 of 1 rings" never shows.
    prgbCreate->setTextVisible(all > 0);
}

void TfrmRingSet::wakeFromWork()
{
    // From the work's thread: the logic's handler runs on the window's own,
    // once control is back in its event loop (and not at all once the
    // window is gone).
    QMetaObject::invokeMethod(
        this, [this] { ui::runReportingNow([this] { logic_.workChange(); }); }, Qt::QueuedConnection);
}

forms::MessageAnswer TfrmRingSet::showMessage(forms::MessageKind kind, std::string_view value)
{
    // The answer the message boxes return goes straight back to the logic.
    return messageBoxes_.show(ui::messageRequest(kind, ui::fromUtf8(value)));
}

void TfrmRingSet::reportCurrentException()
{
    ui::reportCurrentException();
}

// directory is written back only when ShowDirectoryDialog returns true; on false the caller's
// value stays as it was.
bool TfrmRingSet::askForDirectory(std::int32_t filterIndex, std::string& directory)
{
    QString chosen = ui::fromUtf8(directory);
    if (!ShowDirectoryDialog(filterIndex, chosen))
        return false;
    directory = ui::toUtf8(chosen);
    return true;
}

bool TfrmRingSet::askForCentreFile(std::string& path)
{
    // The dialog opens in the folder of the path currently given.
    const QString start = QFileInfo(ui::fromUtf8(path)).absolutePath();
    const QString chosen = QFileDialog::getOpenFileName(this, shown(CentreFileTitle), start, centreFileFilter());
    // An empty result means the dialog was cancelled, and path stays untouched.
    if (chosen.isEmpty())
        return false;
    path = ui::toUtf8(chosen);
    return true;
}

void TfrmRingSet::closeWindow()
{
    close();
}

// settingsDirectory and start are copied into the constructor's by-value parameters, so the
// caller's objects need not outlive the window.
void ShowRingSetWindow(ozi::OziApi& ozi, ui::MessageBoxes& messageBoxes, const std::string& settingsDirectory,
                       const forms::RingSetStart& start, QWidget* owner)
{
    auto* window = new TfrmRingSet(ozi, messageBoxes, settingsDirectory, start, owner);
    window->showModal();
}
