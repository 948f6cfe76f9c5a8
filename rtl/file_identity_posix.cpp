// A file's identity on POSIX: stat's device and inode; its version adds
// the size and the modification time in nanoseconds.
#include "rtl/file_identity.h"

#include <sys/stat.h>

namespace rtl {

std::optional<FileIdentity> fileIdentity(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<FileVersion> fileVersion(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    constexpr std::int64_t NanosecondsASecond = 1'000'000'000;
    return FileVersion{
        FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
        static_cast<std::uint64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * NanosecondsASecond + status.st_mtim.tv_nsec};
}

}  // namespace rtl
