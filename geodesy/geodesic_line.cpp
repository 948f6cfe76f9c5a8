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

#include <algorithm>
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

void GeodesicLine::position(X distance, X& endLat, X& endLon) const
{
    LinePoint point{this, distance};
    linePositions(std::span(&point, 1));
    endLat = point.endLat;
    endLon = point.endLon;
}

// What depends on the distance, for up to LinePositionsAtOnce points side by
// side: the iteration on sigma, then the end point. Each point's quantities
// are its lane of the arrays, and every stage (the sine and cosine of the
// arc, the cosine of 2 sigma_m, the correction, and so on) runs for every
// point in turn before the next stage: the points do not depend on each
// other, so the processor works on several at once, and each lane goes
// through exactly the steps one point alone does, in the same order.
// A line's quantities are read where a formula needs them.
void GeodesicLine::positionsSideBySide(std::span<LinePoint> points)
{
    const std::size_t n = points.size();
    constexpr std::size_t Lanes = LinePositionsAtOnce;
    double tu[Lanes], y[Lanes], sy[Lanes], cy[Lanes], cz[Lanes], e[Lanes];
    int passes[Lanes];
    std::size_t going[Lanes];  // the lanes still iterating, the first `left` of them
    std::size_t left = n;
    for (std::size_t i = 0; i < n; ++i) {
        const GeodesicLine& line = *points[i].line;
        tu[i] = toDouble(points[i].distance / line.r_ / line.a_ / line.c_);
        y[i] = tu[i];
        passes[i] = 0;
        going[i] = i;
    }

    while (left > 0) {
        for (std::size_t k = 0; k < left; ++k) {
            const std::size_t i = going[k];
            X sinY, cosY;
            geodesy::x87::sincos(y[i], sinY, cosY);
            sy[i] = toDouble(sinY);
            cy[i] = toDouble(cosY);
        }
        for (std::size_t k = 0; k < left; ++k) {
            const std::size_t i = going[k];
            const double baz = points[i].line->twoSigma1_;
            cz[i] = toDouble(geodesy::x87::cos(X(baz) + y[i]));
        }
        std::size_t kept = 0;
        for (std::size_t k = 0; k < left; ++k) {
            const std::size_t i = going[k];
            const double d = points[i].line->d_;
            double c, x, t1, t2, t3;
            e[i] = toDouble(X(cz[i]) * cz[i] * 2 - 1);

            c = y[i];

            x = toDouble(X(e[i]) * cy[i]);
            y[i] = toDouble(X(e[i]) + e[i] - 1);

            t1 = toDouble(X(sy[i]) * sy[i] * 4 - 3);
            t2 = toDouble(X(t1) * y[i] * cz[i] * d / 6 + x);
            t3 = toDouble(X(t2) * d / 4 - cz[i]);
            y[i] = toDouble(X(t3) * sy[i] * d + tu[i]);
            ++passes[i];
            // Equal, smaller or not a number: stop.
            if (std::fabs(X(y[i]) - c) > Eps && passes[i] < MaxPasses)
                going[kept++] = i;
        }
        left = kept;
    }

    // The end point, each stage for every point in turn: the latitude's
    // tangent as numerator and denominator, its arctangent, then the
    // longitude on the sphere, its arctangent, and the longitude.
    double num[Lanes], den[Lanes], glat2[Lanes], x[Lanes];
    for (std::size_t i = 0; i < n; ++i) {
        const GeodesicLine& line = *points[i].line;
        const double cu = line.cu_, su = line.su_, cf = line.cf_, sa = line.sa_, r = line.r_;
        double baz, c, d;
        baz = toDouble(X(cu) * cy[i] * cf - X(su) * sy[i]);
        c = toDouble(geodesy::x87::sqrt(X(sa) * sa + X(baz) * baz) * r);
        d = toDouble(X(su) * cy[i] + X(cu) * sy[i] * cf);
        den[i] = c;
        num[i] = d;
    }
    for (std::size_t i = 0; i < n; ++i)
        glat2[i] = toDouble(geodesy::x87::atan2(num[i], den[i]));
    for (std::size_t i = 0; i < n; ++i) {
        const GeodesicLine& line = *points[i].line;
        const double cu = line.cu_, su = line.su_, cf = line.cf_;
        double c;
        c = toDouble(X(cu) * cy[i] - X(su) * sy[i] * cf);
        den[i] = c;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double sf = points[i].line->sf_;
        x[i] = toDouble(geodesy::x87::atan2(X(sy[i]) * sf, den[i]));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const GeodesicLine& line = *points[i].line;
        const X f = line.f_;
        const double glon1 = line.glon1_, sa = line.sa_, c2a = line.c2a_;
        double c, d, glon2;
        c = toDouble(((-3 * X(c2a) + 4) * f + 4) * c2a * f / 16);
        d = toDouble(((X(e[i]) * cy[i] * c + cz[i]) * sy[i] * c + y[i]) * sa);
        glon2 = toDouble(X(glon1) + x[i] - (1 - X(c)) * d * f);

        // Stored as 80-bit values; the longitude is deliberately not wrapped.
        points[i].endLat = X(glat2[i]) * DegreesPerRadian;
        points[i].endLon = X(glon2) * DegreesPerRadian;
    }
}

void linePositions(std::span<LinePoint> points)
{
    for (std::size_t first = 0; first < points.size(); first += LinePositionsAtOnce)
        GeodesicLine::positionsSideBySide(
            points.subspan(first, std::min(LinePositionsAtOnce, points.size() - first)));
}

}  // namespace geodesy
