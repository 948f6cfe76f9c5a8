// The spin edit's rules, for every toolkit: its text read as a whole number,
// the step of its arrows and the characters it takes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace forms {

// `text` (UTF-8) read as a whole number: an optional "+" or "-" and decimal
// digits whose value fits a signed 32-bit integer; any other text, an empty
// one and a lone sign included, reads 0.
inline std::int32_t wholeNumberOrZero(std::string_view text)
{
    using Limits = std::numeric_limits<std::int32_t>;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return 0;
    // Accumulated in 64 bits, whose range holds the 32-bit minimum's magnitude.
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return 0;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > std::int64_t{Limits::max()} + 1)
            return 0;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > Limits::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

// `value` stepped by `steps` (the arrows add or subtract 1), held within the
// 32-bit range instead of wrapping.
inline std::int32_t steppedWholeNumber(std::int32_t value, int steps)
{
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t next = std::int64_t{value} + steps;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, Limits::min(), Limits::max()));
}

// Whether the spin edit takes the typed character `c` (a UTF-16 unit):
// digits, "+", "-", the locale's `decimalSeparator` and the editing keys
// (control characters) but for Enter, which it refuses.
inline bool spinEditTakes(char16_t c, char16_t decimalSeparator)
{
    if (c == u'\r' || c == u'\n')
        return false;
    if (c < u' ')
        return true;
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == decimalSeparator;
}

}  // namespace forms
