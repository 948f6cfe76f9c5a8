#include "rtl/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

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

// Fast path for ordinary magnitudes and up to nine decimals, exact in 128-bit
// integers: v * 10^P = I + F with F the fraction. Rounding the 18-digit
// decimal text first can only change the result when F lies within half an
// 18-digit unit of one half; then (and for anything unusual) the general path
// decides. Returns false when it cannot answer.
constexpr std::uint64_t PowersOfTen[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};

#if defined(__SIZEOF_INT128__)
// |value| * 10^decimals rounded to a whole number as the decimal text rounds
// it, in `whole` (below 10^17); false when the fast route cannot tell.
bool scaledFast(Extended value, int decimals, std::uint64_t& whole)
{
    if (decimals < 0 || decimals > 9 || !std::isfinite(value) || value == 0)
        return false;
    // The x87 layout: 64-bit significand with explicit integer bit, then the
    // sign and 15-bit biased exponent.
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, sizeof significand);
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    if ((significand >> 63) == 0)
        return false;  // denormals and unnormals
    const int shift = 16383 + 63 - (signAndExponent & 0x7FFF);  // |value| = significand / 2^shift
    if (shift < 1 || shift > 124)
        return false;  // |value| >= 2^63, or too small to be worth the care
    const Extended magnitude = std::fabs(value);
    // The printed digits must lie within the 18 significant ones (beyond them
    // the text has zeros, which the general path writes).
    if (magnitude * PowersOfTen[decimals] >= 1e17L)
        return false;

    using U128 = unsigned __int128;
    const U128 scaled = static_cast<U128>(significand) * PowersOfTen[decimals];
    const U128 one = static_cast<U128>(1) << shift;
    U128 rounded = scaled >> shift;
    const U128 fraction = scaled & (one - 1);
    const U128 half = one >> 1;
    const U128 distance = fraction >= half ? fraction - half : half - fraction;
    // Half an 18-digit unit, in units of 10^-P, is at most |v| * 10^(P-17) / 2;
    // a margin of twenty keeps the double estimate on the safe side.
    const double tieZone = static_cast<double>(magnitude) * static_cast<double>(PowersOfTen[decimals]) * 1e-16;
    if (static_cast<double>(distance) / static_cast<double>(one) <= tieZone)
        return false;
    if (fraction >= half)
        ++rounded;
    whole = static_cast<std::uint64_t>(rounded);
    return true;
}
#else
// No 128-bit integers (32-bit targets): the exact route answers every call.
bool scaledFast(Extended, int, std::uint64_t&) { return false; }
#endif

// The fast route's text of `value` into `buffer` (at least FastTextSize
// characters): its length, or 0 when the fast route cannot tell.
constexpr std::size_t FastTextSize = 48;
std::size_t formatFixedFast(Extended value, int decimals, char* buffer)
{
    std::uint64_t whole;
    if (!scaledFast(value, decimals, whole))
        return 0;
    // At least one integer digit before the point: the digits of `whole`
    // written after decimals + 1 zeros, of which the leading ones are dropped.
    char digitsBuffer[FastTextSize];
    char* const zeros = digitsBuffer + 1;
    std::memset(zeros, '0', static_cast<std::size_t>(decimals) + 1);
    char* const digits = zeros + decimals + 1;
    const char* const end = std::to_chars(digits, digitsBuffer + sizeof digitsBuffer, whole).ptr;
    const std::size_t length = static_cast<std::size_t>(end - digits);
    const char* const first = length > static_cast<std::size_t>(decimals) ? digits : end - decimals - 1;
    const char* const point = end - decimals;

    char* out = buffer;
    if (value < 0 && whole != 0)
        *out++ = '-';
    out = std::copy(first, point, out);
    if (decimals > 0) {
        *out++ = '.';
        out = std::copy(point, end, out);
    }
    return static_cast<std::size_t>(out - buffer);
}

}  // namespace

std::string formatFixed(Extended value, int width, int decimals)
{
    std::string text;
    appendFixed(text, value, width, decimals);
    return text;
}

void appendFixed(std::string& text, Extended value, int width, int decimals)
{
    char buffer[FastTextSize];
    const std::size_t length = formatFixedFast(value, decimals, buffer);
    if (length == 0) {
        text += formatFixedExact(value, width, decimals);
        return;
    }
    if (width > 0 && length < static_cast<std::size_t>(width))
        text.append(static_cast<std::size_t>(width) - length, ' ');
    text.append(buffer, length);
}

std::optional<std::int64_t> scaledToUnits(Extended value, int decimals)
{
    if (std::uint64_t whole; scaledFast(value, decimals, whole))
        return value < 0 ? -static_cast<std::int64_t>(whole) : static_cast<std::int64_t>(whole);
    if (!std::isfinite(value) || decimals < 0 || decimals > 9 || std::fabs(value) * PowersOfTen[decimals] >= 1e17L)
        return std::nullopt;
    // The text's digits are the units.
    const std::string text = formatFixedExact(value, 0, decimals);
    std::int64_t units = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            units = units * 10 + (c - '0');
    return text.front() == '-' ? -units : units;
}

std::string formatFixedExact(Extended value, int width, int decimals)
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
