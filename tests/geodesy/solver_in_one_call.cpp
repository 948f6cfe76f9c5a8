// GeodeticDirect as it was before what depends on the start alone moved into
// geodesy::DirectFromStart: every step in one call, kept word for word as the
// reference that the split solver is compared with, bit for bit.
#include <cmath>

#include "geodesy/DS02GEO.h"
#include "geodesy/extended_math.h"
#include "tests/geodesy/solver_in_one_call.h"

namespace geodesy_test {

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

void directInOneCall(TDirectProblem& problem)
{
    tGeoid geoid;
    GetGeoid(problem.Ellipsoid, geoid);
    const X a = geoid.SemiMajor;   // metres, 80-bit, used unrounded
    const X f = geoid.Flattening;  // 80-bit, used unrounded

    double faz, r, glat1, glon1, tu, sf, cf, baz, cu, su, sa, c2a;
    double x, c, d, y, sy, cy, cz, e, t1, t2, t3, glat2, glon2;

    faz = toDouble(problem.Azimuth * RadiansPerDegree);
    r = toDouble(1 - f);
    glat1 = toDouble(problem.StartLat * RadiansPerDegree);
    glon1 = toDouble(problem.StartLon * RadiansPerDegree);

    X sinLat1, cosLat1;  // 80-bit intermediates of one formula, never rounded
    geodesy::x87::sincos(glat1, sinLat1, cosLat1);
    tu = toDouble(sinLat1 * r / cosLat1);

    X sinFaz, cosFaz;
    geodesy::x87::sincos(faz, sinFaz, cosFaz);
    sf = toDouble(sinFaz);
    cf = toDouble(cosFaz);

    baz = 0;
    if (cf != 0)
        baz = toDouble(geodesy::x87::atan2(tu, cf) * 2);

    cu = toDouble(1 / geodesy::x87::sqrt(X(tu) * tu + 1));
    su = toDouble(X(tu) * cu);
    sa = toDouble(X(cu) * sf);
    c2a = toDouble(-X(sa) * sa + 1);

    x = toDouble(geodesy::x87::sqrt((1 / X(r) / r - 1) * c2a + 1) + 1);
    x = toDouble((X(x) - 2) / x);
    c = toDouble(1 - X(x));
    c = toDouble((X(x) * x / 4 + 1) / c);
    d = toDouble((X(x) * x * 0.375L - 1) * x);

    tu = toDouble(problem.Distance / r / a / c);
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
    problem.EndLat = X(glat2) * DegreesPerRadian;
    problem.EndLon = X(glon2) * DegreesPerRadian;
}

}  // namespace geodesy_test
