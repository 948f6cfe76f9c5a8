// halomark-ring's checks of single argument values.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/argument_checks.h"

#include "geodesy/DS02GEO.h"
#include "rtl/text.h"

namespace cli {
namespace {


std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// The format's example written for `kind`: the table holds a latitude; a
// longitude is that value formatted as a longitude, so that the example
// shows the longitude's three degree digits.
std::string exampleFor(const geodesy::PositionFormat& format, std::int32_t kind)
{
    if (kind == geodesy::coordinate_kind::Latitude)
        return rtl::cp1252ToUtf8(format.example);
    const double degrees = format.parse(geodesy::coordinate_kind::Latitude, format.example);
    return rtl::cp1252ToUtf8(format.format(kind, degrees));
}

// The names of the length units for a message: "m, km, nm, mi or ft".
std::string unitNames()
{
    std::string names;
    const auto units = ring::lengthUnits();
    for (std::size_t i = 0; i < units.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == units.size() ? " or " : ", ") + std::string(units[i].name);
    return names;
}

// A distance text split as ring::parseRadius reads it: the signed number
// and, after any blanks, the unit's name.
struct DistanceParts {
    std::string_view number;
    std::string_view unit;
};

DistanceParts distanceParts(std::string_view text)
{
    std::size_t end = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    while (end < text.size() && (text[end] == '.' || (text[end] >= '0' && text[end] <= '9')))
        ++end;
    std::size_t unit = end;
    while (unit < text.size() && text[unit] == ' ')
        ++unit;
    return {text.substr(0, end), text.substr(unit)};
}

// Whether a number text that parseRadius refused is a zero: digits that are
// all 0, at most one point.
bool isZero(std::string_view number)
{
    if (number.starts_with('+') || number.starts_with('-'))
        number.remove_prefix(1);
    const auto digits = number.find_first_of("0123456789");
    return digits != std::string_view::npos && number.find_first_not_of("0.") == std::string_view::npos &&
           number.find('.') == number.rfind('.');
}

}  // namespace

ring::Radius distance(std::string_view option, std::string_view text)
{
    const std::string start = std::string(option) + ": ";
    if (const std::optional<ring::Radius> radius = ring::parseRadius(text)) {
        if (std::fabs(static_cast<double>(radius->metres)) > MaxRadiusMetres)
            throw BadArgument(start + quoted(text) + " is more than 2147483647 m either way");
        return *radius;
    }
    const DistanceParts parts = distanceParts(text);
    const bool knownUnit = parts.unit.empty() || ring::lengthUnitNamed(parts.unit) != nullptr;
    if (knownUnit && isZero(parts.number))
        throw BadArgument(start + "a ring needs a radius other than 0 metres");
    if (!knownUnit && ring::parseRadius(std::string(parts.number)))
        throw BadArgument(start + quoted(text) + " has the unknown unit " + quoted(parts.unit) + " (units: " +
                          unitNames() + ")");
    throw BadArgument(start + quoted(text) + " is not a distance: a number of at most 15 digits with \".\" and " +
                      "an optional unit " + unitNames());
}

std::vector<ring::Radius> distanceList(std::string_view option, std::string_view text)
{
    std::vector<ring::Radius> radii;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        radii.push_back(distance(option, text.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return radii;
        start = comma + 1;
    }
}

std::int32_t wholeNumberIn(std::string_view option, std::string_view text, std::int32_t least, std::int32_t most)
{
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (!text.empty() && text.front() == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last || value < least || value > most)
        throw BadArgument(std::string(option) + ": " + quoted(text) + " is not a whole number from " +
                          std::to_string(least) + " to " + std::to_string(most));
    return value;
}

bool isOptionWord(std::string_view argument) noexcept
{
    return argument.starts_with("--") || argument == "-h";
}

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
    if (format.index == geodesy::position_format::DecimalDegrees || geodesy::fitsLayout(format, kind, cp1252Text))
        return;
    throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " does not fit the layout of --format " +
                      std::string(format.name) + ": every digit written, as in " + exampleFor(format, kind));
}

void checkCoordinateRange(std::int32_t kind, std::string_view option, double degrees, std::string_view utf8Text)
{
    const bool latitude = kind == geodesy::coordinate_kind::Latitude;
    if (!std::isfinite(degrees))
        throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " is not a finite number of degrees");
    const int limit = latitude ? geodesy::LatitudeLimit : geodesy::LongitudeLimit;
    if (std::fabs(degrees) > limit)
        throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " lies beyond " + std::to_string(limit) +
                          (latitude ? " degrees north or south" : " degrees east or west"));
}

void checkDescription(std::string_view option, std::string_view utf8Text)
{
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
            std::snprintf(name, sizeof name, "U+%04X", *control);
            throw BadArgument(std::string(option) + ": the control character " + name +
                              " is not allowed in a description");
        }
    }
}

}  // namespace cli
