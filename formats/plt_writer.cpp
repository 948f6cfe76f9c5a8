// The OziExplorer track as one of the ring-file formats: every ring and
// radial of the set through ring::writeRingsTrack, with the track's own fields.
#include <vector>

#include "formats/format_support.h"

namespace formats {

void writePlt(const RingSet& set, rtl::FileSink& sink)
{
    std::vector<ring::TrackRing> rings;
    for (const Centre& centre : set.centres)
        for (const ring::Radius& radius : centreRadii(set, centre))
            rings.push_back({centre.position, radius});
    std::vector<ring::RadialPath> spokes;
    support::forEachRadial(set, [&](const Centre&, const support::Radial&, ring::RadialPath path) {
        spokes.push_back(std::move(path));
    });
    const std::string description = set.description ? *set.description : ring::tracksDescription(set.radii);
    ring::writeRingsTrack(rings, spokes, set.points, set.ellipsoid, set.fillStyle, set.colour, description, sink,
                          rtl::localNow, {set.threads, set.progress});
}

}  // namespace formats
