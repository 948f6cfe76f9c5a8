// A centre's own values from its file, taken over the set's.
#include <cmath>

#include "formats/formats.h"

namespace formats {

namespace {

// The count and interval a centre's own values make with the set's, when
// it has either.
struct OwnSpacing {
    std::optional<std::int32_t> count;
    std::optional<ring::Radius> interval;
};

std::optional<OwnSpacing> ownSpacing(const RingSet& set, const Centre& centre)
{
    if (!centre.rings && !centre.interval)
        return std::nullopt;
    return OwnSpacing{centre.rings ? centre.rings : set.ringCount,
                      centre.interval ? centre.interval : set.ringInterval};
}

}  // namespace

std::optional<std::string> centreRadiiFault(const RingSet& set, const Centre& centre)
{
    if (!centre.radii.empty())
        return std::nullopt;
    const std::optional<OwnSpacing> spacing = ownSpacing(set, centre);
    if (!spacing)
        return std::nullopt;
    if (!spacing->interval)
        return "a ring count of " + std::to_string(*spacing->count) + " needs an interval";
    if (!spacing->count)
        return "an interval of " + spacing->interval->text() + " needs a ring count";
    const std::optional<ring::Radius> last = ring::radiusTimes(*spacing->interval, *spacing->count);
    if (!last || std::fabs(last->metres) > ring::MaxRadiusMetres)
        return std::to_string(*spacing->count) + " x " + spacing->interval->text() + " is " + ring::tooLongText();
    return std::nullopt;
}

std::vector<ring::Radius> centreRadii(const RingSet& set, const Centre& centre)
{
    if (!centre.radii.empty())
        return centre.radii;
    const std::optional<OwnSpacing> spacing = ownSpacing(set, centre);
    if (!spacing || centreRadiiFault(set, centre))
        return set.radii;
    std::vector<ring::Radius> radii;
    radii.reserve(static_cast<std::size_t>(*spacing->count));
    for (std::int32_t k = 1; k <= *spacing->count; ++k)
        radii.push_back(*ring::radiusTimes(*spacing->interval, k));
    return radii;
}

int centreRadials(const RingSet& set, const Centre& centre)
{
    return centre.radials ? *centre.radials : set.radials;
}

}  // namespace formats
