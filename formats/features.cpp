// What every ring and radial of a file says of itself: its centre, kind,
// number, radius and azimuth, and the labels and names made of them.

#include "formats/features.h"
#include "formats/text_support.h"
#include "rtl/number_format.h"
#include "rtl/text.h"

namespace formats::support {

namespace {

constexpr std::string_view DegreeSign = "\xC2\xB0";  // UTF-8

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

std::vector<Attribute> featureAttributes(const Feature& feature)
{
    std::vector<Attribute> attributes{
        {"centre_name", feature.centre->name},
        {"centre_index", std::to_string(feature.centreIndex)},
        {"kind", std::string(feature.kind)},
        {"ring", std::to_string(feature.number)},
        {"radius", feature.radius.numberText()},
        {"unit", std::string(feature.radius.unit->name)},
        {"radius_m", decimalText(feature.radius.metres, MetreDecimals)},
    };
    if (feature.radial())
        attributes.push_back({"azimuth", decimalText(feature.azimuth, AzimuthDecimals)});
    return attributes;
}

std::string featureLabel(const Feature& feature)
{
    const std::string own = feature.radial() ? azimuthLabel(feature.azimuth) : radiusLabel(feature.radius);
    return feature.centre->name.empty() ? own : feature.centre->name + " " + own;
}

std::string featureName(const Feature& feature)
{
    if (!feature.radial())
        return ringName(*feature.centre, feature.radius);
    std::string name = "Radial at " + azimuthLabel(feature.azimuth) + " to " + feature.radius.text();
    if (!feature.centre->name.empty())
        name += " around " + feature.centre->name;
    return name + ".";
}

std::string featureDescription(const Feature& feature, std::int32_t ellipsoid)
{
    if (!feature.radial())
        return ringDescriptionText(*feature.centre, feature.radius, ellipsoid);
    const std::string ring = ringDescriptionText(*feature.centre, feature.radius, ellipsoid);
    // "Centre ..., radius R m, E" becomes "Centre ..., azimuth A, length R m, E".
    const std::size_t radius = ring.find(", radius ");
    return ring.substr(0, radius) + ", azimuth " + azimuthLabel(feature.azimuth) + ", length " +
           ring.substr(radius + std::string_view(", radius ").size());
}

}  // namespace formats::support
