// errno values and Windows error codes onto the platform's input/output
// codes, on Windows. errno values come from the C run-time and from the fault
// injection of file_io.h; the file calls themselves report GetLastError().
#include "rtl/errors.h"

#include <cerrno>
#include <windows.h>

#include "rtl/text.h"
#include "rtl/windows_paths.h"

namespace rtl {

namespace {

using windows_paths::parentDirectory;

bool isDirectory(const std::string& path)
{
    const std::u16string wide = utf8ToUtf16(path);
    const DWORD attributes = ::GetFileAttributesW(reinterpret_cast<const wchar_t*>(wide.c_str()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

bool parentDirectoryExists(const std::string& path)
{
    return isDirectory(parentDirectory(path));
}

int ioCodeFromWindowsError(unsigned long error)
{
    switch (error) {
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return io_code::PathNotFound;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return io_code::AccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return io_code::DiskFull;
    default:
        return static_cast<int>(error);
    }
}

void raiseWindowsIoError(unsigned long error, const std::string& path)
{
    throw InOutError(ioCodeFromWindowsError(error), path);
}

}  // namespace rtl
