// The numbers of the GeoJSON files: a coordinate as the whole units of
// 1e-9 degree it is written in, and their text; and the bound that spares a
// ring far from +-180 and the poles the walk. Private to formats/.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formats/formats.h"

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
// The same text appended to `out`, with no string of its own.
void appendDecimalText(std::string& out, std::int64_t units);

}  // namespace formats::geojson

namespace formats {

// Whether the bound of geojson_geometry.cpp proves that the ring and its disk
// keep clear of +-180 and of the poles, so that lineGeometry and
// polygonGeometry take its points as they are, with no walk. False for a
// ring that may come near either, and for NaN.
bool ringClearOfTheEdges(const RingCircle& circle);

// lineGeometry and polygonGeometry with the ring walked whatever the bound
// says: what the shortcut must give, for the tests.
RingGeometry walkedLineGeometry(const RingCircle& circle, std::span<const TGeoPosition> points);
RingGeometry walkedPolygonGeometry(const RingCircle& circle, std::span<const TGeoPosition> points);

}  // namespace formats
