// The three coordinate parsers on arbitrary bytes, under each kind: a double,
// or the conversion error whose message quotes the offending piece. Any other
// exception, and any read outside the text (AddressSanitizer), is a finding.
// The first byte chooses the parser and the kind; the rest is the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "geodesy/DS02GEO.h"
#include "rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return -1;
    using Parser = double (*)(std::int32_t, std::string_view);
    constexpr Parser Parsers[] = {DDToLatLon, DMToLatLon, DMSToLatLon};
    const Parser parse = Parsers[data[0] % 3];
    const std::int32_t kind = (data[0] / 3) % 2 == 0 ? geodesy::coordinate_kind::Latitude
                                                      : geodesy::coordinate_kind::Longitude;
    // An exact-size heap copy, so that a read one past the end is caught.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        (void)parse(kind, text);
    } catch (const rtl::ConvertError& error) {
        // what() is a C string, so a piece holding a NUL shows only up to it.
        const std::string_view message = error.what();
        constexpr std::string_view Tail = "' is not a valid floating point value";
        const bool whole = text.find('\0') == std::string::npos;
        if (message.empty() || message.front() != '\'' ||
            (whole && (message.size() < Tail.size() + 1 ||
                       message.substr(message.size() - Tail.size()) != Tail)))
            std::abort();
    }
    return 0;
}
