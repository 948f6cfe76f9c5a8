// errno values onto the platform's input/output codes, on POSIX.
#include "rtl/errors.h"

#include <cerrno>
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

}  // namespace

int ioCodeFromErrno(int errnoValue, const std::string& path)
{
    switch (errnoValue) {
    case ENOENT:
        return isDirectory(parentDirectory(path)) ? io_code::FileNotFound
                                                  : io_code::PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return io_code::PathNotFound;
    case EMFILE:
    case ENFILE:
        return io_code::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
    case EEXIST:
        return io_code::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return io_code::DiskFull;
    case EIO:
        return 29;  // the platform's "write fault"; errno 5 would read as access denied
    default:
        return errnoValue;
    }
}

}  // namespace rtl
