// The points of a ring, and of concentric rings around one centre: the
// direct geodesic at evenly spaced azimuths.
#include <cmath>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"

namespace ring {

namespace {

// Azimuth k of a ring of steps + 1 points, degrees: k * 360 is exact, and so
// is the quotient whenever it is a whole degree (361 points give exactly 0,
// 1, ... 360).
rtl::Extended ringAzimuth(int k, rtl::Extended steps) { return static_cast<rtl::Extended>(k) * 360 / steps; }

// Azimuth 360 is azimuth 0, but the solver's residues differ in the last
// bits; a copy closes the ring exactly, as a polygon's ring must be.
void closeRing(std::vector<TGeoPosition>& ring) { ring.push_back(ring.front()); }

}  // namespace

std::vector<TGeoPosition> ringPoints(TGeoPosition centre, rtl::Extended metres, std::int32_t ellipsoid, int points)
{
    std::vector<TGeoPosition> result;
    result.reserve(static_cast<std::size_t>(points));
    const geodesy::DirectFromStart start(ellipsoid, centre.Latitude, centre.Longitude);
    const rtl::Extended steps = points - 1;
    for (int k = 0; k + 1 < points; ++k) {
        TGeoPosition& point = result.emplace_back();
        start.solve(ringAzimuth(k, steps), metres, point.Latitude, point.Longitude);
    }
    closeRing(result);
    return result;
}

RingAzimuths::RingAzimuths(int points) : points_(points)
{
    const int steps = points - 1;
    if (steps > MaxTabledAzimuths)
        return;
    sines_.reserve(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k)
        sines_.push_back(geodesy::azimuthSines(azimuth(k)));
}

rtl::Extended RingAzimuths::azimuth(int k) const { return ringAzimuth(k, points_ - 1); }

geodesy::GeodesicLine RingAzimuths::line(const geodesy::DirectFromStart& start, int k) const
{
    if (sines_.empty())
        return start.line(azimuth(k));
    return geodesy::GeodesicLine(start, sines_[static_cast<std::size_t>(k)]);
}

std::vector<std::vector<TGeoPosition>> concentricRingPoints(TGeoPosition centre, std::span<const rtl::Extended> radii,
                                                            std::int32_t ellipsoid, const RingAzimuths& azimuths)
{
    std::vector<std::vector<TGeoPosition>> rings(radii.size());
    if (radii.empty())
        return rings;
    const int points = azimuths.points();
    for (std::vector<TGeoPosition>& ring : rings)
        ring.reserve(static_cast<std::size_t>(points));
    const geodesy::DirectFromStart start(ellipsoid, centre.Latitude, centre.Longitude);
    for (int k = 0; k + 1 < points; ++k) {
        const geodesy::GeodesicLine line = azimuths.line(start, k);
        for (std::size_t i = 0; i < radii.size(); ++i) {
            TGeoPosition& point = rings[i].emplace_back();
            line.position(radii[i], point.Latitude, point.Longitude);
        }
    }
    for (std::vector<TGeoPosition>& ring : rings)
        closeRing(ring);
    return rings;
}

std::vector<std::vector<TGeoPosition>> concentricRingPoints(TGeoPosition centre, std::span<const rtl::Extended> radii,
                                                            std::int32_t ellipsoid, int points)
{
    return concentricRingPoints(centre, radii, ellipsoid, RingAzimuths(points));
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
