/*
 * Checks each piece against the accepted pattern and rebuilds it as canonical text for
 * canonicalTextToFloat, so the platform conversion never sees blanks, a missing integer or
 * fraction part, or a bare exponent mark. textToFloat wraps this and turns a rejection into
 * ConvertError naming the original text.
 */
#include "rtl/number_conversion.h"

#include <cmath>
#include <string>

#include "rtl/errors.h"

namespace rtl {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Extended> tryTextToFloat(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;

    // Rebuild the accepted pattern as a canonical C text: sign, digits "." digits "e" digits.
    std::string canonical;
    canonical.reserve(end - begin + 4);
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        canonical.push_back(text[i++]);

    const std::size_t integerStart = i;
    while (i < end && isDigit(text[i]))
        ++i;
    const std::string_view integerDigits = text.substr(integerStart, i - integerStart);

    bool point = false;
    std::string_view fractionDigits;
    if (i < end && text[i] == '.') {
        point = true;
        const std::size_t fractionStart = ++i;
        while (i < end && isDigit(text[i]))
            ++i;
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    // A lone "." passes, because the point is set, and becomes "0.0"; only a text with neither
    // digits nor point, such as "" or "+", is rejected.
    if (integerDigits.empty() && fractionDigits.empty() && !point)
        return std::nullopt;

    // The missing parts are filled with zeros: "-.5" gives "-0.5" and "7" gives "7.0".
    canonical.append(integerDigits.empty() ? std::string_view("0") : integerDigits);
    canonical.push_back('.');
    canonical.append(fractionDigits.empty() ? std::string_view("0") : fractionDigits);

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        std::string exponent;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            exponent.push_back(text[i++]);
        const std::size_t exponentStart = i;
        while (i < end && isDigit(text[i]))
            ++i;
        // An exponent mark without digits is dropped, so "3e" and "3e+" both read as 3.0.
        if (i > exponentStart) {
            exponent.append(text.substr(exponentStart, i - exponentStart));
            canonical.push_back('e');
            canonical.append(exponent);
        }
    }
    // Anything left over is rejected, such as the "x" of "1.2x" or a blank inside the text.
    if (i != end)
        return std::nullopt;

    const Extended value = canonicalTextToFloat(canonical);
    // Overflow is rejected, but underflow to zero is accepted.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

Extended textToFloat(std::string_view text)
{
    if (const auto value = tryTextToFloat(text))
        return *value;
    throw ConvertError(text);
}

}  // namespace rtl
