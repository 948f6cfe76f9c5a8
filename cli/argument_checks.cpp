// halomark-ring's checks of single argument values.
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

constexpr double LatitudeLimit = 90;    // degrees north or south
constexpr double LongitudeLimit = 180;  // degrees east or west

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// The format's example written for `kind`: the table holds a latitude; a
// longitude is that value formatted as a longitude, so that the example
// shows the longitude's three degree digits.
std::string exampleFor(const geodesy::PositionFormat& format, std::int32_t kind)
{
    if (kind == coordinate_kind::Latitude)
        return rtl::cp1252ToUtf8(format.example);
    const double degrees = format.parse(coordinate_kind::Latitude, format.example);
    return rtl::cp1252ToUtf8(format.format(kind, degrees));
}

}  // namespace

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
    if (format.index == position_format::DecimalDegrees || geodesy::fitsLayout(format, kind, cp1252Text))
        return;
    throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " does not fit the layout of --format " +
                      std::string(format.name) + ": every digit written, as in " + exampleFor(format, kind));
}

void checkCoordinateRange(std::int32_t kind, std::string_view option, double degrees, std::string_view utf8Text)
{
    const bool latitude = kind == coordinate_kind::Latitude;
    if (!std::isfinite(degrees))
        throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " is not a finite number of degrees");
    const double limit = latitude ? LatitudeLimit : LongitudeLimit;
    if (std::fabs(degrees) > limit)
        throw BadArgument(std::string(option) + ": " + quoted(utf8Text) + " lies beyond " +
                          (latitude ? "90 degrees north or south" : "180 degrees east or west"));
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
