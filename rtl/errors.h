// The two failures that the run-time layer raises and nobody below the user
// interface catches: the input/output error, carrying the operating-system
// style error code, and the text-to-number conversion error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace rtl {

// Root of the errors this program raises itself; what() is the text shown to
// the user.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Input/output codes as the desktop platform reports them.
namespace io_code {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;   // shown as "Invalid filename"
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;
inline constexpr int WriteFault = 29;     // the platform's "write fault" (ERROR_WRITE_FAULT)
}  // namespace io_code

class InOutError : public Exception {
public:
    // path: the file the operation was about; kept for callers that name it
    // (the command-line tool), never part of what().
    explicit InOutError(int code, std::string path = {});

    int code() const noexcept { return code_; }
    const std::string& path() const noexcept { return path_; }

    // "File not found" for 2 ... "I/O error 1234" for a code without a text.
    static std::string textForCode(int code);

private:
    int code_;
    std::string path_;
};

class ConvertError : public Exception {
public:
    // text: the piece that did not convert, exactly as it was handed over.
    explicit ConvertError(std::string_view text);
};

// Maps an errno value from an operation on `path` onto the platform's codes.
// A missing file is 2 when its directory exists and 3 when the directory on
// the way to it is missing. The table is shared (errors.cpp); only the errno
// values a platform has take part.
int ioCodeFromErrno(int errnoValue, const std::string& path);

// Whether the directory that `path` names its file in exists: the platform's
// part of ioCodeFromErrno (errors_posix.cpp, errors_windows.cpp).
bool parentDirectoryExists(const std::string& path);

[[noreturn]] void raiseIoError(int errnoValue, const std::string& path);

#if defined(_WIN32)
// Windows (errors_windows.cpp): maps a GetLastError() code onto the same
// codes: 2, 3, 4 and 5 stand as they are, a full disk is 101, a name the file
// system refuses is 3, and every other code stands as the system gives it.
int ioCodeFromWindowsError(unsigned long error);

[[noreturn]] void raiseWindowsIoError(unsigned long error, const std::string& path);
#endif

}  // namespace rtl
