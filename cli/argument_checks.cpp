// halomark-ring's checks of single argument values.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/argument_checks.h"

#include "cli/options.h"

#include "geodesy/DS02GEO.h"
#include "rtl/text.h"

namespace cli {
namespace {

// Wraps the text in single quotes for messages, without escaping any quote inside it.
std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// The format's example written for `kind`: the table holds a latitude; a
// longitude is that value formatted as a longitude, so that the example
// shows the longitude's three degree digits.
std::string exampleFor(const geodesy::PositionFormat& format, std::int32_t kind)
{
    // A latitude shows the table's example as it stands; for a longitude the example is parsed as
    // a latitude and written again as a longitude, and either result is converted from
    // Windows-1252 to UTF-8 for the message.
    if (kind == geodesy::coordinate_kind::Latitude)
        return rtl::cp1252ToUtf8(format.example);
    const double degrees = format.parse(geodesy::coordinate_kind::Latitude, format.example);
    return rtl::cp1252ToUtf8(format.format(kind, degrees));
}

}  // namespace

// A word beginning with -- counts whatever follows; any other word counts only when optionNamed
// finds an option of that name, so a value such as -33.9 passes unless it names one.
bool isOptionWord(std::string_view argument) noexcept
{
    return argument.starts_with("--") || optionNamed(argument) != nullptr;
}

// The form --option VALUE fails both when the command line ends and when the next word looks like
// an option, which is why a value starting with -- needs the = form.
std::string_view separateValue(std::string_view option, std::optional<std::string_view> next)
{
    if (!next)
        throw BadArgument(std::string(option) + " needs a value");
    if (isOptionWord(*next))
        throw BadArgument(std::string(option) + " needs a value, but the option " + quoted(*next) +
                          " follows (a value that begins with -- is written " + std::string(option) + "=VALUE)");
    return *next;
}

void checkCoordinateLayout(const geodesy::PositionFormat& format, std::int32_t kind, std::string_view option,
                           std::string_view cp1252Text, std::string_view utf8Text)
{
    // Decimal degrees are exempt from the layout check; every other format must pass fitsLayout
    // for this kind.
    if (format.index == geodesy::position_format::DecimalDegrees || geodesy::fitsLayout(format, kind, cp1252Text))
        return;
    throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " does not fit the layout of " + optionName(OptionId::Format) + " " +
                      std::string(format.name) + ": every digit written, as in " + exampleFor(format, kind));
}

namespace {

// The searches run over the Windows-1252 text, where the degree sign is the single byte B0; in the
// UTF-8 text it would be two bytes.
constexpr char DegreeSign = '\xB0';  // in Windows-1252
constexpr std::string_view HemisphereLetters = "NSEW";
constexpr int MinutesADegree = 60;  // and seconds a minute

std::string_view kindName(std::int32_t kind)
{
    return kind == geodesy::coordinate_kind::Latitude ? "latitude" : "longitude";
}

// The letters a coordinate of `kind` takes: "NS" or "EW".
std::string_view lettersOf(std::int32_t kind)
{
    return kind == geodesy::coordinate_kind::Latitude ? HemisphereLetters.substr(0, 2) : HemisphereLetters.substr(2);
}

// The number that starts at `at` (after blanks): its digits and point.
std::string_view numberAt(std::string_view text, std::size_t at)
{
    // Leading blanks are skipped; the result is empty when no digit or point follows, as when the
    // mark ends the text.
    while (at < text.size() && text[at] == ' ')
        ++at;
    std::size_t end = at;
    while (end < text.size() && (text[end] == '.' || (text[end] >= '0' && text[end] <= '9')))
        ++end;
    return text.substr(std::min(at, text.size()), end - std::min(at, text.size()));
}

// Whether a number of minutes or seconds written with digits and a point is
// 60 or more: its whole part, which the layout keeps to two digits.
bool sixtyOrMore(std::string_view number)
{
    // The whole part is the digits before any point, and an empty one counts as 0. Example: 75.5
    // gives 75 and fails, 59.999 gives 59 and passes.
    int whole = 0;
    for (const char c : number.substr(0, number.find('.')))
        whole = whole * 10 + (c - '0');
    return whole >= MinutesADegree;
}

}  // namespace

