// Which folder holds the settings file "Halomark.Cfg". Beside the executable
// as long as that works (a copy run from its own folder keeps its settings
// there); an installed program, whose folder the user may not write, keeps
// them in the user's configuration folder instead.
#pragma once

#include <string>

namespace settings {

// The name of the folder made for the settings in the configuration folder.
inline constexpr const char* SettingsFolderName = "Halomark";

// The folder, ending in a separator, in which the settings file lies:
// 1. `exeDirectory` (ending in "/") when it already holds "Halomark.Cfg"
//    or this process may write in it;
// 2. otherwise "Halomark" in `configurationFolder`, the user's configuration
//    folder ending in a separator (rtl::userConfigurationFolder(): on POSIX
//    "$XDG_CONFIG_HOME/" or "<home>/.config/", on Windows "%APPDATA%\"),
//    ending in the same separator. It is created when missing (with its
//    parents, for the user only). One that cannot be created is returned all
//    the same: reading and writing the file then report it with their usual
//    messages. An empty `configurationFolder` falls back to `exeDirectory`,
//    as nowhere better is known.
std::string settingsFolder(const std::string& exeDirectory, const std::string& configurationFolder);

// The same for the running executable and this process's environment.
std::string settingsFolder();

}  // namespace settings
