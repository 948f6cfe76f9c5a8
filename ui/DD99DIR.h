// Unit DD99DIR: the directory chooser, a modal dialog that browses drives
// (mounted volumes here) and folders while showing the files already there.
#pragma once

#include "ui/modal_form.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <string>

#include "forms/directory_dialog_logic.h"

class QComboBox;
class QListWidget;
class QListWidgetItem;

class TfrmDirectoryDlg : public ModalForm, private forms::DirectoryDialogView {
    Q_OBJECT

public:
    // A dialog at the process's current directory, showing all files.
    explicit TfrmDirectoryDlg(QWidget* owner = nullptr);
    ~TfrmDirectoryDlg() override;

    // The directory list's current directory: an absolute, clean path
    // ("/" for the root, no trailing separator otherwise).
    QString directory() const { return currentDir_; }

    // Moves the directory list to `path` when it names an existing directory
    // (a relative name counts from the process's current directory); the
    // drive box and the file list follow. Returns whether it moved.
    bool setDirectory(const QString& path);

    // Selects filter `index` (0..5) and applies its mask to the file list, as
    // the user's choice of it would; any other index selects no filter and
    // lists every file.
    void setFilterIndex(int index);

private:
    // ------------------------------------ forms::DirectoryDialogView
    bool moveToDirectory(const std::string& path) override;
    void selectFilter(std::int32_t index) override;
    std::string currentDirectory() const override;
    void showModally() override;
    void closeDialog() override;
    friend bool ShowDirectoryDialog(std::int32_t FilterIndex, QString& Directory);

    void FormClose() override;
    void FormDestroy();

    void lstbxDirectoryOpen(QListWidgetItem* item);
    void cmbxDriveChoose(int index);
    void cmbxFilterChange(int index);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void openDirectory(const QString& path);
    void fillDirectoryList();
    void fillDriveBox();
    void followDrive();
    void fillFileList();

    QListWidget* lstbxDirectory;
    QComboBox* cmbxDrive;
    QListWidget* lstbxFile;
    QComboBox* cmbxFilter;
    QPushButton* btnAccept;
    QPushButton* btnCancel;

    QString currentDir_;  // absolute and clean
};

// The current dialog, or none; cleared when the dialog is destroyed, so the
// next ShowDirectoryDialog creates a new one.
extern QPointer<TfrmDirectoryDlg> frmDirectoryDlg;

// The start-up's hidden instance (created only when there is none).
void CreateDirectoryDialog();

// Shows the dialog modally with filter `FilterIndex` (0..5; 5 is
// "OziExplorer Track Files (*.plt)"), starting at `Directory` when it names
// an existing directory. Returns true and the chosen directory (full path) in
// `Directory` on Accept; false, with `Directory` unchanged, otherwise. The
// dialog is destroyed once control is back in the event loop.
bool ShowDirectoryDialog(std::int32_t FilterIndex, QString& Directory);
