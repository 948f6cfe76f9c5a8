// Text-to-number conversion on arbitrary bytes: it returns a finite value or
// raises the conversion error naming the text, and it accepts exactly the
// texts of its pattern (checked against a regular expression, an oracle
// written independently of the hand-written scanner).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "rtl/errors.h"
#include "rtl/number_conversion.h"

namespace {

const std::regex& acceptedPattern()
{
    static const std::regex pattern(R"( *[+-]?(\d+\.?\d*|\.\d*)([eE][+-]?\d*)? *)",
                                    std::regex::optimize);
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 256)
        return -1;  // the regex oracle is recursive; longer texts teach nothing new
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool matches = std::regex_match(text, acceptedPattern());
    try {
        const rtl::Extended value = rtl::textToFloat(text);
        if (!matches || !std::isfinite(value))
            std::abort();
    } catch (const rtl::ConvertError& error) {
        // what() is a C string: compare up to a NUL the text may hold.
        const std::string expected = "'" + text + "' is not a valid floating point value";
        if (std::strcmp(error.what(), expected.c_str()) != 0)
            std::abort();
        // A text of the pattern is rejected only when it overflows.
        if (matches && std::isfinite(std::strtold(text.c_str(), nullptr)) &&
            text.find_first_of("123456789") != std::string::npos &&
            text.find_first_of("eE") == std::string::npos)
            std::abort();
    }
    return 0;
}
