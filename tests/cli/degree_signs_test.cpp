// The look-alikes of the degree sign in --lat and --lon: º (U+00BA) and ˚
// (U+02DA) read as °, where the format's layout takes a degree sign, to the
// same centre as the text with °; refused, quoting the text as typed,
// where it takes none. A character Windows-1252 lacks is named, never
// shown as "?".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ring_command.h"

namespace {

// Each row pairs a coordinate as typed with the same text written with the degree sign, so the
// expected centre comes from parsing the reference text rather than from numbers kept in the row.
struct LookAlikeCase {
    const char* name;
    const char* format;
    const char* latitude;  // as typed
    const char* longitude;
    const char* referenceLatitude;  // the same with °
    const char* referenceLongitude;
};
// Lets gtest show a failing row by its name instead of a dump of the struct's bytes.
void PrintTo(const LookAlikeCase& c, std::ostream* os) { *os << c.name; }

class DegreeLookAlikeTest : public testing::TestWithParam<LookAlikeCase> {};

// Only the coordinates vary between the two parses of a row; the format, radius and output are
// fixed, so any difference between the centres comes from the coordinate text alone.
cli::RingCommand parsed(const char* format, const char* latitude, const char* longitude)
{
    const std::vector<std::string_view> arguments{"--format", format,     "--lat", latitude,   "--lon",
                                                  longitude,  "--radius", "5",     "--output", "r.plt"};
    return cli::parseRingCommand(arguments);
}

TEST_P(DegreeLookAlikeTest, ReadAsTheDegreeSign)
{
    const LookAlikeCase& c = GetParam();
    const cli::RingCommand typed = parsed(c.format, c.latitude, c.longitude);
    const cli::RingCommand reference = parsed(c.format, c.referenceLatitude, c.referenceLongitude);
    // Checked first so that front() below is never read from an empty list of centres.
    ASSERT_EQ(typed.request.centres.size(), 1u);
    EXPECT_EQ(typed.request.centres.front().position.Latitude, reference.request.centres.front().position.Latitude);
    EXPECT_EQ(typed.request.centres.front().position.Longitude, reference.request.centres.front().position.Longitude);
    // Equal centres alone would pass if both texts parsed to the same wrong value; these bounds
    // tie them to about 33.92 south (a negative latitude) and 18.42 east.
    EXPECT_LT(typed.request.centres.front().position.Latitude, -33.9L);
    EXPECT_GT(typed.request.centres.front().position.Longitude, 18.4L);
}

// The OneOfEachWithTheSign row uses signed decimal degrees with no hemisphere letter, and its
// reference holds no degree sign at all, so there a look-alike must read the same as a text with
// no mark.
const LookAlikeCase LookAlikes[] = {
    {"OrdinalInDecimalMinutes", "dm", "33\xC2\xBA 55.48800' S", "018\xC2\xBA 25.44600' E", "33\xC2\xB0 55.48800' S",
     "018\xC2\xB0 25.44600' E"},
    {"RingAboveInDecimalMinutes", "dm", "33\xCB\x9A 55.48800' S", "018\xCB\x9A 25.44600' E", "33\xC2\xB0 55.48800' S",
     "018\xC2\xB0 25.44600' E"},
    {"OrdinalInDecimalDegrees", "dd", "33.92480\xC2\xBA S", "018.42410\xC2\xBA E", "33.92480\xC2\xB0 S",
     "018.42410\xC2\xB0 E"},
    {"RingAboveInDecimalDegrees", "dd", "33.92480\xCB\x9A S", "018.42410\xCB\x9A E", "33.92480\xC2\xB0 S",
     "018.42410\xC2\xB0 E"},
    {"OneOfEachWithTheSign", "dd", "-33.92480\xCB\x9A", "18.42410\xC2\xBA", "-33.92480", "18.42410"},
    {"RingAboveInSeconds", "dms", "33\xCB\x9A 55' 29.280\" S", "018\xCB\x9A 25' 26.760\" E",
     "33\xC2\xB0 55' 29.280\" S", "018\xC2\xB0 25' 26.760\" E"},
    {"OrdinalInSeconds", "dms", "33\xC2\xBA 55' 29.280\" S", "018\xC2\xBA 25' 26.760\" E", "33\xC2\xB0 55' 29.280\" S",
     "018\xC2\xB0 25' 26.760\" E"},
};

INSTANTIATE_TEST_SUITE_P(Cli, DegreeLookAlikeTest, testing::ValuesIn(LookAlikes),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* format;
    const char* typed;
    const char* message;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class DegreeLookAlikeRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(DegreeLookAlikeRefusedTest, QuotesTheTextAsTyped)
{
    const RefusedCase& c = GetParam();
    // A call that returns means the text was taken, which fails the row; ADD_FAILURE lets the test
    // go on, and an exception of any type other than cli::BadArgument escapes to gtest as an
    // error.
    try {
        parsed(c.format, c.typed, "018\xC2\xB0 25.44600' E");
        ADD_FAILURE() << c.typed << " was taken";
    } catch (const cli::BadArgument& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
        // A character with no Windows-1252 byte must reach the message as typed, in UTF-8, and
        // never as "?"; no row types a "?" itself, so any "?" here comes from the message.
        EXPECT_EQ(std::string(error.what()).find('?'), std::string::npos);
    }
}

const RefusedCase Refused[] = {
    // Where the layout takes no degree sign: after the minutes.
    {"RingAboveAfterTheMinutes", "dm", "33 55.48800' S\xCB\x9A",
     "--lat: '33 55.48800' S\xCB\x9A' is not a latitude in --format dm (as in 33\xC2\xB0 55.48800' S): "
     "'33 55.48800' S' is not a valid floating point value"},
    {"TwoRingsAbove", "dm", "33\xCB\x9A\xCB\x9A 55.48800' S",
     "--lat: '33\xCB\x9A\xCB\x9A 55.48800' S' is not a latitude in --format dm (as in 33\xC2\xB0 55.48800' S): "
     "'\xC2\xB0" "055.48800000' is not a valid floating point value"},
    // A prime (U+2032) for the minutes: Windows-1252 has no byte for it.
    {"PrimeForTheMinutes", "dm", "33\xC2\xB0 55.48800\xE2\x80\xB2 S",
     "--lat: '33\xC2\xB0 55.48800\xE2\x80\xB2 S' is not a latitude in --format dm (as in 33\xC2\xB0 55.48800' S): "
     "'\xE2\x80\xB2' has no place in a coordinate"},
};

INSTANTIATE_TEST_SUITE_P(Cli, DegreeLookAlikeRefusedTest, testing::ValuesIn(Refused),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
