// What every ring and radial of a file says of itself: its centre, kind,
// number, radius and azimuth, and the labels and names made of them.
#include <algorithm>
#include <array>
#include <cmath>

#include "formats/format_support.h"
#include "rtl/number_format.h"
#include "rtl/text.h"

namespace formats::support {

namespace {

constexpr std::string_view DegreeSign = "\xC2\xB0";  // UTF-8

constexpr AttributeField CentreNameField{"centre_name", AttributeType::Text};
constexpr AttributeField CentreIndexField{"centre_index", AttributeType::Integer};
constexpr AttributeField KindField{"kind", AttributeType::Text};
constexpr AttributeField RingField{"ring", AttributeType::Integer};
// A radius in its unit may have decimals ("1.5").
constexpr AttributeField RadiusField{"radius", AttributeType::Real};
constexpr AttributeField UnitField{"unit", AttributeType::Text};
constexpr AttributeField RadiusMetresField{"radius_m", AttributeType::Real};
constexpr AttributeField AzimuthField{"azimuth", AttributeType::Real};
constexpr std::array AttributeFields{CentreNameField, CentreIndexField, KindField,         RingField,
                                     RadiusField,     UnitField,        RadiusMetresField, AzimuthField};

std::size_t centreIndexOf(const RingSet& set, const Centre& centre)
{
    return static_cast<std::size_t>(&centre - set.centres.data()) + 1;
}

// "1.5 km": the radius as given, its unit apart.
std::string radiusLabel(const ring::Radius& radius)
{
    return radius.numberText() + " " + std::string(radius.unit->name);
}

std::string azimuthLabel(rtl::Extended azimuth)
{
    std::string text = decimalText(azimuth, AzimuthDecimals);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text + std::string(DegreeSign);
}

}  // namespace

std::string decimalText(rtl::Extended value, int decimals)
{
    std::string text = rtl::formatFixed(value, 0, decimals);
    if (text.find('.') == std::string::npos)
        return text + ".0";
    while (text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    return text;
}

Feature ringFeature(const RingSet& set, const Centre& centre, const ring::Radius& radius)
{
    const rtl::Extended metres = std::fabs(radius.metres);
    std::size_t inside = 0;
    // A ring made by a count and an interval is that multiple of it.
    const auto& interval = centre.radii.empty() && (centre.rings || centre.interval)
                               ? (centre.interval ? centre.interval : set.ringInterval)
                               : (centre.radii.empty() ? set.ringInterval : std::nullopt);
    if (interval && interval->digits != 0 && interval->unit == radius.unit && interval->decimals == radius.decimals) {
        inside = static_cast<std::size_t>(std::llabs(radius.digits / interval->digits)) - 1;
    } else {
        const std::vector<ring::Radius> radii = centreRadii(set, centre);
        inside = static_cast<std::size_t>(std::count_if(
            radii.begin(), radii.end(), [metres](const ring::Radius& r) { return std::fabs(r.metres) < metres; }));
    }
    return {centre, centreIndexOf(set, centre), RingKind, inside + 1, radius, 0};
}

Feature radialFeature(const RingSet& set, const Centre& centre, const Radial& radial)
{
    return {centre, centreIndexOf(set, centre), RadialKind, radial.number, radial.length, radial.azimuth};
}

std::vector<Radial> centreRadialList(const RingSet& set, const Centre& centre)
{
    const int count = centreRadials(set, centre);
    std::vector<Radial> radials;
    if (count <= 0)
        return radials;
    const std::vector<ring::Radius> radii = centreRadii(set, centre);
    const auto outermost = std::max_element(radii.begin(), radii.end(), [](const ring::Radius& a, const ring::Radius& b) {
        return std::fabs(a.metres) < std::fabs(b.metres);
    });
    // A spoke runs outward: its length is the outermost radius, made positive.
    ring::Radius length = *outermost;
    if (length.digits < 0) {
        length.digits = -length.digits;
        length.metres = -length.metres;
    }
    const rtl::Extended start = std::fmod(set.radialStart, rtl::Extended(360));
    for (int k = 0; k < count; ++k) {
        // k * 360 / count is exact whenever it is a whole degree.
        rtl::Extended azimuth = start + static_cast<rtl::Extended>(k) * 360 / count;
        if (azimuth < 0)
            azimuth += 360;
        if (azimuth >= 360)
            azimuth -= 360;
        radials.push_back({static_cast<std::size_t>(k) + 1, azimuth, length});
    }
    return radials;
}

std::span<const AttributeField> attributeFields() noexcept { return AttributeFields; }

std::vector<Attribute> featureAttributes(const Feature& feature)
{
    std::vector<Attribute> attributes{
        {CentreNameField, feature.centre.name},
        {CentreIndexField, std::to_string(feature.centreIndex)},
        {KindField, std::string(feature.kind)},
        {RingField, std::to_string(feature.number)},
        {RadiusField, feature.radius.numberText()},
        {UnitField, std::string(feature.radius.unit->name)},
        {RadiusMetresField, decimalText(feature.radius.metres, MetreDecimals)},
    };
    if (feature.radial())
        attributes.push_back({AzimuthField, decimalText(feature.azimuth, AzimuthDecimals)});
    return attributes;
}

std::string featureLabel(const Feature& feature)
{
    const std::string own = feature.radial() ? azimuthLabel(feature.azimuth) : radiusLabel(feature.radius);
    return feature.centre.name.empty() ? own : feature.centre.name + " " + own;
}

std::string featureName(const Feature& feature)
{
    if (!feature.radial())
        return ringName(feature.centre, feature.radius);
    std::string name = "Radial at " + azimuthLabel(feature.azimuth) + " to " + feature.radius.text();
    if (!feature.centre.name.empty())
        name += " around " + feature.centre.name;
    return name + ".";
}

std::string featureDescription(const Feature& feature, std::int32_t ellipsoid)
{
    if (!feature.radial())
        return ringDescriptionText(feature.centre, feature.radius, ellipsoid);
    const std::string ring = ringDescriptionText(feature.centre, feature.radius, ellipsoid);
    // "Centre ..., radius R m, E" becomes "Centre ..., azimuth A, length R m, E".
    const std::size_t radius = ring.find(", radius ");
    return ring.substr(0, radius) + ", azimuth " + azimuthLabel(feature.azimuth) + ", length " +
           ring.substr(radius + std::string_view(", radius ").size());
}

}  // namespace formats::support
