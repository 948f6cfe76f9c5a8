// Radii as the user gives them: a decimal number and a unit, kept as digits
// so that a multiple of an interval and the text shown stay exact.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "ring/DS04RING.h"

namespace ring {

namespace {

constexpr std::array<LengthUnit, 5> Units{{
    {"m", 1, 1},
    {"km", 1000, 1},
    {"nm", 1852, 1},           // the international nautical mile
    {"mi", 1609344, 1000},     // the international statute mile
    {"ft", 3048, 10000},       // the international foot
}};

constexpr int MaxDigits = 15;  // so that digits times any numerator stays below 2^63

rtl::Extended metresOf(std::int64_t digits, int decimals, const LengthUnit& unit)
{
    // digits * numerator is exact in the 64-bit significand (below 2^63);
    // the one division rounds once.
    rtl::Extended divisor = static_cast<rtl::Extended>(unit.denominator);
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    return static_cast<rtl::Extended>(digits) * static_cast<rtl::Extended>(unit.numerator) / divisor;
}

}  // namespace

std::span<const LengthUnit> lengthUnits() noexcept { return Units; }

const LengthUnit* lengthUnitNamed(std::string_view name) noexcept
{
    for (const LengthUnit& unit : Units)
        if (unit.name == name)
            return &unit;
    return nullptr;
}

std::string Radius::text() const
{
    return numberText() + std::string(unit ? unit->name : Units[0].name);
}

std::string Radius::numberText() const
{
    const bool negative = digits < 0;
    std::string number = std::to_string(negative ? -digits : digits);
    if (decimals > 0) {
        if (number.size() <= static_cast<std::size_t>(decimals))
            number.insert(0, static_cast<std::size_t>(decimals) + 1 - number.size(), '0');
        number.insert(number.size() - static_cast<std::size_t>(decimals), ".");
    }
    return (negative ? "-" : "") + number;
}

bool Radius::wholeMetres() const noexcept
{
    return metres == std::trunc(metres) && metres >= std::numeric_limits<std::int32_t>::min() &&
           metres <= std::numeric_limits<std::int32_t>::max();
}

std::optional<Radius> parseRadius(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    Radius radius;
    int digitCount = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (++digitCount > MaxDigits)
                return std::nullopt;
            radius.digits = radius.digits * 10 + (c - '0');
            if (point)
                ++radius.decimals;
        } else {
            break;
        }
    }
    if (digitCount == 0 || (point && radius.decimals == 0 && text[at - 1] == '.'))
        return std::nullopt;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const std::string_view unitName = text.substr(at);
    radius.unit = unitName.empty() ? &Units[0] : lengthUnitNamed(unitName);
    if (radius.unit == nullptr || radius.digits == 0)
        return std::nullopt;
    if (negative)
        radius.digits = -radius.digits;
    radius.metres = metresOf(radius.digits, radius.decimals, *radius.unit);
    return radius;
}

std::optional<Radius> radiusTimes(const Radius& interval, std::int64_t count)
{
    constexpr std::int64_t Largest = 999'999'999'999'999;  // MaxDigits nines
    if (count < 1 || interval.unit == nullptr)
        return std::nullopt;
    const std::int64_t magnitude = interval.digits < 0 ? -interval.digits : interval.digits;
    if (magnitude > Largest / count)
        return std::nullopt;
    Radius radius = interval;
    radius.digits = interval.digits * count;
    radius.metres = metresOf(radius.digits, radius.decimals, *radius.unit);
    return radius;
}

Radius radiusOfMetres(std::int32_t metres)
{
    Radius radius;
    radius.digits = metres;
    radius.unit = &Units[0];
    radius.metres = metres;
    return radius;
}

std::string ringDescription(const Radius& radius)
{
    return std::string(RingDescriptionStart) + radius.text() + ".";
}

std::string tracksDescription(std::span<const Radius> radii)
{
    if (radii.size() <= 2)
        return ringDescription(radii.front());
    return std::string(RingsDescriptionStart) + radii.front().text() + " to " + radii.back().text() + ".";
}

}  // namespace ring
