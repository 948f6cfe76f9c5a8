// Formatter then parser on arbitrary doubles of latitude and longitude range:
// the text lines up with its field's mask, and parses back to the value at
// the format's resolution (half a unit of the last decimal shown).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "geodesy/DS02GEO.h"

namespace {

struct Format {
    std::int32_t index;
    std::string (*format)(std::int32_t, double);
    double (*parse)(std::int32_t, std::string_view);
    double halfUnitDegrees;
};

const Format Formats[] = {
    {geodesy::position_format::DecimalDegrees, LatLonToDD, DDToLatLon, 0.5e-5},
    {geodesy::position_format::DegreesMinutes, LatLonToDM, DMToLatLon, 0.5e-5 / 60},
    {geodesy::position_format::DegreesMinutesSeconds, LatLonToDMS, DMSToLatLon, 0.5e-3 / 3600},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 + sizeof(double))
        return -1;
    const Format& format = Formats[data[0] % 3];
    const bool latitude = (data[0] / 3) % 2 == 0;
    const std::int32_t kind = latitude ? geodesy::coordinate_kind::Latitude : geodesy::coordinate_kind::Longitude;
    double raw;
    std::memcpy(&raw, data + 1, sizeof raw);
    if (!std::isfinite(raw))
        return -1;
    // Fold any finite double into the coordinate's range, keeping tiny values.
    const double limit = latitude ? geodesy::LatitudeLimit : geodesy::LongitudeLimit;
    const double value = std::fabs(raw) <= limit ? raw : std::fmod(raw, limit);

    const std::string text = format.format(kind, value);
    const auto masks = *geodesy::masksForFormat(format.index);
    const geodesy::FieldMask mask(latitude ? masks.latitude : masks.longitude);
    if (text.size() != mask.positions() || mask.conform(text) != text)
        std::abort();
    const double parsed = format.parse(kind, text);
    // The 18-digit decimal rounding adds at most a few ulps on top of the half unit.
    if (!(std::fabs(parsed - value) <= format.halfUnitDegrees * (1 + 1e-9) + 1e-13))
        std::abort();
    return 0;
}
