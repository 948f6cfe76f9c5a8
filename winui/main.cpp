// The desktop program on Windows. It takes no arguments. Start-up: the
// common controls, then the main window, whose creation handler runs (and
// shows its message boxes) before anything is on screen, then the directory
// chooser and the help window, hidden; then the message loop, which shows the
// main window and runs until it is closed.
#include <windows.h>

#include <commctrl.h>

#include <memory>

#include "ozi/DS04API.h"
#include "settings/settings_location.h"
#include "winui/DD99DIR.h"
#include "winui/error_report.h"
#include "winui/fHelp.h"
#include "winui/fMainMenu.h"
#include "winui/window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    // The last net: an exception that no handler's boundary caught.
    try {
        const std::unique_ptr<ozi::OziApi> ozi = ozi::makePlatformOziApi();
        auto mainWindow = std::make_unique<TfrmMainMenu>(*ozi, settings::settingsFolder());
        winui::runReporting([&] { CreateDirectoryDialog(mainWindow->handle()); });
        winui::runReporting([&] { CreateHelpWindow(mainWindow->handle()); });

        mainWindow->show(showCommand);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            if (!mainWindow->translateAccelerator(message))
                winui::dispatchMessage(message);
        DestroyDirectoryDialog();
        DestroyHelpWindow();
        return static_cast<int>(message.wParam);
    } catch (...) {
        winui::reportCurrentException();
        return 1;
    }
}
