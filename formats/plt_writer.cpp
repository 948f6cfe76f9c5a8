// The OziExplorer track as one of the ring-file formats: the one- and
// two-ring forms through ring::writeRingTrack, byte for byte as the Create
// command writes them; every other set in the general form, fed by the ring
// stream like every other format.
#include <string>
#include <vector>

#include "formats/ring_stream.h"

namespace formats {

namespace {

// A feature's position fields, one a point, as ring::TrackLines formats
// them on the workers; the moments are added as each line is written.
struct TrackPositions {
    support::Feature feature;
    std::string texts;
    std::vector<std::size_t> ends;  // where each point's text ends in `texts`

    std::string_view position(std::size_t k) const
    {
        const std::size_t start = k == 0 ? 0 : ends[k - 1];
        return std::string_view(texts).substr(start, ends[k] - start);
    }
};

// The rings of the one- and two-ring forms: one ring, or two of different
// radii around one place; whole metres, one point a degree, no radial.
struct DesignedForm {
    TGeoPosition centre;
    std::int32_t first = 0;
    std::int32_t second = 0;
};

std::optional<DesignedForm> designedForm(const RingSet& set, const RingTotals& totals)
{
    if (set.points != ring::DefaultRingPoints || totals.radials > 0 || totals.rings == 0 || totals.rings > 2)
        return std::nullopt;
    std::vector<std::pair<TGeoPosition, ring::Radius>> rings;
    for (const Centre& centre : set.centres) {
        const ring::Reading<ring::CentreRings> own = centreRings(set, centre);
        for (const ring::NumberedRing& ring : own.value->rings)
            rings.emplace_back(centre.position, ring.radius);
    }
    for (const auto& [centre, radius] : rings)
        if (!radius.wholeMetres())
            return std::nullopt;
    const TGeoPosition& first = rings.front().first;
    const TGeoPosition& second = rings.back().first;
    if (rings.size() == 2 && (first.Latitude != second.Latitude || first.Longitude != second.Longitude ||
                              rings.front().second.metres == rings.back().second.metres))
        return std::nullopt;
    return DesignedForm{first, static_cast<std::int32_t>(rings.front().second.metres),
                        static_cast<std::int32_t>(rings.back().second.metres)};
}

// The description when the set gives none: the rings of the first centre,
// its own where its file gives them; around centres that all take the
// request's rings, those rings.
std::string defaultTrackDescription(const RingSet& set)
{
    const ring::Reading<ring::CentreRings> first = centreRings(set, set.centres.front());
    const std::vector<ring::NumberedRing>& rings = first.value->rings;
    return ring::tracksDescription(rings.front().radius, rings.back().radius, rings.size());
}

// The point lines of every radial: their paths are spaced by their bends,
// so line 6 needs them computed once before the file is written.
std::size_t radialPointsInAll(const RingSet& set)
{
    std::size_t points = 0;
    support::forEachFeature(
        set, [](const support::Feature&, const support::FeaturePoints& path) { return path.points.size(); },
        [&points](std::size_t count) { points += count; }, support::FeatureKinds::RadialsOnly);
    return points;
}

}  // namespace

void writePlt(const RingSet& set, rtl::FileSink& sink)
{
    if (set.centres.empty())
        return;
    const RingTotals totals = ringTotals(set);
    const std::string description = set.description ? *set.description : defaultTrackDescription(set);
    if (const std::optional<DesignedForm> form = designedForm(set, totals)) {
        ring::writeRingTrack(sink, form->centre, form->first, form->second, set.ellipsoid, set.fillStyle, set.colour,
                             description, set.clock);
        if (set.progress)
            set.progress(totals.rings, totals.rings);
        return;
    }
    ring::TrackLines lines(sink, set.clock);
    const std::size_t pointLines =
        totals.rings * static_cast<std::size_t>(set.points) + (totals.radials > 0 ? radialPointsInAll(set) : 0);
    lines.writeHeader(totals.rings == 1 ? ring::UnfilledStyle : set.fillStyle, set.colour, description,
                      std::to_string(pointLines));
    support::RingProgress progress(set);
    support::forEachFeature(
        set,
        [](const support::Feature& feature, const support::FeaturePoints& points) {
            TrackPositions positions{feature, {}, {}};
            positions.ends.reserve(points.points.size());
            for (const TGeoPosition& point : points.points) {
                ring::TrackLines::appendPosition(positions.texts, point.Latitude, point.Longitude);
                positions.ends.push_back(positions.texts.size());
            }
            return positions;
        },
        [&](TrackPositions&& positions) {
            // Every ring and radial but the first starts a segment of its own.
            for (std::size_t k = 0; k < positions.ends.size(); ++k)
                lines.writePoint(positions.position(k),
                                 k == 0 && positions.feature.inFile > 0 ? ring::TrackLines::BreakFlag : 0);
            progress.delivered(positions.feature);
        });
}

}  // namespace formats
