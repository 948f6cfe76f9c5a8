// Texts the format files share.
#include <cctype>

#include "formats/text_support.h"
#include "geodesy/DS02GEO.h"
#include "rtl/errors.h"
#include "rtl/number_format.h"
#include "rtl/text.h"

namespace formats::support {

std::string coordinateText(rtl::Extended degrees)
{
    // Unlike decimalText, the result keeps the full CoordinateDecimals places and no trailing
    // zeros are trimmed here.
    return rtl::formatFixed(degrees, 0, CoordinateDecimals);
}

void appendCoordinate(std::string& out, rtl::Extended degrees) { rtl::appendFixed(out, degrees, 0, CoordinateDecimals); }

std::string xmlEscaped(std::string_view raw)
{
    // A name that came in as neither UTF-8 nor Windows-1252 cannot reach
    // here any more; one of another source still leaves as UTF-8.
    const std::string decoded = rtl::utf8OrCp1252ToUtf8(raw);
    const std::string_view text = decoded;
    std::string result;
    // Escapes only lengthen the text, so the input size is a lower bound for most names; the
    // controls dropped below are the only bytes that shrink it.
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\'': result += "&apos;"; break;
        default:
            // The cast keeps bytes of 0x80 and above, the lead and continuation bytes of UTF-8, so
            // characters beyond ASCII pass through whole; only the controls below 0x20 other than
            // tab, LF and CR are dropped.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                result += c;
        }
    }
    return result;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end) noexcept
{
    // Also keeps the substr below in range.
    if (text.size() < end.size())
        return false;
    const std::string_view tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != std::tolower(static_cast<unsigned char>(end[i])))
            return false;
    return true;
}

std::string ellipsoidName(std::int32_t code)
{
    tGeoid geoid;
    GetGeoid(code, geoid);
    return geoid.Name;
}

std::string ringDescriptionText(const Centre& centre, const ring::Radius& radius, std::int32_t ellipsoid)
{
    const auto show = [](std::int32_t kind, rtl::Extended value) {
        // LatLonToDD's text is converted from Windows-1252, so the description comes back as UTF-8
        // like the rest of it.
        return rtl::cp1252ToUtf8(LatLonToDD(kind, static_cast<double>(value)));
    };
    std::string metres = rtl::formatFixed(radius.metres, 0, 3);
    // Trailing zeros are trimmed back to the point that three decimals put in: "1609.344" stays,
    // "1500.000" becomes "1500." and then "1500" below.
    while (metres.back() == '0')
        metres.pop_back();
    if (metres.back() == '.')
        metres.pop_back();
    return "Centre " + show(geodesy::coordinate_kind::Latitude, centre.position.Latitude) + " " +
           show(geodesy::coordinate_kind::Longitude, centre.position.Longitude) + ", radius " + metres + " m, " +
           ellipsoidName(ellipsoid);
}

std::string decimalText(rtl::Extended value, int decimals)
{
    std::string text = rtl::formatFixed(value, 0, decimals);
    // A value formatted without a point, as with decimals 0 where 1500 gives "1500", still shows
    // one decimal: "1500.0".
    if (text.find('.') == std::string::npos)
        return text + ".0";
    // Zeros are dropped, but never the one right after the point: "1500.000" gives "1500.0" and
    // "22.500" gives "22.5".
    while (text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    return text;
}

}  // namespace formats::support
