// The checks that halomark-ring makes on its arguments, each on one value as
// given, apart from how the options are collected. Each throws BadArgument
// with the one line to show, naming the option.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ring_command.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"

namespace cli {

// Whether an argument is an option word rather than a value: it begins with
// "--", or it is an option's short name ("-h"). A single "-" followed by
// digits is a value (-33.9), and so is "-" alone.
bool isOptionWord(std::string_view argument) noexcept;

// The value of `option` taken from the argument after it, `next` (nothing
// when the option is the last argument). Refused when nothing follows or
// when the next argument is an option word; such a value is given after "=".
std::string_view separateValue(std::string_view option, std::optional<std::string_view> next);

// A coordinate text (Windows-1252, as handed to the parser) of `kind`
// (coordinate_kind: 1 latitude, 2 longitude) must be laid out as `format`
// writes it, every position filled, under every format but decimal degrees,
// whose parser also takes a plain signed number. `utf8Text` is the text as
// given, for the message, which shows an example of the layout.
void checkCoordinateLayout(const geodesy::PositionFormat& format, std::int32_t kind, std::string_view option,
                           std::string_view cp1252Text, std::string_view utf8Text);

// The hemisphere letters of a coordinate text (Windows-1252, as handed to
// the parser), checked before it is parsed, since the parsers take any
// letter anywhere as the sign: a latitude (kind 1) takes only N or S, a
// longitude (kind 2) only E or W; at most one letter; and no leading "+" or
// "-" together with a letter. `utf8Text` is the text as given, for the
// message.
void checkHemisphereLetters(std::int32_t kind, std::string_view option, std::string_view cp1252Text,
                            std::string_view utf8Text);

// A coordinate text that fits the layout of `format` (see
// checkCoordinateLayout) must have minutes and seconds below 60, which the
// parsers would otherwise carry into the degrees.
void checkMinutesAndSeconds(const geodesy::PositionFormat& format, std::string_view option,
                            std::string_view cp1252Text, std::string_view utf8Text);

// A coordinate text that the parser of `format` refused: the text as given,
// what it should be, and the parser's message (`cause`, UTF-8) as the cause.
[[noreturn]] void refuseCoordinateText(const geodesy::PositionFormat& format, std::int32_t kind,
                                       std::string_view option, std::string_view utf8Text, std::string_view cause);

// A parsed coordinate, decimal degrees (double), must be finite and lie from
// -90 to 90 for a latitude (kind 1), from -180 to 180 for a longitude (kind 2).
void checkCoordinateRange(std::int32_t kind, std::string_view option, double degrees, std::string_view utf8Text);

// A description (UTF-8, as given) must hold no control character: no code
// below 32, no DEL (127) and none of the C1 controls U+0080..U+009F, which
// would break the track line or show as nothing.
void checkDescription(std::string_view option, std::string_view utf8Text);

// The most threads --threads takes.
inline constexpr int MaxThreads = 256;

// The value of `option` that `reading` (one of ring's readers) read, or
// BadArgument with its reason after the option's name.
template <typename Value>
Value readValue(std::string_view option, ring::Reading<Value> reading)
{
    if (!reading.value)
        throw BadArgument(std::string(option) + ": " + reading.fault);
    return std::move(*reading.value);
}

}  // namespace cli
