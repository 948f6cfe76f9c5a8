// Texts the format files share: coordinates, decimals, XML escaping and the
// ellipsoid's name. Not part of the unit's interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/formats.h"

namespace formats::support {

// Nine decimals of a degree, about 0.1 mm, with ".".
inline constexpr int CoordinateDecimals = 9;

// A latitude or longitude (already normalised) as text: "-33.924800000".
std::string coordinateText(rtl::Extended degrees);
// The same text appended to `out`.
void appendCoordinate(std::string& out, rtl::Extended degrees);

// A number with at most `decimals` decimals, "." and the trailing zeros
// dropped but one: "1609.344", "1500.0", "22.5".
std::string decimalText(rtl::Extended value, int decimals);

// Text for XML character data and attribute values: & < > " ' escaped, and
// characters XML 1.0 cannot hold (controls other than tab, LF, CR) dropped;
// a text that is not well-formed UTF-8 is read as Windows-1252.
std::string xmlEscaped(std::string_view text);

// Whether `text` ends in `end`, ASCII letters compared without regard to case.
bool endsWithIgnoringCase(std::string_view text, std::string_view end) noexcept;

// The name of the ellipsoid of a code, as GetGeoid gives it ("WGS_84").
std::string ellipsoidName(std::int32_t code);

// The ring's description for KML and GPX: "Centre 33.9248 S 18.4241 E,
// radius 1609.344 m, WGS_84".
std::string ringDescriptionText(const Centre& centre, const ring::Radius& radius, std::int32_t ellipsoid);

}  // namespace formats::support
