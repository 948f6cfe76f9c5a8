/*
 * Tests ReplacingFile, the writer that leaves the target untouched until commit(): normally its
 * bytes go to a temporary beside the target that commit() moves over it, and when the directory
 * refuses new entries the target itself is rewritten. The tests check the error codes for missing
 * directories, directories, read-only files and injected write or move failures, that no temporary
 * is left behind, and the permissions and inode the result keeps. readExistingFile and
 * executableDirectory are covered at the end.
 */
#include "rtl/file_io.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "rtl/errors.h"
#include "tests/support/unprivileged.h"

namespace fs = std::filesystem;

namespace {

class FileIoTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a directory named after the process id and the test's name, removed first
        // so it always starts empty.
        directory_ = fs::temp_directory_path() /
                     ("halomark-rtl-" + std::to_string(::getpid()) + "-" +
                      testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override
    {
        // Injected faults are cleared here so one test's pending failure cannot hit the next
        // test's writes.
        rtl::fault_injection::clear();
        fs::remove_all(directory_);
    }

    std::string path(const std::string& name) const { return (directory_ / name).string(); }

    static std::string contents(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static void writeFile(const std::string& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Counts what stands in the directory; a count of 1 after writing proves no temporary was left
    // beside the target.
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory_), {}));
    }

    fs::path directory_;
};

TEST_F(FileIoTest, CommitMovesTheCompleteFileOverTheTarget)
{
    // The old contents are longer than the new, so any bytes left over from them would show after
    // commit.
    writeFile(path("ring.plt"), "old contents that are longer");
    {
        rtl::ReplacingFile file(path("ring.plt"));
        file.write("line 1\r\n");
        file.write("line 2\r\n");
        file.commit();
    }
    EXPECT_EQ(contents(path("ring.plt")), "line 1\r\nline 2\r\n");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIoTest, AbandonedFileLeavesTheTargetAndNoTemporary)
{
    writeFile(path("ring.plt"), "old");
    {
        rtl::ReplacingFile file(path("ring.plt"));
        // The object goes out of scope without commit(), which must discard what was written.
        file.write("new");
    }
    EXPECT_EQ(contents(path("ring.plt")), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIoTest, MissingDirectoryIsInvalidFilenameAndCreatesNothing)
{
    try {
        // The constructor already fails, and the error keeps the path as given; the count of 0
        // afterwards shows nothing was created.
        rtl::ReplacingFile file(path("missing/ring.plt"));
        FAIL() << "created a file in a missing directory";
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), 3);
        EXPECT_EQ(error.path(), path("missing/ring.plt"));
    }
    EXPECT_EQ(entries(), 0u);
}

