// Files on Windows: paths with "\" and "/", a drive letter, a name outside
// ASCII, a read-only file, a directory at the target, a missing directory,
// the bytes written exactly (no line-end translation), one file under every
// spelling of its name, files replaced together, and temporaries removed as a
// termination removes them.
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <gtest/gtest.h>
#include <iterator>
#include <windows.h>

#include "rtl/errors.h"
#include "rtl/file_identity.h"
#include "rtl/file_io.h"
#include "rtl/temporary_files.h"
#include "rtl/text.h"

namespace fs = std::filesystem;

namespace {

class WindowsFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        directory = fs::temp_directory_path() / ("halomark-" + std::to_string(::GetCurrentProcessId()));
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override
    {
        rtl::fault_injection::clear();
        for (const auto& entry : fs::recursive_directory_iterator(directory))
            ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(directory);
    }

    // The folder as UTF-8 with "\" separators, as the program's paths come.
    std::string folder() const { return rtl::utf16ToUtf8(directory.u16string()); }

    static std::string contents(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory), {}));
    }
    static int codeOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const rtl::InOutError& error) {
            return error.code();
        }
        return 0;
    }

    // Writes "new" to each of `names` in the folder in one batch; the code
    // of the error, or 0.
    int replaceTogether(std::initializer_list<const char*> names) const
    {
        return codeOf([&] {
            rtl::ReplacementBatch batch;
            for (const char* name : names) {
                rtl::ReplacingFile file(folder() + name);
                file.write("new");
                file.commit();
            }
            batch.commit();
        });
    }

    fs::path directory;
};

void writeWhole(const std::string& path, std::string_view bytes)
{
    rtl::ReplacingFile file(path);
    file.write(bytes);
    file.commit();
}

