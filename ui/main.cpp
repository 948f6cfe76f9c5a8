// The desktop program. It takes no arguments. Start-up: the application, then
// the main window, whose creation handler runs (and shows its message boxes)
// before anything is on screen, then the directory chooser and the help
// window, hidden; then the event loop, which shows the main window and runs
// until it is closed.
#include <memory>

#include "ozi/DS04API.h"
#include "settings/settings_location.h"
#include "ui/DD99DIR.h"
#include "ui/application.h"
#include "ui/error_boundary.h"
#include "ui/fHelp.h"
#include "ui/fMainMenu.h"

int main(int argc, char* argv[])
{
    ui::HalomarkApplication application(argc, argv);
    const std::unique_ptr<ozi::OziApi> ozi = ozi::makePlatformOziApi();

    std::unique_ptr<TfrmMainMenu> mainWindow;
    try {
        mainWindow = std::make_unique<TfrmMainMenu>(*ozi, application.messageBoxes(), settings::settingsFolder());
    } catch (...) {
        ui::reportCurrentException();
        return 1;
    }
    ui::runReportingNow(CreateDirectoryDialog);
    ui::runReportingNow(CreateHelpWindow);

    mainWindow->show();
    return application.exec();
}
