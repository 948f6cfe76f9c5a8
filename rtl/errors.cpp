#include "rtl/errors.h"

namespace rtl {

InOutError::InOutError(int code, std::string path)
    : Exception(textForCode(code)), code_(code), path_(std::move(path))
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

void raiseIoError(int errnoValue, const std::string& path)
{
    throw InOutError(ioCodeFromErrno(errnoValue, path), path);
}

}  // namespace rtl
