// Helpers the format files share: coordinate texts, XML escaping, extensions,
// lines and the ellipsoid's name. Not part of the unit's interface.
#pragma once

#include <algorithm>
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

// The lines of a text, each without its LF or CR LF.
std::vector<std::string_view> textLines(std::string_view text);

// The name of the ellipsoid of a code, as GetGeoid gives it ("WGS_84").
std::string ellipsoidName(std::int32_t code);

// The ring's description for KML and GPX: "Centre 33.9248 S 18.4241 E,
// radius 1609.344 m, WGS_84".
std::string ringDescriptionText(const Centre& centre, const ring::Radius& radius, std::int32_t ellipsoid);

// Where a ring stands in its file.
struct RingPlace {
    std::size_t centre = 0;  // its centre's index in set.centres
    std::size_t radius = 0;  // its radius's index in set.radii
    std::size_t inFile = 0;  // its index among the file's rings, from 0
};

// The rings of the set in the file's order: centre by centre, radius by
// radius.
class RingOrder {
public:
    explicit RingOrder(const RingSet& set) : set_(set) {}
    std::size_t inAll() const noexcept { return set_.centres.size() * set_.radii.size(); }
    // The next ring's place; nothing after the last.
    std::optional<RingPlace> next() noexcept;

private:
    const RingSet& set_;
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
    std::size_t done = 0;
    rtl::computeInOrder<RingPlace, std::string>(
        static_cast<unsigned>(std::min<std::size_t>(std::max(set.threads, 1U), inAll)),
        [&order] { return order.next(); },
        [&set, &formatRing](const RingPlace& place) {
            const Centre& centre = set.centres[place.centre];
            const ring::Radius& radius = set.radii[place.radius];
            return std::string(formatRing(place, centre, radius,
                                          ring::ringPoints(centre.position, radius.metres, set.ellipsoid,
                                                           set.points)));
        },
        [&](std::string&& text) {
            sink.write(text);
            if (set.progress)
                set.progress(++done, inAll);
        });
}

}  // namespace formats::support
