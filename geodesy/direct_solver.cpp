// GeodeticDirect: Vincenty's direct formula, in the iterative form of the NGS
// FORWARD program, in three stages: what depends on the start alone
// (DirectFromStart, here), what depends on the azimuth as well and what
// depends on the distance too (GeodesicLine, geodesic_line.cpp).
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
// A quantity kept from one stage for the next is a member named after it
// (cu_, su_), or after what it is where the name is reused (tu1_, twoSigma1_).
//
// Evaluation rule: every working quantity above (the lower-case names) is a
// double. Every right-hand side is evaluated in 80-bit, left to right, and
// rounded to double only when it is assigned. C++ would evaluate `x * x` of
// two doubles in double, so the first operand of every product, quotient, sum
// and difference of working quantities is widened explicitly with X(...);
// each toDouble (a static_cast<double>) is the one rounding of its
// assignment. Do not regroup, factor or "simplify" a formula: the operand
// order fixes the last bits of the result. A member holds the double its
// assignment rounded to, so splitting the stages moves no bit. Only a NaN's
// sign (from a NaN or infinite input) is beyond the rule: the compiler may
// move a negation across a product, and an operation on two NaNs passes one
// on by the order it is handed them.

#include "geodesy/DS02GEO.h"
#include "geodesy/extended_math.h"

namespace geodesy {

namespace {
using X = rtl::Extended;
}  // namespace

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

GeodesicLine DirectFromStart::line(X azimuth) const { return GeodesicLine(*this, azimuth); }

void DirectFromStart::solve(X azimuth, X distance, X& endLat, X& endLon) const
{
    GeodesicLine(*this, azimuth).position(distance, endLat, endLon);
}

}  // namespace geodesy

void GeodeticDirect(TDirectProblem& problem)
{
    const geodesy::DirectFromStart start(problem.Ellipsoid, problem.StartLat, problem.StartLon);
    start.solve(problem.Azimuth, problem.Distance, problem.EndLat, problem.EndLon);
}
