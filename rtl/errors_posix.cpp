// errno values onto the platform's input/output codes, on POSIX.
#include "rtl/errors.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace rtl {

namespace {

std::string parentDirectory(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool isDirectory(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// GNU's strerror_r gives its text, the POSIX one fills the buffer: both are met.
[[maybe_unused]] const char* textOf(const char* text, const char*) { return text; }
[[maybe_unused]] const char* textOf(int failed, const char* buffer) { return failed == 0 ? buffer : ""; }

}  // namespace

std::string errnoText(int errnoValue)
{
    char buffer[256] = {};
    return trimmedSystemText(textOf(::strerror_r(errnoValue, buffer, sizeof buffer), buffer));
}

bool parentDirectoryExists(const std::string& path)
{
    return isDirectory(parentDirectory(path));
}

}  // namespace rtl
