#include "settings/settings_location.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/settings_file.h"
#include "tests/support/unprivileged.h"

namespace fs = std::filesystem;

namespace {

// Where the case expects the settings file, relative to the test's scratch
// folder, which holds "exe/" (the executable's folder), "home/" and "xdg/".
enum class XdgValue { Unset, Empty, Absolute, AbsoluteWithSlash, Relative, Missing };

struct LocationCase {
    const char* name;
    bool exeWritable;   // whether the executable's folder may be written
    bool exeHoldsFile;  // whether it already holds Halomark.Cfg
    XdgValue xdg;
    bool folderExists;  // whether the expected settings folder is there beforehand
    const char* expected;
};

void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.name; }

class SettingsLocationTest : public testing::TestWithParam<LocationCase> {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "halomark-location-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern + "/";
        for (const char* folder : {"exe", "home", "xdg"})
            fs::create_directory(root_ + folder);
        // The unprivileged child (see runUnprivileged) must reach and write everything but exe/.
        for (const char* folder : {"", "home", "xdg"})
            fs::permissions(root_ + folder, fs::perms::all);
    }
    void TearDown() override
    {
        fs::permissions(root_ + "exe", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }

    std::string xdgValue(XdgValue value) const
    {
        switch (value) {
        case XdgValue::Empty: return "";
        case XdgValue::Absolute: return root_ + "xdg";
        case XdgValue::AbsoluteWithSlash: return root_ + "xdg//";
        case XdgValue::Relative: return "xdg";
        case XdgValue::Missing: return root_ + "xdg/not/yet";
        case XdgValue::Unset: break;
        }
        return {};
    }

    std::string root_;  // ends in "/"
};

TEST_P(SettingsLocationTest, TheFileLiesInTheExpectedFolder)
{
    const LocationCase& c = GetParam();
    const std::string exe = root_ + "exe/";
    const std::string expected = root_ + c.expected;
    if (c.exeHoldsFile)
        std::ofstream(exe + ConfigFileName) << "";
    if (c.folderExists)
        fs::create_directories(expected);
    fs::permissions(exe, c.exeWritable ? fs::perms::all : fs::perms::owner_read | fs::perms::owner_exec |
                                                               fs::perms::group_read | fs::perms::group_exec |
                                                               fs::perms::others_read | fs::perms::others_exec);
    settings::UserFolders folders{std::nullopt, root_ + "home"};
    if (c.xdg != XdgValue::Unset)
        folders.xdgConfigHome = xdgValue(c.xdg);

    // 1: another folder was chosen; 2: the chosen folder is not a directory.
    const int outcome = test_support::runUnprivileged([&] {
        if (settings::settingsFolder(exe, folders) != expected)
            return 1;
        struct stat info{};
        return ::stat(expected.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : 2;
    });
    EXPECT_EQ(outcome, 0) << "1: another folder, 2: the folder is missing, -1: no unprivileged run";
    // The executable's folder is used as it is; nothing is made in it.
    EXPECT_EQ(fs::exists(exe + ConfigFileName), c.exeHoldsFile);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SettingsLocationTest,
    testing::Values(
        LocationCase{"BesideAWritableExecutable", true, false, XdgValue::Absolute, true, "exe/"},
        LocationCase{"BesideAReadOnlyExecutableHoldingTheFile", false, true, XdgValue::Absolute, true, "exe/"},
        LocationCase{"XdgConfigHomeWhenAbsolute", false, false, XdgValue::Absolute, true, "xdg/Halomark/"},
        LocationCase{"XdgConfigHomeFolderCreated", false, false, XdgValue::Absolute, false, "xdg/Halomark/"},
        LocationCase{"XdgConfigHomeTrailingSlashes", false, false, XdgValue::AbsoluteWithSlash, false,
                     "xdg/Halomark/"},
        LocationCase{"XdgConfigHomeAndItsParentsCreated", false, false, XdgValue::Missing, false,
                     "xdg/not/yet/Halomark/"},
        LocationCase{"HomeConfigWhenXdgUnset", false, false, XdgValue::Unset, false, "home/.config/Halomark/"},
        LocationCase{"HomeConfigWhenXdgEmpty", false, false, XdgValue::Empty, false, "home/.config/Halomark/"},
        LocationCase{"HomeConfigWhenXdgRelative", false, false, XdgValue::Relative, false,
                     "home/.config/Halomark/"},
        LocationCase{"HomeConfigKeptWhenThere", false, false, XdgValue::Unset, true, "home/.config/Halomark/"}),
    [](const testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

// A folder made for the settings is the user's alone.
TEST_F(SettingsLocationTest, ACreatedFolderIsForTheUserOnly)
{
    fs::permissions(root_ + "exe", fs::perms::owner_read | fs::perms::owner_exec);
    const int outcome = test_support::runUnprivileged([&] {
        const std::string folder = settings::settingsFolder(root_ + "exe/", {root_ + "xdg/new", root_ + "home"});
        struct stat made{}, parent{};
        if (::stat(folder.c_str(), &made) != 0 || ::stat((root_ + "xdg/new").c_str(), &parent) != 0)
            return 1;
        return (made.st_mode & 0777) == 0700 && (parent.st_mode & 0777) == 0700 ? 0 : 2;
    });
    EXPECT_EQ(outcome, 0) << "1: not created, 2: other permissions, -1: no unprivileged run";
}

// A configuration folder that cannot be made is still named, so that the
// settings file's own errors report it when the file is read and written.
TEST_F(SettingsLocationTest, AFolderThatCannotBeMadeIsStillNamed)
{
    std::ofstream(root_ + "xdg/blocked") << "a file, not a folder";
    fs::permissions(root_ + "exe", fs::perms::owner_read | fs::perms::owner_exec);
    const int outcome = test_support::runUnprivileged([&] {
        return settings::settingsFolder(root_ + "exe/", {root_ + "xdg/blocked", root_ + "home"}) ==
                       root_ + "xdg/blocked/Halomark/"
                   ? 0
                   : 1;
    });
    EXPECT_EQ(outcome, 0) << "1: another folder, -1: no unprivileged run";
}

}  // namespace