TEST_F(FileIoTest, InjectedWriteFailureRaisesItsCodeAndKeepsTheTarget)
{
    writeFile(path("ring.plt"), "old");
    // ENOSPC on the second write: the first succeeds, and the second must raise code 101 with its
    // words.
    rtl::fault_injection::failNthWrite(2, ENOSPC);
    try {
        rtl::ReplacingFile file(path("ring.plt"));
        file.write("a");
        file.write("b");
        FAIL() << "the second write did not fail";
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), 101);
        EXPECT_STREQ(error.what(), "Disk full");
    }
    EXPECT_EQ(contents(path("ring.plt")), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIoTest, InjectedMoveFailureKeepsTheTarget)
{
    writeFile(path("ring.plt"), "old");
    rtl::fault_injection::failNextCommit(EACCES);
    try {
        rtl::ReplacingFile file(path("ring.plt"));
        file.write("new");
        file.commit();
        FAIL() << "the commit did not fail";
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), 5);
    }
    EXPECT_EQ(contents(path("ring.plt")), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIoTest, TheNewFileKeepsTheReplacedFilesPermissions)
{
    writeFile(path("ring.plt"), "old");
    // The replacement must carry over these bits instead of taking the mode a new file would get.
    fs::permissions(path("ring.plt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    rtl::ReplacingFile file(path("ring.plt"));
    file.write("new");
    file.commit();
    EXPECT_EQ(fs::status(path("ring.plt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileIoTest, ADirectoryAtTheTargetIsAccessDeniedAndCreatesNothing)
{
    fs::create_directory(path("ring.plt"));
    try {
        rtl::ReplacingFile file(path("ring.plt"));
        FAIL() << "replaced a directory";
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), 5);
    }
    // The one entry is the directory itself, still in place.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIoTest, AReadOnlyTargetIsAccessDeniedAndKept)
{
    // The directory is opened to everyone, so only the file's read-only bits can refuse the
    // unprivileged user.
    fs::permissions(directory_, fs::perms::all);
    writeFile(path("ring.plt"), "old");
    fs::permissions(path("ring.plt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto attempt = [this]() -> int {
        try {
            rtl::ReplacingFile file(path("ring.plt"));
            return 1;  // created: the read-only file would be replaced
        } catch (const rtl::InOutError& error) {
            return error.code() == 5 ? 0 : 2;
        }
    };
    // Permission bits do not stop root, so the attempt runs as another user; 0 means refused with
    // code 5, 1 the file was opened, 2 another code, -1 no such run was possible.
    const int outcome = test_support::runUnprivileged(attempt);
    EXPECT_EQ(outcome, 0) << "1: the temporary was created, 2: another code, -1: no unprivileged run";
    EXPECT_EQ(contents(path("ring.plt")), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIoTest, ReadExistingFileReadsAPrefix)
{
    writeFile(path("Halomark.Cfg"), "0123456789");
    char buffer[4] = {};
    // The result is the number of bytes read: the 4-byte buffer takes the first four of ten, the
    // 32-byte one all ten.
    EXPECT_EQ(rtl::readExistingFile(path("Halomark.Cfg"), buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    char large[32] = {};
    EXPECT_EQ(rtl::readExistingFile(path("Halomark.Cfg"), large, sizeof large), 10u);
}

TEST_F(FileIoTest, ReadingAMissingFileIsFileNotFound)
{
    char buffer[4];
    try {
        rtl::readExistingFile(path("Halomark.Cfg"), buffer, sizeof buffer);
        FAIL();
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), 2);
        EXPECT_STREQ(error.what(), "File not found");
    }
}

// A writable file in a directory that may not be written: the file itself
// is rewritten, its old contents kept until commit(). Each check runs as a
// user whom the permission bits refuse and returns 0 when it held.
class InPlaceTest : public FileIoTest {
protected:
    void SetUp() override
    {
        FileIoTest::SetUp();
        // The scratch directory must be reachable by the unprivileged user; "locked" then allows
        // only reading and searching, so no temporary can be made beside ring.plt, while the file
        // itself is writable by all.
        fs::permissions(directory_, fs::perms::all);
        fs::create_directory(path("locked"));
        writeFile(path("locked/ring.plt"), "old");
        fs::permissions(path("locked/ring.plt"), AllReadWrite);
        fs::permissions(path("locked"), AllReadAndSearch);
    }
    void TearDown() override
    {
        // Gives the owner full rights on "locked" again so the base TearDown can remove its
        // contents.
        fs::permissions(path("locked"), fs::perms::owner_all);
        FileIoTest::TearDown();
    }

    static constexpr fs::perms AllReadWrite = fs::perms::owner_read | fs::perms::owner_write |
                                              fs::perms::group_read | fs::perms::group_write |
                                              fs::perms::others_read | fs::perms::others_write;
    static constexpr fs::perms AllReadAndSearch = fs::perms::owner_read | fs::perms::owner_exec |
                                                  fs::perms::group_read | fs::perms::group_exec |
                                                  fs::perms::others_read | fs::perms::others_exec;
};

TEST_F(InPlaceTest, CommitRewritesTheFileItself)
{
    struct stat before {};
    ASSERT_EQ(::stat(path("locked/ring.plt").c_str(), &before), 0);
    const int outcome = test_support::runUnprivileged([this]() -> int {
        try {
            rtl::ReplacingFile file(path("locked/ring.plt"));
            if (file.writeMode() != rtl::WriteMode::InPlace)
                return 1;
            file.write("new");
            file.commit();
            return 0;
        } catch (const rtl::InOutError& error) {
            // The error's code is folded into the outcome, e.g. code 5 gives 15 and DiskFull gives
            // 10 + 101 % 100 = 11.
            return 10 + error.code() % 100;
        }
    });
    EXPECT_EQ(outcome, 0) << "1: not written in place, 10 + the error's code, -1: no unprivileged run";
    EXPECT_EQ(contents(path("locked/ring.plt")), "new");
    struct stat after {};
    ASSERT_EQ(::stat(path("locked/ring.plt").c_str(), &after), 0);
    // An unchanged inode shows the file was rewritten in place, not replaced by a new one.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced, not rewritten";
    EXPECT_EQ(fs::status(path("locked/ring.plt")).permissions(), AllReadWrite);
}

// Until commit() empties it, the old file is whole: an abandoned write or one
// that failed before commit() leaves it as it was.
struct KeptCase {
    const char* name;
    int failingWrite;  // the write that fails, 0 for none
    bool abandon;      // dropped without commit()
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class InPlaceKeepsTest : public InPlaceTest, public testing::WithParamInterface<KeptCase> {};

TEST_P(InPlaceKeepsTest, TheOldContentsUntilCommit)
{
    const KeptCase& c = GetParam();
    const int outcome = test_support::runUnprivileged([this, &c]() -> int {
        if (c.failingWrite > 0)
            rtl::fault_injection::failNthWrite(c.failingWrite, ENOSPC);
        try {
            rtl::ReplacingFile file(path("locked/ring.plt"));
            file.write(std::string(100000, 'a'));  // beyond the flush threshold
            file.write(std::string(100000, 'b'));
            if (!c.abandon)
                file.commit();
            // An abandoned write expects no error and returns 0; a committed one was meant to
            // fail, so reaching here gives 1.
            return c.abandon ? 0 : 1;
        } catch (const rtl::InOutError& error) {
            return error.code() == rtl::io_code::DiskFull ? 0 : 2;
        }
    });
    EXPECT_EQ(outcome, 0) << "1: no failure, 2: another error, -1: no unprivileged run";
    // Whether the 200000 bytes were dropped or failed, the file still holds "old" and "locked"
    // holds nothing else.
    EXPECT_EQ(contents(path("locked/ring.plt")), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(path("locked")), {}), 1);
}

// Failing the first or the second write covers a failure before and after a 100000-byte write has
// succeeded.
const KeptCase KeptCases[] = {
    {"Abandoned", 0, true},
    {"FirstWriteFails", 1, false},
    {"SecondWriteFails", 2, false},
};

INSTANTIATE_TEST_SUITE_P(FileIo, InPlaceKeepsTest, testing::ValuesIn(KeptCases),
                         [](const auto& info) { return std::string(info.param.name); });


TEST(ExecutableDirectoryTest, EndsInASeparatorAndHoldsThisProgram)
{
    const std::string directory = rtl::executableDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), '/');
    // rtl_tests is taken to be this test program's name, so the directory found must hold it.
    EXPECT_TRUE(fs::exists(directory + "rtl_tests"));
}

}  // namespace
