// geodesy::GeodesicLine: the second and third stages of GeodeticDirect (see
// direct_solver.cpp): what depends on the azimuth alone (azimuthSines),
// what depends on the start and the azimuth, at construction, and what
// depends on the distance too, in position().
//
// Notation (direct_solver.cpp's block; angles in radians):
//   faz; sf, cf      alpha1; its sine and cosine
//   baz              2 sigma1 (kept as twoSigma1_), in position() later the
//                    numerator of the end latitude's tangent
//   sa, c2a          sin alpha, cos^2 alpha
//   x; c, d          the series parameter; the series coefficients, c the
//                    distance's scale (all three reused in position())
//   tu               the distance scaled to the sphere, s / (b * A)
//   y; sy, cy        the arc sigma; its sine and cosine
//   cz, e, t1..t3    cos 2 sigma_m, 2 cos^2 2 sigma_m - 1, the nested parts
//                    of the sigma correction
//
// The evaluation rule of direct_solver.cpp holds here to the letter: each
// working quantity a double, each right-hand side evaluated in 80 bits left
// to right with its first operand widened by X(...), one toDouble a
// assignment. The constructor's results are stored as the doubles they were
// rounded to, so a line asked for many distances gives the bits of one call.

#include <cmath>

#include "geodesy/DS02GEO.h"
#include "geodesy/extended_math.h"

namespace geodesy {

namespace {

using X = rtl::Extended;

// Convergence threshold of the iteration: the double nearest 5e-15.
constexpr double Eps = 5e-15;

// Below 2e8 m (sigma below 32 radians) the loop converges in at most 6 passes
// over every latitude, azimuth and ellipsoid tried. Beyond that the doubles
// near sigma are coarser than Eps, and for some inputs y then alternates
// between two neighbours forever (from 3 N, azimuth 6, over 2147483647 m, the
// largest radius the track writer takes). The bound ends such cases and
// leaves every result that converges unchanged.
constexpr int MaxPasses = 100;

}  // namespace

AzimuthSines azimuthSines(X azimuth)
{
    double faz, sf, cf;

    faz = toDouble(azimuth * RadiansPerDegree);

    X sinFaz, cosFaz;
    geodesy::x87::sincos(faz, sinFaz, cosFaz);
    sf = toDouble(sinFaz);
    cf = toDouble(cosFaz);
    return {sf, cf};
}

GeodesicLine::GeodesicLine(const DirectFromStart& start, X azimuth) : GeodesicLine(start, azimuthSines(azimuth)) {}

// What depends on the start and the azimuth: 2 sigma1, sin alpha, cos^2
// alpha and the series coefficients, from alpha1's sine and cosine.
GeodesicLine::GeodesicLine(const DirectFromStart& start, const AzimuthSines& sines)
    : a_(start.a_), f_(start.f_), r_(start.r_), glon1_(start.glon1_), cu_(start.cu_), su_(start.su_)
{
    const double tu1 = start.tu1_, cu = cu_;
    const double sf = sines.sf, cf = sines.cf;
    double baz, sa, c2a, x, c, d;

    baz = 0;
    if (cf != 0)
        baz = toDouble(geodesy::x87::atan2(tu1, cf) * 2);

    sa = toDouble(X(cu) * sf);
    c2a = toDouble(-X(sa) * sa + 1);

    x = toDouble(geodesy::x87::sqrt(start.secondEccentricitySquared_ * c2a + 1) + 1);
    x = toDouble((X(x) - 2) / x);
    c = toDouble(1 - X(x));
    c = toDouble((X(x) * x / 4 + 1) / c);
    d = toDouble((X(x) * x * 0.375L - 1) * x);

    sf_ = sf;
    cf_ = cf;
    twoSigma1_ = baz;
    sa_ = sa;
    c2a_ = c2a;
    c_ = c;
    d_ = d;
}

// What depends on the distance: the iteration on sigma, then the end point.
void GeodesicLine::position(X distance, X& endLat, X& endLon) const
{
    const X a = a_;
    const X f = f_;
    const double r = r_, glon1 = glon1_, cu = cu_, su = su_;
    const double sf = sf_, cf = cf_, sa = sa_, c2a = c2a_;

    double tu, baz, x, c, d, y, sy, cy, cz, e, t1, t2, t3, glat2, glon2;
    baz = twoSigma1_;
    c = c_;
    d = d_;

    tu = toDouble(distance / r / a / c);
    y = tu;

    int passes = 0;
    do {
        X sinY, cosY;
        geodesy::x87::sincos(y, sinY, cosY);
        sy = toDouble(sinY);
        cy = toDouble(cosY);
        cz = toDouble(geodesy::x87::cos(X(baz) + y));
        e = toDouble(X(cz) * cz * 2 - 1);

        c = y;

        x = toDouble(X(e) * cy);
        y = toDouble(X(e) + e - 1);

        t1 = toDouble(X(sy) * sy * 4 - 3);
        t2 = toDouble(X(t1) * y * cz * d / 6 + x);
        t3 = toDouble(X(t2) * d / 4 - cz);
        y = toDouble(X(t3) * sy * d + tu);
        ++passes;
        // Equal, smaller or not a number: stop.
    } while (std::fabs(X(y) - c) > Eps && passes < MaxPasses);

    baz = toDouble(X(cu) * cy * cf - X(su) * sy);
    c = toDouble(geodesy::x87::sqrt(X(sa) * sa + X(baz) * baz) * r);
    d = toDouble(X(su) * cy + X(cu) * sy * cf);
    glat2 = toDouble(geodesy::x87::atan2(d, c));

    c = toDouble(X(cu) * cy - X(su) * sy * cf);
    x = toDouble(geodesy::x87::atan2(X(sy) * sf, c));

    c = toDouble(((-3 * X(c2a) + 4) * f + 4) * c2a * f / 16);
    d = toDouble(((X(e) * cy * c + cz) * sy * c + y) * sa);
    glon2 = toDouble(X(glon1) + x - (1 - X(c)) * d * f);

    // Stored as 80-bit values; the longitude is deliberately not wrapped.
    endLat = X(glat2) * DegreesPerRadian;
    endLon = X(glon2) * DegreesPerRadian;
}

}  // namespace geodesy