void checkHemisphereLetters(std::int32_t kind, std::string_view option, std::string_view cp1252Text,
                            std::string_view utf8Text)
{
    const std::string start = std::string(option) + ": " + quoted(utf8Text);
    const std::string_view own = lettersOf(kind);
    std::size_t letters = 0;
    // Only capital N, S, E and W count as hemisphere letters; a letter of the other kind fails at
    // once, naming that kind, so 33E for a latitude is refused before any counting.
    for (const char c : cp1252Text) {
        if (HemisphereLetters.find(c) == std::string_view::npos)
            continue;
        if (own.find(c) == std::string_view::npos) {
            const std::int32_t other = kind == geodesy::coordinate_kind::Latitude
                                           ? geodesy::coordinate_kind::Longitude
                                           : geodesy::coordinate_kind::Latitude;
            throw BadArgument(start + " has the hemisphere letter " + std::string(1, c) + " of a " +
                              std::string(kindName(other)) + "; a " + std::string(kindName(kind)) + " takes " +
                              std::string(1, own[0]) + " or " + std::string(1, own[1]));
        }
        ++letters;
    }
    if (letters > 1)
        throw BadArgument(start + " has more than one hemisphere letter");
    // A sign counts only as the first non-blank character: -33 S is refused, while 33 S passes.
    const std::size_t first = cp1252Text.find_first_not_of(' ');
    if (letters == 1 && first != std::string_view::npos && (cp1252Text[first] == '-' || cp1252Text[first] == '+'))
        throw BadArgument(start + " has a sign and a hemisphere letter: the letter alone gives the sign");
}

void checkMinutesAndSeconds(const geodesy::PositionFormat& format, std::string_view option,
                            std::string_view cp1252Text, std::string_view utf8Text)
{
    if (format.index == geodesy::position_format::DecimalDegrees)
        return;
    // Without a degree sign nothing is checked; the minutes are the number right after it, so
    // 33°75' is refused with 75 minutes.
    const std::size_t degreeSign = cp1252Text.find(DegreeSign);
    if (degreeSign == std::string_view::npos)
        return;
    const std::string start = std::string(option) + ": " + quoted(utf8Text) + " has ";
    const std::string_view minutes = numberAt(cp1252Text, degreeSign + 1);
    if (sixtyOrMore(minutes))
        throw BadArgument(start + std::string(minutes) + " minutes; minutes are less than " +
                          std::to_string(MinutesADegree));
    // Seconds are checked only in degrees-minutes-seconds, read after the first apostrophe at or
    // past the degree sign.
    if (format.index != geodesy::position_format::DegreesMinutesSeconds)
        return;
    const std::size_t minutesMark = cp1252Text.find('\'', degreeSign);
    if (minutesMark == std::string_view::npos)
        return;
    const std::string_view seconds = numberAt(cp1252Text, minutesMark + 1);
    if (sixtyOrMore(seconds))
        throw BadArgument(start + std::string(seconds) + " seconds; seconds are less than " +
                          std::to_string(MinutesADegree));
}

void refuseCoordinateText(const geodesy::PositionFormat& format, std::int32_t kind, std::string_view option,
                          std::string_view utf8Text, std::string_view cause)
{
    // Always throws, adding the caller's cause after the format's name and example.
    throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " is not a " + std::string(kindName(kind)) +
                      " in " + optionName(OptionId::Format) + " " + std::string(format.name) + " (as in " + exampleFor(format, kind) +
                      "): " + std::string(cause));
}

void checkCoordinateRange(std::int32_t kind, std::string_view option, double degrees, std::string_view utf8Text)
{
    const bool latitude = kind == geodesy::coordinate_kind::Latitude;
    // Finiteness is tested first: a NaN compares false with the limit and would pass the range
    // check below.
    if (!std::isfinite(degrees))
        throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " is not a finite number of degrees");
    const int limit = latitude ? geodesy::LatitudeLimit : geodesy::LongitudeLimit;
    // The limit itself is allowed, since only a magnitude strictly above it throws.
    if (std::fabs(degrees) > limit)
        throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " lies beyond " + std::to_string(limit) +
                          (latitude ? " degrees north or south" : " degrees east or west"));
}

void checkDescription(std::string_view option, std::string_view utf8Text)
{
    // C0 controls below 0x20 and DEL are reported by their own value, which refuses tab and
    // newline too; C1 controls are reported by the second byte of their UTF-8 pair, so C2 85
    // becomes U+0085.
    for (std::size_t i = 0; i < utf8Text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8Text[i]);
        std::optional<unsigned> control;
        if (byte < 0x20 || byte == 0x7F)
            control = byte;
        // U+0080..U+009F are the two bytes C2 80..C2 9F in UTF-8; any other
        // byte of 0x80 or more belongs to a printable character.
        else if (byte == 0xC2 && i + 1 < utf8Text.size()) {
            const auto second = static_cast<unsigned char>(utf8Text[i + 1]);
            if (second >= 0x80 && second <= 0x9F)
                control = second;
        }
        if (control) {
            char name[8];
            // U+ and four hex digits fill seven of the eight bytes, leaving room for the
            // terminator; every reported value is below 0xA0.
            std::snprintf(name, sizeof name, "U+%04X", *control);
            throw BadArgument(std::string(option) + ": the control character " + name +
                              " is not allowed in a description");
        }
    }
}

}  // namespace cli
