// The length of a radius's digits, shared by the files of the ring unit.
// Not part of the unit's interface.
#pragma once

#include <cstdint>

#include "ring/DS04RING.h"

namespace ring {

// digits / 10^decimals times `unit`, in metres, rounded once whenever
// digits times the unit's numerator stays below 2^64. decimals
// 0..MaxDistanceDecimals.
rtl::Extended metresOf(std::int64_t digits, int decimals, const LengthUnit& unit);

}  // namespace ring