struct PathCase {
    const char* name;
    // The target, from the test folder (UTF-8, "\" written as "\\").
    const char* relative;
    // The file's name as the file system then holds it.
    const char16_t* stored;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PathFormTest : public WindowsFileTest, public testing::WithParamInterface<PathCase> {};

TEST_P(PathFormTest, WritesReplacesAndReadsBack)
{
    const std::string path = folder() + GetParam().relative;
    writeWhole(path, "old\r\n");
    writeWhole(path, "line 1\r\nline 2\r\n\x1A\n");
    EXPECT_EQ(contents(directory / GetParam().stored), "line 1\r\nline 2\r\n\x1A\n");
    EXPECT_EQ(entries(), 1u);
    char buffer[64] = {};
    EXPECT_EQ(rtl::readExistingFile(path, buffer, sizeof buffer), 18u);
    EXPECT_EQ(std::string(buffer, 18), "line 1\r\nline 2\r\n\x1A\n");
}

const PathCase PathCases[] = {
    {"Backslashes", "\\ring.plt", u"ring.plt"},
    {"ForwardSlash", "/ring.plt", u"ring.plt"},
    {"DoubledSeparator", "\\\\ring.plt", u"ring.plt"},
    {"NonAsciiName", "\\K\xC3\xB8" "benhavn \xE2\x82\xAC.plt", u"K\u00F8benhavn \u20AC.plt"},
    {"OutsideTheBasicPlane", "\\\xF0\x9F\x97\xBA.plt", u"\U0001F5FA.plt"},
    {"NoExtension", "\\RING", u"RING"},
};

INSTANTIATE_TEST_SUITE_P(Windows, PathFormTest, testing::ValuesIn(PathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Wine maps drive Z: onto the Unix root, so the same folder has a second,
// drive-letter name.
TEST_F(WindowsFileTest, ADriveLetterPathWorks)
{
    const std::string path = folder() + "\\ring.plt";
    ASSERT_GE(path.size(), 3u);
    ASSERT_EQ(path[1], ':');
    writeWhole(path, "on a drive\r\n");
    EXPECT_EQ(contents(directory / "ring.plt"), "on a drive\r\n");
}

struct FailureCase {
    const char* name;
    const char* relative;  // the target, from the test folder
    int code;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class CreationFailureTest : public WindowsFileTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(CreationFailureTest, RaisesTheCodeAndCreatesNothing)
{
    fs::create_directory(directory / "sub");
    const std::string path = folder() + GetParam().relative;
    EXPECT_EQ(codeOf([&] { rtl::ReplacingFile file(path); }), GetParam().code);
    EXPECT_EQ(entries(), 1u);  // only "sub"
    EXPECT_TRUE(fs::is_empty(directory / "sub"));
}

const FailureCase CreationFailures[] = {
    {"MissingDirectoryBackslash", "\\missing\\ring.plt", 3},
    {"MissingDirectorySlash", "/missing/ring.plt", 3},
    {"MissingDirectoryTwoDeep", "\\missing\\deeper\\ring.plt", 3},
    {"DirectoryAtTheTarget", "\\sub", 5},
    {"InvalidCharacter", "\\sub\\ring?.plt", 3},
};

INSTANTIATE_TEST_SUITE_P(Windows, CreationFailureTest, testing::ValuesIn(CreationFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsFileTest, AReadOnlyFileIsAccessDeniedAndKept)
{
    const std::string path = folder() + "\\ring.plt";
    writeWhole(path, "old");
    ASSERT_TRUE(::SetFileAttributesW((directory / "ring.plt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(codeOf([&] { writeWhole(path, "new"); }), 5);
    // Reading opens for writing too, so a read-only file is refused there as well.
    char buffer[4];
    EXPECT_EQ(codeOf([&] { rtl::readExistingFile(path, buffer, sizeof buffer); }), 5);
    EXPECT_EQ(contents(directory / "ring.plt"), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(WindowsFileTest, ReadingMissingFilesGivesTwoOrThree)
{
    char buffer[4];
    EXPECT_EQ(codeOf([&] { rtl::readExistingFile(folder() + "\\Halomark.Cfg", buffer, 4); }), 2);
    EXPECT_EQ(codeOf([&] { rtl::readExistingFile(folder() + "\\missing\\Halomark.Cfg", buffer, 4); }), 3);
}

TEST_F(WindowsFileTest, AHiddenFileStaysHiddenWhenReplaced)
{
    const std::string path = folder() + "\\ring.plt";
    writeWhole(path, "old");
    ASSERT_TRUE(::SetFileAttributesW((directory / "ring.plt").c_str(), FILE_ATTRIBUTE_HIDDEN));
    writeWhole(path, "new");
    EXPECT_EQ(contents(directory / "ring.plt"), "new");
    EXPECT_NE(::GetFileAttributesW((directory / "ring.plt").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// Failures injected as errno values read as on every platform, and the
// target stays as it was.
TEST_F(WindowsFileTest, InjectedFailuresKeepTheTarget)
{
    const std::string path = folder() + "\\ring.plt";
    writeWhole(path, "old");
    rtl::fault_injection::failNthWrite(1, ENOSPC);
    EXPECT_EQ(codeOf([&] { writeWhole(path, "new"); }), 101);
    rtl::fault_injection::failNextCommit(EACCES);
    EXPECT_EQ(codeOf([&] { writeWhole(path, "new"); }), 5);
    EXPECT_EQ(contents(directory / "ring.plt"), "old");
    EXPECT_EQ(entries(), 1u);
}

// Each attribute a replaced file keeps, set alone: the system and archive
// ones as the hidden one.
TEST_F(WindowsFileTest, EveryKeptAttributeStaysWhenReplaced)
{
    const std::string path = folder() + "\\ring.plt";
    for (const DWORD attribute : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_ARCHIVE}) {
        writeWhole(path, "old");
        ASSERT_TRUE(::SetFileAttributesW((directory / "ring.plt").c_str(), attribute));
        writeWhole(path, "new");
        EXPECT_NE(::GetFileAttributesW((directory / "ring.plt").c_str()) & attribute, 0u) << attribute;
        ::SetFileAttributesW((directory / "ring.plt").c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    EXPECT_EQ(entries(), 1u);
}

// "Z:ring.plt" names a file in the drive's current folder: the temporary
// beside it goes there too, after the drive's "Z:".
TEST_F(WindowsFileTest, ADriveRelativePathIsWrittenInTheDrivesFolder)
{
    wchar_t previous[MAX_PATH];
    ASSERT_NE(::GetCurrentDirectoryW(MAX_PATH, previous), 0u);
    ASSERT_TRUE(::SetCurrentDirectoryW(directory.c_str()));
    const std::string path = folder().substr(0, 2) + "ring.plt";
    const int code = codeOf([&] { writeWhole(path, "drive relative\r\n"); });
    ::SetCurrentDirectoryW(previous);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(contents(directory / "ring.plt"), "drive relative\r\n");
    EXPECT_EQ(entries(), 1u);
}

TEST(ExecutableDirectoryTest, EndsInABackslashAndHoldsThisProgram)
{
    const std::string folder = rtl::executableDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    wchar_t self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    const fs::path program(std::wstring(self, length));
    EXPECT_TRUE(fs::exists(fs::path(rtl::utf8ToUtf16(folder)) / program.filename()));
}

// One file under "\" and "/", in another case of its name, and through a
// hard link is one file; a copy of it is another.
TEST_F(WindowsFileTest, OneFileUnderEverySpellingOfItsName)
{
    const std::string input = folder() + "\\Marks \xC3\x9C.csv";
    writeWhole(input, "1,2\r\n");
    EXPECT_TRUE(rtl::sameFile(input, folder() + "/Marks \xC3\x9C.csv"));
    EXPECT_TRUE(rtl::sameFile(input, folder() + "\\MARKS \xC3\x9C.CSV"));
    const fs::path inputPath(rtl::utf8ToUtf16(input));
    ASSERT_TRUE(::CreateHardLinkW((directory / L"hard.csv").c_str(), inputPath.c_str(), nullptr));
    EXPECT_TRUE(rtl::sameFile(input, folder() + "\\hard.csv"));
    writeWhole(folder() + "\\copy.csv", "1,2\r\n");
    EXPECT_FALSE(rtl::sameFile(input, folder() + "\\copy.csv"));
    EXPECT_FALSE(rtl::sameFile(input, folder() + "\\missing.csv"));
}

// A file complete in a batch and one still open, both removed as the
// console's handler removes them: the open one too, since temporaries are
// shared for deletion. Nothing is left to move, and the old file is whole.
TEST_F(WindowsFileTest, ATerminationRemovesEveryTemporaryOpenOrNot)
{
    writeWhole(folder() + "\\a.csv", "old a");
    {
        rtl::ReplacementBatch batch;
        rtl::ReplacingFile complete(folder() + "\\a.csv");
        complete.write("new a");
        complete.commit();
        rtl::ReplacingFile open(folder() + "\\b.csv");
        open.write(std::string(200000, 'x'));
        rtl::removeListedTemporaries();
        open.commit();
        EXPECT_NE(codeOf([&] { batch.commit(); }), 0) << "a temporary was still there to move";
    }
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(contents(directory / "a.csv"), "old a");
}

// A batch whose second file cannot be written moves none.
TEST_F(WindowsFileTest, ABatchWithAFailureReplacesNothing)
{
    writeWhole(folder() + "\\a.csv", "old a");
    fs::create_directory(directory / "b.csv");
    const int code = replaceTogether({"\\a.csv", "\\b.csv"});
    EXPECT_EQ(code, rtl::io_code::AccessDenied);
    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(contents(directory / "a.csv"), "old a");
}

// A batch whose second move fails moves the first file back: the replaced
// file was kept under a hard link, which is gone again afterwards.
TEST_F(WindowsFileTest, ABatchWhoseMoveFailsMovesTheFirstFileBack)
{
    writeWhole(folder() + "\\a.csv", "old a");
    rtl::fault_injection::failNthCommit(2, EACCES);
    const int code = replaceTogether({"\\a.csv", "\\b.csv"});
    EXPECT_EQ(code, rtl::io_code::AccessDenied);
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(contents(directory / "a.csv"), "old a");
}

}  // namespace
