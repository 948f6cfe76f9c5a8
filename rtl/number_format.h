// printf-like fixed conversions as the program's texts need them. They differ
// from printf: a value is first written with 18 significant digits, and that
// decimal string (not the binary value) is rounded to the requested decimals,
// so a tie rounds away from zero ("%8.5f" of 33.015625 gives "33.01563").
// The decimal separator is always ".", whatever the user's locale, so that
// texts line up with their masks and track files keep their comma fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/extended.h"

namespace rtl {

// "%W.Pf": value in fixed notation with `decimals` digits after the point
// (none and no point when 0), right-aligned in `width` characters, never cut.
// A value that rounds to zero is written without a minus sign. NaN and the
// infinities are written "NAN", "INF" and "-INF".
std::string formatFixed(Extended value, int width, int decimals);
// The same text appended to `text`, with no string of its own for an
// ordinary value: what a writer of many numbers uses.
void appendFixed(std::string& text, Extended value, int width, int decimals);

// The same through the 18-digit decimal text always; formatFixed takes a
// faster exact route for ordinary values, and this one is its reference.
std::string formatFixedExact(Extended value, int width, int decimals);

// The digits formatFixed(value, 0, decimals) writes, as one whole number
// with the text's sign: value * 10^decimals rounded as that text is, without
// forming the text where it need not. Nothing for NaN, the infinities and
// values whose text has more than 17 digits. decimals 0..9.
std::optional<std::int64_t> scaledToUnits(Extended value, int decimals);

// "%Wd": the decimal integer right-aligned in `width` characters.
std::string formatInteger(long long value, int width);

// "%Ws": the text right-aligned in `width` characters, never cut.
std::string formatText(std::string_view text, int width);

}  // namespace rtl
