/*
 * Finds and prepares the user's folders on POSIX. The environment is read with getenv, and the
 * home comes from $HOME or else the password database. userConfigurationFolder feeds both lookups
 * into the shared xdgConfigurationFolder rule. Directories are tested and made with stat, access,
 * lstat and mkdir, and createDirectories raises raiseIoError with the errno and the path that
 * failed.
 */
#include "rtl/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "rtl/errors.h"

namespace rtl {

std::optional<std::string> environmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

std::string homeDirectory()
{
    if (const auto home = environmentVariable("HOME"); home && !home->empty())
        return *home;
    // getpwuid_r: the buffer size the system suggests, or a generous default.
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // Any failure, including a buffer too small for the entry, gives an empty home; the call is
    // not retried with a larger buffer.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    return found->pw_dir;
}

std::string userConfigurationFolder()
{
    return xdgConfigurationFolder(environmentVariable("XDG_CONFIG_HOME"), homeDirectory());
}

bool mayWriteInDirectory(const std::string& directory)
{
    struct stat info{};
    // Writing a file beside its target needs both: adding entries and reaching them.
    return ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(directory.c_str(), W_OK | X_OK) == 0;
}

bool pathExists(const std::string& path)
{
    struct stat info{};
    // lstat looks at a symbolic link itself, so a link whose target is missing still counts as
    // existing.
    return ::lstat(path.c_str(), &info) == 0;
}

void createDirectories(const std::string& directory)
{
    // Every prefix ending before a "/", then the whole path: parents first.
    for (std::size_t end = directory.find('/', 1);; end = directory.find('/', end + 1)) {
        // Searching from index 1 skips the root's own "/". For "/a/b" the prefixes are "/a", then
        // "/a/b" once find returns npos.
        const std::string prefix = directory.substr(0, end);
        // EEXIST is accepted for an existing directory but also for a file of that name; the stat
        // below tells the two apart.
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            raiseIoError(errno, prefix);
        if (end == std::string::npos)
            break;
    }
    struct stat info{};
    if (::stat(directory.c_str(), &info) != 0)
        raiseIoError(errno, directory);
    // A file in place of the last part raises ENOTDIR here; a file in place of an earlier part has
    // already made mkdir fail above.
    if (!S_ISDIR(info.st_mode))
        raiseIoError(ENOTDIR, directory);
}

}  // namespace rtl
