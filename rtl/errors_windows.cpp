// errno values and Windows error codes onto the platform's input/output
// codes, on Windows. errno values come from the C run-time and from the fault
// injection of file_io.h; the file calls themselves report GetLastError().
#include "rtl/errors.h"

#include <cerrno>
#include <cstring>
#include <windows.h>

#include "rtl/text.h"
#include "rtl/windows_paths.h"

namespace rtl {

namespace {

using windows_paths::parentDirectory;

// A path whose attributes cannot be read counts as no directory, so a missing or unreadable parent
// makes parentDirectoryExists false.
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

// Names the file system refuses become 3, and a file that is shared, locked, write-protected or
// already there becomes 5. Every other code passes through, so ERROR_FILE_NOT_FOUND stays 2.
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

IoCause ioCauseOfWindowsError(unsigned long error)
{
    IoCause cause;
    wchar_t* text = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its pointer
    // through the address passed, hence the cast; language 0 lets the system choose.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // A code without a message leaves systemText empty; the buffer is released with LocalFree
    // either way.
    if (length > 0 && text != nullptr)
        cause.systemText = trimmedSystemText(utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(text), length)));
    ::LocalFree(text);
    // Codes not listed keep the fault Other, so ioFailureReason falls back to the system's words.
    switch (error) {
    case ERROR_FILE_NOT_FOUND: cause.fault = IoFault::FileNotFound; break;
    case ERROR_PATH_NOT_FOUND: cause.fault = IoFault::PathNotFound; break;
    case ERROR_ACCESS_DENIED: cause.fault = IoFault::AccessDenied; break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: cause.fault = IoFault::InUse; break;
    case ERROR_WRITE_PROTECT: cause.fault = IoFault::ReadOnlyFileSystem; break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: cause.fault = IoFault::DiskFull; break;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: cause.fault = IoFault::PipeClosed; break;  // ERROR_NO_DATA: "the pipe is being closed"
    case ERROR_INVALID_HANDLE: cause.fault = IoFault::NotOpen; break;
    default: break;
    }
    return cause;
}

// Code and cause come from one error: a sharing violation is code 5 with the fault InUse.
void raiseWindowsIoError(unsigned long error, const std::string& path)
{
    throw InOutError(ioCodeFromWindowsError(error), path, ioCauseOfWindowsError(error));
}

std::string errnoText(int errnoValue)
{
    // The C run-time keeps strerror's text a thread.
    const char* text = std::strerror(errnoValue);
    // Without a text the result is empty, as the header's contract asks.
    return text != nullptr ? trimmedSystemText(text) : std::string();
}

}  // namespace rtl
