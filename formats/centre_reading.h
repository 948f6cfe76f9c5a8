// Helpers of the centre readers. Not part of the unit's interface.
#pragma once

#include <optional>
#include <string>

#include "formats/format_support.h"

namespace formats::support {

// Why a position cannot be a centre (latitude beyond -90..90, longitude
// beyond -180..180, or not a number), or nothing when it can.
std::optional<std::string> positionFault(rtl::Extended latitude, rtl::Extended longitude);

}  // namespace formats::support
