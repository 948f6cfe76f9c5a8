// The OziExplorer track as one of the ring-file formats: every ring of the
// set through ring::writeRingsTrack, with the track's own fields.
#include <vector>

#include "formats/formats.h"

namespace formats {

void writePlt(const RingSet& set, rtl::FileSink& sink)
{
    std::vector<ring::TrackRing> rings;
    rings.reserve(set.centres.size() * set.radii.size());
    for (const Centre& centre : set.centres)
        for (const ring::Radius& radius : set.radii)
            rings.push_back({centre.position, radius});
    const std::string description = set.description ? *set.description : ring::tracksDescription(set.radii);
    ring::writeRingsTrack(rings, set.points, set.ellipsoid, set.fillStyle, set.colour, description, sink,
                          rtl::localNow, {set.threads, set.progress});
}

}  // namespace formats
