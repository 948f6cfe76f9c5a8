// Windows error codes and errno values onto the codes the messages use.
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

#include "rtl/errors.h"
#include "rtl/text.h"

namespace {

// One row of the mapping table: the name used as the test's name, a Windows error code, and the
// message code it must come out as.
struct WindowsErrorCase {
    const char* name;
    unsigned long error;
    int code;
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's raw bytes.
void PrintTo(const WindowsErrorCase& c, std::ostream* os) { *os << c.name; }

class WindowsErrorTest : public testing::TestWithParam<WindowsErrorCase> {};

TEST_P(WindowsErrorTest, MapsOntoTheMessagesCode)
{
    EXPECT_EQ(rtl::ioCodeFromWindowsError(GetParam().error), GetParam().code);
}

// Several Windows codes land on one message code: an invalid name and a name too long read as 3,
// like a missing path; sharing and write protection read as 5, like access denied. The last two
// rows expect 29 and 21, the values of ERROR_WRITE_FAULT and ERROR_NOT_READY themselves, so those
// codes pass through unchanged.
const WindowsErrorCase WindowsErrorCases[] = {
    {"FileNotFound", ERROR_FILE_NOT_FOUND, 2},
    {"PathNotFound", ERROR_PATH_NOT_FOUND, 3},
    {"TooManyOpenFiles", ERROR_TOO_MANY_OPEN_FILES, 4},
    {"AccessDenied", ERROR_ACCESS_DENIED, 5},
    {"InvalidName", ERROR_INVALID_NAME, 3},
    {"NameTooLong", ERROR_FILENAME_EXCED_RANGE, 3},
    {"SharingViolation", ERROR_SHARING_VIOLATION, 5},
    {"WriteProtected", ERROR_WRITE_PROTECT, 5},
    {"DiskFull", ERROR_DISK_FULL, 101},
    {"HandleDiskFull", ERROR_HANDLE_DISK_FULL, 101},
    {"WriteFaultStands", ERROR_WRITE_FAULT, 29},
    {"OtherCodesStand", ERROR_NOT_READY, 21},
};

// The lambda names each instance after its row, so names must stay unique and be valid gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Windows, WindowsErrorTest, testing::ValuesIn(WindowsErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The exception's text is chosen by the mapped code: 112 becomes 101 and reads "Disk full"; 3
// reads "Invalid filename".
TEST(WindowsErrorTest, TheTextFollowsTheMappedCode)
{
    EXPECT_STREQ(rtl::InOutError(rtl::ioCodeFromWindowsError(ERROR_DISK_FULL)).what(), "Disk full");
    EXPECT_STREQ(rtl::InOutError(rtl::ioCodeFromWindowsError(ERROR_PATH_NOT_FOUND)).what(), "Invalid filename");
}

// The kind of each code the writers and readers meet, and what Windows means
// by it: its own message, whole (no line end, no full stop at the end).
struct WindowsCauseCase {
    const char* name;
    unsigned long error;
    // The kind of fault the writers and readers branch on, independent of the exact Windows code.
    rtl::IoFault fault;
    const char* explained;  // for standard output; nullptr: the system's words, then the code
};

void PrintTo(const WindowsCauseCase& c, std::ostream* os) { *os << c.name; }

class WindowsCauseTest : public testing::TestWithParam<WindowsCauseCase> {};

TEST_P(WindowsCauseTest, KindAndWhatWindowsMeans)
{
    const WindowsCauseCase& c = GetParam();
    // The system's message is checked first on its own, then again through the exception, so both
    // must agree.
    const rtl::IoCause cause = rtl::ioCauseOfWindowsError(c.error);
    EXPECT_EQ(cause.fault, c.fault);
    ASSERT_FALSE(cause.systemText.empty());
    // The message must be a single line ending without a full stop, so it can sit inside a
    // sentence.
    EXPECT_EQ(cause.systemText.find_first_of("\r\n"), std::string::npos) << cause.systemText;
    EXPECT_NE(cause.systemText.back(), '.') << cause.systemText;
    try {
        // Must throw InOutError; a return reaches the failure below.
        rtl::raiseWindowsIoError(c.error, "standard output");
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.systemText(), cause.systemText);
        const std::string explained = rtl::ioFailureExplained(rtl::IoAccess::Write, error.path(), error);
        if (c.explained != nullptr) {
            EXPECT_EQ(explained, c.explained);
        } else {
            // Windows' words (Wine's are its own), their first letter as a sentence goes on.
            EXPECT_EQ(explained.substr(1), cause.systemText.substr(1) + " (I/O error " + std::to_string(c.error) + ")");
            EXPECT_EQ(std::tolower(static_cast<unsigned char>(explained[0])),
                      std::tolower(static_cast<unsigned char>(cause.systemText[0])));
        }
        // Returning here keeps the failure below for the no-throw path only.
        return;
    }
    ADD_FAILURE() << "raiseWindowsIoError did not throw";
}

// Rows with our own words put the message text in parentheses when the code maps onto one (Disk
// full, File access denied) and "I/O error" with the Windows number otherwise, as for 109, 232 and
// 6.
const WindowsCauseCase WindowsCauseCases[] = {
    {"BrokenPipe", ERROR_BROKEN_PIPE, rtl::IoFault::PipeClosed, "the pipe's reader has closed it (I/O error 109)"},
    {"PipeBeingClosed", ERROR_NO_DATA, rtl::IoFault::PipeClosed, "the pipe's reader has closed it (I/O error 232)"},
    {"InvalidHandle", ERROR_INVALID_HANDLE, rtl::IoFault::NotOpen, "it is not open (I/O error 6)"},
    {"DiskFull", ERROR_DISK_FULL, rtl::IoFault::DiskFull, "the disk is full (Disk full)"},
    {"HandleDiskFull", ERROR_HANDLE_DISK_FULL, rtl::IoFault::DiskFull, "the disk is full (Disk full)"},
    {"WriteProtected", ERROR_WRITE_PROTECT, rtl::IoFault::ReadOnlyFileSystem,
     "the file system is read-only (File access denied)"},
    {"AccessDenied", ERROR_ACCESS_DENIED, rtl::IoFault::AccessDenied, "permission denied (File access denied)"},
    {"SharingViolation", ERROR_SHARING_VIOLATION, rtl::IoFault::InUse,
     "another program is using it (File access denied)"},
    // No words of ours: what Windows means, beside the code.
    {"BadDeviceType", ERROR_BAD_DEV_TYPE, rtl::IoFault::Other, nullptr},
    {"NotReady", ERROR_NOT_READY, rtl::IoFault::Other, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowsCauseTest, testing::ValuesIn(WindowsCauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file is 2 when its folder exists and 3 when a folder on the way
// is missing, whichever separator the path uses, and from a drive's root.
TEST(WindowsErrnoTest, MissingFileIsTwoAndMissingDirectoryThree)
{
    const std::string folder = rtl::utf16ToUtf8(std::filesystem::temp_directory_path().u16string());
    // The trailing backslash is dropped so each appended "\\" or "/" makes exactly one separator.
    const std::string base = folder.back() == '\\' ? folder.substr(0, folder.size() - 1) : folder;
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, base + "\\no-such-file.cfg"), 2);
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, base + "/no-such-file.cfg"), 2);
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, base + "\\no-such-dir\\x.plt"), 3);
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, base + "/no-such-dir/x.plt"), 3);
    // From a drive's root the folder on the way is the root itself, so a missing file there is
    // still 2.
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, "C:\\no-such-file.cfg"), 2);
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, "C:\\no-such-dir\\x.plt"), 3);
}

struct ErrnoCase {
    const char* name;
    int errnoValue;
    int code;
};

void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << c.name; }

class WindowsErrnoTest : public testing::TestWithParam<ErrnoCase> {};

TEST_P(WindowsErrnoTest, MapsOntoThePlatformCode)
{
    // A fixed path; these rows test only the errno value.
    EXPECT_EQ(rtl::ioCodeFromErrno(GetParam().errnoValue, "C:\\x"), GetParam().code);
}

// EINVAL has no mapping and comes out as its own errno value.
const ErrnoCase ErrnoCases[] = {
    {"NotADirectory", ENOTDIR, 3}, {"NameTooLong", ENAMETOOLONG, 3}, {"ProcessFiles", EMFILE, 4},
    {"Permission", EACCES, 5},     {"IsADirectory", EISDIR, 5},      {"NoSpace", ENOSPC, 101},
    {"InputOutput", EIO, 29},      {"Other", EINVAL, EINVAL},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowsErrnoTest, testing::ValuesIn(ErrnoCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
