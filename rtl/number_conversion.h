// Text to 80-bit number, as the coordinate parsers use it on each piece of a
// coordinate text. Accepted: blanks (code 32) at either end, then an optional
// sign, digits with an optional "." and more digits, then an optional exponent
// ("E" or "e", an optional sign and digits; no digits means exponent 0).
// The mantissa must hold a digit or the point. Anything else is rejected with
// the conversion error naming the text exactly as given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rtl/extended.h"

namespace rtl {

// The value, or nothing when the text is rejected (also when it overflows).
std::optional<Extended> tryTextToFloat(std::string_view text);

// The value; throws ConvertError("'<text>' is not a valid floating point value").
Extended textToFloat(std::string_view text);

// The platform's conversion of a text already in the canonical C form
// (optional sign, digits, ".", digits, optional "e" with sign and digits),
// reading "." whatever the locale says; infinity when it overflows.
// number_conversion_posix.cpp, number_conversion_windows.cpp.
Extended canonicalTextToFloat(const std::string& canonical);

}  // namespace rtl
