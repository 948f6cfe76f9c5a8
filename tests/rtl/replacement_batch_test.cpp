// Files replaced together or not at all, and the temporaries that a
// termination signal removes: the old targets stay whole, nothing is left
// beside them.
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/temporary_files.h"
#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> Names{"a.csv", "b.csv", "c.csv"};

class ReplacementTest : public testing::Test {
protected:
    void TearDown() override { rtl::fault_injection::clear(); }

    std::string path(const std::string& name) const { return (scratch_.path() / name).string(); }
    static std::string contents(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(scratch_.path()))
            found.insert(entry.path().filename().string());
        return found;
    }
    // a.csv and b.csv hold "old a" and "old b"; c.csv is missing.
    void writeOldFiles() const
    {
        std::ofstream(path("a.csv"), std::ios::binary) << "old a";
        std::ofstream(path("b.csv"), std::ios::binary) << "old b";
    }
    void expectOldFilesOnly() const
    {
        EXPECT_EQ(names(), (std::set<std::string>{"a.csv", "b.csv"}));
        EXPECT_EQ(contents(path("a.csv")), "old a");
        EXPECT_EQ(contents(path("b.csv")), "old b");
    }
    // Writes "new NAME" to every file of Names, committing each.
    void writeNewFiles() const
    {
        for (const std::string& name : Names) {
            rtl::ReplacingFile file(path(name));
            file.write("new " + name);
            file.commit();
        }
    }

    const test_support::ScratchDirectory scratch_{"halomark-batch"};
};

TEST_F(ReplacementTest, NothingIsMovedBeforeTheBatchCommits)
{
    writeOldFiles();
    {
        rtl::ReplacementBatch batch;
        writeNewFiles();
        EXPECT_EQ(contents(path("a.csv")), "old a");
        EXPECT_FALSE(fs::exists(path("c.csv")));
        EXPECT_EQ(names().size(), 2u + Names.size()) << "a temporary a file";
        batch.commit();
    }
    EXPECT_EQ(names(), (std::set<std::string>{"a.csv", "b.csv", "c.csv"}));
    for (const std::string& name : Names)
        EXPECT_EQ(contents(path(name)), "new " + name);
}

