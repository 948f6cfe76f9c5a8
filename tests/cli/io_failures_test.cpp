// halomark-ring's input/output failures in words, run as a shell runs it:
// standard output into a pipe whose reader has gone (with SIGPIPE ignored,
// as a caller may leave it) and closed, standard input closed, and a full
// and a read-only file system, for a file and for standard output alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/ring_program.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/small_tmpfs.h"

namespace {

namespace fs = std::filesystem;

struct StreamFailureCase {
    const char* name;
    std::vector<std::string> arguments;
    // The shell text around the command, "PROGRAM" standing for it.
    std::string shell;
    const char* err;  // the whole of standard error
};
void PrintTo(const StreamFailureCase& c, std::ostream* os) { *os << c.name; }

class StreamFailureTest : public testing::TestWithParam<StreamFailureCase> {
protected:
    test_support::ScratchDirectory scratch_{"halomark-io-failures"};
};

TEST_P(StreamFailureTest, SaysWhatIsWrongInWords)
{
    const StreamFailureCase& c = GetParam();
    std::string command = c.shell;
    command.replace(command.find("PROGRAM"), 7, cli_test::programCommand(c.arguments));
    // Inside the parentheses, the command's own redirections win over those
    // of runShell.
    const cli_test::RunResult result = cli_test::runShell(
        "cd " + cli_test::shellQuoted(scratch_.path().string()) + " && (" + command + ")", scratch_.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.err);
}

const std::vector<std::string> Ring{"--lat", "1", "--lon", "2", "--radius", "5", "--to", "csv", "--output", "-"};

const StreamFailureCase StreamFailures[] = {
    // A FIFO opened at both ends on descriptor 4, its writing end again on
    // 5, then 4 closed: nothing reads it any more, whenever the program writes.
    {"BrokenPipe", Ring, "trap '' PIPE; mkfifo pipe && exec 4<>pipe 5>pipe 4<&- && PROGRAM >&5",
     "halomark-ring: --output: cannot write standard output: the pipe's reader has closed it (I/O error 32)\n"},
    {"ClosedStandardOutput", Ring, "PROGRAM >&-",
     "halomark-ring: --output: cannot write standard output: it is not open (I/O error 9)\n"},
    {"ClosedStandardInput", {"--centres", "-", "--radius", "5", "--output", "r.csv"}, "PROGRAM <&-",
     "halomark-ring: --centres: cannot read standard input: it is not open (I/O error 9)\n"},
    {"FullStandardOutput", Ring, "PROGRAM >/dev/full",
     "halomark-ring: --output: cannot write standard output: the disk is full (Disk full)\n"},
};

INSTANTIATE_TEST_SUITE_P(Cli, StreamFailureTest, testing::ValuesIn(StreamFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A file on a file system that refuses it: the same words as for standard
// output, after the file's path.
struct FileSystemFailureCase {
    const char* name;
    bool readOnly;
    bool outputDirectory;  // --output-dir instead of --output
    const char* reason;    // after "cannot write PATH: "
};
void PrintTo(const FileSystemFailureCase& c, std::ostream* os) { *os << c.name; }

class FileSystemFailureTest : public testing::TestWithParam<FileSystemFailureCase> {
protected:
    test_support::ScratchDirectory scratch_{"halomark-io-failures"};
};

TEST_P(FileSystemFailureTest, SaysWhatIsWrongInWords)
{
    const FileSystemFailureCase& c = GetParam();
    // 16 KiB: four pages, less than a track file of one ring (about 24 KB).
    test_support::SmallTmpfs disk(16, c.readOnly);
    if (disk.refusalExpected())
        GTEST_SKIP() << "only root may mount a tmpfs (" << disk.refusal() << ")";
    ASSERT_TRUE(disk.mounted()) << "root cannot mount a tmpfs here (" << disk.refusal() << ")";
    std::vector<std::string> arguments;
    std::string option, path;
    if (c.outputDirectory) {
        std::ofstream(scratch_.path() / "c.csv") << "latitude,longitude,name\n1,2,Pier\n";
        arguments = {"--centres", (scratch_.path() / "c.csv").string(), "--radius", "5", "--output-dir",
                     disk.directory()};
        option = "--output-dir";
        path = disk.directory() + "Pier.plt";
    } else {
        path = disk.directory() + "ring.plt";
        arguments = {"--lat", "1", "--lon", "2", "--radius", "5", "--output", path};
        option = "--output";
    }
    const cli_test::RunResult result = cli_test::runProgram(arguments, scratch_.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "halomark-ring: " + option + ": cannot write " + path + ": " + c.reason + "\n");
    EXPECT_TRUE(fs::is_empty(disk.directory())) << "a file or temporary left behind";
}

const FileSystemFailureCase FileSystemFailures[] = {
    {"FullDisk", false, false, "the disk is full (Disk full)"},
    {"FullDiskInAnOutputDirectory", false, true, "the disk is full (Disk full)"},
    {"ReadOnlyFileSystem", true, false, "the file system is read-only (File access denied)"},
    {"ReadOnlyFileSystemInAnOutputDirectory", true, true, "the file system is read-only (File access denied)"},
};

INSTANTIATE_TEST_SUITE_P(Cli, FileSystemFailureTest, testing::ValuesIn(FileSystemFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
