// Which controls of the Ring Set window are enabled, each operand of each
// rule flipped alone: Load Trackfile in Ozi only for a track that is one
// file (an OziExplorer track, and not one file a waypoint of a centre file);
// the file name unless one file a waypoint names the files; the centre
// file's controls with a centre file; the count and interval, or the list.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "fake_ring_set_window.h"
#include "formats/formats.h"
#include "forms/ring_set_choices.h"
#include "forms/ring_set_logic.h"
#include "ozi/ozi_double.h"

namespace {

using Control = forms::RingSetControl;

struct EnablingCase {
    const char* name;
    formats::FileFormat format;
    bool centreFromFile;
    bool oneFileEach;
    bool ringsByList;
    std::map<Control, bool> enabled;  // of the controls the row looks at
};
void PrintTo(const EnablingCase& c, std::ostream* os) { *os << c.name; }

class EnablingTest : public testing::TestWithParam<EnablingCase> {};

TEST_P(EnablingTest, EachOperandAloneDecides)
{
    const EnablingCase& c = GetParam();
    forms_test::FakeRingSetWindow window;
    ozi::OziApiDouble ozi{false};
    // No Halomark.ini in a folder that does not exist: the defaults.
    forms::RingSetLogic logic(window, ozi, "halomark-no-such-folder/", forms::RingSetStart{{1, 2}, 0, "maps"});
    logic.FormShow();
    forms::RingSetChoices choices;
    choices.format = c.format;
    choices.centreFromFile = c.centreFromFile;
    choices.oneFileEach = c.oneFileEach;
    choices.ringsByList = c.ringsByList;
    window.type(choices);
    logic.ValuesChange();
    for (const auto& [control, on] : c.enabled)
        EXPECT_EQ(window.enabled.at(control), on) << "control " << static_cast<int>(control);
}

using formats::FileFormat;
const std::map<Control, bool> Loads{{Control::AutoLoad, true}}, DoesNotLoad{{Control::AutoLoad, false}};

INSTANTIATE_TEST_SUITE_P(
    RingSet, EnablingTest,
    testing::Values(
        // Load Trackfile in Ozi: the format, the centre file and one file a waypoint, each alone.
        EnablingCase{"TrackAroundTheMainCentreLoads", FileFormat::Plt, false, false, false, Loads},
        EnablingCase{"GpxDoesNotLoad", FileFormat::Gpx, false, false, false, DoesNotLoad},
        EnablingCase{"KmlDoesNotLoad", FileFormat::Kml, false, false, false, DoesNotLoad},
        EnablingCase{"GeoJsonDoesNotLoad", FileFormat::GeoJson, false, false, false, DoesNotLoad},
        EnablingCase{"CsvDoesNotLoad", FileFormat::Csv, false, false, false, DoesNotLoad},
        EnablingCase{"TrackOfACentreFileLoads", FileFormat::Plt, true, false, false, Loads},
        EnablingCase{"OneFileEachWithoutACentreFileLoads", FileFormat::Plt, false, true, false, Loads},
        EnablingCase{"OneTrackAWaypointDoesNotLoad", FileFormat::Plt, true, true, false, DoesNotLoad},
        EnablingCase{"KmlAWaypointDoesNotLoad", FileFormat::Kml, true, true, false, DoesNotLoad},
        // The file name and the centre file's controls.
        EnablingCase{"MainCentre", FileFormat::Plt, false, false, false,
                     {{Control::FileName, true}, {Control::CentreFile, false}, {Control::CentreFileLook, false},
                      {Control::OneFileEach, false}}},
        EnablingCase{"CentreFile", FileFormat::Plt, true, false, false,
                     {{Control::FileName, true}, {Control::CentreFile, true}, {Control::CentreFileLook, true},
                      {Control::OneFileEach, true}}},
        EnablingCase{"OneFileEachTickedWithoutACentreFile", FileFormat::Plt, false, true, false,
                     {{Control::FileName, true}, {Control::OneFileEach, false}}},
        EnablingCase{"OneFileAWaypoint", FileFormat::Plt, true, true, false,
                     {{Control::FileName, false}, {Control::CentreFile, true}, {Control::OneFileEach, true}}},
        // A count and an interval, or a list.
        EnablingCase{"ByCount", FileFormat::Plt, false, false, false,
                     {{Control::RingCount, true}, {Control::Interval, true}, {Control::Radii, false}}},
        EnablingCase{"ByList", FileFormat::Plt, false, false, true,
                     {{Control::RingCount, false}, {Control::Interval, false}, {Control::Radii, true}}}),
    [](const testing::TestParamInfo<EnablingCase>& info) { return std::string(info.param.name); });

}  // namespace
