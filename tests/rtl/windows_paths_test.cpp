// The text of Windows paths, on every platform: where a name starts, where
// folders may be made, the parent directory and the settings folder that
// %APPDATA% names.
#include "rtl/windows_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

namespace paths = rtl::windows_paths;

// nameStart is the index where the last part of the path begins, firstCreatable the index of the
// first part that could be made as a folder, after any drive, root or share, and parent the
// expected parent directory's text.
struct PathCase {
    const char* name;
    std::string path;
    std::size_t nameStart;
    std::size_t firstCreatable;
    std::string parent;
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class WindowsPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(WindowsPathTest, SplitsAsWindowsReadsIt)
{
    const PathCase& c = GetParam();
    // For "C:\Maps\ring.plt" this is 8, the length of "C:\Maps\".
    EXPECT_EQ(paths::nameStart(c.path), c.nameStart);
    // For "C:\Maps\ring.plt" this is 3: "C:\" already exists and cannot be made.
    EXPECT_EQ(paths::firstCreatablePart(c.path), c.firstCreatable);
    // Separators before the name are dropped, but a root keeps its own, and a bare name has "." as
    // its parent.
    EXPECT_EQ(paths::parentDirectory(c.path), c.parent);
}

// For the share case, "\\server\share\" is 15 characters, so folders may be made from 15 on, and
// "Maps\" adds 5 for a nameStart of 20. A share alone has nothing creatable, so firstCreatable
// equals the path's length of 14, and its name starts after "\\" and "server\" at 9.
const PathCase PathCases[] = {
    {"BareName", "ring.plt", 0, 0, "."},
    {"DriveRelative", "C:ring.plt", 2, 2, "C:"},
    {"DriveRoot", "C:\\ring.plt", 3, 3, "C:\\"},
    {"DriveFolder", "C:\\Maps\\ring.plt", 8, 3, "C:\\Maps"},
    {"ForwardSlashes", "C:/Maps/ring.plt", 8, 3, "C:/Maps"},
    {"DoubledSeparator", "C:\\Maps\\\\ring.plt", 9, 3, "C:\\Maps"},
    {"Share", "\\\\server\\share\\Maps\\ring.plt", 20, 15, "\\\\server\\share\\Maps"},
    {"ShareAlone", "\\\\server\\share", 9, 14, "\\\\server"},
    {"RootOfTheCurrentDrive", "\\Maps\\ring.plt", 6, 1, "\\Maps"},
    {"RelativeFolder", "Maps\\ring.plt", 5, 0, "Maps"},
    {"FileInTheRoot", "\\ring.plt", 1, 1, "\\"},
};
// The case's name becomes the test's name, so each must be unique.
INSTANTIATE_TEST_SUITE_P(Rtl, WindowsPathTest, testing::ValuesIn(PathCases),
                         [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// Separators at the end go, but a drive's root and a lone "\" keep theirs.
TEST(TrailingSeparatorTest, GoButARootKeepsItsOwn)
{
    EXPECT_EQ(paths::withoutTrailingSeparators("C:\\Users\\Ann\\\\"), "C:\\Users\\Ann");
    EXPECT_EQ(paths::withoutTrailingSeparators("C:/Users/Ann/"), "C:/Users/Ann");
    // A drive's root keeps exactly one separator, so the result still names the root and not the
    // drive's current folder.
    EXPECT_EQ(paths::withoutTrailingSeparators("E:\\"), "E:\\");
    // Doubled separators at a root shrink to one, not to none.
    EXPECT_EQ(paths::withoutTrailingSeparators("E:\\\\"), "E:\\");
    // A lone separator is itself the root of the current drive and stays.
    EXPECT_EQ(paths::withoutTrailingSeparators("\\"), "\\");
    EXPECT_EQ(paths::withoutTrailingSeparators("Maps"), "Maps");
}

struct FolderCase {
    const char* name;
    // An unset value is nullopt and is kept apart from an empty string.
    std::optional<std::string> appData;
    // The expected folder, which always ends in one separator, or an empty string when there is
    // none.
    std::string folder;
};
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class ConfigurationFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(ConfigurationFolderTest, EndsInOneSeparatorOrIsNone)
{
    // The optional is passed straight through, so the function itself tells an unset variable from
    // an empty one.
    EXPECT_EQ(paths::configurationFolder(GetParam().appData), GetParam().folder);
}

// An empty APPDATA yields no folder, just as an unset one does. Doubled trailing separators become
// one, and a drive's root, which already ends in one, gains no second.
const FolderCase FolderCases[] = {
    {"Unset", std::nullopt, ""},
    {"Empty", std::string(), ""},
    {"Plain", std::string("C:\\Users\\Ann\\AppData\\Roaming"), "C:\\Users\\Ann\\AppData\\Roaming\\"},
    {"TrailingSeparators", std::string("D:\\Roaming\\\\"), "D:\\Roaming\\"},
    {"DriveRoot", std::string("E:\\"), "E:\\"},
};
INSTANTIATE_TEST_SUITE_P(Rtl, ConfigurationFolderTest, testing::ValuesIn(FolderCases),
                         [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
