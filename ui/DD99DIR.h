// Unit DD99DIR: the directory chooser, a modal dialog that browses drives
// (mounted volumes here) and folders while showing the files already there.
#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>

class TfrmDirectoryDlg;

// The current dialog, or none; cleared when the dialog is destroyed, so the
// next ShowDirectoryDialog creates a new one.
extern QPointer<TfrmDirectoryDlg> frmDirectoryDlg;

// True unless the dialog was last left with Accept.
extern bool DirDlgCancelled;

// The start-up's hidden instance.
void CreateDirectoryDialog();

// Shows the dialog modally with filter `FilterIndex` (0..5; 5 is
// "OziExplorer Track Files (*.plt)"), starting at `Directory` when it names
// an existing directory. Returns true and the chosen directory (full path) in
// `Directory` on Accept; false, with `Directory` unchanged, otherwise.
bool ShowDirectoryDialog(std::int32_t FilterIndex, QString& Directory);
