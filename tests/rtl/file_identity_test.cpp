// Two paths compared as files: links and other spellings of one file are the
// same file, a copy or a missing file is not.
#include "rtl/file_identity.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// One row: its test name, a factory for the path to compare with input.csv, and whether both are
// expected to name the same file.
struct IdentityCase {
    const char* name;
    // Makes the second path from the directory, whose "input.csv" exists.
    std::function<fs::path(const fs::path& directory)> second;
    bool same;
};
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

class SameFileTest : public testing::TestWithParam<IdentityCase> {
protected:
    // The fixture is built anew for each test, so each row gets its own ScratchDirectory object.
    const test_support::ScratchDirectory scratch_{"halomark-identity"};
};

TEST_P(SameFileTest, ComparesTheFilesNotTheTexts)
{
    const fs::path input = scratch_.path() / "input.csv";
    std::ofstream(input, std::ios::binary) << "1,2\n";
    // The factory runs after input.csv is written, so the links and copies it makes have a file to
    // point at.
    const fs::path second = GetParam().second(scratch_.path());
    EXPECT_EQ(rtl::sameFile(input.string(), second.string()), GetParam().same);
    // Both argument orders are checked, since the answer must not depend on which path comes
    // first.
    EXPECT_EQ(rtl::sameFile(second.string(), input.string()), GetParam().same);
}

const IdentityCase Identities[] = {
    {"TheSamePath", [](const fs::path& d) { return d / "input.csv"; }, true},
    {"AnotherSpelling", [](const fs::path& d) { return d / "." / ".." / d.filename() / "input.csv"; }, true},
    {"SymbolicLink",
     [](const fs::path& d) {
         // The link's target is relative, so it resolves against the link's own directory.
         fs::create_symlink("input.csv", d / "link.csv");
         return d / "link.csv";
     },
     true},
    {"LinkToALink",
     [](const fs::path& d) {
         fs::create_symlink("input.csv", d / "link.csv");
         // This target is absolute, so the chain mixes a relative and an absolute link.
         fs::create_symlink(d / "link.csv", d / "link2.csv");
         return d / "link2.csv";
     },
     true},
    {"HardLink",
     [](const fs::path& d) {
         fs::create_hard_link(d / "input.csv", d / "hard.csv");
         return d / "hard.csv";
     },
     true},
    {"ACopyWithTheSameBytes",
     [](const fs::path& d) {
         // Equal bytes are not enough: a copy is a separate file and must compare false.
         fs::copy_file(d / "input.csv", d / "copy.csv");
         return d / "copy.csv";
     },
     false},
    {"NoFileThere", [](const fs::path& d) { return d / "missing.csv"; }, false},
    {"DanglingLink",
     [](const fs::path& d) {
         // The link exists but its target does not, so there is no file behind it to compare.
         fs::create_symlink("missing.csv", d / "dangling.csv");
         return d / "dangling.csv";
     },
     false},
};
INSTANTIATE_TEST_SUITE_P(Rtl, SameFileTest, testing::ValuesIn(Identities),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileIdentityTest, NoneForAMissingFile)
{
    EXPECT_FALSE(rtl::fileIdentity("/nonexistent/a"));
    // Even identical texts are not the same file when nothing exists there to identify.
    EXPECT_FALSE(rtl::sameFile("/nonexistent/a", "/nonexistent/a"));
}

}  // namespace