struct FailureCase {
    const char* name;
    std::function<void()> plan;  // the failure injected
    int code;                    // the error's code
    const char* failed;          // the file the error names
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
class BatchFailureTest : public ReplacementTest, public testing::WithParamInterface<FailureCase> {};

// A failure anywhere, writing or moving, leaves every old file as it was, no
// new file and no temporary, and names the file that failed.
TEST_P(BatchFailureTest, LeavesEveryFileAsItWas)
{
    const FailureCase& c = GetParam();
    writeOldFiles();
    c.plan();
    std::string failed;
    int code = 0;
    try {
        rtl::ReplacementBatch batch;
        writeNewFiles();
        batch.commit();
    } catch (const rtl::InOutError& error) {
        failed = error.path();
        code = error.code();
    }
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(failed, path(c.failed));
    expectOldFilesOnly();
}

const FailureCase Failures[] = {
    {"TheLastFilesWrite", [] { rtl::fault_injection::failNthWrite(3, ENOSPC); }, rtl::io_code::DiskFull, "c.csv"},
    {"TheSecondFilesWrite", [] { rtl::fault_injection::failNthWrite(2, EIO); }, rtl::io_code::WriteFault, "b.csv"},
    // The first move fails: nothing has been moved yet.
    {"TheFirstMove", [] { rtl::fault_injection::failNextCommit(EACCES); }, rtl::io_code::AccessDenied, "a.csv"},
    // A later move fails: the files moved before it are moved back, a.csv
    // and b.csv to their old contents.
    {"TheSecondMove", [] { rtl::fault_injection::failNthCommit(2, EIO); }, rtl::io_code::WriteFault, "b.csv"},
    {"TheLastMove", [] { rtl::fault_injection::failNthCommit(3, ENOSPC); }, rtl::io_code::DiskFull, "c.csv"},
};
INSTANTIATE_TEST_SUITE_P(FileIo, BatchFailureTest, testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplacementTest, ABatchLeftWithoutCommitRemovesItsFiles)
{
    writeOldFiles();
    {
        rtl::ReplacementBatch batch;
        writeNewFiles();
    }
    expectOldFilesOnly();
}

TEST_F(ReplacementTest, WithoutABatchEachFileIsMovedAtItsCommit)
{
    writeOldFiles();
    {
        rtl::ReplacementBatch batch;
    }
    rtl::ReplacingFile file(path("a.csv"));
    file.write("new");
    file.commit();
    EXPECT_EQ(contents(path("a.csv")), "new");
}

TEST_F(ReplacementTest, TheListedTemporariesAreRemovedAsATerminationRemovesThem)
{
    writeOldFiles();
    rtl::ReplacementBatch batch;
    writeNewFiles();
    rtl::ReplacingFile open(path("b.csv"));
    open.write("half");
    rtl::removeListedTemporaries();
    expectOldFilesOnly();
}

// ------------------------------------------------------------- signals

struct SignalCase {
    const char* name;
    int signal;
    bool ignoredAtStart;  // as nohup starts a program with SIGHUP
};
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }
class TerminationTest : public ReplacementTest, public testing::WithParamInterface<SignalCase> {
protected:
    // Runs `child` in a child process with the handlers installed; returns
    // its wait status.
    static int runChild(const SignalCase& c, const std::function<void()>& child)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::signal(c.signal, c.ignoredAtStart ? SIG_IGN : SIG_DFL);
            rtl::removeTemporariesOnTermination();
            try {
                child();
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

// A signal while one file is being written and two wait in a batch: the
// program ends by the signal, every temporary is gone and every old file is
// whole. An ignored signal stays ignored, and the run goes on to the end.
TEST_P(TerminationTest, RemovesTheTemporariesAndEndsByTheSignal)
{
    const SignalCase& c = GetParam();
    writeOldFiles();
    const int status = runChild(c, [&] {
        rtl::ReplacementBatch batch;
        writeNewFiles();
        rtl::ReplacingFile open(path("b.csv"));
        open.write(std::string(200000, 'x'));  // flushed: the temporary holds bytes
        ::raise(c.signal);
        open.commit();
        batch.commit();
    });
    if (c.ignoredAtStart) {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(names(), (std::set<std::string>{"a.csv", "b.csv", "c.csv"}));
        EXPECT_EQ(contents(path("b.csv")), std::string(200000, 'x'));
        return;
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), c.signal);
    expectOldFilesOnly();
}

class HeldTerminationTest : public TerminationTest {};

// A signal that comes while the batch moves its files waits until every
// file is moved: then the program ends by it, with every new file in place.
TEST_P(HeldTerminationTest, WaitsWhileTheBatchMovesItsFiles)
{
    const SignalCase& c = GetParam();
    writeOldFiles();
    const int status = runChild(c, [&] {
        rtl::ReplacementBatch batch;
        writeNewFiles();
        const rtl::TerminationHeld held;
        ::raise(c.signal);
        batch.commit();
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), c.signal);
    EXPECT_EQ(names(), (std::set<std::string>{"a.csv", "b.csv", "c.csv"}));
    for (const std::string& name : Names)
        EXPECT_EQ(contents(path(name)), "new " + name);
}

const SignalCase EndingSignals[] = {
    {"Interrupt", SIGINT, false},
    {"Terminate", SIGTERM, false},
    {"HangUp", SIGHUP, false},
};
const SignalCase IgnoredSignals[] = {{"HangUpIgnoredByNohup", SIGHUP, true}};
const auto signalName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(FileIo, TerminationTest, testing::ValuesIn(EndingSignals), signalName);
INSTANTIATE_TEST_SUITE_P(Ignored, TerminationTest, testing::ValuesIn(IgnoredSignals), signalName);
INSTANTIATE_TEST_SUITE_P(FileIo, HeldTerminationTest, testing::ValuesIn(EndingSignals), signalName);

}  // namespace
