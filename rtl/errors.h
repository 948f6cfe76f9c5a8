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

// What went wrong, whatever number the platform gave it: the kinds that the
// messages in words tell apart (ioFailureReason).
enum class IoFault {
    Other,               // the system's own words say it
    FileNotFound,
    PathNotFound,
    AccessDenied,
    InUse,               // another program holds the file (a sharing violation)
    ReadOnlyFileSystem,  // a read-only mount or write-protected medium
    DiskFull,            // no space left, or the user's quota
    PipeClosed,          // written to a pipe that its reader has closed
    NotOpen,             // a descriptor or handle that is not open (a closed standard stream)
};

// The platform's own account of a failure: its kind and the system's words
// for its number (strerror, FormatMessage), "" when there are none.
struct IoCause {
    IoFault fault = IoFault::Other;
    std::string systemText;
};

class InOutError : public Exception {
public:
    // path: the file the operation was about; kept for callers that name it
    // (the command-line tool), never part of what(). Its cause is the
    // code's kind (FileNotFound for 2, DiskFull for 101, Other for a code
    // without a text of its own), without the system's words.
    explicit InOutError(int code, std::string path = {});
    // The same with the platform's account of it (raiseIoError and
    // raiseWindowsIoError give it).
    InOutError(int code, std::string path, IoCause cause);

    int code() const noexcept { return code_; }
    const std::string& path() const noexcept { return path_; }
    IoFault fault() const noexcept { return cause_.fault; }
    // The system's words for the platform's number, as in "Broken pipe";
    // empty when unknown.
    const std::string& systemText() const noexcept { return cause_.systemText; }

    // "File not found" for 2 ... "I/O error 1234" for a code without a text.
    // The main window shows these texts as they are.
    static std::string textForCode(int code);

private:
    int code_;
    std::string path_;
    IoCause cause_;
};

// How a failed operation used its file, for the words of a message.
enum class IoAccess { Read, Write };

// What is wrong, in words, after `error` failed `access` on `path` (UTF-8,
// as given; StandardInputName and StandardOutputName are not looked at):
// first what the file system shows now ("it is a directory", "the directory
// out does not exist", "the file does not exist"), then the error's fault
// ("the disk is full", "the file system is read-only", "the pipe's reader has
// closed it", "it is not open", "permission denied"), then the system's own
// words for its number, its first letter made small unless the second is a
// capital too ("broken pipe"); "" when none is known.
std::string ioFailureReason(IoAccess access, const std::string& path, const InOutError& error);

// The reason with the error's text beside it, "the disk is full (Disk full)",
// or the text alone ("Read beyond end of file") where no reason is known: the
// same words for a file and for standard input and output.
std::string ioFailureExplained(IoAccess access, const std::string& path, const InOutError& error);

class ConvertError : public Exception {
public:
    // text: the piece that did not convert, exactly as it was handed over.
    explicit ConvertError(std::string_view text);
};

// The kind of an errno value and the system's words for it (the platform's
// strerror).
IoCause ioCauseOfErrno(int errnoValue);

// Maps an errno value from an operation on `path` onto the platform's codes.
// A missing file is 2 when its directory exists and 3 when the directory on
// the way to it is missing. The table is shared (errors.cpp); only the errno
// values a platform has take part.
int ioCodeFromErrno(int errnoValue, const std::string& path);

// Whether the directory that `path` names its file in exists: the platform's
// part of ioCodeFromErrno (errors_posix.cpp, errors_windows.cpp).
bool parentDirectoryExists(const std::string& path);

// The system's words for an errno value (strerror), without a final full
// stop; "" for a value the C library has no text for.
std::string errnoText(int errnoValue);

// A system's message as the messages in words take it: without the blanks,
// line ends and full stop at its end (FormatMessage ends in ".\r\n").
std::string trimmedSystemText(std::string_view text);

// Throws the InOutError of errno value `errnoValue` for `path`, its cause
// included.
[[noreturn]] void raiseIoError(int errnoValue, const std::string& path);

#if defined(_WIN32)
// Windows (errors_windows.cpp): maps a GetLastError() code onto the same
// codes: 2, 3, 4 and 5 stand as they are, a full disk is 101, a name the file
// system refuses is 3, and every other code stands as the system gives it.
int ioCodeFromWindowsError(unsigned long error);

// The kind of a GetLastError() code and what Windows means by it
// (FormatMessage, in the system's language), without a final full stop.
IoCause ioCauseOfWindowsError(unsigned long error);

[[noreturn]] void raiseWindowsIoError(unsigned long error, const std::string& path);
#endif

}  // namespace rtl
