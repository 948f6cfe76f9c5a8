// The canonical text to 80-bit number on Windows. MinGW has no strtold_l,
// and its strtold reads the point of the C run-time's locale; the text is
// therefore handed over without a point, its fraction digits moved into the
// exponent ("12.50e3" as "1250e1"), which names the same decimal number and so
// rounds to the same 80-bit value.
#include "rtl/number_conversion.h"

#include <cstdlib>

namespace rtl {

Extended canonicalTextToFloat(const std::string& canonical)
{
    const std::size_t point = canonical.find('.');
    const std::size_t e = canonical.find('e');
    const std::string mantissa = canonical.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        // The exponent's digits may be many; past a billion the value is
        // infinite or zero whatever the mantissa, so it is held there.
        const char* digits = canonical.c_str() + e + 1;
        const bool negative = *digits == '-';
        if (*digits == '+' || *digits == '-')
            ++digits;
        for (; *digits != '\0'; ++digits)
            if (exponent < 1000000000)
                exponent = exponent * 10 + (*digits - '0');
        if (negative)
            exponent = -exponent;
    }
    std::string text = mantissa;
    if (point != std::string::npos && point < mantissa.size()) {
        exponent -= static_cast<long long>(mantissa.size() - point - 1);
        text.erase(point, 1);
    }
    text += 'e';
    text += std::to_string(exponent);
    return std::strtold(text.c_str(), nullptr);
}

}  // namespace rtl
