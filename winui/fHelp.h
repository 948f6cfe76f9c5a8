// Unit fHelp on the Windows API: the help window with the user guide.
#pragma once

#include <windows.h>

class TfrmHelp;

// The current help window, or none; cleared when it is destroyed, so that
// the next Help click creates a new one.
extern TfrmHelp* frmHelp;

// The start-up's hidden instance (created only when there is none), owned by
// `owner` (the main window).
void CreateHelpWindow(HWND owner);

// Destroys the help window that still exists at program end.
void DestroyHelpWindow();

// Help1Click's work: shows the help window modally, creating it first when
// there is none; it is destroyed once it is closed.
void ShowHelpWindow(HWND owner);
