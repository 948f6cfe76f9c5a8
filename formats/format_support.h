// Helpers the format files share: coordinate texts, XML escaping, extensions,
// lines and the ellipsoid's name. Not part of the unit's interface.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/formats.h"

namespace formats::support {

// Nine decimals of a degree, about 0.1 mm, with ".".
inline constexpr int CoordinateDecimals = 9;

// A latitude or longitude (already normalised) as text: "-33.924800000".
std::string coordinateText(rtl::Extended degrees);

// Text for XML character data and attribute values: & < > " ' escaped, and
// characters XML 1.0 cannot hold (controls other than tab, LF, CR) dropped;
// a text that is not well-formed UTF-8 is read as Windows-1252.
std::string xmlEscaped(std::string_view text);

// Whether `text` ends in `end`, ASCII letters compared without regard to case.
bool endsWithIgnoringCase(std::string_view text, std::string_view end) noexcept;

// The lines of a text, each without its LF or CR LF.
std::vector<std::string_view> textLines(std::string_view text);

// The name of the ellipsoid of a code, as GetGeoid gives it ("WGS_84").
std::string ellipsoidName(std::int32_t code);

// The ring's description for KML and GPX: "Centre 33.9248 S 18.4241 E,
// radius 1609.344 m, WGS_84".
std::string ringDescriptionText(const Centre& centre, const ring::Radius& radius, std::int32_t ellipsoid);

// Calls `ring(centre, radius, points)` for every ring of the set, centre by
// centre, radius by radius, with the ring's points (longitudes as the solver
// gives them), and the set's progress after each.
template <typename RingFunction>
void forEachRing(const RingSet& set, RingFunction&& ring)
{
    const std::size_t inAll = set.centres.size() * set.radii.size();
    std::size_t done = 0;
    for (const Centre& centre : set.centres)
        for (const ring::Radius& radius : set.radii) {
            ring(centre, radius, ring::ringPoints(centre.position, radius.metres, set.ellipsoid, set.points));
            if (set.progress)
                set.progress(++done, inAll);
        }
}

}  // namespace formats::support
