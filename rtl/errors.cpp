/*
 * Turns I/O failures into exceptions. An errno value is mapped both to a numeric I/O code, whose
 * fixed message becomes the exception text, and to an IoCause carrying a coarser fault and the
 * system's own error text. raiseIoError joins the two mappings. The constructor that takes only a
 * code derives the fault from the code instead, leaving the system text empty.
 */
#include "rtl/errors.h"

#include <cerrno>

namespace rtl {

namespace {

// Only these four codes have a fault of their own; any other code, such as TooManyOpenFiles, falls
// to IoFault::Other.
IoFault faultOfCode(int code)
{
    switch (code) {
    case io_code::FileNotFound: return IoFault::FileNotFound;
    case io_code::PathNotFound: return IoFault::PathNotFound;
    case io_code::AccessDenied: return IoFault::AccessDenied;
    case io_code::DiskFull: return IoFault::DiskFull;
    default: return IoFault::Other;
    }
}

}  // namespace

InOutError::InOutError(int code, std::string path) : InOutError(code, std::move(path), {faultOfCode(code), {}})
{
}

InOutError::InOutError(int code, std::string path, IoCause cause)
    : Exception(textForCode(code)), code_(code), path_(std::move(path)), cause_(std::move(cause))
{
}

std::string InOutError::textForCode(int code)
{
    switch (code) {
    case io_code::FileNotFound: return "File not found";
    case io_code::PathNotFound: return "Invalid filename";
    case io_code::TooManyOpenFiles: return "Too many open files";
    case io_code::AccessDenied: return "File access denied";
    case io_code::ReadBeyondEnd: return "Read beyond end of file";
    case io_code::DiskFull: return "Disk full";
    case io_code::InvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
    }
}

ConvertError::ConvertError(std::string_view text)
    : Exception("'" + std::string(text) + "' is not a valid floating point value")
{
}

// Strips trailing periods, blanks and control bytes in any mix, so "Disk full.\r\n" becomes "Disk
// full"; a text made only of such bytes gives an empty string.
std::string trimmedSystemText(std::string_view text)
{
    while (!text.empty() && (text.back() == '.' || static_cast<unsigned char>(text.back()) <= ' '))
        text.remove_suffix(1);
    return std::string(text);
}

void raiseIoError(int errnoValue, const std::string& path)
{
    throw InOutError(ioCodeFromErrno(errnoValue, path), path, ioCauseOfErrno(errnoValue));
}

IoCause ioCauseOfErrno(int errnoValue)
{
    IoCause cause{IoFault::Other, errnoText(errnoValue)};
    // EBUSY and EROFS, which the code table lumps together as AccessDenied, keep distinct faults
    // here.
    switch (errnoValue) {
    case ENOENT: cause.fault = IoFault::FileNotFound; break;
    case ENOTDIR: cause.fault = IoFault::PathNotFound; break;
    case EACCES:
    case EPERM: cause.fault = IoFault::AccessDenied; break;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        cause.fault = IoFault::InUse;
        break;
    case EROFS: cause.fault = IoFault::ReadOnlyFileSystem; break;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        cause.fault = IoFault::DiskFull;
        break;
    case EPIPE: cause.fault = IoFault::PipeClosed; break;
    case EBADF: cause.fault = IoFault::NotOpen; break;
    default: break;
    }
    return cause;
}

// One table for every platform; an errno value that a platform's C library
// lacks (MinGW has no ELOOP, ETXTBSY or EDQUOT) simply has no row there.
int ioCodeFromErrno(int errnoValue, const std::string& path)
{
    switch (errnoValue) {
    case ENOENT:
        // ENOENT is split by whether the parent directory exists: a missing file in an existing
        // folder is FileNotFound, and otherwise the path itself is bad.
        return parentDirectoryExists(path) ? io_code::FileNotFound : io_code::PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
#ifdef ELOOP
    case ELOOP:
#endif
        return io_code::PathNotFound;
    case EMFILE:
    case ENFILE:
        return io_code::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
    case EEXIST:
        return io_code::AccessDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return io_code::DiskFull;
    case EIO:
        return io_code::WriteFault;  // errno 5 would read as access denied
    default:
        // Unmapped errno values pass through as the code, so textForCode shows them as "I/O error"
        // followed by the number.
        return errnoValue;
    }
}

}  // namespace rtl
