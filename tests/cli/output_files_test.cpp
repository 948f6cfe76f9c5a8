// What halomark-ring does to the files already there: it never writes over
// the file it reads its centres from, --output-dir writes all of its files
// or none, and a run ended by a signal leaves no temporary behind.

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "tests/cli/ring_program.h"
#include "tests/ring/track_file_reading.h"

namespace {

namespace fs = std::filesystem;
using track_test::readBytes;

const std::string Centres = "latitude,longitude,name\n1,2,other\n3,4,marks\n";

class OutputFilesTest : public testing::Test {
protected:
    fs::path path(const char* name) const { return scratch_.path() / name; }
    cli_test::RunResult run(const std::vector<std::string>& arguments) const
    {
        return cli_test::runProgram(arguments, scratch_.path());
    }
    static void writeFile(const fs::path& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    std::set<std::string> namesIn(const fs::path& directory) const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory))
            names.insert(entry.path().filename().string());
        return names;
    }
    const track_test::ScratchDirectory scratch_{"halomark-cli-outputs"};
};

// ------------------------------------------------ the centres file as output

struct InputAsOutputCase {
    const char* name;
    // Makes what the output names from the scratch directory, whose
    // "marks.csv" holds the centres; returns the output's arguments, the
    // output's path as the message names it last.
    std::function<std::vector<std::string>(const fs::path& scratch)> output;
    std::set<std::string> entries;  // the scratch directory's names afterwards
};
void PrintTo(const InputAsOutputCase& c, std::ostream* os) { *os << c.name; }
class InputAsOutputTest : public OutputFilesTest, public testing::WithParamInterface<InputAsOutputCase> {};

// Refused with exit status 2 and a line naming both files, before anything
// is written: the centres file keeps its bytes and nothing appears.
TEST_P(InputAsOutputTest, RefusedBeforeAnythingIsWritten)
{
    const InputAsOutputCase& c = GetParam();
    const fs::path centres = path("marks.csv");
    writeFile(centres, Centres);
    std::vector<std::string> arguments = c.output(scratch_.path());
    const std::string named = arguments.back();
    arguments.pop_back();
    const std::string option = arguments.front();
    arguments.insert(arguments.end(), {"--centres", centres.string(), "--radius", "1km", "--to", "csv"});
    const auto result = run(arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "halomark-ring: " + option + ": " + named + " is the centres file " + centres.string() +
                              ", which is read, never written over\n");
    EXPECT_EQ(readBytes(centres), Centres);
    EXPECT_EQ(namesIn(scratch_.path()), c.entries);
}

