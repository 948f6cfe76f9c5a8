// The Ring Set window's choices in Halomark.ini: the file read tolerantly
// and kept tidy (its comments and the other sections as they were, the
// window's own section rid of keys it does not know and of junk), and the
// choices read back, each that does not read as its kind left at its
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

// -------------------------------------------------------------- reading

struct IniCase {
    const char* name;
    std::string text;
    std::string section, key;
    std::optional<std::string> value;
};
void PrintTo(const IniCase& c, std::ostream* out) { *out << c.name; }

class IniParseTest : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniParseTest, ReadsTolerantly)
{
    const IniCase& c = GetParam();
    EXPECT_EQ(settings::IniValues::parse(c.text).value(c.section, c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    RingSet, IniParseTest,
    ::testing::Values(IniCase{"Plain", "[A]\nk=v\n", "A", "k", "v"},
                      IniCase{"BlanksDropped", "[ A ]\n  k =  v w  \n", "A", "k", "v w"},
                      IniCase{"CrLfAndByteOrderMark", "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v"},
                      IniCase{"LastOfTwiceWins", "[A]\nk=1\nk=2\n", "A", "k", "2"},
                      IniCase{"OtherSectionNotMixedIn", "[A]\nk=1\n[B]\nk=2\n", "A", "k", "1"},
                      IniCase{"CommentsAndJunkSkipped", "; c\n# c\n[A]\njunk\n=x\nk=v\n", "A", "k", "v"},
                      IniCase{"CommentWithEqualsIsNoValue", "[A]\n;k=v\n", "A", "k", std::nullopt},
                      IniCase{"EqualsInTheValueKept", "[A]\nk=a=b\n", "A", "k", "a=b"},
                      IniCase{"BeforeAnyHeading", "k=v\n[A]\n", "", "k", "v"},
                      IniCase{"UnclosedHeadingIgnored", "[A]\n[B\nk=v\n", "A", "k", "v"},
                      IniCase{"MissingKey", "[A]\nk=v\n", "A", "other", std::nullopt},
                      IniCase{"NoLineEndAtTheEnd", "[A]\nk=v", "A", "k", "v"}),
    rowName<IniCase>);

// -------------------------------------------------------------- writing

struct IniWriteCase {
    const char* name;
    std::string read;     // the file as it was
    void (*change)(settings::IniValues&);
    std::string written;  // the file written back
};
void PrintTo(const IniWriteCase& c, std::ostream* out) { *out << c.name; }

class IniWriteTest : public ::testing::TestWithParam<IniWriteCase> {};

TEST_P(IniWriteTest, KeepsTheFileButWhatChanged)
{
    const IniWriteCase& c = GetParam();
    settings::IniValues values = settings::IniValues::parse(c.read);
    c.change(values);
    EXPECT_EQ(values.text(), c.written);
    // What is written reads back as set.
    EXPECT_EQ(settings::IniValues::parse(values.text()).text(), c.written);
}

constexpr std::string_view KeysAB[] = {"a", "b"};

INSTANTIATE_TEST_SUITE_P(
    RingSet, IniWriteTest,
    ::testing::Values(
        IniWriteCase{"NewFileInTheOrderSet", "",
                     [](auto& v) {
                         v.set("B", "two", "2");
                         v.set("A", "one", "a\nb");  // a line break cannot end the value early
                         v.set("", "loose", "x");
                     },
                     "loose=x\n[B]\ntwo=2\n\n[A]\none=a b\n"},
        IniWriteCase{"ValueRewrittenInItsPlace", "; mine\n[A]\n# about k\nk = old\nz=1\n",
                     [](auto& v) { v.set("A", "k", "new"); }, "; mine\n[A]\n# about k\nk=new\nz=1\n"},
        IniWriteCase{"NewKeyAfterTheSectionsLastValue", "[A]\nk=1\n\n[B]\nk=2\n",
                     [](auto& v) { v.set("A", "n", "3"); }, "[A]\nk=1\nn=3\n\n[B]\nk=2\n"},
        IniWriteCase{"OtherSectionsAndTheirJunkKeptAsTheyWere", "[Other]\n  odd = spaced  \njunk line\n[A]\nk=1\n",
                     [](auto& v) { v.set("A", "k", "2"); }, "[Other]\n  odd = spaced  \njunk line\n[A]\nk=2\n"},
        IniWriteCase{"CrLfAndByteOrderMarkNotWrittenBack", "\xEF\xBB\xBF[A]\r\nk=1\r\n",
                     [](auto& v) { v.set("A", "k", "2"); }, "[A]\nk=2\n"},
        IniWriteCase{"TidiedSectionLosesUnknownKeysAndJunk",
                     "[A]\n; kept\na=1\njunk=1\nnot a value\nb=2\n\n[B]\njunk=kept\n",
                     [](auto& v) { v.keepOnly("A", KeysAB); }, "[A]\n; kept\na=1\nb=2\n\n[B]\njunk=kept\n"},
        IniWriteCase{"TidiedSectionKeepsAKeysLastLineOnly", "[A]\na=1\nb=1\na=2\n",
                     [](auto& v) { v.keepOnly("A", KeysAB); }, "[A]\nb=1\na=2\n"},
        IniWriteCase{"TidiedSectionThatStandsTwice", "[A]\nx=1\n[B]\n[A]\na=1\ny=2\n",
                     [](auto& v) { v.keepOnly("A", KeysAB); }, "[A]\n[B]\n[A]\na=1\n"}),
    rowName<IniWriteCase>);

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
