#include "ui/DD99DIR.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <string>
#include <vector>

#include "forms/directory_dialog_design.h"
#include "ui/error_boundary.h"
#include "ui/qt_place.h"
#include "ui/qt_text.h"

QPointer<TfrmDirectoryDlg> frmDirectoryDlg;

namespace {

// ------------------------------------------------------------------ design
using namespace forms::directory_dialog_design;
constexpr QPoint DialogPosition(DialogPlace.left, DialogPlace.top);
constexpr QSize ClientSize(ClientWidth, ClientHeight);

constexpr int PathRole = Qt::UserRole;        // directory and drive items: the path they stand for
constexpr int LevelRole = Qt::UserRole + 1;   // directory items: nesting level, 0 for the root
constexpr int IndentStep = 12;                // pixels per nesting level

// Rows of one fixed height, each shifted right by its nesting level, as the
// platform's directory list draws its folder tree.
class ListRowDelegate : public QStyledItemDelegate {
public:
    ListRowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(rowHeight_);
        size.rwidth() += indent(index);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(shifted.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

private:
    static int indent(const QModelIndex& index) { return index.data(LevelRole).toInt() * IndentStep; }

    int rowHeight_;
};

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Whether the clean absolute `dir` lies on the volume mounted at `root`.
bool liesUnder(const QString& dir, const QString& root)
{
    if (root.endsWith(QLatin1Char('/')))  // "/", or a drive such as "C:/"
        return dir.startsWith(root) || dir + QLatin1Char('/') == root;
    return dir == root || dir.startsWith(root + QLatin1Char('/'));
}

// The mounted volumes that can be browsed, ordered by their roots; the root
// of the file system is always among them.
QList<QStorageInfo> browsableVolumes()
{
    QList<QStorageInfo> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A bind-mounted single file is a "volume" too, but nothing to browse.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            volumes.append(volume);
    }
    volumes.append(QStorageInfo::root());
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
    auto sameRoot = [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() == b.rootPath(); };
    volumes.erase(std::unique(volumes.begin(), volumes.end(), sameRoot), volumes.end());
    return volumes;
}

}  // namespace

TfrmDirectoryDlg::TfrmDirectoryDlg(QWidget* owner)
    : ModalForm(owner), currentDir_(cleanAbsolute(QDir::currentPath()))
{
    setWindowTitle(ui::fromCp1252(DialogCaption));
    setDesignedPlace(ClientSize, DialogPosition);

    // Created in tab order, which is also the focus chain.
    lstbxDirectory = new QListWidget(this);
    lstbxDirectory->setObjectName(QStringLiteral("lstbxDirectory"));
    lstbxDirectory->setGeometry(ui::toQRect(DirectoryListPlace));
    lstbxDirectory->setItemDelegate(new ListRowDelegate(DirectoryRowHeight, lstbxDirectory));
    lstbxDirectory->setIconSize(QSize(16, 16));
    lstbxDirectory->setUniformItemSizes(true);
    lstbxDirectory->installEventFilter(this);

    cmbxDrive = new QComboBox(this);
    cmbxDrive->setObjectName(QStringLiteral("cmbxDrive"));
    cmbxDrive->setGeometry(ui::toQRect(DriveBoxPlace));

    lstbxFile = new QListWidget(this);
    lstbxFile->setObjectName(QStringLiteral("lstbxFile"));
    lstbxFile->setGeometry(ui::toQRect(FileListPlace));
    lstbxFile->setItemDelegate(new ListRowDelegate(FileRowHeight, lstbxFile));
    lstbxFile->setUniformItemSizes(true);

    cmbxFilter = new QComboBox(this);
    cmbxFilter->setObjectName(QStringLiteral("cmbxFilter"));
    cmbxFilter->setGeometry(ui::toQRect(FilterBoxPlace));
    for (const forms::DirectoryFilter& filter : forms::directoryFilters())
        cmbxFilter->addItem(ui::fromUtf8(filter.caption));

    btnAccept = createButton(ui::fromCp1252(AcceptCaption), "btnAccept", ui::toQRect(AcceptPlace));
    btnCancel = createButton(ui::fromCp1252(CancelCaption), "btnCancel", ui::toQRect(CancelPlace));
    holdTo(lstbxDirectory, DirectoryListAnchors);
    holdTo(cmbxDrive, DriveBoxAnchors);
    holdTo(lstbxFile, FileListAnchors);
    holdTo(cmbxFilter, FilterBoxAnchors);
    holdTo(btnAccept, AcceptAnchors);
    holdTo(btnCancel, CancelAnchors);

    // Every handler through the error boundary (ui/error_boundary.h).
    ui::connectHandler(lstbxDirectory, &QListWidget::itemDoubleClicked, this, &TfrmDirectoryDlg::lstbxDirectoryOpen);
    ui::connectHandler(cmbxDrive, &QComboBox::activated, this, &TfrmDirectoryDlg::cmbxDriveChoose);
    ui::connectHandler(cmbxFilter, &QComboBox::currentIndexChanged, this, &TfrmDirectoryDlg::cmbxFilterChange);
    ui::connectCommand(btnAccept, &QPushButton::clicked, this, [this] { forms::btnAcceptClick(*this); });
    ui::connectCommand(btnCancel, &QPushButton::clicked, this, [this] { forms::btnCancelClick(*this); });

    fillDriveBox();
    {
        const QSignalBlocker quiet(cmbxFilter);
        cmbxFilter->setCurrentIndex(0);
    }
    openDirectory(currentDir_);
    lstbxDirectory->setFocus();
}

