// The ring stream: the features of a set in the file's order, and their points.
#include <cmath>
#include <stdexcept>

#include "formats/ring_stream.h"

namespace formats::support {

namespace {

constexpr rtl::Extended FullTurn = 360;  // degrees

// The azimuth of radial k (from 0) of `count` around a centre, the first at
// `start`: 0 <= azimuth < 360.
rtl::Extended radialAzimuth(rtl::Extended start, std::size_t k, int count)
{
    // k * 360 / count is exact whenever it is a whole degree.
    rtl::Extended azimuth = std::fmod(start, FullTurn) + static_cast<rtl::Extended>(k) * FullTurn / count;
    // std::fmod keeps the sign of `start`, so the sum lies between -360 and 720 (k < count), and
    // one correction either way is enough: start -30, k 0 gives -30, then 330.
    if (azimuth < 0)
        azimuth += FullTurn;
    // Start 350, k 1 of 4 gives 440, then 80.
    if (azimuth >= FullTurn)
        azimuth -= FullTurn;
    return azimuth;
}

}  // namespace

// With RadialsOnly, radials_ starts true, so the rings are never walked; enterCentre runs here so
// rings_ holds the first centre's rings before the first next().
FeatureOrder::FeatureOrder(const RingSet& set, FeatureKinds kinds)
    : set_(set), radials_(kinds == FeatureKinds::RadialsOnly)
{
    enterCentre();
}

void FeatureOrder::enterCentre()
{
    ofCentre_ = 0;
    // Past the last centre rings_ is left as it was; next() checks centre_ before reading it.
    if (centre_ >= set_.centres.size())
        return;
    ring::Reading<ring::CentreRings> rings = centreRings(set_, set_.centres[centre_]);
    // The centre is numbered from 1 in the message.
    if (!rings.value)
        throw std::invalid_argument("centre " + std::to_string(centre_ + 1) + ": " + rings.fault);
    rings_ = std::move(*rings.value);
}

std::optional<Feature> FeatureOrder::next()
{
    for (;;) {
        if (centre_ >= set_.centres.size()) {
            // Reached once at the end of the rings (then the walk restarts for radials) and once
            // at the end of the radials.
            if (radials_)
                return std::nullopt;
            // The rings are done: the radials follow, from the first centre.
            radials_ = true;
            centre_ = 0;
            enterCentre();
            continue;
        }
        const std::size_t features =
            radials_ ? static_cast<std::size_t>(std::max(rings_.radials, 0)) : rings_.rings.size();
        if (ofCentre_ < features)
            break;
        // A centre with no features of this kind is passed over.
        ++centre_;
        enterCentre();
    }
    Feature feature;
    feature.centre = &set_.centres[centre_];
    feature.centreIndex = centre_ + 1;
    feature.ofCentre = ofCentre_;
    // inFile_ runs on across both passes, so only the very first feature of the walk has inFile 0;
    // writers use that to tell the first feature from the rest.
    feature.inFile = inFile_++;
    if (radials_) {
        feature.kind = RadialKind;
        feature.number = ofCentre_ + 1;
        feature.radius = rings_.radialLength;
        feature.azimuth = radialAzimuth(set_.radialStart, ofCentre_, rings_.radials);
    } else {
        feature.kind = RingKind;
        feature.number = rings_.rings[ofCentre_].number;
        feature.radius = rings_.rings[ofCentre_].radius;
    }
    ++ofCentre_;
    return feature;
}

FeaturePoints featurePoints(const RingSet& set, const Feature& feature)
{
    const TGeoPosition& centre = feature.centre->position;
    if (feature.radial())
        return ring::radialPath(centre, feature.azimuth, std::fabs(feature.radius.metres), set.ellipsoid);
    return {{}, ring::ringPoints(centre, feature.radius.metres, set.ellipsoid, set.points)};
}

namespace {

// What a feature counts of MaxGroupPoints.
std::size_t groupPoints(const RingSet& set, const Feature& feature)
{
    if (!feature.radial())
        return static_cast<std::size_t>(set.points);
    // A radial 2.5 first steps long counts ceil(2.5) + 1 = 4 points.
    const rtl::Extended steps = std::ceil(std::fabs(feature.radius.metres) / ring::RadialFirstStep);
    return steps < MaxGroupPoints ? static_cast<std::size_t>(steps) + 1 : MaxGroupPoints;
}

}  // namespace

FeatureGroups::FeatureGroups(const RingSet& set, FeatureKinds kinds)
    : set_(set), order_(set, kinds), ahead_(order_.next())
{
}

std::optional<FeatureGroup> FeatureGroups::next()
{
    if (!ahead_)
        return std::nullopt;
    FeatureGroup group;
    std::size_t points = groupPoints(set_, *ahead_);
    group.features.push_back(*ahead_);
    for (;;) {
        ahead_ = order_.next();
        // A group never mixes centres or kinds; the feature that ends it stays in ahead_ to open
        // the next group.
        if (!ahead_ || ahead_->centre != group.features.front().centre ||
            ahead_->kind != group.features.front().kind)
            break;
        points += groupPoints(set_, *ahead_);
        // The first feature is always taken, however many points it counts; with 1000 points a
        // ring, four rings make 4000 and a fifth would make 5000, so groups hold four.
        if (points > MaxGroupPoints)
            break;
        group.features.push_back(*ahead_);
    }
    return group;
}

void forEachPoints(const RingSet& set, const ring::RingAzimuths& azimuths, const FeatureGroup& group,
                   const std::function<void(const Feature&, const FeaturePoints&)>& use)
{
    const Feature& first = group.features.front();
    // Every feature of a group has the first's kind.
    if (first.radial()) {
        for (const Feature& feature : group.features)
            use(feature, featurePoints(set, feature));
        return;
    }
    std::vector<rtl::Extended> radii;
    radii.reserve(group.features.size());
    for (const Feature& feature : group.features)
        radii.push_back(feature.radius.metres);
    std::vector<std::vector<TGeoPosition>> rings =
        ring::concentricRingPoints(first.centre->position, radii, set.ellipsoid, azimuths);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const FeaturePoints points{{}, std::move(rings[i])};
        use(group.features[i], points);
    }
}

RingProgress::RingProgress(const RingSet& set) : set_(set)
{
    // Radials are not counted, so inAll_ is the number of rings only.
    if (set.progress)
        inAll_ = ringTotals(set).rings;
}

void RingProgress::delivered(const Feature& feature)
{
    if (set_.progress && !feature.radial())
        set_.progress(++done_, inAll_);
}

}  // namespace formats::support
