// What every ring and radial of a file says of itself: its centre, kind,
// number, radius and azimuth, and the labels and names made of them.
#include <array>

#include "formats/features.h"
#include "formats/text_support.h"
#include "rtl/number_format.h"
#include "rtl/text.h"

namespace formats::support {

namespace {

constexpr std::string_view DegreeSign = "\xC2\xB0";  // UTF-8

constexpr AttributeField CentreNameField{"centre_name", AttributeType::Text};
constexpr AttributeField CentreIndexField{"centre_index", AttributeType::Integer};
constexpr AttributeField KindField{"kind", AttributeType::Text};
constexpr AttributeField RingNumberField{"ring", AttributeType::Integer};
// A radius in its unit may have decimals ("1.5").
constexpr AttributeField RadiusField{"radius", AttributeType::Real};
constexpr AttributeField UnitField{"unit", AttributeType::Text};
constexpr AttributeField RadiusMetresField{"radius_m", AttributeType::Real};
constexpr AttributeField AzimuthField{"azimuth", AttributeType::Real};
// The array's order is the order every format writes the attributes in, and featureAttributes
// builds its list in that same order. Azimuth comes last, so a ring's seven attributes are exactly
// the first seven fields here.
constexpr std::array AttributeFields{CentreNameField, CentreIndexField, KindField,         RingNumberField,
                                     RadiusField,     UnitField,        RadiusMetresField, AzimuthField};

// "1.5 km": the radius as given, its unit apart.
std::string radiusLabel(const ring::Radius& radius)
{
    return radius.numberText() + " " + std::string(radius.unit->name);
}

// decimalText keeps one trailing zero, so a whole azimuth arrives as "45.0" and the ".0" is cut
// here, giving "45" before DegreeSign; 22.5 stays "22.5".
std::string azimuthLabel(rtl::Extended azimuth)
{
    std::string text = decimalText(azimuth, AzimuthDecimals);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text + std::string(DegreeSign);
}

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const AttributeField> attributeFields() noexcept { return AttributeFields; }

std::vector<Attribute> featureAttributes(const Feature& feature)
{
    // Every value is text: radius keeps the number as the radius was given (numberText), while
    // radius_m is the metres to MetreDecimals decimals with trailing zeros dropped.
    std::vector<Attribute> attributes{
        {CentreNameField, feature.centre->name},
        {CentreIndexField, std::to_string(feature.centreIndex)},
        {KindField, std::string(feature.kind)},
        {RingNumberField, std::to_string(feature.number)},
        {RadiusField, feature.radius.numberText()},
        {UnitField, std::string(feature.radius.unit->name)},
        {RadiusMetresField, decimalText(feature.radius.metres, MetreDecimals)},
    };
    // Only a radial gets the eighth attribute; a ring's vector has seven.
    if (feature.radial())
        attributes.push_back({AzimuthField, decimalText(feature.azimuth, AzimuthDecimals)});
    return attributes;
}

std::string featureLabel(const Feature& feature)
{
    const std::string own = feature.radial() ? azimuthLabel(feature.azimuth) : radiusLabel(feature.radius);
    // A blank separates the centre's name from the rest only when there is a name; an unnamed
    // centre's label is the radius or azimuth alone.
    return feature.centre->name.empty() ? own : feature.centre->name + " " + own;
}

std::string featureName(const Feature& feature)
{
    if (!feature.radial())
        return ringName(*feature.centre, feature.radius);
    // A radial's length is feature.radius, so its text() is what follows "to".
    std::string name = "Radial at " + azimuthLabel(feature.azimuth) + " to " + feature.radius.text();
    // The centre's name goes before the closing full stop, which is added last in either case.
    if (!feature.centre->name.empty())
        name += " around " + feature.centre->name;
    return name + ".";
}

std::string featureDescription(const Feature& feature, std::int32_t ellipsoid)
{
    if (!feature.radial())
        return ringDescriptionText(*feature.centre, feature.radius, ellipsoid);
    // Both kinds start from the ring's description; a radial reuses its radius, which is the
    // spoke's length, as the length part.
    const std::string ring = ringDescriptionText(*feature.centre, feature.radius, ellipsoid);
    // "Centre ..., radius R m, E" becomes "Centre ..., azimuth A, length R m, E".
    const std::size_t radius = ring.find(", radius ");
    return ring.substr(0, radius) + ", azimuth " + azimuthLabel(feature.azimuth) + ", length " +
           ring.substr(radius + std::string_view(", radius ").size());
}

}  // namespace formats::support
