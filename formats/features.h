// What every ring and radial of a ring file says of itself, in every
// format: its centre, kind, number, radius and azimuth, and the labels,
// names and attributes made of them. Not part of the unit's interface.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/formats.h"

namespace formats::support {

inline constexpr std::string_view RingKind = "ring";
inline constexpr std::string_view RadialKind = "radial";
inline constexpr int MetreDecimals = 9;    // of radius_m
inline constexpr int AzimuthDecimals = 9;  // of a radial's azimuth, degrees

// A ring or radial and its place in its file.
struct Feature {
    const Centre* centre = nullptr;  // an element of the set's centres
    std::size_t centreIndex = 0;     // from 1, in the order of the set's centres
    std::string_view kind;           // RingKind or RadialKind
    // A ring's from 1 outward from its centre (ring::NumberedRing); a
    // radial's from 1 clockwise from the first.
    std::size_t number = 0;
    ring::Radius radius;             // a ring's radius; a radial's length, its centre's outermost radius
    rtl::Extended azimuth = 0;       // a radial's, degrees, 0 <= azimuth < 360
    std::size_t ofCentre = 0;        // its place among its centre's features of its kind, from 0
    std::size_t inFile = 0;          // its place among the file's features (the rings, then the radials), from 0
    bool radial() const noexcept { return kind == RadialKind; }
};

// What an attribute's values are, for the formats that declare it (KML's
// SimpleField types).
enum class AttributeType { Text, Integer, Real };

// An attribute's name and the type of its values.
struct AttributeField {
    std::string_view name;
    AttributeType type;
};

// Every attribute a feature may carry, in the order every format writes
// them: centre_name, centre_index, kind, ring, radius, unit, radius_m, and a
// radial's azimuth, the one a ring lacks.
std::span<const AttributeField> attributeFields() noexcept;

// The attributes of a feature as texts, in the order of attributeFields(),
// a ring's without the azimuth.
struct Attribute : AttributeField {
    std::string value;
};
std::vector<Attribute> featureAttributes(const Feature& feature);

// The label of a feature, as a map shows it: "1.5 km" or "Harbour 1.5 km"
// for a ring, "45°" or "Harbour 45°" for a radial.
std::string featureLabel(const Feature& feature);
// The name of a feature in GPX and GeoJSON: ringName for a ring; "Radial at
// 45° to 1.5km." or "Radial at 45° to 1.5km around Harbour." for a radial.
std::string featureName(const Feature& feature);
// The ellipsoid-aware description of KML and GPX: ringDescriptionText, with
// "azimuth 45°, length ..." in place of the radius for a radial.
std::string featureDescription(const Feature& feature, std::int32_t ellipsoid);

}  // namespace formats::support
