// The track writer aimed at every kind of target a path can name: what is on
// disk afterwards, and that nothing is left beside it. The reference is the
// same ring written under the same clock to a fresh path of its own.

#include <atomic>
#include <chrono>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "ring/DS04RING.h"
#include "rtl/errors.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using track_test::readBytes;
using track_test::ScratchDirectory;

constexpr rtl::LocalDateTime FixedMoment{2024, 3, 15, 13, 14, 15, 0};
rtl::LocalDateTime fixedClock() { return FixedMoment; }

void writeTrack(const std::string& path)
{
    WriteRingTrack({-33.9248L, 18.4241L}, 1500, 1500, 0, 1, 5, "Range ring at 1500m.", path, fixedClock);
}

const std::string OldContents = "old track";

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> namesIn(const fs::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

struct stat statusOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

std::string nameOfLength(std::size_t length)
{
    return std::string(length - 4, 'n') + ".plt";
}

// Reads a FIFO from before the writer opens it until the writer is done,
// without ever blocking: opened non-blocking, it never waits for a writer,
// and a writer that replaced the FIFO instead of writing into it leaves it
// reading nothing.
class FifoReader {
public:
    explicit FifoReader(const fs::path& fifo)
        : descriptor_(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), thread_([this] { drain(); })
    {
    }
    ~FifoReader()
    {
        stop();
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    // What arrived, once the writer has returned.
    std::string received()
    {
        stop();
        return received_;
    }

private:
    void stop()
    {
        writerDone_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    void drain()
    {
        if (descriptor_ < 0)
            return;
        char chunk[4096];
        for (;;) {
            const bool done = writerDone_;
            const ssize_t got = ::read(descriptor_, chunk, sizeof chunk);
            if (got > 0) {
                received_.append(chunk, static_cast<std::size_t>(got));
                continue;
            }
            // Nothing now (no writer yet, or one that has closed): stop only
            // once the writer has returned and a last read found nothing.
            if (done && (got == 0 || errno == EAGAIN))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int descriptor_;
    std::atomic<bool> writerDone_{false};
    std::string received_;
    std::thread thread_;
};

// What a row prepares: the path given to the writer, and for a FIFO its reader.
struct Target {
    fs::path path;
    std::shared_ptr<FifoReader> reader = nullptr;
    // Why the row cannot run here: a container that refuses mknod, or a file
    // system mounted nodev. No installed tool could prevent it; so it skips.
    std::optional<std::string> skip = std::nullopt;
};

struct TargetCase {
    const char* name;
    std::function<Target(const fs::path& directory)> prepare;
    // Checks with EXPECT_*: `track` is what a fresh path receives.
    std::function<void(const fs::path& directory, Target& target, const std::string& track)> check;
    bool unprivileged = false;  // the write runs as a user whom permission bits refuse
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class ReplacedTargetTest : public testing::TestWithParam<TargetCase> {
protected:
    const ScratchDirectory scratch_{"halomark-targets"};
    const ScratchDirectory reference_{"halomark-reference"};
};

TEST_P(ReplacedTargetTest, LeavesTheTargetAsWantedAndNothingBeside)
{
    const TargetCase& c = GetParam();
    writeTrack(reference_.file("ring.plt"));
    const std::string track = readBytes(reference_.file("ring.plt"));
    ASSERT_FALSE(track.empty());

    // An unprivileged child must be able to reach the directory.
    fs::permissions(scratch_.path(), fs::perms::all);
    Target target = c.prepare(scratch_.path());
    if (target.skip)
        GTEST_SKIP() << *target.skip;
    if (c.unprivileged) {
        const int outcome = test_support::runUnprivileged([&target]() -> int {
            try {
                writeTrack(target.path.string());
                return 0;
            } catch (const rtl::InOutError& error) {
                return 10 + error.code() % 100;  // 15: access denied
            }
        });
        EXPECT_EQ(outcome, 0) << "10 + the error's code, or -1: no unprivileged run";
    } else {
        writeTrack(target.path.string());
    }
    c.check(scratch_.path(), target, track);
}

const TargetCase TargetCases[] = {
    {"NewFile", [](const fs::path& d) { return Target{d / "ring.plt"}; },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(readBytes(d / "ring.plt"), track);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{"ring.plt"}));
     }},
    {"RegularFile",
     [](const fs::path& d) {
         writeFile(d / "ring.plt", std::string(100000, '#'));
         return Target{d / "ring.plt"};
     },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(readBytes(d / "ring.plt"), track);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{"ring.plt"}));
     }},
    {"SymbolicLink",
     [](const fs::path& d) {
         writeFile(d / "real.plt", OldContents);
         fs::create_symlink("real.plt", d / "link.plt");
         return Target{d / "link.plt"};
     },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_TRUE(fs::is_symlink(d / "link.plt"));
         EXPECT_EQ(fs::read_symlink(d / "link.plt"), "real.plt");
         EXPECT_EQ(readBytes(d / "real.plt"), track);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{"link.plt", "real.plt"}));
     }},
    {"LinkToALink",
     [](const fs::path& d) {
         writeFile(d / "real.plt", OldContents);
         fs::create_symlink("real.plt", d / "middle.plt");
         fs::create_symlink("middle.plt", d / "link.plt");
         return Target{d / "link.plt"};
     },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(fs::read_symlink(d / "link.plt"), "middle.plt");
         EXPECT_EQ(fs::read_symlink(d / "middle.plt"), "real.plt");
         EXPECT_EQ(readBytes(d / "real.plt"), track);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{"link.plt", "middle.plt", "real.plt"}));
     }},
    // The temporary goes beside the file the link names, in its directory.
    {"LinkIntoAnotherDirectory",
     [](const fs::path& d) {
         fs::create_directory(d / "tracks");
         writeFile(d / "tracks" / "real.plt", OldContents);
         fs::create_symlink("tracks/real.plt", d / "link.plt");
         return Target{d / "link.plt"};
     },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(fs::read_symlink(d / "link.plt"), "tracks/real.plt");
         EXPECT_EQ(readBytes(d / "tracks" / "real.plt"), track);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{"link.plt", "tracks"}));
         EXPECT_EQ(namesIn(d / "tracks"), (std::set<std::string>{"real.plt"}));
     }},
    {"DanglingLink",
     [](const fs::path& d) {
         fs::create_symlink("real.plt", d / "link.plt");
         return Target{d / "link.plt"};
     },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(fs::read_symlink(d / "link.plt"), "real.plt");
         EXPECT_EQ(readBytes(d / "real.plt"), track);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{"link.plt", "real.plt"}));
     }},
    {"Fifo",
     [](const fs::path& d) {
         if (::mkfifo((d / "pipe").c_str(), 0666) != 0)
             return Target{d / "pipe", nullptr, "mkfifo refused"};
         return Target{d / "pipe", std::make_shared<FifoReader>(d / "pipe")};
     },
     [](const fs::path& d, Target& target, const std::string& track) {
         EXPECT_EQ(target.reader->received(), track);
         EXPECT_TRUE(S_ISFIFO(statusOf(d / "pipe").st_mode));
         EXPECT_EQ(namesIn(d), (std::set<std::string>{"pipe"}));
     }},
    // A node of the null device (character device 1, 3): written into, it
    // stays that node.
    {"CharacterDevice",
     [](const fs::path& d) {
         const fs::path node = d / "null";
         if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             return Target{node, nullptr, "mknod of a character device is not permitted here"};
         const int probe = ::open(node.c_str(), O_WRONLY | O_CLOEXEC);
         if (probe < 0)
             return Target{node, nullptr, "the file system does not open device nodes"};
         ::close(probe);
         return Target{node};
     },
     [](const fs::path& d, Target&, const std::string&) {
         const struct stat status = statusOf(d / "null");
         EXPECT_TRUE(S_ISCHR(status.st_mode));
         EXPECT_EQ(status.st_rdev, makedev(1, 3));
         EXPECT_EQ(namesIn(d), (std::set<std::string>{"null"}));
     }},
    {"Name200Bytes",
     [](const fs::path& d) {
         writeFile(d / nameOfLength(200), OldContents);
         return Target{d / nameOfLength(200)};
     },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(readBytes(d / nameOfLength(200)), track);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{nameOfLength(200)}));
     }},
    {"Name242Bytes", [](const fs::path& d) { return Target{d / nameOfLength(242)}; },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(readBytes(d / nameOfLength(242)), track);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{nameOfLength(242)}));
     }},
    {"Name255Bytes",
     [](const fs::path& d) {
         writeFile(d / nameOfLength(255), OldContents);
         return Target{d / nameOfLength(255)};
     },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(readBytes(d / nameOfLength(255)), track);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{nameOfLength(255)}));
     }},
    // Split: the name written to gets the new file, every other name of the
    // old one keeps the old contents.
    {"HardLink",
     [](const fs::path& d) {
         writeFile(d / "ring.plt", OldContents);
         fs::create_hard_link(d / "ring.plt", d / "other.plt");
         return Target{d / "ring.plt"};
     },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(readBytes(d / "ring.plt"), track);
         EXPECT_EQ(readBytes(d / "other.plt"), OldContents);
         EXPECT_EQ(fs::hard_link_count(d / "ring.plt"), 1u);
         EXPECT_EQ(fs::hard_link_count(d / "other.plt"), 1u);
         EXPECT_EQ(namesIn(d), (std::set<std::string>{"other.plt", "ring.plt"}));
     }},
    // The directory may not be written, the file in it may: it is rewritten
    // in place, keeping its permissions.
    {"WritableFileInAReadOnlyDirectory",
     [](const fs::path& d) {
         fs::create_directory(d / "locked");
         writeFile(d / "locked" / "ring.plt", std::string(100000, '#'));
         fs::permissions(d / "locked" / "ring.plt",
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
         fs::permissions(d / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec);
         return Target{d / "locked" / "ring.plt"};
     },
     [](const fs::path& d, Target&, const std::string& track) {
         EXPECT_EQ(readBytes(d / "locked" / "ring.plt"), track);
         EXPECT_EQ(fs::status(d / "locked" / "ring.plt").permissions() & fs::perms::all,
                   fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                       fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
         EXPECT_EQ(namesIn(d / "locked"), (std::set<std::string>{"ring.plt"}));
         fs::permissions(d / "locked", fs::perms::owner_all);
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Ring, ReplacedTargetTest, testing::ValuesIn(TargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What stays refused: a socket cannot be written into and is never replaced,
// a directory stays a directory, a link that names itself stays that link.
// Each raises the input/output error, and nothing appears beside it.
struct RefusedCase {
    const char* name;
    std::function<std::optional<std::string>(const fs::path& target)> make;  // why it cannot be made
    bool (*stillThere)(const struct stat& status);
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedTargetTest : public testing::TestWithParam<RefusedCase> {
protected:
    const ScratchDirectory scratch_{"halomark-refused"};
};

TEST_P(RefusedTargetTest, StaysAsItWasAndNothingAppears)
{
    const RefusedCase& c = GetParam();
    const fs::path target = scratch_.path() / "ring.plt";
    // A socket's path holds at most 107 bytes: in a scratch directory deeper
    // than that (a long TMPDIR) the Socket row cannot be made and skips,
    // which no installed tool could prevent.
    if (const auto why = c.make(target))
        GTEST_SKIP() << *why;
    EXPECT_THROW(writeTrack(target.string()), rtl::InOutError);
    EXPECT_TRUE(c.stillThere(statusOf(target)));
    EXPECT_EQ(namesIn(scratch_.path()), (std::set<std::string>{"ring.plt"}));
}

const RefusedCase RefusedCases[] = {
    {"Directory",
     [](const fs::path& target) -> std::optional<std::string> {
         fs::create_directory(target);
         return std::nullopt;
     },
     [](const struct stat& status) { return S_ISDIR(status.st_mode); }},
    {"LinkToItself",
     [](const fs::path& target) -> std::optional<std::string> {
         fs::create_symlink(target.filename(), target);
         return std::nullopt;
     },
     [](const struct stat& status) { return S_ISLNK(status.st_mode); }},
    {"Socket",
     [](const fs::path& target) -> std::optional<std::string> {
         const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (listener < 0 || target.string().size() >= sizeof address.sun_path)
             return "no socket in the scratch directory";
         target.string().copy(address.sun_path, sizeof address.sun_path - 1);
         const bool bound = ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         ::close(listener);  // the socket file stays
         if (!bound)
             return "bind refused";
         return std::nullopt;
     },
     [](const struct stat& status) { return S_ISSOCK(status.st_mode); }},
};

INSTANTIATE_TEST_SUITE_P(Ring, RefusedTargetTest, testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