TfrmDirectoryDlg::~TfrmDirectoryDlg()
{
    FormDestroy();
}

bool TfrmDirectoryDlg::setDirectory(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    openDirectory(cleanAbsolute(path));
    return true;
}

void TfrmDirectoryDlg::setFilterIndex(int index)
{
    const QSignalBlocker quiet(cmbxFilter);
    cmbxFilter->setCurrentIndex(index >= 0 && index < cmbxFilter->count() ? index : -1);
    // Applied here, since selecting the item already selected changes nothing.
    cmbxFilterChange(cmbxFilter->currentIndex());
}

bool TfrmDirectoryDlg::moveToDirectory(const std::string& path)
{
    return setDirectory(ui::fromUtf8(path));
}

void TfrmDirectoryDlg::selectFilter(std::int32_t index)
{
    setFilterIndex(index);
}

std::string TfrmDirectoryDlg::currentDirectory() const
{
    return ui::toUtf8(directory());
}

void TfrmDirectoryDlg::showModally()
{
    showModal();
}

void TfrmDirectoryDlg::closeDialog()
{
    close();
}

void TfrmDirectoryDlg::FormClose()
{
    // Not deleted at once: ShowDirectoryDialog still reads the directory of
    // the closed dialog.
    release();
}

void TfrmDirectoryDlg::FormDestroy()
{
    if (frmDirectoryDlg == this)
        frmDirectoryDlg = nullptr;
}

void TfrmDirectoryDlg::lstbxDirectoryOpen(QListWidgetItem* item)
{
    if (item != nullptr)
        openDirectory(item->data(PathRole).toString());
}

void TfrmDirectoryDlg::cmbxDriveChoose(int index)
{
    if (index >= 0)
        openDirectory(cmbxDrive->itemData(index).toString());
}

void TfrmDirectoryDlg::cmbxFilterChange(int)
{
    fillFileList();
}

bool TfrmDirectoryDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstbxDirectory && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstbxDirectoryOpen(lstbxDirectory->currentItem());
            return true;
        }
    }
    return ModalForm::eventFilter(watched, event);
}

void TfrmDirectoryDlg::openDirectory(const QString& path)
{
    // A folder that has gone since it was listed is not opened; the lists are
    // read again instead, so it disappears from them.
    if (QFileInfo(path).isDir())
        currentDir_ = path;
    fillDirectoryList();
    followDrive();
    fillFileList();
}

void TfrmDirectoryDlg::fillDirectoryList()
{
    std::vector<std::string> subfolders;
    for (const QString& name : QDir(currentDir_).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        subfolders.push_back(ui::toUtf8(name));

    lstbxDirectory->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QListWidgetItem* current = nullptr;
    for (const forms::DirectoryRow& row : forms::directoryRows(ui::toUtf8(currentDir_), std::move(subfolders))) {
        auto* item = new QListWidgetItem(row.open ? openIcon : closedIcon, ui::fromUtf8(row.text), lstbxDirectory);
        item->setData(PathRole, ui::fromUtf8(row.path));
        item->setData(LevelRole, static_cast<int>(row.level));
        if (row.open)
            current = item;
    }
    lstbxDirectory->setCurrentItem(current);
    lstbxDirectory->scrollToItem(current);
}

void TfrmDirectoryDlg::fillDriveBox()
{
    const QIcon driveIcon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const QStorageInfo& volume : browsableVolumes()) {
        QString text = QDir::toNativeSeparators(volume.rootPath());
        if (!volume.name().isEmpty())
            text += QStringLiteral(" [%1]").arg(volume.name());
        cmbxDrive->addItem(driveIcon, text, cleanAbsolute(volume.rootPath()));
    }
}

void TfrmDirectoryDlg::followDrive()
{
    // The innermost volume holding the current directory.
    int best = -1;
    qsizetype bestLength = -1;
    for (int index = 0; index < cmbxDrive->count(); ++index) {
        const QString root = cmbxDrive->itemData(index).toString();
        if (liesUnder(currentDir_, root) && root.size() > bestLength) {
            best = index;
            bestLength = root.size();
        }
    }
    cmbxDrive->setCurrentIndex(best);
}

void TfrmDirectoryDlg::fillFileList()
{
    // Masks match regardless of case, and "name.*" also matches a name
    // without an extension, so "*.*" lists every file.
    const QString mask = ui::fromUtf8(forms::filterMask(cmbxFilter->currentIndex()));
    QStringList masks{mask};
    if (mask.endsWith(QLatin1StringView(".*")))
        masks.append(mask.chopped(2));
    lstbxFile->clear();
    lstbxFile->addItems(QDir(currentDir_).entryList(masks, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void CreateDirectoryDialog()
{
    if (frmDirectoryDlg.isNull())
        frmDirectoryDlg = new TfrmDirectoryDlg;
}

bool ShowDirectoryDialog(std::int32_t FilterIndex, QString& Directory)
{
    CreateDirectoryDialog();
    std::string directory = ui::toUtf8(Directory);
    // The closed dialog still exists when the modal call returns: its
    // deletion is posted only then (ModalForm::release).
    if (!forms::showDirectoryDialog(*frmDirectoryDlg, FilterIndex, directory))
        return false;
    Directory = ui::fromUtf8(directory);
    return true;
}
