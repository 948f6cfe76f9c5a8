// How far a coordinate reaches: a latitude to the poles, a longitude to the
// antimeridian, both ways from 0.
#pragma once

#include <cstdint>

#include "geodesy/DS02GEO.h"

namespace geodesy {

inline constexpr double LatitudeLimit = 90;    // degrees north or south
inline constexpr double LongitudeLimit = 180;  // degrees east or west

// The limit of `kind` (coordinate_kind::Latitude or Longitude).
constexpr double coordinateLimit(std::int32_t kind)
{
    return kind == coordinate_kind::Latitude ? LatitudeLimit : LongitudeLimit;
}

}  // namespace geodesy
