// The one ring stream every writer is fed from: the rings and radials of a
// set in the file's order (every centre's rings, centre by centre and
// radius by radius, then every centre's radials, clockwise from the first),
// each with its place and number, their points computed on the set's
// threads, a group of a centre's features at a time, and handed to the
// writer in order. Not part of the unit's interface.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "formats/features.h"
#include "formats/formats.h"
#include "rtl/file_sink.h"
#include "rtl/ordered_work.h"

namespace formats::support {

// A feature's points: a ring's as ring::ringPoints gives them (distances
// empty), a radial's as ring::radialPath gives it; longitudes as the
// solver gives them.
using FeaturePoints = ring::RadialPath;

// Which features a walk visits.
enum class FeatureKinds { RingsAndRadials, RadialsOnly };

// The features of a set in the file's order, one at a time. A centre whose
// values make no rings (formats::firstCentreFault) throws
// std::invalid_argument: front ends refuse such a set before writing it.
class FeatureOrder {
public:
    explicit FeatureOrder(const RingSet& set, FeatureKinds kinds = FeatureKinds::RingsAndRadials);
    // The next feature; nothing after the last.
    std::optional<Feature> next();

private:
    // Moves to the centre `centre_` (or past the last) and resolves its rings.
    void enterCentre();

    const RingSet& set_;
    bool radials_ = false;       // walking the radials, after the rings
    std::size_t centre_ = 0;     // the centre walked, index in set_.centres
    std::size_t ofCentre_ = 0;   // the next feature's place among the centre's
    std::size_t inFile_ = 0;     // the next feature's place among those visited
    ring::CentreRings rings_;    // of centre_
};

// The points of `feature` of `set`.
FeaturePoints featurePoints(const RingSet& set, const Feature& feature);

// One work item of the stream: features that follow each other in the
// file's order, of one centre and one kind, as many as fit MaxGroupPoints
// (at least one), so that the threads hand over a few items a millisecond
// and an item's points stay small however many rings a centre has.
struct FeatureGroup {
    std::vector<Feature> features;
};

// The points of a group at most: a ring counts its set's points, a radial
// the points of its first steps (ring::RadialFirstStep apart). About 130 KB
// of points, and the text made of them, an item.
inline constexpr std::size_t MaxGroupPoints = 4096;

// The features of a set in the file's order (FeatureOrder), a group at a
// time.
class FeatureGroups {
public:
    explicit FeatureGroups(const RingSet& set, FeatureKinds kinds = FeatureKinds::RingsAndRadials);
    // The next group; nothing after the last.
    std::optional<FeatureGroup> next();

private:
    const RingSet& set_;
    FeatureOrder order_;
    std::optional<Feature> ahead_;  // the first feature of the next group
};

// The points of every feature of a group, each handed to `use` with its
// feature in the group's order and dropped after it: a group of rings is
// worked out a centre's azimuth at a time for all its radii
// (ring::concentricRingPoints, with the set's `azimuths`).
void forEachPoints(const RingSet& set, const ring::RingAzimuths& azimuths, const FeatureGroup& group,
                   const std::function<void(const Feature&, const FeaturePoints&)>& use);

// Calls deliver(format(feature, points)) for every feature of the set in
// the file's order. format runs on set.threads threads at once and must
// touch no shared mutable state (what depends on a feature's place comes
// from the feature); deliver runs on the calling thread, in order, with a
// few groups (FeatureGroup) a thread in flight at most. Throws what format
// or deliver throws.
template <typename Format, typename Deliver>
void forEachFeature(const RingSet& set, Format&& format, Deliver&& deliver,
                    FeatureKinds kinds = FeatureKinds::RingsAndRadials)
{
    using Result = std::invoke_result_t<Format&, const Feature&, const FeaturePoints&>;
    using Results = std::vector<Result>;
    // On the calling thread, whose floating-point state the workers take.
    const ring::RingAzimuths azimuths(set.points);
    FeatureGroups groups(set, kinds);
    rtl::computeInOrder<FeatureGroup, Results>(
        std::max(set.threads, 1U), [&groups] { return groups.next(); },
        [&set, &azimuths, &format](const FeatureGroup& group) {
            Results results;
            results.reserve(group.features.size());
            forEachPoints(set, azimuths, group, [&](const Feature& feature, const FeaturePoints& points) {
                results.emplace_back(format(feature, points));
            });
            return results;
        },
        [&deliver](Results&& results) {
            for (Result& result : results)
                deliver(std::move(result));
        });
}

// Tells set.progress, when set, of each ring delivered.
class RingProgress {
public:
    explicit RingProgress(const RingSet& set);
    // After each feature is written: counts the rings.
    void delivered(const Feature& feature);

private:
    const RingSet& set_;
    std::size_t inAll_ = 0;
    std::size_t done_ = 0;
};

// A feature's text and the feature, as writeEachFeature hands them on.
struct FeatureText {
    Feature feature;
    std::string text;
};

// Writes every feature of the set into `sink` as format(feature, points)
// makes its text (on the set's threads, as forEachFeature), in the file's
// order, and tells the set's progress after each ring.
template <typename Format>
void writeEachFeature(const RingSet& set, rtl::FileSink& sink, Format&& format)
{
    RingProgress progress(set);
    forEachFeature(
        set,
        [&format](const Feature& feature, const FeaturePoints& points) {
            return FeatureText{feature, std::string(format(feature, points))};
        },
        [&](FeatureText&& written) {
            sink.write(written.text);
            progress.delivered(written.feature);
        });
}

}  // namespace formats::support
