// A file's identity on Windows: the volume serial number and the file index
// of an open handle; its version adds the size and the last write time. The
// handle asks for no access and shares everything, so a file that another
// program holds open is still looked at.
#include "rtl/file_identity.h"

#include <windows.h>

#include "rtl/text.h"

namespace rtl {

namespace {

// The information of the file `path` finally names, from an open handle.
std::optional<BY_HANDLE_FILE_INFORMATION> fileInformation(const std::string& path)
{
    const std::u16string wide = utf8ToUtf16(path);
    const std::wstring name(wide.begin(), wide.end());
    // Backup semantics open a directory too; the final link is followed.
    const HANDLE file = ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(file, &information) != 0;
    ::CloseHandle(file);
    if (!known)
        return std::nullopt;
    return information;
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& information)
{
    return FileIdentity{information.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

}  // namespace

std::optional<FileIdentity> fileIdentity(const std::string& path)
{
    const std::optional<BY_HANDLE_FILE_INFORMATION> information = fileInformation(path);
    if (!information)
        return std::nullopt;
    return identityOf(*information);
}

std::optional<FileVersion> fileVersion(const std::string& path)
{
    const std::optional<BY_HANDLE_FILE_INFORMATION> information = fileInformation(path);
    if (!information)
        return std::nullopt;
    // The last write in 100-nanosecond ticks since 1601.
    const std::uint64_t ticks = (static_cast<std::uint64_t>(information->ftLastWriteTime.dwHighDateTime) << 32) |
                                information->ftLastWriteTime.dwLowDateTime;
    return FileVersion{identityOf(*information),
                       (static_cast<std::uint64_t>(information->nFileSizeHigh) << 32) | information->nFileSizeLow,
                       static_cast<std::int64_t>(ticks)};
}

}  // namespace rtl
