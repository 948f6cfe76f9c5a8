/*
 * Tests the I/O error helpers: the text InOutError takes from its code, the code each errno value
 * maps to, and the kind and system words of each cause. It also tests the sentences
 * ioFailureReason and ioFailureExplained build from a path and an error, and the wording of
 * ConvertError. Each table runs as one test per row, named by the row's name field, which PrintTo
 * also shows in failure reports.
 */
#include "rtl/errors.h"
#include "rtl/file_reading.h"
#include "rtl/file_sink.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct CodeTextCase {
    const char* name;
    int code;
    const char* text;
};

void PrintTo(const CodeTextCase& c, std::ostream* os) { *os << c.name; }

class InOutErrorTextTest : public testing::TestWithParam<CodeTextCase> {};

TEST_P(InOutErrorTextTest, TextIsChosenByTheCode)
{
    const rtl::InOutError error(GetParam().code);
    EXPECT_EQ(error.code(), GetParam().code);
    EXPECT_STREQ(error.what(), GetParam().text);
}

// Listed codes have words of their own; any other code, 32 here, becomes "I/O error" followed by
// its number.
const CodeTextCase CodeTextCases[] = {
    {"FileNotFound", 2, "File not found"},
    {"InvalidFilename", 3, "Invalid filename"},
    {"TooManyOpenFiles", 4, "Too many open files"},
    {"AccessDenied", 5, "File access denied"},
    {"ReadBeyondEnd", 100, "Read beyond end of file"},
    {"DiskFull", 101, "Disk full"},
    {"InvalidNumericInput", 106, "Invalid numeric input"},
    {"OtherCode", 32, "I/O error 32"},
};

INSTANTIATE_TEST_SUITE_P(Rtl, InOutErrorTextTest, testing::ValuesIn(CodeTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ErrnoCase {
    const char* name;
    int errnoValue;
    int code;
};

void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << c.name; }

class ErrnoMappingTest : public testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoMappingTest, MapsOntoThePlatformCode)
{
    EXPECT_EQ(rtl::ioCodeFromErrno(GetParam().errnoValue, "/tmp/x"), GetParam().code);
}

// Several errno values fold into one code: both open-file limits give 4, four kinds of refusal
// give 5, a full disk and a spent quota both give 101, and EIO gives 29.
const ErrnoCase ErrnoCases[] = {
    {"NotADirectory", ENOTDIR, 3},     {"NameTooLong", ENAMETOOLONG, 3},
    {"ProcessFiles", EMFILE, 4},       {"SystemFiles", ENFILE, 4},
    {"Permission", EACCES, 5},         {"NotPermitted", EPERM, 5},
    {"ReadOnlyFileSystem", EROFS, 5},  {"IsADirectory", EISDIR, 5},
    {"NoSpace", ENOSPC, 101},          {"Quota", EDQUOT, 101},
    {"DeviceError", EIO, 29},
};

INSTANTIATE_TEST_SUITE_P(Rtl, ErrnoMappingTest, testing::ValuesIn(ErrnoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ENOENT alone cannot tell which part is missing, so the path decides: a missing file in an
// existing directory is 2, a path under a missing directory is 3.
TEST(ErrnoMappingTest, MissingFileIsTwoAndMissingDirectoryThree)
{
    const auto directory = std::filesystem::temp_directory_path();
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, (directory / "no-such-file.cfg").string()), 2);
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, (directory / "no-such-dir" / "x.plt").string()), 3);
}

// The kind of each errno value the writers and readers meet, and glibc's
// words for it (strerror, the independent text).
struct CauseCase {
    const char* name;
    int errnoValue;
    rtl::IoFault fault;
    const char* reason;  // ioFailureReason for standard output
    const char* explained;
};

void PrintTo(const CauseCase& c, std::ostream* os) { *os << c.name; }

class ErrnoCauseTest : public testing::TestWithParam<CauseCase> {};

TEST_P(ErrnoCauseTest, KindWordsAndTheSystemsText)
{
    const CauseCase& c = GetParam();
    const rtl::IoCause cause = rtl::ioCauseOfErrno(c.errnoValue);
    EXPECT_EQ(cause.fault, c.fault);
    // The expected system text is strerror of the same value, so the table holds no copy of the
    // system's wording.
    std::string system = std::strerror(c.errnoValue);
    EXPECT_EQ(cause.systemText, system);
    try {
        // raiseIoError must throw; the catch returns early, so reaching the ADD_FAILURE below
        // means the call returned instead.
        rtl::raiseIoError(c.errnoValue, std::string(rtl::StandardOutputName));
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.fault(), c.fault);
        EXPECT_EQ(error.systemText(), system);
        EXPECT_EQ(rtl::ioFailureReason(rtl::IoAccess::Write, error.path(), error), c.reason);
        EXPECT_EQ(rtl::ioFailureExplained(rtl::IoAccess::Write, error.path(), error), c.explained);
        return;
    }
    ADD_FAILURE() << "raiseIoError did not throw";
}

