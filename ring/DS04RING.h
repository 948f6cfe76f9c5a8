// Unit DS04RING: one range ring (or two concentric ones) around a centre,
// written as an OziExplorer track file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/clock.h"
#include "rtl/extended.h"

// A position in decimal degrees, north and east positive.
struct TGeoPosition {
    rtl::Extended Latitude = 0;
    rtl::Extended Longitude = 0;
};

// The text with every comma replaced by "|", so that it cannot split the
// comma-separated track line; same length.
std::string CommaToBar(std::string_view text);

// Writes the track file `fileName` (a full path, used unchanged): six header
// lines, then 361 point lines for azimuth 0..360 at `firstRadius` on
// `ellipsoid`, and when the radii differ 361 more for azimuth 360..0 at
// `secondRadius` on WGS 84. Radii in metres. The file appears complete or not
// at all; a file it replaces stays untouched when writing fails.
// Throws rtl::InOutError.
void WriteRingTrack(TGeoPosition centre, std::int32_t firstRadius, std::int32_t secondRadius,
                    std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                    std::string_view description, const std::string& fileName,
                    const rtl::LocalClock& clock = rtl::localNow);
