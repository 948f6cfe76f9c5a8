// The per-centre file names against Python's Unicode tables: every letter of
// Latin-1, Latin Extended-A, Greek and Cyrillic that case folding makes one
// with another gets no second file under the other's name.

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "formats/formats.h"
#include "rtl/text.h"
#include "tests/formats/format_readers.h"

namespace {

// Python's simple case folding of U+00A0..U+052F: its casefold() where that
// gives one character (the characters whose full folding is longer have no
// simple folding there). One line "code folded" for each that changes.
constexpr const char* FoldingTable = R"(python3 -c '
import sys
for c in list(range(0xA0, 0x250)) + list(range(0x370, 0x530)):
    folded = chr(c).casefold()
    if len(folded) == 1 and folded != chr(c):
        print(c, ord(folded))
')";

std::string utf8(char32_t c) { return rtl::utf16ToUtf8(std::u16string(1, static_cast<char16_t>(c))); }

bool inFoldedBlocks(char32_t c)
{
    return c < 0x180 || (c >= 0x370 && c < 0x530);
}

TEST(FileNamesFoldingTest, NoTwoNamesThatCaseFoldingMakesOne)
{
    const format_test::CommandOutput table = format_test::run(FoldingTable);
    ASSERT_EQ(table.status, 0) << "python3 is needed as the oracle of case folding";
    std::istringstream lines(table.text);
    std::size_t pairs = 0;
    for (unsigned code = 0, folded = 0; lines >> code >> folded;) {
        if (!inFoldedBlocks(code))
            continue;  // Latin Extended-B and the IPA letters are not folded
        ++pairs;
        // Between two letters, so that no rule of the ends or devices applies.
        const std::string one = "x" + utf8(code) + "x", other = "x" + utf8(folded) + "x";
        const std::vector<formats::Centre> centres{{{0, 0}, one}, {{0, 0}, other}};
        EXPECT_EQ(formats::fileNamesFor(centres, ".gpx"), (std::vector<std::string>{one + ".gpx", other + "-2.gpx"}))
            << "U+" << std::hex << code << " and U+" << folded;
    }
    EXPECT_GT(pairs, 300u) << "the table read is not the one expected";
}

// Windows' rule of its device names (rtl/windows_device_names.h) on the
// names made from waypoints: with blanks or points before an extension too.
struct DeviceNamesCase {
    const char* name;
    std::string waypoint;
    std::string file;
};
void PrintTo(const DeviceNamesCase& c, std::ostream* os) { *os << c.name; }
class FileNamesDeviceTest : public testing::TestWithParam<DeviceNamesCase> {};

TEST_P(FileNamesDeviceTest, EscapedAsWindowsTakesThem)
{
    const DeviceNamesCase& c = GetParam();
    const std::vector<formats::Centre> centres{{{0, 0}, c.waypoint}};
    EXPECT_EQ(formats::fileNamesFor(centres, ".plt"), std::vector<std::string>{c.file});
}

const DeviceNamesCase DeviceNames[] = {
    {"NulBlankExtension", "NUL .a", "_NUL .a.plt"},
    {"ConBlankExtension", "CON .txt", "_CON .txt.plt"},
    {"Com1BlankExtension", "COM1 .x", "_COM1 .x.plt"},
    {"Lpt1BlankExtension", "LPT1 .plt", "_LPT1 .plt.plt"},
    {"ConsoleInput", "CONIN$", "_CONIN$.plt"},
    {"ConsoleOutput", "conout$", "_conout$.plt"},
    {"ConsoleOutputWithAnExtension", "CONOUT$ .log", "_CONOUT$ .log.plt"},
    {"NulBlanksAndPoints", "nul . .x", "_nul . .x.plt"},
    // The cut to 100 bytes leaves "CON" and blanks, which end as "CON".
    {"MadeADeviceByTheCut", "CON" + std::string(97, ' ') + "x", "_CON.plt"},
    {"OrdinaryNamesStay", "CONIN", "CONIN.plt"},
};
INSTANTIATE_TEST_SUITE_P(Formats, FileNamesDeviceTest, testing::ValuesIn(DeviceNames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
