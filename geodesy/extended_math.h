// The 80-bit mathematics the geodesic solver is specified on: sine, cosine,
// square root and two-argument arctangent of x87 extended reals with 80-bit
// results. On x86 they are the x87 instructions themselves (FSIN, FCOS,
// FSINCOS, FSQRT, FPATAN), which is both what the desktop platform's run-time
// library does and several times faster than the C library's sinl family;
// elsewhere the C library stands in. With them, the solver's two ratios of
// degrees and radians and its one rounding to double. Private to geodesy/.
#pragma once

#include <cmath>

#include "rtl/extended.h"

namespace geodesy::x87 {

using rtl::Extended;

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

// FSIN, FCOS and FSINCOS reduce their operand only below 2^63 in magnitude;
// beyond that (and for NaN and the infinities, which fail the comparison) they
// would leave the operand unchanged, so the C library answers instead.
inline bool inTrigRange(Extended x) { return std::fabs(x) < 0x1p63L; }

inline Extended sin(Extended x)
{
    if (!inTrigRange(x))
        return ::sinl(x);
    Extended result;
    __asm__("fsin" : "=t"(result) : "0"(x));
    return result;
}

inline Extended cos(Extended x)
{
    if (!inTrigRange(x))
        return ::cosl(x);
    Extended result;
    __asm__("fcos" : "=t"(result) : "0"(x));
    return result;
}

// Both at once: FSINCOS leaves the cosine in ST(0) and the sine in ST(1).
inline void sincos(Extended x, Extended& sine, Extended& cosine)
{
    if (!inTrigRange(x)) {
        sine = ::sinl(x);
        cosine = ::cosl(x);
        return;
    }
    __asm__("fsincos" : "=t"(cosine), "=u"(sine) : "0"(x));
}

// Correctly rounded to 80 bits; a negative operand gives NaN, as sqrtl does.
inline Extended sqrt(Extended x)
{
    Extended result;
    __asm__("fsqrt" : "=t"(result) : "0"(x));
    return result;
}

// atan2(y, x): FPATAN takes x in ST(0), y in ST(1), pops once and leaves the
// angle of the point (x, y) in -pi..pi.
inline Extended atan2(Extended y, Extended x)
{
    Extended result;
    __asm__("fpatan" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

#else

inline Extended sin(Extended x) { return ::sinl(x); }
inline Extended cos(Extended x) { return ::cosl(x); }
inline void sincos(Extended x, Extended& sine, Extended& cosine)
{
    sine = ::sinl(x);
    cosine = ::cosl(x);
}
inline Extended sqrt(Extended x) { return ::sqrtl(x); }
inline Extended atan2(Extended y, Extended x) { return ::atan2l(y, x); }

#endif

}  // namespace geodesy::x87

namespace geodesy {

// pi/180 and 180/pi, each the 80-bit value nearest to the true ratio.
inline constexpr rtl::Extended RadiansPerDegree = 0.01745329251994329576923690768488612713443L;
inline constexpr rtl::Extended DegreesPerRadian = 57.29577951308232087679815481410517033240547L;

// The one rounding of an assignment to a working quantity of the solver (the
// evaluation rule of direct_solver.cpp): an 80-bit value to the nearest double.
inline double toDouble(rtl::Extended value) { return static_cast<double>(value); }

}  // namespace geodesy
