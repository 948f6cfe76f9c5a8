// The points of one ring: the direct geodesic at evenly spaced azimuths.
#include <cmath>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"

namespace ring {

std::vector<TGeoPosition> ringPoints(TGeoPosition centre, rtl::Extended metres, std::int32_t ellipsoid, int points)
{
    std::vector<TGeoPosition> result;
    result.reserve(static_cast<std::size_t>(points));
    const geodesy::DirectFromStart start(ellipsoid, centre.Latitude, centre.Longitude);
    const rtl::Extended steps = points - 1;
    for (int k = 0; k + 1 < points; ++k) {
        // k * 360 is exact, and so is the quotient whenever it is a whole
        // degree (361 points give exactly 0, 1, ... 360).
        const rtl::Extended azimuth = static_cast<rtl::Extended>(k) * 360 / steps;
        TGeoPosition& point = result.emplace_back();
        start.solve(azimuth, metres, point.Latitude, point.Longitude);
    }
    // Azimuth 360 is azimuth 0, but the solver's residues differ in the last
    // bits; a copy closes the ring exactly, as a polygon's ring must be.
    result.push_back(result.front());
    return result;
}

rtl::Extended normalisedLongitude(rtl::Extended degrees) noexcept
{
    if (degrees >= -180 && degrees < 180)
        return degrees;
    rtl::Extended folded = std::fmod(degrees + 180, rtl::Extended(360));
    if (folded < 0)
        folded += 360;
    return folded - 180;
}

}  // namespace ring
