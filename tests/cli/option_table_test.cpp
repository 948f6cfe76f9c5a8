// The option table drives halomark-ring's reading and help: every option
// of the table is collected and shown, and the help keeps to its width.

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "cli/argument_checks.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/program.h"
#include "cli/ring_command.h"
#include "cli/ring_output.h"
#include "ring/DS04RING.h"

namespace {

// The message of the BadArgument that reading `arguments` throws; empty
// when they are read.
std::string refusal(const std::vector<std::string_view>& arguments)
{
    try {
        cli::parseRingCommand(arguments);
    } catch (const cli::BadArgument& error) {
        return error.what();
    }
    return "";
}

class OptionRowTest : public testing::TestWithParam<cli::OptionRow> {};

// The collector knows the option from the table alone: an option that takes
// a value asks for one, a flag refuses one.
TEST_P(OptionRowTest, CollectedByItsName)
{
    const cli::OptionRow& row = GetParam();
    const std::string name(row.name);
    switch (row.kind) {
    case cli::OptionKind::Value: EXPECT_EQ(refusal({row.name}), name + " needs a value"); break;
    case cli::OptionKind::Flag:
    case cli::OptionKind::Action: EXPECT_EQ(refusal({name + "=x"}), name + " takes no value"); break;
    }
}

TEST_P(OptionRowTest, ShownInTheHelpWithItsValue)
{
    // Followed by its help on the same line, or, when it is long, on the next.
    const std::string help = cli::helpText(), usage = "\n  " + cli::optionUsage(GetParam());
    const std::size_t at = help.find(usage);
    ASSERT_NE(at, std::string::npos) << usage;
    EXPECT_TRUE(help[at + usage.size()] == ' ' || help[at + usage.size()] == '\n') << usage;
}

INSTANTIATE_TEST_SUITE_P(Cli, OptionRowTest, testing::ValuesIn(cli::optionRows().begin(), cli::optionRows().end()),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : info.param.name)
                                 if (c != '-')
                                     name += c;
                             return name;
                         });

// Characters, not bytes: the degree sign is one.
std::size_t characters(std::string_view line)
{
    std::size_t count = 0;
    for (const char c : line)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

TEST(HelpTextTest, LinesFitEightyColumns)
{
    const std::string help = cli::helpText();
    for (std::size_t at = 0; at < help.size();) {
        const std::size_t end = help.find('\n', at);
        const std::string_view line = std::string_view(help).substr(at, end - at);
        EXPECT_LE(characters(line), 79u) << line;
        at = end + 1;
    }
}

// The numbers the help states are the constants the program keeps to.
struct HelpFactCase {
    const char* name;
    std::string text;
};
void PrintTo(const HelpFactCase& c, std::ostream* os) { *os << c.name; }
class HelpFactTest : public testing::TestWithParam<HelpFactCase> {};

TEST_P(HelpFactTest, StatedFromTheConstant)
{
    EXPECT_NE(cli::helpText().find(GetParam().text), std::string::npos) << GetParam().text;
}

const HelpFactCase HelpFacts[] = {
    {"ProgramName", "Usage: " + std::string(cli::ProgramName) + " ("},
    {"DefaultPoints", std::to_string(ring::DefaultRingPoints) + " points unless"},
    {"PointsRange", std::to_string(ring::MinRingPoints) + " to " + std::to_string(ring::MaxRingPoints) +
                        " (default " + std::to_string(ring::DefaultRingPoints) + ")"},
    {"ProgressThreshold", "more than " + std::to_string(cli::ProgressLine::ProgressFrom) + " rings"},
    {"LongestRadius", "at most " + std::to_string(static_cast<long long>(ring::MaxRadiusMetres)) + " m either way"},
    {"ExitStatuses", "Exit status: " + std::to_string(cli::ExitWritten) + " written, " +
                         std::to_string(cli::ExitIoFailure) + " input/output failure, " +
                         std::to_string(cli::ExitBadArgument) + " bad argument."},
};

INSTANTIATE_TEST_SUITE_P(Cli, HelpFactTest, testing::ValuesIn(HelpFacts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
