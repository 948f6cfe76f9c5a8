// The one ring stream every writer is fed from: the rings and radials of a
// set in the file's order (every centre's rings, centre by centre and
// radius by radius, then every centre's radials, clockwise from the first),
// each with its place and number, their points computed on the set's
// threads and handed to the writer in order. Not part of the unit's
// interface.
#pragma once

#include <algorithm>
#include <cstddef>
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

// Calls deliver(format(feature, points)) for every feature of the set in
// the file's order. format runs on set.threads threads at once and must
// touch no shared mutable state (what depends on a feature's place comes
// from the feature); deliver runs on the calling thread, in order, with a
// few features a thread in flight at most. Throws what format or deliver
// throws.
template <typename Format, typename Deliver>
void forEachFeature(const RingSet& set, Format&& format, Deliver&& deliver,
                    FeatureKinds kinds = FeatureKinds::RingsAndRadials)
{
    using Result = std::invoke_result_t<Format&, const Feature&, const FeaturePoints&>;
    FeatureOrder order(set, kinds);
    rtl::computeInOrder<Feature, Result>(
        std::max(set.threads, 1U), [&order] { return order.next(); },
        [&set, &format](const Feature& feature) { return Result(format(feature, featurePoints(set, feature))); },
        [&deliver](Result&& result) { deliver(std::move(result)); });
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
