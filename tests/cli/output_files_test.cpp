// What halomark-ring does to the files already there: it never writes over
// the file it reads its centres from, and --output-dir writes all of its
// files or none.

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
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

}  // namespace