const InputAsOutputCase InputsAsOutputs[] = {
    {"TheSamePath",
     [](const fs::path& d) {
         return std::vector<std::string>{"--output", (d / "marks.csv").string(), (d / "marks.csv").string()};
     },
     {"marks.csv"}},
    {"AnotherSpellingOfIt",
     [](const fs::path& d) {
         const std::string other = (d / "." / "marks.csv").string();
         return std::vector<std::string>{"--output", other, other};
     },
     {"marks.csv"}},
    {"ASymbolicLinkToIt",
     [](const fs::path& d) {
         fs::create_symlink("marks.csv", d / "link.csv");
         return std::vector<std::string>{"--output", (d / "link.csv").string(), (d / "link.csv").string()};
     },
     {"marks.csv", "link.csv"}},
    {"AHardLinkOfIt",
     [](const fs::path& d) {
         fs::create_hard_link(d / "marks.csv", d / "hard.csv");
         return std::vector<std::string>{"--output", (d / "hard.csv").string(), (d / "hard.csv").string()};
     },
     {"marks.csv", "hard.csv"}},
    // The waypoint "marks" gets marks.csv in the directory the centres come
    // from; the waypoint before it gets no file either.
    {"AWaypointsFileInTheOutputDirectory",
     [](const fs::path& d) {
         return std::vector<std::string>{"--output-dir", d.string(), (d / "marks.csv").string()};
     },
     {"marks.csv"}},
};
INSTANTIATE_TEST_SUITE_P(Cli, InputAsOutputTest, testing::ValuesIn(InputsAsOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------- --output-dir, all or none

struct FailingDirectoryCase {
    const char* name;
    const char* blocked;  // the waypoint whose file's place a directory takes
};
void PrintTo(const FailingDirectoryCase& c, std::ostream* os) { *os << c.name; }
class FailingDirectoryTest : public OutputFilesTest, public testing::WithParamInterface<FailingDirectoryCase> {};

// One file that cannot be written: exit status 1, a line naming that file,
// every file that was there as it was, no new file and no temporary. The
// waypoint "new" has no file yet.
TEST_P(FailingDirectoryTest, LeavesEveryFileAsItWas)
{
    const FailingDirectoryCase& c = GetParam();
    writeFile(path("marks.csv"), "latitude,longitude,name\n1,2,a\n3,4,b\n5,6,new\n7,8,d\n");
    const fs::path out = path("out");
    fs::create_directories(out);
    const std::vector<std::string> old{"a", "b", "d"};
    for (const std::string& name : old)
        if (name != c.blocked)
            writeFile(out / (name + ".csv"), "old " + name);
    fs::create_directory(out / (std::string(c.blocked) + ".csv"));
    const std::set<std::string> before = namesIn(out);
    const auto result = run({"--centres", path("marks.csv").string(), "--radius", "1km", "--to", "csv",
                             "--output-dir", out.string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "halomark-ring: --output-dir: cannot write " + (out / (std::string(c.blocked) + ".csv")).string() +
                  ": it is a directory (File access denied)\n");
    EXPECT_EQ(namesIn(out), before);
    for (const std::string& name : old) {
        if (name != c.blocked) {
            EXPECT_EQ(readBytes(out / (name + ".csv")), "old " + name);
        }
    }
}

const FailingDirectoryCase FailingDirectories[] = {
    {"TheFirstWaypoint", "a"},
    {"AWaypointBetween", "b"},
    {"TheLastWaypoint", "d"},
};
INSTANTIATE_TEST_SUITE_P(Cli, FailingDirectoryTest, testing::ValuesIn(FailingDirectories),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- signals

// halomark-ring started without a shell, with every termination signal at
// its default action, its output and errors thrown away.
class RunningProgram {
public:
    explicit RunningProgram(const std::vector<std::string>& arguments)
    {
        std::vector<char*> argv{const_cast<char*>(HALOMARK_RING_EXECUTABLE)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        char cLocale[] = "LC_ALL=C";
        char* environment[] = {cLocale, nullptr};
        started_ = posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environment) == 0;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~RunningProgram()
    {
        if (started_ && !waited_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    bool started() const { return started_; }
    void signal(int number) const { ::kill(pid_, number); }
    // Whether it has not ended yet; an ended program is left to wait().
    bool running() const
    {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
    }
    int wait()
    {
        waited_ = true;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return status;
    }

private:
    pid_t pid_ = -1;
    bool started_ = false;
    bool waited_ = false;
};

struct SignalCase {
    const char* name;
    int signal;
    bool intoDirectory;  // --output-dir, or one --output
};
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }
class SignalTest : public OutputFilesTest, public testing::WithParamInterface<SignalCase> {
protected:
    // The temporaries beside the targets in `directory` that hold bytes.
    static std::size_t temporariesWithBytes(const fs::path& directory)
    {
        std::size_t found = 0;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(directory, ignored))
            if (entry.path().extension() == ".tmp" && entry.file_size(ignored) > 0)
                ++found;
        return found;
    }
};

// A big run ended by the signal once its temporaries hold bytes (in
// --output-dir, once a first file is complete and a second is being
// written): it ends by that signal, leaves no temporary, and every file
// that was there keeps its bytes.
TEST_P(SignalTest, LeavesNoTemporaryAndTheOldFilesWhole)
{
    const SignalCase& c = GetParam();
    const fs::path out = path("out");
    fs::create_directories(out);
    const std::string old = "old rings, byte for byte";
    std::vector<std::string> arguments{"--rings", "800", "--interval", "10", "--points", "100", "--to", "csv"};
    if (c.intoDirectory) {
        writeFile(path("marks.csv"), "latitude,longitude,name\n1,2,a\n3,4,b\n5,6,c\n");
        writeFile(out / "a.csv", old);
        writeFile(out / "b.csv", old);
        arguments.insert(arguments.end(), {"--centres", path("marks.csv").string(), "--output-dir", out.string()});
    } else {
        writeFile(out / "a.csv", old);
        arguments.insert(arguments.end(), {"--lat", "1", "--lon", "2", "--output", (out / "a.csv").string()});
    }
    const std::set<std::string> before = namesIn(out);
    RunningProgram program(arguments);
    ASSERT_TRUE(program.started());
    const std::size_t awaited = c.intoDirectory ? 2 : 1;
    while (temporariesWithBytes(out) < awaited && program.running())
        std::this_thread::yield();
    ASSERT_TRUE(program.running()) << "the run ended before its temporaries held bytes";
    program.signal(c.signal);
    const int status = program.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.signal);
    EXPECT_EQ(namesIn(out), before);
    for (const std::string& name : before)
        EXPECT_EQ(readBytes(out / name), old) << name;
}

const SignalCase Signals[] = {
    {"InterruptOneFile", SIGINT, false},
    {"TerminateOneFile", SIGTERM, false},
    {"HangUpOneFile", SIGHUP, false},
    {"InterruptADirectory", SIGINT, true},
    {"TerminateADirectory", SIGTERM, true},
    {"HangUpADirectory", SIGHUP, true},
};
INSTANTIATE_TEST_SUITE_P(Cli, SignalTest, testing::ValuesIn(Signals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
