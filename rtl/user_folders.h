// The user's folders as the platform names them: environment variables, the
// home directory, and whether a folder may be written or created.
#pragma once

#include <optional>
#include <string>

namespace rtl {

// The value of the environment variable `name`; nullopt when it is unset
// (an empty value is returned as an empty string).
std::optional<std::string> environmentVariable(const char* name);

// The user's home directory without a trailing "/": $HOME when it is set and
// not empty, otherwise the user's entry in the password database. Empty when
// neither names one.
std::string homeDirectory();

// Whether this process may create and replace files in the existing
// directory `directory` (with or without a trailing "/"). False for a
// missing directory and for one on a read-only file system.
bool mayWriteInDirectory(const std::string& directory);

// Whether anything (file, directory, ...) exists at `path`.
bool pathExists(const std::string& path);

// Creates the directory `directory` (absolute, with or without a trailing
// "/") and every missing directory on the way to it, each new one readable
// and writable by the user only (mode 0700); existing ones are kept as they
// are. Throws InOutError with the path that could not be made.
void createDirectories(const std::string& directory);

}  // namespace rtl
