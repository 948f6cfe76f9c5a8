// The user's folders as the platform names them: environment variables, the
// home directory, and whether a folder may be written or created.
#pragma once

#include <optional>
#include <string>

namespace rtl {

// The value of the environment variable `name`; nullopt when it is unset
// (an empty value is returned as an empty string).
std::optional<std::string> environmentVariable(const char* name);

// The user's home directory without a trailing separator: on POSIX $HOME
// when it is set and not empty, otherwise the user's entry in the password
// database; on Windows %USERPROFILE%. Empty when none names one.
std::string homeDirectory();

// The folder in which the user's programs keep their configuration, ending
// in the platform's separator, or empty when none is known. POSIX:
// "$XDG_CONFIG_HOME/" when that is absolute (a relative one is ignored, as
// the XDG base-directory rules say), otherwise "<home>/.config/". Windows:
// "%APPDATA%\" (the roaming application data folder).
std::string userConfigurationFolder();

// The POSIX rule of userConfigurationFolder() for given values (on every
// platform): "<xdgConfigHome>/" when it is absolute, otherwise
// "<home>/.config/", empty when `home` is empty. Trailing "/" are not
// doubled; "/" stays "/".
std::string xdgConfigurationFolder(const std::optional<std::string>& xdgConfigHome, const std::string& home);

// Whether this process may create and replace files in the existing
// directory `directory` (with or without a trailing "/"). False for a
// missing directory and for one on a read-only file system.
bool mayWriteInDirectory(const std::string& directory);

// Whether anything (file, directory, ...) exists at `path`. On Windows a
// path whose last part is a device's name (rtl/windows_device_names.h, as
// "CON.plt") does not exist: the device is no file of its folder.
bool pathExists(const std::string& path);

// Creates the directory `directory` (absolute, with or without a trailing
// separator) and every missing directory on the way to it, each new one
// readable and writable by the user only (mode 0700 on POSIX; on Windows the
// folder it is made in decides); existing ones are kept as they are. Throws InOutError with the path that could not be made.
void createDirectories(const std::string& directory);

}  // namespace rtl
