// The points of one radial: the direct geodesic at distances along the
// spoke, halved until the straight segments hug it.
//
// Notation (80-bit):
//   s         distance from the centre along the geodesic, metres
//   lon, lat  a point of the spoke, degrees (lon as the solver gives it)
//   mid       the middle of a step: of its straight segment on the plane of
//             longitude and latitude (the mean latitude, and the longitude
//             half the short way between), or of the geodesic (at the mean s)
//   a         the ellipsoid's semi-major axis, metres, the sphere on which
//             the gap between the two middles is measured as a chord
#include <cmath>
#include <numbers>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"

namespace ring {

namespace {

using X = rtl::Extended;

// Halvings of one first step at most: 100 km halved 40 times is 0.1 micrometre.
constexpr int MaxHalvings = 40;

constexpr X DegreesToRadians = std::numbers::pi_v<X> / 180;

// The short way from lonA to lonB, degrees east, -180..180.
X shortStep(X lonA, X lonB)
{
    X step = std::fmod(lonB - lonA, X(360));
    if (step > 180)
        step -= 360;
    else if (step < -180)
        step += 360;
    return step;
}

// The chord between two points on a sphere of radius `a`, metres.
X chord(X a, X latA, X lonA, X latB, X lonB)
{
    const X phiA = latA * DegreesToRadians, phiB = latB * DegreesToRadians;
    const X lambdaA = lonA * DegreesToRadians, lambdaB = lonB * DegreesToRadians;
    const X dx = std::cos(phiA) * std::cos(lambdaA) - std::cos(phiB) * std::cos(lambdaB);
    const X dy = std::cos(phiA) * std::sin(lambdaA) - std::cos(phiB) * std::sin(lambdaB);
    const X dz = std::sin(phiA) - std::sin(phiB);
    return a * std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The spoke's geodesic, solved once for its start and azimuth and asked for
// each distance.
class Spoke {
public:
    Spoke(TGeoPosition centre, X azimuth, std::int32_t ellipsoid)
        : line_(geodesy::DirectFromStart(ellipsoid, centre.Latitude, centre.Longitude).line(azimuth))
    {
    }

    TGeoPosition at(X s) const
    {
        TGeoPosition point;
        line_.position(s, point.Latitude, point.Longitude);
        return point;
    }

    // Appends the points strictly between (sA, a) and (sB, b), then b.
    void appendStep(X sA, const TGeoPosition& a, X sB, const TGeoPosition& b, int halvings, RadialPath& path) const
    {
        const X sMid = (sA + sB) / 2;
        if (halvings < MaxHalvings && sMid > sA && sMid < sB) {
            const TGeoPosition mid = at(sMid);
            const X straightLat = (a.Latitude + b.Latitude) / 2;
            const X straightLon = a.Longitude + shortStep(a.Longitude, b.Longitude) / 2;
            if (chord(line_.semiMajor(), mid.Latitude, mid.Longitude, straightLat, straightLon) > RadialTolerance / 2) {
                appendStep(sA, a, sMid, mid, halvings + 1, path);
                appendStep(sMid, mid, sB, b, halvings + 1, path);
                return;
            }
        }
        path.distances.push_back(sB);
        path.points.push_back(b);
    }

private:
    geodesy::GeodesicLine line_;
};

}  // namespace

RadialPath radialPath(TGeoPosition centre, rtl::Extended azimuth, rtl::Extended metres, std::int32_t ellipsoid)
{
    const Spoke spoke(centre, azimuth, ellipsoid);
    RadialPath path;
    path.distances.push_back(0);
    path.points.push_back(centre);
    const X steps = std::ceil(metres / RadialFirstStep);
    X sA = 0;
    TGeoPosition a = centre;
    for (X k = 1; k <= steps; ++k) {
        // The last step ends on `metres` itself, not on a sum of rounded steps.
        const X sB = k == steps ? metres : metres * k / steps;
        const TGeoPosition b = spoke.at(sB);
        spoke.appendStep(sA, a, sB, b, 0, path);
        sA = sB;
        a = b;
    }
    return path;
}

}  // namespace ring
