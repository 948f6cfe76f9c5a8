// The centre files' limits, each at itself and one past on both sides where
// there are two, the rows made from the constants where the limits stand:
// a centre's value columns as every reader hands them to
// support::setCentreValue, a centre's position, and the longest line a
// line-based centre file may have, however its bytes arrive.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "formats/centre_reading.h"
#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"

namespace {

using formats::support::setCentreValue;

// Cell texts and expected messages all pass through this one conversion, so every row follows the
// constants it is built from; the int32 limits widen to long long on the way in.
std::string text(long long value) { return std::to_string(value); }

// Appends piece count times, and a count of 0 gives an empty string; for example "1" followed by
// repeated(",1", 3) is "1,1,1,1", a list of four radii.
std::string repeated(const std::string& piece, std::size_t count)
{
    std::string result;
    for (std::size_t i = 0; i < count; ++i)
        result += piece;
    return result;
}

// ------------------------------------------------------------ value columns

struct ValueLimitCase {
    std::string name;
    std::string column;  // the value's name: a CSV column, a GPX extension
    std::string cell;
    std::string refused;  // the whole reason; empty when taken
    // Called only on rows that are taken; refused rows leave it empty.
    std::function<std::string(const ring::RingValues&)> read = {};
    std::string shown = {};  // what `read` shows when taken
};
// gtest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages, not the struct's bytes.
void PrintTo(const ValueLimitCase& c, std::ostream* os) { *os << c.name; }

// An unset count shows as "none", so a taken cell that left the optional empty cannot match the
// expected number.
std::string countShown(const std::optional<std::int32_t>& count) { return count ? text(*count) : "none"; }

// Each count gives four rows, at and one past both of its inclusive bounds; the interval and a
// single radius give their longest and one metre past on either sign; then come radius lists of
// MaxRings and of one more, and a blank cell for each of the four names.
std::vector<ValueLimitCase> valueLimitRows()
{
    std::vector<ValueLimitCase> rows;
    // least and most bound the count inclusively; rings start at 1 and radials at 0, so a cell of
    // "0" is taken for radials and refused for rings.
    struct Count {
        const char* name;
        const char* column;
        std::int32_t least, most;
        std::function<std::string(const ring::RingValues&)> read;
    };
    const Count counts[] = {
        {"Rings", "rings", 1, ring::MaxRings, [](const ring::RingValues& v) { return countShown(v.rings); }},
        {"Radials", "radials", 0, ring::MaxRadials, [](const ring::RingValues& v) { return countShown(v.radials); }},
    };
    for (const Count& count : counts) {
        // The message's tail, after the quoted cell; for radials the row below the least has the
        // cell "-1" and expects "'-1' is not a whole number from 0 to " followed by MaxRadials.
        const std::string range = "' is not a whole number from " + text(count.least) + " to " + text(count.most);
        // Taken rows carry the reader and the text it must show; the refused rows leave both at
        // their defaults.
        rows.push_back({std::string(count.name) + "AtTheLeast", count.column, text(count.least), "", count.read,
                        text(count.least)});
        rows.push_back({std::string(count.name) + "BelowTheLeast", count.column, text(count.least - 1),
                        "'" + text(count.least - 1) + range});
        rows.push_back({std::string(count.name) + "AtTheMost", count.column, text(count.most), "", count.read,
                        text(count.most)});
        rows.push_back({std::string(count.name) + "PastTheMost", count.column, text(count.most + 1),
                        "'" + text(count.most + 1) + range});
    }
    const long long longest = static_cast<long long>(ring::MaxRadiusMetres);
    // A taken interval is expected back as the cell with "m" after it, so a bare number in the
    // cell is read as metres.
    const auto interval = [](const ring::RingValues& v) { return v.interval ? v.interval->text() : "none"; };
    const auto radii = [](const ring::RingValues& v) {
        std::string shown;
        for (const ring::Radius& radius : v.radii)
            shown += (shown.empty() ? "" : ",") + radius.text();
        return shown;
    };
    // The negative side checks that the limit bounds the magnitude: a negative value at the
    // longest is taken, and one metre further is refused with the same reason.
    for (const std::string minus : {"", "-"}) {
        const std::string side = minus.empty() ? "Positive" : "Negative";
        const std::string at = minus + text(longest), past = minus + text(longest + 1);
        rows.push_back({"Interval" + side + "AtTheLongest", "interval", at, "", interval, at + "m"});
        rows.push_back({"Interval" + side + "OnePastTheLongest", "interval", past, "'" + past + "' is " + ring::tooLongText()});
        // The long value sits second in the list, after "1", so the refusal must name it "radius
        // 2" and the first radius must not be kept.
        rows.push_back({"Radius" + side + "AtTheLongest", "radius", "1," + at, "", radii, "1m," + at + "m"});
        rows.push_back({"Radius" + side + "OnePastTheLongest", "radius", "1," + past,
                        "radius 2: '" + past + "' is " + ring::tooLongText()});
    }
    // "1" and MaxRings - 1 copies of ",1" make exactly MaxRings radii; the row reads back how many
    // were kept.
    rows.push_back({"RadiusListOfTheMost", "radius", "1" + repeated(",1", ring::MaxRings - 1), "",
                    [](const ring::RingValues& v) { return text(static_cast<long long>(v.radii.size())); },
                    text(ring::MaxRings)});
    // MaxRings copies after the leading "1" make MaxRings + 1 radii, and the message gives both
    // counts.
    rows.push_back({"RadiusListOfOneMore", "radius", "1" + repeated(",1", ring::MaxRings),
                    "the list holds " + text(ring::MaxRings + 1) + " radii; at most " + text(ring::MaxRings) +
                        " are taken"});
    // A cell of blanks and tabs alone leaves the request's value, whatever the column.
    for (const char* column : {"radius", "rings", "interval", "radials"})
        rows.push_back({std::string("BlankCellOf") + static_cast<char>(std::toupper(column[0])) + (column + 1), column,
                        " \t  ", "", [](const ring::RingValues& v) { return v == ring::RingValues{} ? "unset" : "set"; },
                        "unset"});
    return rows;
}

class CentreValueLimitTest : public testing::TestWithParam<ValueLimitCase> {};

// A fresh Centre for each row; setCentreValue returns the whole fault text, or nothing when the
// cell is taken, and a refused cell must leave centre.own at its default.
TEST_P(CentreValueLimitTest, TakenAtTheLimitRefusedOnePast)
{
    const ValueLimitCase& c = GetParam();
    formats::Centre centre;
    const std::optional<std::string> fault = setCentreValue(centre, c.column, c.cell);
    if (!c.refused.empty()) {
        // ASSERT ends the row here when no fault came back, before *fault would be read from an
        // empty optional.
        ASSERT_TRUE(fault) << "taken";
        EXPECT_EQ(*fault, c.refused);
        EXPECT_EQ(centre.own, ring::RingValues{}) << "a refused cell sets nothing";
        return;
    }
    // The streamed *fault is evaluated only when the assertion fails, that is when fault holds a
    // text.
    ASSERT_FALSE(fault) << *fault;
    EXPECT_EQ(c.read(centre.own), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Formats, CentreValueLimitTest, testing::ValuesIn(valueLimitRows()),
                         [](const auto& info) { return info.param.name; });

// A column of no value's name sets nothing and is no fault: the reader
// names the columns it ignores itself.
TEST(CentreValueTest, AnotherColumnSetsNothing)
{
    formats::Centre centre;
    EXPECT_FALSE(setCentreValue(centre, "colour", "red"));
    // Name matching is exact: "Rings" is not "rings", and like "colour" it returns no fault and
    // sets nothing.
    EXPECT_FALSE(setCentreValue(centre, "Rings", "3")) << "the readers pass the names in lower case";
    EXPECT_EQ(centre.own, ring::RingValues{});
    EXPECT_FALSE(formats::support::isCentreValueName("colour"));
    for (const char* name : {"radius", "rings", "interval", "radials"})
        EXPECT_TRUE(formats::support::isCentreValueName(name)) << name;
}

// A centre's count times its interval at the longest radius and a tenth of
// a metre beyond, both ways; a list with a count.
TEST(CentreValueTest, ValuesThatDoNotGoTogether)
{
    const long long longest = static_cast<long long>(ring::MaxRadiusMetres);
    // The longest split into tenths, so ten rings of this interval reach it exactly: with a
    // longest of 1234 metres, tenth is "123.4" and pastTenth "123.5", and 10 x 123.5 is 1235, one
    // metre past.
    const std::string tenth = text(longest / 10) + "." + text(longest % 10);
    const std::string pastTenth = text(longest / 10) + "." + text(longest % 10 + 1);
    for (const std::string minus : {"", "-"}) {
        formats::Centre centre;
        ASSERT_FALSE(setCentreValue(centre, "rings", "10"));
        ASSERT_FALSE(setCentreValue(centre, "interval", minus + tenth));
        EXPECT_FALSE(formats::support::centreValuesFault(centre)) << minus + tenth;
        // The larger interval is taken on its own, being far under the longest; only the product
        // of count and interval is refused, and only by centreValuesFault.
        ASSERT_FALSE(setCentreValue(centre, "interval", minus + pastTenth));
        EXPECT_EQ(formats::support::centreValuesFault(centre),
                  "10 x " + minus + pastTenth + "m is " + ring::tooLongText());
    }
    formats::Centre listed;
    ASSERT_FALSE(setCentreValue(listed, "radius", "1km"));
    EXPECT_FALSE(formats::support::centreValuesFault(listed));
    // setCentreValue takes the interval beside a radius list without fault; the clash appears only
    // when centreValuesFault judges the values together.
    ASSERT_FALSE(setCentreValue(listed, "interval", "1km"));
    EXPECT_EQ(formats::support::centreValuesFault(listed), "a radius list goes instead of a ring count and an interval");
}

// ---------------------------------------------------------------- positions

struct PositionCase {
    std::string name;
    rtl::Extended latitude, longitude;
    // nullopt when the position is taken, else the exact message positionFault must return.
    std::optional<std::string> fault;
};
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

std::vector<PositionCase> positionRows()
{
    // The refusal gives the range, built from the limits, and not the value.
    const std::string latitude = "latitude outside -" + text(geodesy::LatitudeLimit) + ".." + text(geodesy::LatitudeLimit);
    const std::string longitude =
        "longitude outside -" + text(geodesy::LongitudeLimit) + ".." + text(geodesy::LongitudeLimit);
    const rtl::Extended lat = geodesy::LatitudeLimit, lon = geodesy::LongitudeLimit;
    // NaN compares false against both limits, so it is neither inside nor outside them by
    // comparison; the rows require it refused all the same.
    const rtl::Extended nan = std::numeric_limits<rtl::Extended>::quiet_NaN();
    // The next 80-bit value beyond each limit.
    const auto beyond = [](rtl::Extended limit) {
        // Steps one representable value away from zero past the limit, so beyond(-lat) is just
        // south of the southern limit.
        return std::nextafter(limit, limit > 0 ? std::numeric_limits<rtl::Extended>::infinity()
                                               : -std::numeric_limits<rtl::Extended>::infinity());
    };
    // The last row has both values out of range and expects only the latitude's message: one fault
    // is reported, the latitude's first.
    return {
        {"NorthAtTheLimit", lat, 0, std::nullopt},
        {"NorthOnePast", beyond(lat), 0, latitude},
        {"SouthAtTheLimit", -lat, 0, std::nullopt},
        {"SouthOnePast", beyond(-lat), 0, latitude},
        {"EastAtTheLimit", 0, lon, std::nullopt},
        {"EastOnePast", 0, beyond(lon), longitude},
        {"WestAtTheLimit", 0, -lon, std::nullopt},
        {"WestOnePast", 0, beyond(-lon), longitude},
        {"LatitudeNotANumber", nan, 0, latitude},
        {"LongitudeNotANumber", 0, nan, longitude},
        {"BothBeyondNamesTheLatitude", beyond(-lat), beyond(lon), latitude},
    };
}

class CentrePositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(CentrePositionTest, TakenOnTheLimitsRefusedBeyond)
{
    EXPECT_EQ(formats::support::positionFault(GetParam().latitude, GetParam().longitude), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Formats, CentrePositionTest, testing::ValuesIn(positionRows()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------- the longest line

// A line of a CSV or waypoint file may hold MaxLineBytes bytes, its CR and
// LF not counted; one byte more is refused at its line, whether the bytes
// come at once or piece by piece, split anywhere near the limit. GPX has no
// line limit.
struct LineCase {
    std::string name;
    formats::CentreFormat format;
    std::vector<std::string> pieces;  // as read
    std::size_t refusedLine;          // 0: taken
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

std::vector<LineCase> lineRows()
{
    using formats::CentreFormat;
    const std::string full(formats::MaxLineBytes, 'x');
    const std::string over(formats::MaxLineBytes + 1, 'x');
    const std::string first = "1,2\n";
    // Pieces go to add one call at a time, so a line end or the last byte in a later piece checks
    // that the count carries across calls, as OnePastInTheNextPiece puts the limit in one piece
    // and one more byte in the next.
    std::vector<LineCase> rows{
        {"AtTheLimit", CentreFormat::Csv, {first + full + "\n"}, 0},
        {"OnePast", CentreFormat::Csv, {first + over + "\n"}, 2},
        {"AtTheLimitWithCrLf", CentreFormat::Csv, {first + full + "\r\n"}, 0},
        {"OnePastWithCrLf", CentreFormat::Csv, {first + over + "\r\n"}, 2},
        {"LastLineAtTheLimit", CentreFormat::Csv, {first + full}, 0},
        {"LastLineOnePast", CentreFormat::Csv, {first + over}, 2},
        {"CrInTheNextPiece", CentreFormat::Csv, {first + full, "\r\n"}, 0},
        {"LfInTheNextPiece", CentreFormat::Csv, {first + full + "\r", "\n"}, 0},
        // A CR LF split between two reads is one line end: the long line after it is line 3.
        {"LineAfterACrLfSplitBetweenReads", CentreFormat::Csv, {first + "a\r", "\n" + over + "\n"}, 3},
        {"OnePastInTheNextPiece", CentreFormat::Csv, {first + full, "x\n"}, 2},
        {"WaypointFileOnePast", CentreFormat::OziWaypoints, {first + over + "\n"}, 2},
        {"GpxHasNoLineLimit", CentreFormat::Gpx, {first + over + over + "\n"}, 0},
    };
    // Split one byte at a time across the limit.
    LineCase bytewise{"ByteByByteAtTheLimit", CentreFormat::Csv, {first + full.substr(2)}, 0};
    // The first piece stops two bytes short of the limit; two single "x" pieces reach it exactly,
    // and the CR then arrives alone, which must not count as a byte of the line.
    for (const char* last : {"x", "x", "\r", "\n"})
        bytewise.pieces.push_back(last);
    rows.push_back(bytewise);
    LineCase bytewiseOver{"ByteByByteOnePast", CentreFormat::Csv, {first + full.substr(2)}, 2};
    for (const char* last : {"x", "x", "x", "\n"})
        bytewiseOver.pieces.push_back(last);
    rows.push_back(bytewiseOver);
    return rows;
}

class LongestLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LongestLineTest, TakenAtTheLimitRefusedOnePast)
{
    const LineCase& c = GetParam();
    formats::support::CentreTextCollector collector("c", c.format);
    try {
        for (const std::string& piece : c.pieces)
            collector.add(piece);
        // finish follows the last piece, so a last line with no line end, as in LastLineOnePast,
        // is judged too.
        collector.finish();
        // Reached only when nothing was thrown, which fails any row whose refusedLine is nonzero.
        EXPECT_EQ(c.refusedLine, 0u) << "taken";
    } catch (const formats::InputError& error) {
        // The collector was named "c", so what() must read "c:", the line counted from 1, and the
        // reason.
        EXPECT_EQ(error.line(), c.refusedLine) << error.what();
        EXPECT_EQ(std::string(error.what()), "c:" + text(static_cast<long long>(c.refusedLine)) +
                                                 ": a line longer than " +
                                                 text(static_cast<long long>(formats::MaxLineBytes)) + " bytes");
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, LongestLineTest, testing::ValuesIn(lineRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
