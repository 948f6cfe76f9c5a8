// The numbers of the GeoJSON files: a coordinate as the whole units of
// 1e-9 degree it is written in, and their text. Private to formats/.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/extended.h"

namespace formats::geojson {

inline constexpr std::int64_t UnitsPerDegree = 1'000'000'000;

// The coordinate as written: `degrees` rounded to nine decimals exactly as
// the other formats' texts round it (support::coordinateText), in units of
// 1e-9 degree. Throws rtl::ConvertError for NaN, the infinities and
// magnitudes of 10^8 degrees or more, whose units would not fit.
std::int64_t writtenUnits(rtl::Extended degrees);

// The JSON number of `units` of 1e-9 degree, or of `units` of 1e-9 of
// anything: "-16.34670987", "180.0", "0.000000001"; at most nine decimals,
// trailing zeros dropped but one.
std::string decimalText(std::int64_t units);

}  // namespace formats::geojson
