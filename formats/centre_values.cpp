// A centre's own values from its file, taken over the set's.
#include <array>
#include <charconv>
#include <cmath>

#include "formats/centre_reading.h"
#include "rtl/text.h"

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

namespace support {

namespace {

constexpr std::string_view RadiusValue = "radius", RingsValue = "rings", IntervalValue = "interval",
                           RadialsValue = "radials";
constexpr std::array<std::string_view, 4> CentreValueNames = {RadiusValue, RingsValue, IntervalValue, RadialsValue};

std::optional<int> wholeNumber(std::string_view text, int least, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

std::string notWhole(std::string_view text, int least, int most)
{
    return "'" + std::string(text) + "' is not a whole number from " + std::to_string(least) + " to " +
           std::to_string(most);
}

constexpr int MostRings = 2147483647;

}  // namespace

bool isCentreValueName(std::string_view name) noexcept
{
    for (const std::string_view known : CentreValueNames)
        if (known == name)
            return true;
    return false;
}

std::string centreValueNames()
{
    std::string names;
    for (const std::string_view known : CentreValueNames)
        names += (names.empty() ? "" : ", ") + std::string(known);
    return names;
}

std::optional<std::string> setCentreValue(Centre& centre, std::string_view name, std::string_view given)
{
    const std::string text = rtl::trim(given);
    if (text.empty())
        return std::nullopt;
    if (name == RadiusValue) {
        std::vector<ring::Radius> radii;
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(',', start);
            const ring::DistanceReading reading =
                ring::readDistance(rtl::trim(std::string_view(text).substr(start, comma - start)));
            if (!reading.radius)
                return reading.fault;
            radii.push_back(*reading.radius);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        centre.radii = std::move(radii);
    } else if (name == IntervalValue) {
        const ring::DistanceReading reading = ring::readDistance(text);
        if (!reading.radius)
            return reading.fault;
        centre.interval = *reading.radius;
    } else if (name == RingsValue) {
        const std::optional<int> count = wholeNumber(text, 1, MostRings);
        if (!count)
            return notWhole(text, 1, MostRings);
        centre.rings = *count;
    } else if (name == RadialsValue) {
        const std::optional<int> count = wholeNumber(text, 0, MaxRadials);
        if (!count)
            return notWhole(text, 0, MaxRadials);
        centre.radials = *count;
    }
    return std::nullopt;
}

std::optional<std::string> centreValuesFault(const Centre& centre)
{
    if (!centre.radii.empty() && (centre.rings || centre.interval))
        return std::string(RadiusValue) + " goes instead of " + std::string(RingsValue) + " and " +
               std::string(IntervalValue);
    if (centre.rings && centre.interval) {
        const std::optional<ring::Radius> last = ring::radiusTimes(*centre.interval, *centre.rings);
        if (!last || std::fabs(last->metres) > ring::MaxRadiusMetres)
            return std::to_string(*centre.rings) + " x " + centre.interval->text() + " is " + ring::tooLongText();
    }
    return std::nullopt;
}

}  // namespace support

}  // namespace formats
