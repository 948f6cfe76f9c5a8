#include "settings/settings_location.h"

#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/user_folders.h"
#include "settings/settings_file.h"

namespace settings {

namespace {

// The folder, ending in a separator ("/" or "\\", as `base` has it), made in
// the user's configuration folder `base` (empty when none is known).
std::string settingsFolderIn(const std::string& exeDirectory, const std::string& base)
{
    if (rtl::pathExists(exeDirectory + ConfigFileName) || rtl::mayWriteInDirectory(exeDirectory))
        return exeDirectory;
    if (base.empty())
        return exeDirectory;
    const std::string folder = base + SettingsFolderName + base.back();
    try {
        rtl::createDirectories(folder);
    } catch (const rtl::InOutError&) {
        // Left to LoadConfig and SaveConfig, which name the failure to the user.
    }
    return folder;
}

}  // namespace

std::string settingsFolder(const std::string& exeDirectory, const UserFolders& folders)
{
    return settingsFolderIn(exeDirectory, rtl::xdgConfigurationFolder(folders.xdgConfigHome, folders.home));
}

std::string settingsFolder(const std::string& exeDirectory)
{
    // The platform's choice: the XDG rules on POSIX, %APPDATA% on Windows.
    return settingsFolderIn(exeDirectory, rtl::userConfigurationFolder());
}

std::string settingsFolder() { return settingsFolder(rtl::executableDirectory()); }

}  // namespace settings
