// The windows' fields at their limits, each bound at itself and one past on
// both sides where there are two, the rows made from the constant where the
// bound stands: the main window's coordinates in every position format and
// its directory and file name against the settings record's fields; the
// Ring Set window's counts and distances against the ring reader's limits;
// and the Ring Set window's remembered numbers in Halomark.ini.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fake_main_window.h"
#include "forms/main_window_design.h"
#include "forms/main_window_logic.h"
#include "forms/ring_set_choices.h"
#include "forms/ring_set_logic.h"
#include "geodesy/DS02GEO.h"
#include "ozi/ozi_double.h"
#include "ring/DS04RING.h"
#include "rtl/errors.h"
#include "rtl/text.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"

namespace {

using forms::MainField;

template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

std::string repeated(const std::string& text, std::size_t count)
{
    std::string result;
    for (std::size_t i = 0; i < count; ++i)
        result += text;
    return result;
}

// The main window's logic on a fake window, no settings file read.
class MainWindowFields : public ::testing::Test {
protected:
    forms_test::FakeMainWindow window;
    ozi::OziApiDouble ozi{false};
    forms::MainWindowLogic logic{window, ozi, "unused/"};
};

// ------------------------------------------------------ main window: degrees

// A coordinate at its limit, and one step of its format's last digit
// beyond, both ways, in every position format: written by the format's own
// formatter, so that the text fits the field's mask.
struct CoordinateLimitCase {
    std::string name;
    std::int32_t format;
    std::int32_t kind;
    double degrees;  // the value written into the field
    bool taken;
};
void PrintTo(const CoordinateLimitCase& c, std::ostream* os) { *os << c.name; }

// The smallest step each format's text shows: 5 decimals of a degree, of a
// minute, and 3 of a second.
double lastDigitStep(std::int32_t format)
{
    switch (format) {
    case geodesy::position_format::DecimalDegrees: return 1e-5;
    case geodesy::position_format::DegreesMinutesSeconds: return 1e-3 / 3600;
    default: return 1e-5 / 60;
    }
}

std::vector<CoordinateLimitCase> coordinateLimitRows()
{
    std::vector<CoordinateLimitCase> rows;
    for (const geodesy::PositionFormat& format : geodesy::positionFormats())
        for (const std::int32_t kind : {geodesy::coordinate_kind::Latitude, geodesy::coordinate_kind::Longitude}) {
            const double limit = geodesy::coordinateLimit(kind);
            const std::string axis = kind == geodesy::coordinate_kind::Latitude ? "Latitude" : "Longitude";
            for (const int sign : {1, -1}) {
                const std::string side = kind == geodesy::coordinate_kind::Latitude ? (sign > 0 ? "North" : "South")
                                                                                    : (sign > 0 ? "East" : "West");
                const std::string start = std::string(format.name) + axis + side;
                rows.push_back({start + "AtTheLimit", format.index, kind, sign * limit, true});
                rows.push_back(
                    {start + "OnePastTheLimit", format.index, kind, sign * (limit + lastDigitStep(format.index)), false});
            }
        }
    return rows;
}

class CoordinateLimitTest : public MainWindowFields, public ::testing::WithParamInterface<CoordinateLimitCase> {};

TEST_P(CoordinateLimitTest, TakenAtTheLimitRefusedOnePast)
{
    const CoordinateLimitCase& c = GetParam();
    const geodesy::PositionFormat& format = *geodesy::positionFormatAt(c.format);
    const std::string text = format.format(c.kind, c.degrees);
    ASSERT_EQ(format.parse(c.kind, text) > geodesy::coordinateLimit(c.kind) ||
                  format.parse(c.kind, text) < -geodesy::coordinateLimit(c.kind),
              !c.taken)
        << "the text " << rtl::cp1252ToUtf8(text) << " does not show the value";
    window.format = c.format;
    logic.Centre = {10, 20};
    const bool latitude = c.kind == geodesy::coordinate_kind::Latitude;
    window.texts[latitude ? MainField::Latitude : MainField::Longitude] = rtl::cp1252ToUtf8(text);
    const auto leave = [&] { latitude ? logic.MaskEdit1Exit() : logic.MaskEdit2Exit(); };
    if (c.taken) {
        ASSERT_NO_THROW(leave());
        EXPECT_EQ(latitude ? logic.Centre.Latitude : logic.Centre.Longitude, c.degrees);
    } else {
        EXPECT_THROW(leave(), rtl::Exception);
        EXPECT_EQ(logic.Centre.Latitude, 10);
        EXPECT_EQ(logic.Centre.Longitude, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, CoordinateLimitTest, ::testing::ValuesIn(coordinateLimitRows()),
                         rowName<CoordinateLimitCase>);

// ------------------------------------------------ main window: the names

// A directory or file name as long as its field of the settings record
// keeps and one character longer, in characters of one stored byte (ASCII,
// and a letter Windows-1252 holds, two bytes in UTF-8) and of two (a letter
// it cannot hold, kept as UTF-8); typed and left, or chosen with "...".
struct NameLimitCase {
    std::string name;
    MainField field;
    bool chosen;  // through the directory chooser, not typed
    std::string text;
    bool taken;
};
void PrintTo(const NameLimitCase& c, std::ostream* os) { *os << c.name; }

std::vector<NameLimitCase> nameLimitRows()
{
    struct Field {
        const char* name;
        MainField field;
        std::size_t capacity;
    };
    const Field fields[] = {
        {"Directory", MainField::TrackfileDir, decltype(TConfigRecord::TrackfileDir)::capacity},
        {"FileName", MainField::TrackFileName, decltype(TConfigRecord::TrackFileName)::capacity},
    };
    struct Character {
        const char* name;
        std::string utf8;
        std::size_t storedBytes;
    };
    const Character characters[] = {
        {"Ascii", "n", 1},
        {"Windows1252Letter", "\xC3\xA9", 1},
        {"LetterWindows1252CannotHold", "\xD0\x96", 2},
    };
    std::vector<NameLimitCase> rows;
    for (const Field& field : fields)
        for (const Character& character : characters)
            for (const bool chosen : {false, true}) {
                if (chosen && field.field != MainField::TrackfileDir)
                    continue;
                const std::size_t most = field.capacity / character.storedBytes;
                const std::string start = std::string(field.name) + (chosen ? "Chosen" : "Typed") + character.name;
                rows.push_back({start + "AtTheLimit", field.field, chosen, repeated(character.utf8, most), true});
                rows.push_back(
                    {start + "OnePastTheLimit", field.field, chosen, repeated(character.utf8, most + 1), false});
            }
    return rows;
}

class NameLimitTest : public MainWindowFields, public ::testing::WithParamInterface<NameLimitCase> {};

TEST_P(NameLimitTest, KeptWholeAtTheLimitRefusedOnePast)
{
    const NameLimitCase& c = GetParam();
    const auto stored = [&] {
        return c.field == MainField::TrackfileDir ? settings::readText(logic.Config.TrackfileDir)
                                                  : settings::readText(logic.Config.TrackFileName);
    };
    const auto leave = [&] {
        if (c.chosen) {
            window.chosenDirectory = c.text;
            logic.btnDirLookClick();
        } else {
            window.texts[c.field] = c.text;
            c.field == MainField::TrackfileDir ? logic.edtTrackfileDirExit() : logic.edtTrackFileNameExit();
        }
    };
    if (c.taken) {
        ASSERT_NO_THROW(leave());
        EXPECT_EQ(stored(), c.text) << "the name written is the name shown";
    } else {
        EXPECT_THROW(leave(), rtl::Exception);
        EXPECT_EQ(stored(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, NameLimitTest, ::testing::ValuesIn(nameLimitRows()), rowName<NameLimitCase>);

// ------------------------------------------------- Ring Set window: fields

// The Ring Set window's counts and distances at the ring reader's limits and
// one past; a refusal is the reader's own reason, and names the control.
struct RequestLimitCase {
    std::string name;
    std::function<void(forms::RingSetChoices&)> set;
    std::optional<forms::RingSetControl> refusedAt;  // none: a request is made
    std::string reason = {};                         // the reader's, part of the refusal
};
void PrintTo(const RequestLimitCase& c, std::ostream* os) { *os << c.name; }

std::string listOfOnes(int count) { return "1" + repeated(",1", static_cast<std::size_t>(count - 1)); }

std::vector<RequestLimitCase> requestLimitRows()
{
    using Control = forms::RingSetControl;
    using Choices = forms::RingSetChoices;
    std::vector<RequestLimitCase> rows;
    struct Count {
        const char* name;
        std::int32_t least, most;
        Control control;
        std::string Choices::*value;
        bool byList;
    };
    const Count counts[] = {
        {"RingCount", 1, ring::MaxRings, Control::RingCount, &Choices::ringCount, false},
        {"Points", ring::MinRingPoints, ring::MaxRingPoints, Control::Points, &Choices::points, false},
        {"Radials", 0, ring::MaxRadials, Control::Radials, &Choices::radials, false},
    };
    for (const Count& count : counts)
        for (const auto& [place, value, past] :
             {std::tuple{"Least", count.least, count.least - 1}, std::tuple{"Most", count.most, count.most + 1}}) {
            // A count of rings 1 m apart, so that the most rings stay within the longest radius.
            const auto choose = [&count, interval = std::string("1")](std::int32_t v) {
                return [member = count.value, v, interval](Choices& c) {
                    c.*member = std::to_string(v);
                    c.interval = interval;
                    c.unit = "m";
                };
            };
            rows.push_back({std::string(count.name) + "AtThe" + place, choose(value), std::nullopt});
            rows.push_back({std::string(count.name) + "OnePastThe" + place, choose(past), count.control,
                            "'" + std::to_string(past) + "' is not a whole number from " +
                                std::to_string(count.least) + " to " + std::to_string(count.most)});
        }
    const auto byList = [](std::string radii, std::string unit) {
        return [radii, unit](Choices& c) {
            c.ringsByList = true;
            c.radii = radii;
            c.unit = unit;
        };
    };
    rows.push_back({"ListOfTheMostRadii", byList(listOfOnes(ring::MaxRings), "m"), std::nullopt});
    rows.push_back({"ListOfOneRadiusMore", byList(listOfOnes(ring::MaxRings + 1), "m"), Control::Radii,
                    "the list holds " + std::to_string(ring::MaxRings + 1) + " radii"});
    // The longest radius in metres and in kilometres, both ways, and a metre beyond.
    const auto longest = static_cast<long long>(ring::MaxRadiusMetres);
    const std::string km = std::to_string(longest / 1000) + "." + std::to_string(longest % 1000);
    const std::string kmPast = std::to_string(longest / 1000) + "." + std::to_string(longest % 1000 + 1);
    for (const std::string minus : {"", "-"}) {
        const std::string side = minus.empty() ? "Positive" : "Negative";
        rows.push_back({"Radius" + side + "AtTheLongest", byList(minus + std::to_string(longest), "m"), std::nullopt});
        rows.push_back({"Radius" + side + "OnePastTheLongest", byList(minus + std::to_string(longest + 1), "m"),
                        Control::Radii, ring::tooLongText()});
        rows.push_back({"Kilometres" + side + "AtTheLongest", byList(minus + km, "km"), std::nullopt});
        rows.push_back({"Kilometres" + side + "OnePastTheLongest", byList(minus + kmPast, "km"), Control::Radii,
                        ring::tooLongText()});
        rows.push_back({"Interval" + side + "AtTheLongest",
                        [minus, longest](Choices& c) {
                            c.ringCount = "1";
                            c.interval = minus + std::to_string(longest);
                            c.unit = "m";
                        },
                        std::nullopt});
        rows.push_back({"Interval" + side + "OnePastTheLongest",
                        [minus, longest](Choices& c) {
                            c.ringCount = "1";
                            c.interval = minus + std::to_string(longest + 1);
                            c.unit = "m";
                        },
                        Control::Interval, ring::tooLongText()});
    }
    return rows;
}

class RequestLimitTest : public ::testing::TestWithParam<RequestLimitCase> {};

TEST_P(RequestLimitTest, MadeAtTheLimitRefusedOnePast)
{
    const RequestLimitCase& c = GetParam();
    forms::RingSetChoices choices;
    c.set(choices);
    const forms::RingSetRequest request = forms::requestOf(choices);
    if (!c.refusedAt) {
        EXPECT_TRUE(request.set) << request.fault;
        return;
    }
    EXPECT_FALSE(request.set);
    EXPECT_EQ(request.faultControl, *c.refusedAt);
    EXPECT_NE(request.fault.find(c.reason), std::string::npos) << request.fault;
}

INSTANTIATE_TEST_SUITE_P(RingSet, RequestLimitTest, ::testing::ValuesIn(requestLimitRows()),
                         rowName<RequestLimitCase>);

// ------------------------------------------------ Halomark.ini: the numbers

// Each number the Ring Set window keeps in Halomark.ini at its least and
// most (read) and one past each (the default kept), from the limits the
// window itself takes.
struct IniLimitCase {
    std::string name;
    std::string line;  // under [RingSet]
    std::string forms::RingSetChoices::*value;
    std::string read;  // the value loaded
};
void PrintTo(const IniLimitCase& c, std::ostream* os) { *os << c.name; }

std::vector<IniLimitCase> iniLimitRows()
{
    using Choices = forms::RingSetChoices;
    struct Key {
        const char* name;
        std::int32_t least, most;
        std::string Choices::*value;
    };
    const Key keys[] = {
        {"RingCount", 1, ring::MaxRings, &Choices::ringCount},
        {"Points", ring::MinRingPoints, ring::MaxRingPoints, &Choices::points},
        {"Radials", 0, ring::MaxRadials, &Choices::radials},
    };
    const Choices defaults;
    std::vector<IniLimitCase> rows;
    for (const Key& key : keys) {
        const std::string kept = defaults.*key.value;
        const auto line = [&key](std::int32_t value) { return std::string(key.name) + "=" + std::to_string(value); };
        rows.push_back({std::string(key.name) + "AtTheLeast", line(key.least), key.value, std::to_string(key.least)});
        rows.push_back({std::string(key.name) + "BelowTheLeast", line(key.least - 1), key.value, kept});
        rows.push_back({std::string(key.name) + "AtTheMost", line(key.most), key.value, std::to_string(key.most)});
        rows.push_back({std::string(key.name) + "PastTheMost", line(key.most + 1), key.value, kept});
        // Blanks alone, or around the number, as a hand-edited file has them.
        rows.push_back({std::string(key.name) + "OfBlanksAlone", std::string(key.name) + "= \t ", key.value, kept});
        rows.push_back({std::string(key.name) + "BetweenBlanks", std::string(key.name) + " =\t" +
                                                                     std::to_string(key.most) + " ",
                        key.value, std::to_string(key.most)});
    }
    return rows;
}

class IniLimitTest : public ::testing::TestWithParam<IniLimitCase> {};

TEST_P(IniLimitTest, ReadWithinTheLimitsDefaultBeyond)
{
    const IniLimitCase& c = GetParam();
    const forms::RingSetChoices choices =
        forms::loadedChoices(settings::IniValues::parse("[RingSet]\n" + c.line + "\n"));
    EXPECT_EQ(choices.*c.value, c.read);
}

INSTANTIATE_TEST_SUITE_P(RingSet, IniLimitTest, ::testing::ValuesIn(iniLimitRows()), rowName<IniLimitCase>);

}  // namespace
