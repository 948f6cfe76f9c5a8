#include "rtl/errors.h"

#include <cerrno>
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

TEST(ErrnoMappingTest, MissingFileIsTwoAndMissingDirectoryThree)
{
    const auto directory = std::filesystem::temp_directory_path();
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, (directory / "no-such-file.cfg").string()), 2);
    EXPECT_EQ(rtl::ioCodeFromErrno(ENOENT, (directory / "no-such-dir" / "x.plt").string()), 3);
}

TEST(ConvertErrorTest, QuotesThePieceUnchanged)
{
    EXPECT_STREQ(rtl::ConvertError("  ").what(), "'  ' is not a valid floating point value");
}

}  // namespace
