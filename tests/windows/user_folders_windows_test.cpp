// The user's folders on Windows: the environment through the wide API as
// UTF-8, the home and configuration folders from USERPROFILE and APPDATA,
// folders made along "\" and "/" paths with names outside ASCII, the probe
// of a writable folder, and the settings folder chosen under %APPDATA%.
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <stdlib.h>
#include <string>
#include <windows.h>

#include "rtl/errors.h"
#include "rtl/terminal.h"
#include "rtl/text.h"
#include "rtl/user_folders.h"
#include "settings/settings_location.h"

namespace fs = std::filesystem;

namespace {

std::wstring wide(const std::string& text)
{
    const std::u16string converted = rtl::utf8ToUtf16(text);
    return std::wstring(converted.begin(), converted.end());
}

// Sets (or, for nullopt, removes) a variable of the C library's environment
// for one test, and puts the old value back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(wide(name))
    {
        if (const wchar_t* old = ::_wgetenv(name_.c_str()))
            old_ = old;
        set(value ? std::optional<std::wstring>(wide(*value)) : std::nullopt);
    }
    ~ScopedVariable() { set(old_); }

private:
    void set(const std::optional<std::wstring>& value)
    {
        // An empty value removes the variable.
        ::_wputenv_s(name_.c_str(), value ? value->c_str() : L"");
    }
    std::wstring name_;
    std::optional<std::wstring> old_;
};

class UserFoldersTest : public testing::Test {
protected:
    void SetUp() override
    {
        directory = fs::temp_directory_path() / ("halomark-folders-" + std::to_string(::GetCurrentProcessId()));
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    // The folder as UTF-8 with "\" separators, as the program's paths come.
    std::string folder() const { return rtl::utf16ToUtf8(directory.u16string()); }
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory), {}));
    }

    fs::path directory;
};

// ---- USERPROFILE and APPDATA

struct FolderCase {
    const char* name;
    const char* variable;
    std::optional<std::string> value;
    std::string home;           // what homeDirectory() gives
    std::string configuration;  // what userConfigurationFolder() gives
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class FolderVariableTest : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderVariableTest, NamesTheFolder)
{
    const FolderCase& row = GetParam();
    const ScopedVariable profile("USERPROFILE", std::string("C:\\Users\\Default"));
    const ScopedVariable appData("APPDATA", std::string("C:\\Users\\Default\\AppData\\Roaming"));
    const ScopedVariable tested(row.variable, row.value);
    EXPECT_EQ(rtl::homeDirectory(), row.home);
    EXPECT_EQ(rtl::userConfigurationFolder(), row.configuration);
}

const FolderCase FolderCases[] = {
    {"ProfileOutsideAscii", "USERPROFILE", "C:\\Users\\Zo\xC3\xAB \xE5\xAE\x89", "C:\\Users\\Zo\xC3\xAB \xE5\xAE\x89",
     "C:\\Users\\Default\\AppData\\Roaming\\"},
    {"ProfileWithTrailingSeparator", "USERPROFILE", "C:\\Users\\Ann\\", "C:\\Users\\Ann",
     "C:\\Users\\Default\\AppData\\Roaming\\"},
    {"ProfileUnset", "USERPROFILE", std::nullopt, "", "C:\\Users\\Default\\AppData\\Roaming\\"},
    {"AppDataOutsideAscii", "APPDATA", "D:\\Profile\\J\xC3\xBCrgen\\Roaming", "C:\\Users\\Default",
     "D:\\Profile\\J\xC3\xBCrgen\\Roaming\\"},
    {"AppDataWithTrailingSeparators", "APPDATA", "D:\\Roaming\\\\", "C:\\Users\\Default", "D:\\Roaming\\"},
    {"AppDataAtADriveRoot", "APPDATA", "E:\\", "C:\\Users\\Default", "E:\\"},
    {"AppDataUnset", "APPDATA", std::nullopt, "C:\\Users\\Default", ""},
    {"ProfileAtADriveRoot", "USERPROFILE", "E:\\", "E:\\", "C:\\Users\\Default\\AppData\\Roaming\\"},
};

