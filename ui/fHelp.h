// Unit fHelp: the help window with the user guide.
#pragma once

#include <QPointer>

class TfrmHelp;

// The current help window, or none; cleared when the window is destroyed.
extern QPointer<TfrmHelp> frmHelp;

// The start-up's hidden instance.
void CreateHelpWindow();

// Shows the help window modally, creating it first when there is none
// (the main window's Help1Click).
void ShowHelpWindow();
