// Unit DD99DIR on the Windows API: the directory chooser, a modal dialog that
// browses drives and folders while showing the files already there.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "forms/directory_dialog_logic.h"

class TfrmDirectoryDlg;

// The current dialog, or none; cleared when the dialog is destroyed, so the
// next ShowDirectoryDialog creates a new one.
extern TfrmDirectoryDlg* frmDirectoryDlg;

// The start-up's hidden instance (created only when there is none), owned
// by `owner` (the main window).
void CreateDirectoryDialog(HWND owner);

// Destroys the dialog that still exists at program end.
void DestroyDirectoryDialog();

// Shows the dialog modally with filter `FilterIndex` (0..5; 5 is
// "OziExplorer Track Files (*.plt)"), starting at `Directory` (UTF-8) when it
// names an existing directory. Returns true and the chosen directory (full
// path, UTF-8) in `Directory` on Accept; false, with `Directory` unchanged,
// otherwise. The dialog is destroyed once it is closed.
bool ShowDirectoryDialog(HWND owner, std::int32_t FilterIndex, std::string& Directory);
