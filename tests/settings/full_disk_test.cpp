// Saving the settings on a disk that is really full: the settings file that
// stood there is byte-identical afterwards and no temporary file is left.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "rtl/errors.h"
#include "settings/settings_file.h"
#include "tests/support/small_tmpfs.h"

namespace {

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SettingsFullDiskTest, SavingOnAFullDiskLeavesTheOldFile)
{
    // One page: the settings file fits once, its replacement beside it not.
    test_support::SmallTmpfs disk(4);
    if (disk.refusalExpected())
        GTEST_SKIP() << "only root may mount a tmpfs (" << disk.refusal() << ")";
    ASSERT_TRUE(disk.mounted()) << "root cannot mount a tmpfs here (" << disk.refusal() << ")";
    const std::string directory = disk.directory();

    TConfigRecord record;
    settings::storeShortString(record.TrackFileName, "old.plt");
    SaveConfig(record, directory);
    const std::string old = readBytes(directory + ConfigFileName);
    ASSERT_EQ(old.size(), sizeof(TConfigRecord));

    settings::storeShortString(record.TrackFileName, "new.plt");
    try {
        SaveConfig(record, directory);
        FAIL() << "saved on a full disk";
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), rtl::io_code::DiskFull);
        EXPECT_STREQ(error.what(), "Disk full");
    }
    EXPECT_EQ(readBytes(directory + ConfigFileName), old);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{ConfigFileName});
}

}  // namespace
