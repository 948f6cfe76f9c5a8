// Lines of blanks and tabs alone in the line-based centre files: a CSV file
// and an OziExplorer waypoint file skip them wherever they stand, as they
// skip empty lines, and number the lines after them as the file does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "formats/formats.h"
#include "tests/formats/centre_file_texts.h"

namespace {

struct BlankLineCase {
    const char* name;
    formats::CentreFormat format;
    std::string text;
    std::vector<std::string> names;  // the centres read
    std::vector<std::size_t> lines;  // and their lines
};
void PrintTo(const BlankLineCase& c, std::ostream* os) { *os << c.name; }

class BlankLineTest : public testing::TestWithParam<BlankLineCase> {};

TEST_P(BlankLineTest, SkippedWhereverItStands)
{
    const BlankLineCase& c = GetParam();
    const std::vector<formats::Centre> centres = formats::readCentreText(c.text, "c", c.format).centres;
    std::vector<std::string> names;
    std::vector<std::size_t> lines;
    for (const formats::Centre& centre : centres) {
        names.push_back(centre.name);
        lines.push_back(centre.line);
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(lines, c.lines);
}

const std::string Waypoint1 = "1,A,-33.9,18.4,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n";
const std::string Waypoint2 = "2,B,-34.0,18.5,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n";

INSTANTIATE_TEST_SUITE_P(
    Formats, BlankLineTest,
    testing::Values(
        BlankLineCase{"CsvBetweenLines", formats::CentreFormat::Csv, "latitude,longitude,name\n1,2,A\n \t \n3,4,B\n",
                      {"A", "B"}, {2, 4}},
        BlankLineCase{"CsvBeforeTheHeader", formats::CentreFormat::Csv, "\t\nlatitude,longitude,name\n1,2,A\n", {"A"},
                      {3}},
        BlankLineCase{"CsvAtTheEnd", formats::CentreFormat::Csv, "1,2,A\n  \n\t", {"A"}, {1}},
        BlankLineCase{"CsvWithCrLf", formats::CentreFormat::Csv, "1,2,A\r\n \t\r\n3,4,B\r\n", {"A", "B"}, {1, 3}},
        BlankLineCase{"WaypointsBetweenLines", formats::CentreFormat::OziWaypoints,
                      std::string(format_test::OziHeader) + Waypoint1 + " \t \r\n" + Waypoint2, {"A", "B"}, {5, 7}},
        BlankLineCase{"WaypointsAtTheEnd", formats::CentreFormat::OziWaypoints,
                      std::string(format_test::OziHeader) + Waypoint1 + "\t\r\n  ", {"A"}, {5}}),
    [](const testing::TestParamInfo<BlankLineCase>& info) { return std::string(info.param.name); });

}  // namespace
