// The Ring Set window's choices in Halomark.ini: the window's own section
// rid of keys it does not know and of junk, and the choices read back, each that does not read as its kind left at its
// default and every text whole. Only the standard library, so that the
// suite runs on Windows too.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "formats/formats.h"
#include "forms/ring_set_choices.h"
#include "settings/ini_file.h"

namespace {

template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// 50 MB of junk keys in the window's section go at the first write.
TEST(RingSetIni, JunkInTheWindowsSectionIsDroppedAtTheNextWrite)
{
    std::string text = "[RingSet]\n";
    for (int i = 0; i < 100000; ++i)
        text += "junk" + std::to_string(i) + "=" + std::string(500, 'x') + "\n";
    text += "Unit=nm\n[Other]\nkept=1\n";
    settings::IniValues values = settings::IniValues::parse(text);
    forms::RingSetChoices choices = forms::loadedChoices(values);
    EXPECT_EQ(choices.unit, "nm");
    forms::storeChoices(choices, values);
    const std::string written = values.text();
    EXPECT_LT(written.size(), 1000u);
    EXPECT_EQ(written.find("junk"), std::string::npos);
    EXPECT_NE(written.find("[Other]\nkept=1\n"), std::string::npos);
    EXPECT_EQ(forms::loadedChoices(settings::IniValues::parse(written)), choices);
}

// -------------------------------------------------------------- choices

struct ChoiceCase {
    const char* name;
    std::string line;  // under [RingSet]
    forms::RingSetChoices expected;
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

forms::RingSetChoices changed(void (*change)(forms::RingSetChoices&))
{
    forms::RingSetChoices choices;
    change(choices);
    return choices;
}

class ChoicesReadTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoicesReadTest, KeepsTheDefaultForWhatDoesNotRead)
{
    const settings::IniValues values = settings::IniValues::parse("[RingSet]\n" + GetParam().line + "\n");
    EXPECT_EQ(forms::loadedChoices(values), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    RingSet, ChoicesReadTest,
    ::testing::Values(
        ChoiceCase{"Nothing", "", {}},
        ChoiceCase{"CentreFromFile", "Centre=file", changed([](auto& c) { c.centreFromFile = true; })},
        ChoiceCase{"CentreUnknown", "Centre=elsewhere", {}},
        ChoiceCase{"RingsByList", "Rings=list", changed([](auto& c) { c.ringsByList = true; })},
        ChoiceCase{"RingCount", "RingCount=12", changed([](auto& c) { c.ringCount = "12"; })},
        ChoiceCase{"RingCountWithASign", "RingCount=+12", changed([](auto& c) { c.ringCount = "12"; })},
        ChoiceCase{"RingCountZero", "RingCount=0", {}},
        ChoiceCase{"RingCountNotANumber", "RingCount=12x", {}},
        ChoiceCase{"RingCountNotWhole", "RingCount=1.5", {}},
        ChoiceCase{"UnitNauticalMiles", "Unit=nm", changed([](auto& c) { c.unit = "nm"; })},
        ChoiceCase{"UnitUnknown", "Unit=league", {}},
        ChoiceCase{"PointsAtTheLeast", "Points=3", changed([](auto& c) { c.points = "3"; })},
        ChoiceCase{"PointsTooFew", "Points=2", {}},
        ChoiceCase{"RingCountAtTheMost", "RingCount=10000", changed([](auto& c) { c.ringCount = "10000"; })},
        ChoiceCase{"RingCountTooMany", "RingCount=10001", {}},
        ChoiceCase{"RadialsAtTheMost", "Radials=3600", changed([](auto& c) { c.radials = "3600"; })},
        ChoiceCase{"RadialsTooMany", "Radials=3601", {}},
        ChoiceCase{"RadialsNegative", "Radials=-1", {}},
        ChoiceCase{"FormatGeoJson", "Format=geojson", changed([](auto& c) { c.format = formats::FileFormat::GeoJson; })},
        ChoiceCase{"FormatUnknown", "Format=shp", {}},
        ChoiceCase{"OneFileEach", "OneFileEach=1", changed([](auto& c) { c.oneFileEach = true; })},
        ChoiceCase{"AutoLoadNeitherOneNorZero", "AutoLoad=yes", {}},
        ChoiceCase{"DirectoryAsGiven", "Directory=Z\xC3\xBCrich maps",
                   changed([](auto& c) { c.directory = "Z\xC3\xBCrich maps"; })}),
    rowName<ChoiceCase>);

// A radii list longer than a line edit's default limit (32,767 characters)
// is read whole, and written back whole.
TEST(RingSetChoices, ALongListIsKeptWhole)
{
    std::string list = "2345";
    while (list.size() < 40000)
        list += ",2345";
    const settings::IniValues values = settings::IniValues::parse("[RingSet]\nRadii=" + list + "\n");
    forms::RingSetChoices choices = forms::loadedChoices(values);
    EXPECT_EQ(choices.radii, list);
    settings::IniValues written;
    forms::storeChoices(choices, written);
    EXPECT_EQ(written.value(forms::RingSetSection, "Radii"), list);
}

}  // namespace
