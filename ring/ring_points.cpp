// The points of a ring, and of concentric rings around one centre: the
// direct geodesic at evenly spaced azimuths.
#include <algorithm>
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
    const int steps = azimuths.points() - 1;
    for (std::vector<TGeoPosition>& ring : rings) {
        ring.reserve(static_cast<std::size_t>(azimuths.points()));  // the closing point too
        ring.resize(static_cast<std::size_t>(steps));
    }
    const geodesy::DirectFromStart start(ellipsoid, centre.Latitude, centre.Longitude);
    // A few azimuths' lines at a time, each asked for every radius, their
    // points worked out side by side (geodesy::linePositions).
    const int block = std::max(1, static_cast<int>(geodesy::LinePositionsAtOnce / radii.size()));
    std::vector<geodesy::GeodesicLine> lines;
    std::vector<geodesy::LinePoint> asked;
    for (int first = 0; first < steps; first += block) {
        const int last = std::min(steps, first + block);
        lines.clear();
        for (int k = first; k < last; ++k)
            lines.push_back(azimuths.line(start, k));
        asked.clear();
        for (const geodesy::GeodesicLine& line : lines)
            for (const rtl::Extended radius : radii)
                asked.push_back({&line, radius});
        geodesy::linePositions(asked);
        std::size_t next = 0;
        for (int k = first; k < last; ++k)
            for (std::vector<TGeoPosition>& ring : rings) {
                const geodesy::LinePoint& point = asked[next++];
                ring[static_cast<std::size_t>(k)] = {point.endLat, point.endLon};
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
