// The track file when writing fails: at every single line in turn, at the
// final move, and on a disk that is really full. Each time the file that
// stood at the target is byte-identical afterwards, no temporary file is
// left beside it, and the error carries its code and text.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ring/DS04RING.h"
#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "tests/ring/track_file_reading.h"
#include "tests/support/small_tmpfs.h"

namespace {

using track_test::readBytes;

constexpr int HeaderLines = 6;
constexpr int PointLinesOfTwoRings = 722;

rtl::LocalDateTime fixedClock() { return {2026, 12, 16, 9, 5, 7, 250}; }

class TrackWriteFailureTest : public testing::Test {
protected:
    void TearDown() override { rtl::fault_injection::clear(); }

    // Runs `write`, expects the error, and checks what stands in `directory`.
    template <typename Write>
    void expectFailureLeavesOldFile(const std::string& directory, const std::string& old, Write write, int code,
                                    const char* text, const std::string& context)
    {
        try {
            write();
            ADD_FAILURE() << context << ": no error";
        } catch (const rtl::InOutError& error) {
            EXPECT_EQ(error.code(), code) << context;
            EXPECT_STREQ(error.what(), text) << context;
        }
        // Whole files would flood the report; equal or not, with the sizes.
        const std::string now = readBytes(directory + "ring.plt");
        EXPECT_TRUE(now == old) << context << ": the old file changed (" << old.size() << " bytes, now "
                                << now.size() << ")";
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"ring.plt"}) << context;
    }

    const track_test::ScratchDirectory scratch_{"halomark-write-failure"};
};

TEST_F(TrackWriteFailureTest, AFailureAtAnyLineLeavesTheOldFile)
{
    const std::string directory = scratch_.file("");
    const std::string old = "OziExplorer Track Point File Version 2.1\r\nan older track\r\n";
    std::ofstream(directory + "ring.plt", std::ios::binary) << old;
    // Two rings, so that every kind of line is written: header, track line,
    // count line, both rings' points.
    for (int line = 1; line <= HeaderLines + PointLinesOfTwoRings; ++line) {
        rtl::fault_injection::failNthWrite(line, ENOSPC);
        expectFailureLeavesOldFile(
            directory, old,
            [&] { WriteRingTrack({-33.9L, 18.4L}, 1500, 3000, 0, 1, 5, "x", directory + "ring.plt", fixedClock); },
            rtl::io_code::DiskFull, "Disk full", "failing at line " + std::to_string(line));
        if (HasFailure())
            return;  // one line's report says it all
    }
}

TEST_F(TrackWriteFailureTest, AFailingMoveLeavesTheOldFile)
{
    const std::string directory = scratch_.file("");
    const std::string old = "an older track\r\n";
    std::ofstream(directory + "ring.plt", std::ios::binary) << old;
    rtl::fault_injection::failNextCommit(EACCES);
    expectFailureLeavesOldFile(
        directory, old,
        [&] { WriteRingTrack({-33.9L, 18.4L}, 1500, 1500, 0, 1, 5, "x", directory + "ring.plt", fixedClock); },
        rtl::io_code::AccessDenied, "File access denied", "failing move");
}

TEST_F(TrackWriteFailureTest, AFullDiskLeavesTheOldFile)
{
    // 40 KiB: a one-ring file (about 24 KB, six pages) fits once, not twice.
    test_support::SmallTmpfs disk(40);
    if (disk.refusalExpected())
        GTEST_SKIP() << "only root may mount a tmpfs (" << disk.refusal() << ")";
    ASSERT_TRUE(disk.mounted()) << "root cannot mount a tmpfs here (" << disk.refusal() << ")";
    const std::string directory = disk.directory();
    WriteRingTrack({-33.9L, 18.4L}, 1500, 1500, 0, 1, 5, "first", directory + "ring.plt", fixedClock);
    const std::string old = readBytes(directory + "ring.plt");
    ASSERT_GT(old.size(), 20000u);

    expectFailureLeavesOldFile(
        directory, old,
        [&] { WriteRingTrack({-33.9L, 18.4L}, 2500, 2500, 0, 1, 5, "second", directory + "ring.plt", fixedClock); },
        rtl::io_code::DiskFull, "Disk full", "full tmpfs");
}

}  // namespace
