// A centre's own values from its file, taken over the set's, and the rings
// every centre of a set gets.
#include <array>
#include <utility>

#include "formats/centre_reading.h"

namespace formats {

ring::Reading<ring::CentreRings> centreRings(const RingSet& set, const Centre& centre)
{
    // The centre's own values take precedence over the set's rings, as ring::centreRings combines
    // them.
    return ring::centreRings(set.rings, centre.own);
}

std::optional<CentreFault> firstCentreFault(const RingSet& set)
{
    // Centres are checked in order, and only the first fault is returned.
    for (std::size_t i = 0; i < set.centres.size(); ++i)
        if (std::optional<ring::RingFieldFault> fault = ring::centreRingsFault(set.rings, set.centres[i].own))
            return CentreFault{i, std::move(*fault)};
    return std::nullopt;
}

std::string centreFaultText(std::string_view fileName, const RingSet& set, const CentreFault& fault)
{
    const Centre& centre = set.centres[fault.index];
    std::string text(fileName);
    if (centre.line > 0)
        text += ":" + std::to_string(centre.line);
    return text + ": waypoint " + std::to_string(fault.index + 1) + ", value '" +
           std::string(support::centreValueName(fault.fault.field)) + "': " + fault.fault.reason;
}

RingTotals ringTotals(const RingSet& set)
{
    RingTotals totals;
    for (const Centre& centre : set.centres)
        if (const ring::Reading<ring::CentreRings> rings = centreRings(set, centre); rings.value) {
            totals.rings += rings.value->rings.size();
            totals.radials += static_cast<std::size_t>(rings.value->radials);
        }
    return totals;
}

namespace support {

namespace {

struct CentreValueName {
    std::string_view name;
    ring::RingField field;
};
// The names are lower case and are compared exactly. Their order fixes the text of
// centreValueNames.
constexpr std::array<CentreValueName, 4> CentreValueNames{{
    {"radius", ring::RingField::Radius},
    {"rings", ring::RingField::Rings},
    {"interval", ring::RingField::Interval},
    {"radials", ring::RingField::Radials},
}};

const CentreValueName* centreValueNamed(std::string_view name) noexcept
{
    for (const CentreValueName& known : CentreValueNames)
        if (known.name == name)
            return &known;
    return nullptr;
}

}  // namespace

std::string_view centreValueName(ring::RingField field) noexcept
{
    for (const CentreValueName& known : CentreValueNames)
        if (known.field == field)
            return known.name;
    // A field that has no name in the table gives an empty view.
    return {};
}

bool isCentreValueName(std::string_view name) noexcept { return centreValueNamed(name) != nullptr; }

std::string centreValueNames()
{
    std::string names;
    // This gives "radius, rings, interval, radials".
    for (const CentreValueName& known : CentreValueNames)
        names += (names.empty() ? "" : ", ") + std::string(known.name);
    return names;
}

std::optional<std::string> setCentreValue(Centre& centre, std::string_view name, std::string_view text)
{
    const CentreValueName* value = centreValueNamed(name);
    // An unknown name sets nothing and returns nothing, exactly as a success does, so callers tell
    // the two apart with isCentreValueName.
    if (value == nullptr)
        return std::nullopt;
    // An empty cell leaves the set's value.
    if (std::optional<ring::RingFieldFault> fault =
            ring::setRingValue(centre.own, value->field, text, {}, /*blankSetsNothing=*/true))
        return std::move(fault->reason);
    return std::nullopt;
}

std::optional<std::string> centreValuesFault(const Centre& centre)
{
    // This checks the values together after each has been set on its own; setCentreValue does not
    // check them together.
    if (std::optional<ring::RingFieldFault> fault = ring::ringValuesFault(centre.own))
        return std::move(fault->reason);
    return std::nullopt;
}

}  // namespace support

}  // namespace formats
