// GeodeticDirect: Vincenty's direct formula, in the iterative form of the NGS
// FORWARD program.
//
// Notation (angles in radians on the auxiliary sphere unless stated):
//   a, f     semi-major axis (metres) and flattening, 80-bit from GetGeoid
//   r        1 - f
//   faz      forward azimuth at the start, alpha1
//   glat1, glon1, glat2, glon2   geodetic latitude and longitude of the start
//            and the end point
//   tu       first tan U1 (reduced latitude of the start), later the
//            distance scaled to the sphere, s / (b * A)
//   cu, su   cos U1, sin U1
//   sf, cf   sin alpha1, cos alpha1
//   sa       sin alpha (azimuth of the geodesic at the equator)
//   c2a      cos^2 alpha
//   baz      first 2 sigma1 (twice the arc from the equator crossing to the
//            start), later the numerator of the end latitude's tangent
//   x        series parameter, then e * cos sigma, then the longitude
//            difference lambda on the sphere
//   c, d     series coefficients (c scales the distance, d is minus the
//            coefficient of the correction), later Vincenty's C and the
//            bracketed longitude correction times sin alpha
//   y        arc length sigma; sy, cy its sine and cosine
//   cz       cos 2 sigma_m;  e = 2 cos^2 2 sigma_m - 1
//   t1..t3   the nested parts of the sigma correction
//
// Evaluation rule: every working quantity above (the lower-case names) is a
// double. Every right-hand side is evaluated in 80-bit, left to right, and
// rounded to double only when it is assigned. C++ would evaluate `x * x` of
// two doubles in double, so the first operand of every product, quotient, sum
// and difference of working quantities is widened explicitly with X(...);
// each static_cast<double> is the one rounding of its assignment. Do not
// regroup, factor or "simplify" a formula: the operand order fixes the last
// bits of the result.

#include <cmath>

#include "geodesy/DS02GEO.h"
#include "geodesy/extended_math.h"

namespace {

using X = rtl::Extended;

// pi/180 and 180/pi, each the 80-bit value nearest to the true ratio.
constexpr X RadiansPerDegree = 0.01745329251994329576923690768488612713443L;
constexpr X DegreesPerRadian = 57.29577951308232087679815481410517033240547L;

// Convergence threshold of the iteration: the double nearest 5e-15.
constexpr double Eps = 5e-15;

// Below 2e8 m (sigma below 32 radians) the loop converges in at most 6 passes
// over every latitude, azimuth and ellipsoid tried. Beyond that the doubles
// near sigma are coarser than Eps, and for some inputs y then alternates
// between two neighbours forever (from 3 N, azimuth 6, over 2147483647 m, the
// largest radius the track writer takes). The bound ends such cases and
// leaves every result that converges unchanged.
constexpr int MaxPasses = 100;

inline double toDouble(X value) { return static_cast<double>(value); }

}  // namespace

namespace geodesy {

// What depends on the start and the ellipsoid alone: the lookup, r, the
// start in radians, tan U1, cos U1 and sin U1, and 1 / r / r - 1.
DirectFromStart::DirectFromStart(std::int32_t ellipsoid, X startLat, X startLon)
{
    tGeoid geoid;
    GetGeoid(ellipsoid, geoid);
    a_ = geoid.SemiMajor;
    f_ = geoid.Flattening;

    r_ = toDouble(1 - f_);
    const double glat1 = toDouble(startLat * RadiansPerDegree);
    glon1_ = toDouble(startLon * RadiansPerDegree);

    X sinLat1, cosLat1;  // 80-bit intermediates of one formula, never rounded
    geodesy::x87::sincos(glat1, sinLat1, cosLat1);
    tu1_ = toDouble(sinLat1 * r_ / cosLat1);

    cu_ = toDouble(1 / geodesy::x87::sqrt(X(tu1_) * tu1_ + 1));
    su_ = toDouble(X(tu1_) * cu_);
    // Kept in 80 bits, as the intermediate of step 7's formula it is.
    secondEccentricitySquared_ = 1 / X(r_) / r_ - 1;
}

void DirectFromStart::solve(X azimuth, X distance, X& endLat, X& endLon) const
{
    const X a = a_;
    const X f = f_;
    const double r = r_, glon1 = glon1_, cu = cu_, su = su_;

    double faz, tu, sf, cf, baz, sa, c2a;
    double x, c, d, y, sy, cy, cz, e, t1, t2, t3, glat2, glon2;

    faz = toDouble(azimuth * RadiansPerDegree);

    X sinFaz, cosFaz;
    geodesy::x87::sincos(faz, sinFaz, cosFaz);
    sf = toDouble(sinFaz);
    cf = toDouble(cosFaz);

    baz = 0;
    if (cf != 0)
        baz = toDouble(geodesy::x87::atan2(tu1_, cf) * 2);

    sa = toDouble(X(cu) * sf);
    c2a = toDouble(-X(sa) * sa + 1);

    x = toDouble(geodesy::x87::sqrt(secondEccentricitySquared_ * c2a + 1) + 1);
    x = toDouble((X(x) - 2) / x);
    c = toDouble(1 - X(x));
    c = toDouble((X(x) * x / 4 + 1) / c);
    d = toDouble((X(x) * x * 0.375L - 1) * x);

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

void GeodeticDirect(TDirectProblem& problem)
{
    const geodesy::DirectFromStart start(problem.Ellipsoid, problem.StartLat, problem.StartLon);
    start.solve(problem.Azimuth, problem.Distance, problem.EndLat, problem.EndLon);
}
