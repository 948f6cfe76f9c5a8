// The spin edit's value rule, for every toolkit: its text read as a whole
// number.
#pragma once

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

}  // namespace forms
