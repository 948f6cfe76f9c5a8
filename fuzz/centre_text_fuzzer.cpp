// The centre readers on arbitrary bytes, as standard input brings them: the
// first byte chooses the format given (or none, to be recognised from the
// start) and the size of the pieces the text arrives in; the rest is the
// text. Whatever comes in, a read either refuses the text with InputError
// or gives centres within range whose names are well-formed UTF-8, and the
// line limit holds however the text was cut into pieces.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "formats/centre_reading.h"
#include "rtl/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return -1;
    const unsigned choice = data[0];
    std::optional<formats::CentreFormat> format;
    if (choice % 4 < 3)
        format = static_cast<formats::CentreFormat>(choice % 4);
    const std::size_t piece = 1 + (choice >> 2) * 37;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    // The CSV decoding gives UTF-8 whatever the bytes.
    if (!rtl::isUtf8(rtl::utf8OrCp1252ToUtf8(text)))
        std::abort();

    formats::support::CentreTextCollector collector("fuzz", format);
    try {
        for (std::size_t at = 0; at < text.size(); at += piece)
            collector.add(text.substr(at, piece));
        const formats::CentreFormat found = collector.finish();
        if (collector.text() != text || (format && found != *format))
            std::abort();
        for (const formats::Centre& centre : formats::readCentreText(collector.text(), "fuzz", found)) {
            if (!(std::fabs(centre.position.Latitude) <= 90) || !(std::fabs(centre.position.Longitude) <= 180))
                std::abort();
            if (!rtl::isUtf8(centre.name))
                std::abort();
        }
    } catch (const formats::InputError&) {
    }
    return 0;
}
