// The manual page's synopsis and option list are made from the option
// table: the committed page must hold what the table gives now, so that a
// changed option cannot leave the page behind. On a difference the test
// writes the page as it should be beside the build's tests, to be copied
// over packaging/halomark-ring.1.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "cli/help_text.h"

namespace {

namespace fs = std::filesystem;

const fs::path CommittedPage = fs::path(HALOMARK_SOURCE_DIR) / "packaging" / "halomark-ring.1";

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page with the section of `name` (its markers included) replaced by
// `section`, which holds its markers; the page unchanged when the markers
// are missing.
std::string withSection(std::string page, const std::string& name, const std::string& section)
{
    const std::string begin = ".\\\" BEGIN " + name + "\n", end = ".\\\" END " + name + "\n";
    const std::size_t from = page.find(begin);
    const std::size_t to = page.find(end, from == std::string::npos ? 0 : from);
    if (from == std::string::npos || to == std::string::npos)
        return page;
    return page.replace(from, to + end.size() - from, section);
}

TEST(ManualPageTest, SynopsisAndOptionsAreTheTables)
{
    const std::string committed = readText(CommittedPage);
    ASSERT_FALSE(committed.empty()) << CommittedPage;
    for (const char* name : {cli::ManualSynopsisName, cli::ManualOptionsName})
        ASSERT_NE(committed.find(std::string(".\\\" BEGIN ") + name + "\n"), std::string::npos) << name;
    std::string expected = withSection(committed, cli::ManualSynopsisName, cli::manualSynopsis());
    expected = withSection(expected, cli::ManualOptionsName, cli::manualOptions());
    if (expected != committed) {
        const fs::path written = fs::current_path() / "halomark-ring.1";
        std::ofstream(written, std::ios::binary) << expected;
        ADD_FAILURE() << "packaging/halomark-ring.1 differs from the option table; the page as the table "
                         "gives it is in "
                      << written;
    }
}

}  // namespace
