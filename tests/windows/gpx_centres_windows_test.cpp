// The Windows builds have no XML reader: a GPX centre file is refused at
// line 0 with what these builds read instead, and nothing is taken from it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "formats/formats.h"
#include "tests/formats/centre_file_texts.h"
#include "tests/support/scratch_directory.h"

namespace {

TEST(GpxCentresWindowsTest, AGpxFileIsRefusedSayingWhatThisBuildReads)
{
    const test_support::ScratchDirectory scratch("halomark-gpx");
    const std::string path = scratch.file("marks.gpx");
    std::ofstream(path, std::ios::binary) << format_test::GpxStart << "<wpt lat=\"1\" lon=\"2\"/>\n</gpx>\n";
    try {
        formats::readCentres(path);
        ADD_FAILURE() << "read a GPX file without an XML reader";
    } catch (const formats::InputError& error) {
        EXPECT_EQ(error.line(), 0);
        EXPECT_EQ(std::string(error.what()),
                  path + ":0: this build reads waypoint files in OziExplorer .wpt and CSV form only");
    }
}

}  // namespace
