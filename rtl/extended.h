// The 80-bit extended real that positions, distances and ellipsoid values are
// held in. On x86-64 with GCC or Clang `long double` is the x87 format; the
// numeric code depends on that, so a build on anything else must fail here
// rather than produce quietly different digits.
#pragma once

#include <limits>

namespace rtl {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 80-bit format (64-bit significand)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "long double must be the x87 80-bit format (15-bit exponent)");

}  // namespace rtl
