// The table of position formats: the one place that ties a format index to
// its command-line name, its formatter and parser and the masks of its two
// fields. Texts are Windows-1252: the degree sign is the one byte 0xB0.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "geodesy/DS02GEO.h"

namespace geodesy {

namespace {

constexpr std::array<PositionFormat, 3> Formats = {{
    {geodesy::position_format::DecimalDegrees, "dd", "decimal degrees", "DD.ddddd\xB0", "33.92480\xB0 S", LatLonToDD, DDToLatLon,
     {"00.00000\xB0 >L", "000.00000\xB0 >L"}},
    {geodesy::position_format::DegreesMinutes, "dm", "degrees, decimal minutes", "DD\xB0 MM.mmm'", "33\xB0 55.48800' S", LatLonToDM, DMToLatLon,
     {"00\xB0 00.00000' >L", "000\xB0 00.00000' >L"}},
    {geodesy::position_format::DegreesMinutesSeconds, "dms", "degrees, minutes, seconds", "DD\xB0 MM' SS.ss'", "33\xB0 55' 29.280\" S", LatLonToDMS, DMSToLatLon,
     {"00\xB0 00' 00.000\" >L", "000\xB0 00' 00.000\" >L"}},
}};

// The table is looked up by position: each row must stand at its index.
static_assert(Formats[0].index == 0 && Formats[1].index == 1 && Formats[2].index == 2);

}  // namespace

std::span<const PositionFormat> positionFormats() noexcept
{
    return Formats;
}

const PositionFormat* positionFormatAt(std::int32_t formatIndex) noexcept
{
    if (formatIndex < 0 || formatIndex >= static_cast<std::int32_t>(Formats.size()))
        return nullptr;
    return &Formats[static_cast<std::size_t>(formatIndex)];
}

const PositionFormat* positionFormatNamed(std::string_view name) noexcept
{
    for (const PositionFormat& format : Formats)
        if (format.name == name)
            return &format;
    return nullptr;
}

}  // namespace geodesy
