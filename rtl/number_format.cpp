#include "rtl/number_format.h"

#include <charconv>
#include <cmath>

namespace rtl {

namespace {

constexpr int SignificantDigits = 18;

std::string padLeft(std::string text, int width)
{
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// The 18 significant digits of |value| and the power of ten of the first one.
struct DecimalDigits {
    std::string digits;  // exactly SignificantDigits characters '0'..'9'
    int exponent = 0;    // |value| ~ d.ddd... x 10^exponent
};

DecimalDigits toDecimalDigits(Extended magnitude)
{
    char buffer[64];
    // to_chars is correctly rounded (to nearest) and ignores the C locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // text is "d.ddddddddddddddddde+XX"
    DecimalDigits decimal;
    decimal.digits.reserve(SignificantDigits);
    decimal.digits.push_back(text[0]);
    const auto ePos = text.find('e');
    decimal.digits.append(text.substr(2, ePos - 2));
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    decimal.exponent);
    return decimal;
}

}  // namespace

std::string formatFixed(Extended value, int width, int decimals)
{
    if (std::isnan(value))
        return padLeft("NAN", width);
    if (std::isinf(value))
        return padLeft(value < 0 ? "-INF" : "INF", width);
    if (decimals < 0)
        decimals = 0;

    const bool negative = std::signbit(value);
    std::string digits;  // the kept digits, integer part and fraction, no point
    int integerDigits = 1;
    if (value == 0) {
        digits.assign(static_cast<std::size_t>(1 + decimals), '0');
    } else {
        const DecimalDigits decimal = toDecimalDigits(std::fabs(value));
        // Pad the significant digits so that position 0 is the units digit
        // (or the leading digit when the value is 1 or more).
        std::string scaled;
        if (decimal.exponent >= 0) {
            integerDigits = decimal.exponent + 1;
            scaled = decimal.digits;
        } else {
            scaled.assign(static_cast<std::size_t>(-decimal.exponent), '0');
            scaled += decimal.digits;
        }
        const std::size_t keep = static_cast<std::size_t>(integerDigits + decimals);
        if (scaled.size() < keep)
            scaled.append(keep - scaled.size(), '0');
        const bool roundUp = scaled.size() > keep && scaled[keep] >= '5';
        digits = scaled.substr(0, keep);
        if (roundUp) {
            // Carry through the kept digits; a carry out of the first one adds a digit.
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(0, 1, '1');
                ++integerDigits;
            } else {
                ++digits[i - 1];
            }
        }
    }

    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (negative && !allZero)
        text.push_back('-');
    text.append(digits, 0, static_cast<std::size_t>(integerDigits));
    if (decimals > 0) {
        text.push_back('.');
        text.append(digits, static_cast<std::size_t>(integerDigits), std::string::npos);
    }
    return padLeft(std::move(text), width);
}

std::string formatInteger(long long value, int width)
{
    return padLeft(std::to_string(value), width);
}

std::string formatText(std::string_view text, int width)
{
    return padLeft(std::string(text), width);
}

}  // namespace rtl
