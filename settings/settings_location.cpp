#include "settings/settings_location.h"

#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/user_folders.h"
#include "settings/settings_file.h"

namespace settings {

std::string settingsFolder(const std::string& exeDirectory, const std::string& configurationFolder)
{
    if (rtl::pathExists(exeDirectory + ConfigFileName) || rtl::mayWriteInDirectory(exeDirectory))
        return exeDirectory;
    if (configurationFolder.empty())
        return exeDirectory;
    // In the configuration folder's own separator, "/" or "\".
    const std::string folder = configurationFolder + SettingsFolderName + configurationFolder.back();
    try {
        rtl::createDirectories(folder);
    } catch (const rtl::InOutError&) {
        // Left to LoadConfig and SaveConfig, which name the failure to the user.
    }
    return folder;
}

std::string settingsFolder()
{
    return settingsFolder(rtl::executableDirectory(), rtl::userConfigurationFolder());
}

}  // namespace settings