// The explained form is the reason followed by the code's words in brackets: EPIPE gives code 32
// and so "(I/O error 32)". EFBIG has kind Other yet its code reads "Disk full", so kind and code
// are chosen separately.
const CauseCase CauseCases[] = {
    {"BrokenPipe", EPIPE, rtl::IoFault::PipeClosed, "the pipe's reader has closed it",
     "the pipe's reader has closed it (I/O error 32)"},
    {"ClosedDescriptor", EBADF, rtl::IoFault::NotOpen, "it is not open", "it is not open (I/O error 9)"},
    {"NoSpace", ENOSPC, rtl::IoFault::DiskFull, "the disk is full", "the disk is full (Disk full)"},
    {"Quota", EDQUOT, rtl::IoFault::DiskFull, "the disk is full", "the disk is full (Disk full)"},
    {"ReadOnlyFileSystem", EROFS, rtl::IoFault::ReadOnlyFileSystem, "the file system is read-only",
     "the file system is read-only (File access denied)"},
    {"Permission", EACCES, rtl::IoFault::AccessDenied, "permission denied", "permission denied (File access denied)"},
    {"NotPermitted", EPERM, rtl::IoFault::AccessDenied, "permission denied", "permission denied (File access denied)"},
    {"Busy", ETXTBSY, rtl::IoFault::InUse, "another program is using it",
     "another program is using it (File access denied)"},
    // No words of ours: the system's, with a small first letter.
    {"DeviceError", EIO, rtl::IoFault::Other, "input/output error", "input/output error (I/O error 29)"},
    {"TooLarge", EFBIG, rtl::IoFault::Other, "file too large", "file too large (Disk full)"},
    {"NoSuchDevice", ENXIO, rtl::IoFault::Other, "no such device or address", "no such device or address (I/O error 6)"},
};

INSTANTIATE_TEST_SUITE_P(Rtl, ErrnoCauseTest, testing::ValuesIn(CauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the path shows comes before the error's kind; a code of its own
// (not raised from the system) has the kind of its code and no system text.
TEST(IoFailureReasonTest, ThePathFirstThenTheKindThenTheCodeAlone)
{
    const auto directory = std::filesystem::temp_directory_path();
    const std::string missing = (directory / "no-such-dir" / "x.plt").string();
    // The missing directory wins over the DiskFull code: the reason names that directory, and the
    // code's words only follow in brackets.
    EXPECT_EQ(rtl::ioFailureExplained(rtl::IoAccess::Write, missing, rtl::InOutError(rtl::io_code::DiskFull, missing)),
              "the directory " + (directory / "no-such-dir").string() + " does not exist (Disk full)");
    const std::string file = (directory / "no-such-file.plt").string();
    EXPECT_EQ(rtl::ioFailureExplained(rtl::IoAccess::Read, file, rtl::InOutError(2, file)),
              "the file does not exist (File not found)");
    // The same absent file, written instead of read, is described by the DiskFull code's kind, not
    // as a missing file.
    EXPECT_EQ(rtl::ioFailureExplained(rtl::IoAccess::Write, file, rtl::InOutError(rtl::io_code::DiskFull, file)),
              "the disk is full (Disk full)");
    // With neither system text nor a path to describe, only the code's own words remain, without
    // brackets; 66 has none and reads "I/O error 66".
    EXPECT_EQ(rtl::ioFailureExplained(rtl::IoAccess::Read, std::string(rtl::StandardInputName),
                                      rtl::InOutError(rtl::io_code::ReadBeyondEnd)),
              "Read beyond end of file");
    EXPECT_EQ(rtl::ioFailureExplained(rtl::IoAccess::Read, std::string(rtl::StandardInputName), rtl::InOutError(66)),
              "I/O error 66");
}

// The system's words inside a sentence: a small first letter unless the
// second is a capital too ("CRC error"); FormatMessage's full stop and line
// end dropped.
TEST(IoFailureReasonTest, SystemWordsAsAPartOfASentence)
{
    const auto reason = [](const char* text) {
        // Builds an error of kind Other with the given system text, so the reason is that text as
        // adjusted for the middle of a sentence.
        const rtl::InOutError error(66, std::string(rtl::StandardOutputName), {rtl::IoFault::Other, text});
        return rtl::ioFailureReason(rtl::IoAccess::Write, error.path(), error);
    };
    EXPECT_EQ(reason("Broken pipe"), "broken pipe");
    // A capital second letter keeps "CRC" intact; a one-letter "X" has no second letter and stays
    // as it is.
    EXPECT_EQ(reason("CRC error"), "CRC error");
    EXPECT_EQ(reason("X"), "X");
    EXPECT_EQ(reason(""), "");
    // Trailing full stops, carriage return and line feed are cut; "..." is all full stops and
    // trims to nothing.
    EXPECT_EQ(rtl::trimmedSystemText("The network resource type is not correct.\r\n"),
              "The network resource type is not correct");
    EXPECT_EQ(rtl::trimmedSystemText("..."), "");
}

TEST(ConvertErrorTest, QuotesThePieceUnchanged)
{
    // The two spaces stay inside the quotes, so a blank piece is still visible in the message.
    EXPECT_STREQ(rtl::ConvertError("  ").what(), "'  ' is not a valid floating point value");
}

}  // namespace
