// A distance as a user writes it, read with the reason when it is none:
// the checks that the command line and the centre files share.
#include <cmath>
#include <cstdint>
#include <string>

#include "ring/DS04RING.h"

namespace ring {

namespace {

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The names of the length units for a message: "m, km, nm, mi or ft".
std::string unitNames()
{
    std::string names;
    const auto units = ring::lengthUnits();
    for (std::size_t i = 0; i < units.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == units.size() ? " or " : ", ") + std::string(units[i].name);
    return names;
}

// A distance text split as ring::parseRadius reads it: the signed number
// and, after any blanks, the unit's name.
struct DistanceParts {
    std::string_view number;
    std::string_view unit;
};

DistanceParts distanceParts(std::string_view text)
{
    std::size_t end = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    while (end < text.size() && (text[end] == '.' || (text[end] >= '0' && text[end] <= '9')))
        ++end;
    std::size_t unit = end;
    while (unit < text.size() && text[unit] == ' ')
        ++unit;
    return {text.substr(0, end), text.substr(unit)};
}

// Whether a number text that parseRadius refused is a zero: digits that are
// all 0, at most one point.
bool isZero(std::string_view number)
{
    if (number.starts_with('+') || number.starts_with('-'))
        number.remove_prefix(1);
    const auto digits = number.find_first_of("0123456789");
    return digits != std::string_view::npos && number.find_first_not_of("0.") == std::string_view::npos &&
           number.find('.') == number.rfind('.');
}

// The text with its unit in lower case, as the unit table names them, so
// that 5NM, 5KM and 1Mi are taken.
std::string withUnitInLowerCase(std::string_view text)
{
    std::string lowered(text);
    const DistanceParts parts = distanceParts(text);
    for (std::size_t i = static_cast<std::size_t>(parts.unit.data() - text.data()); i < lowered.size(); ++i)
        if (lowered[i] >= 'A' && lowered[i] <= 'Z')
            lowered[i] = static_cast<char>(lowered[i] - 'A' + 'a');
    return lowered;
}

}  // namespace

std::string tooLongText()
{
    return "more than " + std::to_string(static_cast<std::int64_t>(MaxRadiusMetres)) + " m either way";
}

DistanceReading readDistance(std::string_view givenText)
{
    const std::string text = withUnitInLowerCase(givenText);
    if (const std::optional<Radius> radius = parseRadius(text)) {
        if (std::fabs(radius->metres) > MaxRadiusMetres)
            return {std::nullopt, quoted(givenText) + " is " + tooLongText()};
        return {radius, {}};
    }
    const DistanceParts parts = distanceParts(text), given = distanceParts(givenText);
    const bool knownUnit = parts.unit.empty() || lengthUnitNamed(parts.unit) != nullptr;
    if (knownUnit && isZero(parts.number))
        return {std::nullopt, "a ring needs a radius other than 0 metres"};
    if (!knownUnit && parseRadius(std::string(parts.number)))
        return {std::nullopt, quoted(givenText) + " has the unknown unit " + quoted(given.unit) + " (units: " +
                                  unitNames() + ")"};
    return {std::nullopt, quoted(givenText) + " is not a distance: a number of at most 15 digits with \".\" and " +
                              "an optional unit " + unitNames()};
}

}  // namespace ring
