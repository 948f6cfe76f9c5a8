/*
 * Checks the user-folder helpers: homeDirectory takes HOME when it is set and not empty and
 * otherwise the password database's entry for the current user, environmentVariable tells an empty
 * value from an unset one, and createDirectories, pathExists and mayWriteInDirectory are tried
 * inside a fresh temporary directory. HomeVariable changes HOME for the span of one test and puts
 * the old value back in its destructor, so one case's value never reaches the next.
 * CreateDirectoriesTest makes a unique directory in SetUp and removes it with everything in it in
 * TearDown.
 */
#include "rtl/user_folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <pwd.h>
#include <string>
#include <unistd.h>

#include "rtl/errors.h"

namespace fs = std::filesystem;

namespace {

// Sets or unsets HOME for one test and puts the old value back.
class HomeVariable {
public:
    // The old value is read before set changes it, so the destructor restores exactly what was
    // there, an absent variable included.
    explicit HomeVariable(const std::optional<std::string>& value) : old_(rtl::environmentVariable("HOME"))
    {
        set(value);
    }
    ~HomeVariable() { set(old_); }

private:
    // A present but empty value is set as an empty variable rather than removed; the Empty case
    // needs HOME to exist with no text.
    static void set(const std::optional<std::string>& value)
    {
        if (value)
            ::setenv("HOME", value->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    std::optional<std::string> old_;
};

struct HomeCase {
    const char* name;
    std::optional<std::string> home;
    // Only the Set case has false here, and only it gives a value that is dereferenced in the
    // test.
    bool fromPasswordDatabase;  // otherwise the variable's value
};

void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }

class HomeDirectoryTest : public testing::TestWithParam<HomeCase> {};

TEST_P(HomeDirectoryTest, TakesHomeOrTheUsersEntry)
{
    // Declared first so HOME holds the case's value for the whole body and is restored even when
    // ASSERT_NE returns early.
    const HomeVariable home(GetParam().home);
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    // The value is dereferenced only when fromPasswordDatabase is false, and every such case gives
    // a value.
    EXPECT_EQ(rtl::homeDirectory(), GetParam().fromPasswordDatabase ? std::string(entry->pw_dir) : *GetParam().home);
}

INSTANTIATE_TEST_SUITE_P(Sources, HomeDirectoryTest,
                         testing::Values(HomeCase{"Set", "/srv/someone", false},
                                         HomeCase{"Empty", "", true},
                                         HomeCase{"Unset", std::nullopt, true}),
                         [](const testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

TEST(EnvironmentVariableTest, AnEmptyValueIsNotAnUnsetOne)
{
    ::setenv("HALOMARK_TEST_EMPTY", "", 1);
    ::unsetenv("HALOMARK_TEST_UNSET");
    EXPECT_EQ(rtl::environmentVariable("HALOMARK_TEST_EMPTY"), std::optional<std::string>(""));
    EXPECT_EQ(rtl::environmentVariable("HALOMARK_TEST_UNSET"), std::nullopt);
}

class CreateDirectoriesTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "halomark-folders-XXXXXX").string();
        // mkdtemp overwrites the six X's in the buffer itself, hence the mutable string; a null
        // result means no directory was made.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string root_;
};

TEST_F(CreateDirectoriesTest, MakesTheMissingPartsAndKeepsTheRest)
{
    // The trailing separator is accepted; a, b and c are all missing and each is created.
    rtl::createDirectories(root_ + "/a/b/c/");
    EXPECT_TRUE(fs::is_directory(root_ + "/a/b/c"));
    EXPECT_TRUE(rtl::pathExists(root_ + "/a/b/c"));
    EXPECT_TRUE(rtl::mayWriteInDirectory(root_ + "/a/b/c/"));
    EXPECT_NO_THROW(rtl::createDirectories(root_ + "/a/b"));  // already there
}

TEST_F(CreateDirectoriesTest, AFileOnTheWayIsAnInOutError)
{
    std::ofstream(root_ + "/file") << "x";
    EXPECT_THROW(rtl::createDirectories(root_ + "/file/sub"), rtl::InOutError);
    // A path that names an existing file fails as well, not only one that must pass through it.
    EXPECT_THROW(rtl::createDirectories(root_ + "/file"), rtl::InOutError);
    // A file, though writable by its owner, does not count as a directory one may write in.
    EXPECT_FALSE(rtl::mayWriteInDirectory(root_ + "/file"));
    EXPECT_FALSE(rtl::mayWriteInDirectory(root_ + "/missing"));
}

}  // namespace
