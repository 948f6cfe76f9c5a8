// Which folder holds the settings file "Halomark.Cfg". Beside the executable
// as long as that works (a copy run from its own folder keeps its settings
// there); an installed program, whose folder the user may not write, keeps
// them in the user's configuration folder instead.
#pragma once

#include <optional>
#include <string>

namespace settings {

// What the choice depends on besides the executable's folder.
struct UserFolders {
    std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME, nullopt when unset
    std::string home;                          // the home directory, no trailing "/"
};

// The name of the folder made for the settings in the configuration folder.
inline constexpr const char* SettingsFolderName = "Halomark";

// The folder, ending in "/", in which the settings file lies:
// 1. `exeDirectory` (ending in "/") when it already holds "Halomark.Cfg"
//    or this process may write in it;
// 2. otherwise "<XDG_CONFIG_HOME>/Halomark/" when xdgConfigHome is absolute;
// 3. otherwise "<home>/.config/Halomark/".
// A folder of case 2 or 3 is created when missing (with its parents, for the
// user only). One that cannot be created is returned all the same: reading
// and writing the file then report it with their usual messages. An empty
// `home` in case 3 falls back to `exeDirectory`, as nowhere better is known.
std::string settingsFolder(const std::string& exeDirectory, const UserFolders& folders);

// The same for the program folder `exeDirectory` (ending in a separator)
// and the platform's configuration folder (rtl::userConfigurationFolder():
// the rules above on POSIX, "%APPDATA%\Halomark\" on Windows).
std::string settingsFolder(const std::string& exeDirectory);

// The same for the running executable.
std::string settingsFolder();

}  // namespace settings
