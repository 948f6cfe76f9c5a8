#include "settings/settings_location.h"

#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/user_folders.h"
#include "settings/settings_file.h"

namespace settings {

namespace {

// The folder's path without its trailing separators ("/" stays "/").
std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string configurationFolder(const UserFolders& folders)
{
    // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
    if (folders.xdgConfigHome && folders.xdgConfigHome->starts_with('/'))
        return withoutTrailingSlashes(*folders.xdgConfigHome);
    if (folders.home.empty())
        return {};
    return withoutTrailingSlashes(folders.home) + "/.config";
}

}  // namespace

std::string settingsFolder(const std::string& exeDirectory, const UserFolders& folders)
{
    if (rtl::pathExists(exeDirectory + ConfigFileName) || rtl::mayWriteInDirectory(exeDirectory))
        return exeDirectory;
    const std::string base = configurationFolder(folders);
    if (base.empty())
        return exeDirectory;
    const std::string folder = (base == "/" ? "" : base) + "/" + SettingsFolderName + "/";
    try {
        rtl::createDirectories(folder);
    } catch (const rtl::InOutError&) {
        // Left to LoadConfig and SaveConfig, which name the failure to the user.
    }
    return folder;
}

std::string settingsFolder()
{
    return settingsFolder(rtl::executableDirectory(),
                          UserFolders{rtl::environmentVariable("XDG_CONFIG_HOME"), rtl::homeDirectory()});
}

}  // namespace settings
