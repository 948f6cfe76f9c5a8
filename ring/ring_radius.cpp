// Radii as the user gives them: a decimal number and a unit, kept as digits
// so that a multiple of an interval and the text shown stay exact.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "ring/DS04RING.h"
#include "ring/radius_metres.h"

namespace ring {

namespace {

constexpr std::array<LengthUnit, 5> Units{{
    {"m", 1, 1},
    {"km", 1000, 1},
    {"nm", 1852, 1},           // the international nautical mile
    {"mi", 1609344, 1000},     // the international statute mile
    {"ft", 3048, 10000},       // the international foot
}};

// The largest digits of a multiple: MaxProductDigits nines.
constexpr std::int64_t largestDigits()
{
    std::int64_t largest = 0;
    for (int i = 0; i < MaxProductDigits; ++i)
        largest = largest * 10 + 9;
    return largest;
}

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

rtl::Extended metresOf(std::int64_t digits, int decimals, const LengthUnit& unit)
{
    // Trailing zeros of the digits and decimals cancel: the same number with
    // smaller digits, so that the product below stays exact more often.
    while (decimals > 0 && digits % 10 == 0) {
        digits /= 10;
        --decimals;
    }
    // digits * numerator is exact in the 64-bit significand while it stays
    // below 2^64 (every unit but the mile for MaxDistanceDigits digits); the
    // one division then rounds once.
    rtl::Extended divisor = static_cast<rtl::Extended>(unit.denominator);
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    return static_cast<rtl::Extended>(digits) * static_cast<rtl::Extended>(unit.numerator) / divisor;
}

std::span<const LengthUnit> lengthUnits() noexcept { return Units; }

const LengthUnit* lengthUnitNamed(std::string_view name) noexcept
{
    for (const LengthUnit& unit : Units) {
        bool same = unit.name.size() == name.size();
        for (std::size_t i = 0; same && i < name.size(); ++i)
            same = lowerCase(name[i]) == unit.name[i];
        if (same)
            return &unit;
    }
    return nullptr;
}

std::string lengthUnitNames()
{
    std::string names;
    for (std::size_t i = 0; i < Units.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == Units.size() ? " or " : ", ") + std::string(Units[i].name);
    return names;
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
    return readDistance(text).value;
}

std::optional<Radius> radiusTimes(const Radius& interval, std::int64_t count)
{
    if (count < 1 || interval.unit == nullptr)
        return std::nullopt;
    const std::int64_t magnitude = interval.digits < 0 ? -interval.digits : interval.digits;
    if (magnitude > largestDigits() / count)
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

std::string tracksDescription(const Radius& first, const Radius& last, std::size_t rings)
{
    if (rings <= 2)
        return ringDescription(first);
    return std::string(RingsDescriptionStart) + first.text() + " to " + last.text() + ".";
}

}  // namespace ring
