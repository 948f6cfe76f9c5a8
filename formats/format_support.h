// Helpers the format files share: coordinate texts, XML escaping, extensions,
// lines and the ellipsoid's name. Not part of the unit's interface.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/formats.h"
#include "rtl/ordered_work.h"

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

// The name of the ellipsoid of a code, as GetGeoid gives it ("WGS_84").
std::string ellipsoidName(std::int32_t code);

// The ring's description for KML and GPX: "Centre 33.9248 S 18.4241 E,
// radius 1609.344 m, WGS_84".
std::string ringDescriptionText(const Centre& centre, const ring::Radius& radius, std::int32_t ellipsoid);

// A number with at most `decimals` decimals, "." and the trailing zeros
// dropped but one: "1609.344", "1500.0", "22.5".
std::string decimalText(rtl::Extended value, int decimals);

// The attributes every feature of a ring file carries, in every format.
inline constexpr std::string_view RingKind = "ring";
inline constexpr std::string_view RadialKind = "radial";
inline constexpr int MetreDecimals = 9;    // of radius_m
inline constexpr int AzimuthDecimals = 9;  // of a radial's azimuth, degrees

// A ring's or radial's place in its set. `centre` is an element of
// set.centres.
struct Feature {
    const Centre& centre;
    std::size_t centreIndex;       // from 1, in the order of set.centres
    std::string_view kind;         // RingKind or RadialKind
    std::size_t number;            // a ring's from 1 outward from its centre; a radial's from 1 clockwise from the first
    const ring::Radius& radius;    // a ring's radius; a radial's length, its centre's outermost radius
    rtl::Extended azimuth = 0;     // a radial's, degrees, 0 <= azimuth < 360
    bool radial() const noexcept { return kind == RadialKind; }
};

// The feature of the ring of `radius` (one of centreRadii(set, centre))
// around `centre`: equal radii share a number.
Feature ringFeature(const RingSet& set, const Centre& centre, const ring::Radius& radius);

// A radial of a centre: its number from 1, its azimuth and its length.
struct Radial {
    std::size_t number = 0;
    rtl::Extended azimuth = 0;  // degrees, 0 <= azimuth < 360
    ring::Radius length;        // the centre's outermost ring's radius (largest either way)
};
Feature radialFeature(const RingSet& set, const Centre& centre, const Radial& radial);

// The attributes of a feature as texts, by name, in the order every format
// writes them: centre_name, centre_index, kind, ring, radius, unit,
// radius_m, and for a radial azimuth.
struct Attribute {
    std::string_view name;
    std::string value;
};
std::vector<Attribute> featureAttributes(const Feature& feature);

// The label of a feature, as a map shows it: "1.5 km" or "Harbour 1.5 km"
// for a ring, "45°" or "Harbour 45°" for a radial.
std::string featureLabel(const Feature& feature);
// The name of a feature in GPX and GeoJSON: ringName for a ring; "Radial at
// 45° to 1.5km." or "Radial at 45° to 1.5km around Harbour." for a radial.
std::string featureName(const Feature& feature);
// The ellipsoid-aware description of KML and GPX: ringDescriptionText, with
// "azimuth 45°, length ..." in place of the radius for a radial.
std::string featureDescription(const Feature& feature, std::int32_t ellipsoid);

// Where a ring stands in its file.
struct RingPlace {
    std::size_t centre = 0;  // its centre's index in set.centres
    std::size_t radius = 0;  // its index among its centre's radii (centreRadii)
    std::size_t inFile = 0;  // its index among the file's rings, from 0
    ring::Radius value;      // its radius
};

// The rings of the set in the file's order: centre by centre, radius by
// radius (centreRadii).
class RingOrder {
public:
    explicit RingOrder(const RingSet& set);
    std::size_t inAll() const noexcept { return inAll_; }
    // The next ring's place; nothing after the last.
    std::optional<RingPlace> next();

private:
    const RingSet& set_;
    std::size_t inAll_ = 0;
    std::vector<ring::Radius> radii_;  // of the centre of place_
    RingPlace place_;
};

// Writes every ring of the set into `sink` as `formatRing(place, centre,
// radius, points)` makes its text (points as ring::ringPoints gives them,
// longitudes as the solver gives them), in the file's order, and tells the
// set's progress after each. The rings are computed and formatted on
// set.threads threads at once, so formatRing must touch no shared mutable
// state (what depends on the ring's place comes from `place`); they are
// written in order on the calling thread, with a few rings a thread in
// flight at most. Throws what the sink or formatRing throws.
template <typename FormatRing>
void forEachRing(const RingSet& set, rtl::FileSink& sink, FormatRing&& formatRing)
{
    RingOrder order(set);
    const std::size_t inAll = order.inAll();
    if (inAll == 0)
        return;
    std::size_t done = 0;
    rtl::computeInOrder<RingPlace, std::string>(
        static_cast<unsigned>(std::min<std::size_t>(std::max(set.threads, 1U), inAll)),
        [&order] { return order.next(); },
        [&set, &formatRing](const RingPlace& place) {
            const Centre& centre = set.centres[place.centre];
            return std::string(formatRing(place, centre, place.value,
                                          ring::ringPoints(centre.position, place.value.metres, set.ellipsoid,
                                                           set.points)));
        },
        [&](std::string&& text) {
            sink.write(text);
            if (set.progress)
                set.progress(++done, inAll);
        });
}

// The radials of one centre (centreRadials of them), the first at
// set.radialStart, evenly spaced clockwise.
std::vector<Radial> centreRadialList(const RingSet& set, const Centre& centre);

// Calls `radial(centre, radial, path)` for every radial of the set, centre
// by centre, clockwise from the first, with its points (ring::radialPath).
template <typename RadialFunction>
void forEachRadial(const RingSet& set, RadialFunction&& radial)
{
    for (const Centre& centre : set.centres)
        for (const Radial& spoke : centreRadialList(set, centre))
            radial(centre, spoke,
                   ring::radialPath(centre.position, spoke.azimuth, std::fabs(spoke.length.metres), set.ellipsoid));
}

}  // namespace formats::support