INSTANTIATE_TEST_SUITE_P(Windows, FolderVariableTest, testing::ValuesIn(FolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnvironmentVariableTest, ComesAsUtf8AndUnsetIsNothing)
{
    const ScopedVariable set("HALOMARK_TEST_VALUE", std::string("K\xC3\xB8" "benhavn \xF0\x9F\x97\xBA"));
    EXPECT_EQ(rtl::environmentVariable("HALOMARK_TEST_VALUE"), "K\xC3\xB8" "benhavn \xF0\x9F\x97\xBA");
    const ScopedVariable unset("HALOMARK_TEST_UNSET", std::nullopt);
    EXPECT_EQ(rtl::environmentVariable("HALOMARK_TEST_UNSET"), std::nullopt);
}

// ---- Making folders

struct CreateCase {
    const char* name;
    const char* relative;      // from the test folder, UTF-8
    const char16_t* deepest;   // the deepest folder, as the file system holds it
};

void PrintTo(const CreateCase& c, std::ostream* os) { *os << c.name; }

class CreateDirectoriesTest : public UserFoldersTest, public testing::WithParamInterface<CreateCase> {};

TEST_P(CreateDirectoriesTest, MakesEveryMissingFolder)
{
    const std::string path = folder() + GetParam().relative;
    rtl::createDirectories(path);
    EXPECT_TRUE(fs::is_directory(directory / fs::path(GetParam().deepest)));
    EXPECT_TRUE(rtl::pathExists(path));
    rtl::createDirectories(path);  // existing folders are kept
    EXPECT_TRUE(fs::is_directory(directory / fs::path(GetParam().deepest)));
}

const CreateCase CreateCases[] = {
    {"Backslashes", "\\a\\b\\c", u"a/b/c"},
    {"ForwardSlashes", "/a/b/c", u"a/b/c"},
    {"MixedAndTrailing", "\\a/b\\c\\", u"a/b/c"},
    {"NamesOutsideAscii", "\\Halomark \xE2\x82\xAC\\Zo\xC3\xAB", u"Halomark \u20AC/Zo\u00EB"},
};

INSTANTIATE_TEST_SUITE_P(Windows, CreateDirectoriesTest, testing::ValuesIn(CreateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserFoldersTest, AFileInTheWayIsRefusedWithItsPath)
{
    std::FILE* file = ::_wfopen((directory / "taken").c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // The file itself is no folder (code 3); below it the path is not found.
    const struct {
        std::string path, refused;
        int code;
    } rows[] = {{folder() + "\\taken", folder() + "\\taken", 3},
                {folder() + "\\taken\\below", folder() + "\\taken\\below", 3}};
    for (const auto& row : rows) {
        try {
            rtl::createDirectories(row.path);
            ADD_FAILURE() << row.path << " was made";
        } catch (const rtl::InOutError& error) {
            EXPECT_EQ(error.code(), row.code) << row.path;
            EXPECT_EQ(error.path(), row.refused);
        }
    }
}

// ---- Looking at folders

TEST_F(UserFoldersTest, MayWriteInAWritableFolderOnlyAndLeavesNothing)
{
    EXPECT_TRUE(rtl::mayWriteInDirectory(folder()));
    EXPECT_TRUE(rtl::mayWriteInDirectory(folder() + "\\"));
    EXPECT_TRUE(rtl::mayWriteInDirectory(folder() + "/"));
    EXPECT_EQ(entries(), 0u);
    EXPECT_FALSE(rtl::mayWriteInDirectory(folder() + "\\missing"));
    std::FILE* file = ::_wfopen((directory / "file").c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_FALSE(rtl::mayWriteInDirectory(folder() + "\\file"));
    EXPECT_TRUE(rtl::pathExists(folder() + "\\file"));
    EXPECT_TRUE(rtl::pathExists(folder()));
    EXPECT_FALSE(rtl::pathExists(folder() + "\\missing"));
}

// A device answers in every folder, but it is no file there to be replaced:
// the Ring Set window asks about files that exist only.
TEST_F(UserFoldersTest, ADevicesNameIsNoFileThatExists)
{
    // NUL and CON are there on every system: the rule, not a missing file, says no.
    for (const char* name : {"CON.plt", "NUL .a", "nul", "con .txt"})
        EXPECT_NE(::GetFileAttributesW(wide(folder() + "\\" + name).c_str()), INVALID_FILE_ATTRIBUTES)
            << name << " is no device here";
    for (const char* name : {"CON.plt", "NUL .a", "nul", "con .txt", "COM1 .x", "LPT1 .plt", "CONIN$", "CONOUT$.txt"})
        EXPECT_FALSE(rtl::pathExists(folder() + "\\" + name)) << name;
    std::FILE* file = ::_wfopen((directory / "CONx.plt").c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(rtl::pathExists(folder() + "\\CONx.plt"));
    EXPECT_TRUE(rtl::pathExists(folder() + "/CONx.plt"));
}

// ---- The settings folder

TEST_F(UserFoldersTest, SettingsGoUnderAppDataWhenTheProgramsFolderCannotHoldThem)
{
    const ScopedVariable appData("APPDATA", folder() + "\\Roaming \xC3\xA9t\xC3\xA9");
    // A program folder that does not exist can be neither read nor written.
    const std::string missing = folder() + "\\Program\\";
    const std::string chosen = settings::settingsFolder(missing);
    EXPECT_EQ(chosen, folder() + "\\Roaming \xC3\xA9t\xC3\xA9\\Halomark\\");
    EXPECT_TRUE(fs::is_directory(directory / fs::path(u"Roaming \u00E9t\u00E9/Halomark")));
    // A writable program folder keeps them.
    EXPECT_EQ(settings::settingsFolder(folder() + "\\"), folder() + "\\");
}

// ---- Consoles

TEST_F(UserFoldersTest, AFileOrNoStreamIsNoConsole)
{
    std::FILE* file = ::_wfopen((directory / "out.txt").c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(rtl::isTerminal(file));
    std::fclose(file);
    EXPECT_FALSE(rtl::isTerminal(nullptr));
}

}  // namespace
