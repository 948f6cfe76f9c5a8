// The one reader of a ring request's texts: distances, lists of them,
// counts and degrees, with the reasons a text is refused; and the rings a
// centre gets from the request's values and its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ring/DS04RING.h"
#include "ring/radius_metres.h"
#include "rtl/number_conversion.h"

namespace ring {

namespace {

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal number as written: its significant digits (leading zeros not
// counted), the digits after its point, its exponent, and what follows it
// after any blanks.
struct WrittenNumber {
    bool negative = false;
    std::int64_t digits = 0;  // the first MaxDistanceDigits significant digits
    int significant = 0;      // significant digits written
    int decimals = 0;         // digits after the point
    long exponent = 0;        // of an "e" part, cut to +-ExponentCut
    std::string_view rest;    // the unit, or whatever is not a number
};

constexpr long ExponentCut = 100000;  // beyond any exponent a distance can take

// Nothing when `text` does not start with a number.
std::optional<WrittenNumber> writtenNumber(std::string_view text)
{
    WrittenNumber number;
    std::size_t at = 0;
    // At most one sign is taken, so "--5" leaves "-5" after the sign, finds no digit and is
    // refused.
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        number.negative = text[at++] == '-';
    bool digit = false, point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        // Only the first point belongs to the number: in "1.2.3" the second point ends it, the
        // rest ".3" is not letters, and readDistance refuses the text.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!isDigit(c))
            break;
        digit = true;
        if (point)
            ++number.decimals;
        // Leading zeros are skipped but still count as decimals: "0.05" gives digits 5,
        // significant 1, decimals 2.
        if (number.significant > 0 || c != '0') {
            // Digits past MaxDistanceDigits are counted in significant but dropped from digits, so
            // readDistance refuses the text on that count instead of overflowing.
            if (++number.significant <= MaxDistanceDigits)
                number.digits = number.digits * 10 + (c - '0');
        }
    }
    // A lone sign or point, such as "-" or ".", has no digit and is no number.
    if (!digit)
        return std::nullopt;
    // An exponent: "e" or "E", an optional sign, digits.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // The exponent is taken only when a digit follows; in "5e" or "5e+" the "e" stays in rest
        // and is then read as a unit name.
        std::size_t end = at + 1;
        // The sign is looked at before it is skipped, so "e-3" gives -3 and "e+3" gives 3.
        const bool negativeExponent = end < text.size() && text[end] == '-';
        if (end < text.size() && (text[end] == '+' || text[end] == '-'))
            ++end;
        if (end < text.size() && isDigit(text[end])) {
            long exponent = 0;
            for (; end < text.size() && isDigit(text[end]); ++end)
                exponent = std::min(exponent * 10 + (text[end] - '0'), ExponentCut);
            number.exponent = negativeExponent ? -exponent : exponent;
            at = end;
        }
    }
    // Blanks between number and unit are skipped, so "5 km" and "5km" both leave "km" in rest.
    while (at < text.size() && isBlank(text[at]))
        ++at;
    number.rest = text.substr(at);
    return number;
}

std::string notADistance(std::string_view given)
{
    return quoted(given) + " is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit " +
           lengthUnitNames();
}

std::string notWhole(std::string_view given, std::int32_t least, std::int32_t most)
{
    return quoted(given) + " is not a whole number from " + std::to_string(least) + " to " + std::to_string(most);
}

// The fault of the last of `count` rings `interval` apart, or nothing.
std::optional<std::string> lastRingFault(std::int32_t count, const Radius& interval)
{
    // The product is written as the user gave it, such as "3 x 2 km", for either message.
    const std::string product = std::to_string(count) + " x " + interval.text();
    const std::optional<Radius> last = radiusTimes(interval, count);
    if (!last)
        return product + " has more than " + std::to_string(MaxProductDigits) + " digits";
    // Only the last ring is checked: the rings are the multiples 1 to count, so the last has the
    // greatest length.
    if (std::fabs(last->metres) > MaxRadiusMetres)
        return product + " is " + tooLongText();
    return std::nullopt;
}

// The rings `count` x `interval` apart, or a list, numbered from the
// centre outward: a ring's number is one more than the rings strictly
// inside it (either way), so that equal lengths share one.
std::vector<NumberedRing> numbered(std::vector<Radius> radii)
{
    // The sorted lengths let lower_bound count the rings strictly shorter than each one. For 2 km,
    // -1 km, 1 km and 3 km the lengths are 1000, 1000, 2000 and 3000, so the rings get 3, 1, 1 and
    // 4, in the order given.
    std::vector<rtl::Extended> lengths;
    lengths.reserve(radii.size());
    for (const Radius& radius : radii)
        lengths.push_back(std::fabs(radius.metres));
    std::sort(lengths.begin(), lengths.end());
    std::vector<NumberedRing> rings;
    rings.reserve(radii.size());
    // The radii are taken by value, so each one can be moved into its ring.
    for (Radius& radius : radii) {
        const auto inside = std::lower_bound(lengths.begin(), lengths.end(), std::fabs(radius.metres)) - lengths.begin();
        rings.push_back({std::move(radius), static_cast<std::size_t>(inside) + 1});
    }
    return rings;
}

std::vector<Radius> multiples(const Radius& interval, std::int32_t count)
{
    std::vector<Radius> radii;
    radii.reserve(static_cast<std::size_t>(count));
    // Each product is dereferenced: ringSource hands out a count and an interval only after
    // lastRingFault has passed them.
    for (std::int32_t k = 1; k <= count; ++k)
        radii.push_back(*radiusTimes(interval, k));
    return radii;
}

// Where a centre's rings come from: a list, or a count and an interval.
struct RingSource {
    // The list points into the RingValues it was read from, so a source holding a list is valid
    // only while those values live.
    const std::vector<Radius>* list = nullptr;
    std::optional<std::int32_t> count;
    std::optional<Radius> interval;
};

// The source of a centre's rings, or the fault of its values.
struct SourceReading {
    std::optional<RingSource> source;
    std::optional<RingFieldFault> fault;
};

// The order of precedence is the centre's own list, then its own count or interval with the
// request filling in the other, then the request's list, and last the request's count and interval
// together.
SourceReading ringSource(const RingValues& request, const RingValues& own)
{
    const auto fault = [](RingField field, std::string reason) {
        return SourceReading{std::nullopt, RingFieldFault{field, std::move(reason)}};
    };
    if (!own.radii.empty())
        return {RingSource{&own.radii, {}, {}}, {}};
    if (own.rings || own.interval) {
        const std::optional<std::int32_t> count = own.rings ? own.rings : request.rings;
        const std::optional<Radius> interval = own.interval ? own.interval : request.interval;
        // The interval can only be missing when the centre set no interval, which means it set a
        // count, so *count is present here.
        if (!interval)
            return fault(RingField::Rings, "a ring count of " + std::to_string(*count) + " needs an interval");
        // By the same reasoning, a missing count means the centre set the interval.
        if (!count)
            return fault(RingField::Interval, "an interval of " + interval->text() + " needs a ring count");
        if (const auto last = lastRingFault(*count, *interval))
            return fault(own.rings ? RingField::Rings : RingField::Interval, *last);
        return {RingSource{nullptr, count, interval}, {}};
    }
    if (!request.radii.empty())
        return {RingSource{&request.radii, {}, {}}, {}};
    // A request with only one of count and interval falls through to the no-rings fault.
    if (request.rings && request.interval) {
        if (const auto last = lastRingFault(*request.rings, *request.interval))
            return fault(RingField::Rings, *last);
        return {RingSource{nullptr, request.rings, request.interval}, {}};
    }
    return fault(RingField::Radius, "no rings are asked for: a radius, or a ring count and an interval, is needed");
}

}  // namespace

std::string tooLongText()
{
    // The limit is cut to whole metres for the message.
    return "more than " + std::to_string(static_cast<std::int64_t>(MaxRadiusMetres)) + " m either way";
}

DistanceReading readDistance(std::string_view givenText, const DistanceWriting& writing)
{
    const std::string_view text = trimmed(givenText);
    const auto fault = [](std::string reason) { return DistanceReading{std::nullopt, std::move(reason)}; };
    if (text.empty())
        return fault("no distance is given");
    const std::optional<WrittenNumber> number = writtenNumber(text);
    if (!number)
        return fault(notADistance(givenText));
    // With no unit from the writing and none in the text, the first unit of the table applies.
    const LengthUnit* unit = writing.unit != nullptr ? writing.unit : &lengthUnits().front();
    if (!number->rest.empty()) {
        if (!std::all_of(number->rest.begin(), number->rest.end(), isLetter))
            return fault(notADistance(givenText));
        // A unit chosen apart from the text excludes a unit written in it, so that the two cannot
        // disagree.
        if (!writing.unitChosen.empty())
            return fault(quoted(givenText) + " holds a unit: choose the unit " + std::string(writing.unitChosen) +
                         " and write the number alone");
        unit = lengthUnitNamed(number->rest);
        if (unit == nullptr)
            return fault(quoted(givenText) + " has the unknown unit " + quoted(number->rest) + " (units: " +
                         lengthUnitNames() + ")");
    }
    if (number->significant > MaxDistanceDigits)
        return fault(quoted(givenText) + " has more than " + std::to_string(MaxDistanceDigits) +
                     " digits (leading zeros not counted)");
    // Significant digits start at the first nonzero digit, so digits is 0 only when every digit is
    // 0, as in "0.00" or "0e5".
    if (number->digits == 0)
        return fault("a ring needs a radius other than 0 metres");
    Radius radius;
    radius.unit = unit;
    radius.digits = number->digits;
    // The exponent moves the point. "1.5e3" has 1 decimal and exponent 3, giving -2, so the digits
    // 15 become 1500 with no decimals; "15e-2" gives 2 decimals, that is 0.15.
    long decimals = number->decimals - number->exponent;
    // A number times a power of ten is written as its digits.
    for (; decimals < 0; ++decimals) {
        // The check comes before the digits are multiplied, so they never overflow; a huge
        // exponent, up to the cut, ends here as too long.
        if (radius.digits > std::numeric_limits<std::int64_t>::max() / 10)
            return fault(quoted(givenText) + " is " + tooLongText());
        radius.digits *= 10;
    }
    if (decimals > MaxDistanceDecimals)
        return fault(quoted(givenText) + " has more than " + std::to_string(MaxDistanceDecimals) + " decimals");
    radius.decimals = static_cast<int>(decimals);
    // The sign is applied after scaling, so the overflow check above works on a positive value.
    if (number->negative)
        radius.digits = -radius.digits;
    radius.metres = metresOf(radius.digits, radius.decimals, *unit);
    if (std::fabs(radius.metres) > MaxRadiusMetres)
        return fault(quoted(givenText) + " is " + tooLongText());
    return {radius, {}};
}

Reading<std::vector<Radius>> readDistanceList(std::string_view givenText, const DistanceWriting& writing)
{
    const std::string_view text = trimmed(givenText);
    if (text.empty())
        return {std::nullopt, "no distance is given"};
    // Items are counted from the commas before any is read, so an oversized list is refused whole.
    // With a trailing comma, as in "1,2,", the count is 3 and the third item is reported empty.
    const std::size_t items = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    if (items > static_cast<std::size_t>(MaxRings))
        return {std::nullopt, "the list holds " + std::to_string(items) + " radii; at most " +
                                  std::to_string(MaxRings) + " are taken"};
    std::vector<Radius> radii;
    radii.reserve(items);
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item =
            trimmed(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        // Each failed item returns at once, so the size plus one is the position of the item being
        // read.
        const std::string place = "radius " + std::to_string(radii.size() + 1);
        if (item.empty())
            return {std::nullopt, place + " of the list is empty"};
        DistanceReading reading = readDistance(item, writing);
        if (!reading.value)
            return {std::nullopt, items == 1 ? reading.fault : place + ": " + reading.fault};
        radii.push_back(*reading.value);
        if (comma == std::string_view::npos)
            return {std::move(radii), {}};
        start = comma + 1;
    }
}

Reading<std::int32_t> readWholeNumber(std::string_view givenText, std::int32_t least, std::int32_t most)
{
    const std::string_view text = trimmed(givenText);
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++at;
    std::int64_t value = 0;
    // A sign with nothing after it leaves no digits and is refused.
    const std::size_t digits = text.size() - at;
    bool whole = digits > 0;
    for (; whole && at < text.size(); ++at) {
        // The first character that is not a digit ends the loop with whole false.
        whole = isDigit(text[at]);
        // Past 11 digits a value lies beyond every 32-bit limit: stop growing.
        if (whole && value < 100'000'000'000)
            value = value * 10 + (text[at] - '0');
    }
    // The sign is applied after the digits are read, so "-0" is 0, and the bounds below hold
    // inclusively.
    if (negative)
        value = -value;
    if (!whole || value < least || value > most)
        return {std::nullopt, notWhole(givenText, least, most)};
    return {static_cast<std::int32_t>(value), {}};
}

Reading<rtl::Extended> readDegrees(std::string_view givenText, int limit)
{
    const std::string text(trimmed(givenText));
    // Only signs, digits and points reach tryTextToFloat, so exponents, inner blanks and letters
    // are refused first.
    const std::optional<rtl::Extended> degrees = text.find_first_not_of("+-.0123456789") == std::string::npos
                                                     ? rtl::tryTextToFloat(text)
                                                     : std::nullopt;
    // The negated comparison also refuses a NaN; both limits are inclusive.
    if (!degrees || !(std::fabs(*degrees) <= limit))
        return {std::nullopt, quoted(givenText) + " is not a number of degrees from -" + std::to_string(limit) +
                                  " to " + std::to_string(limit)};
    return {degrees, {}};
}

Reading<int> readRingPoints(std::string_view text)
{
    Reading<std::int32_t> points = readWholeNumber(text, MinRingPoints, MaxRingPoints);
    return {points.value, std::move(points.fault)};
}

Reading<rtl::Extended> readRadialStart(std::string_view text) { return readDegrees(text, MaxRadialStart); }

std::optional<RingFieldFault> setRingValue(RingValues& values, RingField field, std::string_view text,
                                           const DistanceWriting& writing, bool blankSetsNothing)
{
    // Without blankSetsNothing, a blank text is read and refused like any other.
    if (blankSetsNothing && trimmed(text).empty())
        return std::nullopt;
    const auto fault = [field](std::string reason) { return RingFieldFault{field, std::move(reason)}; };
    switch (field) {
    case RingField::Radius: {
        Reading<std::vector<Radius>> radii = readDistanceList(text, writing);
        if (!radii.value)
            return fault(std::move(radii.fault));
        // A new list replaces the old one whole.
        values.radii = std::move(*radii.value);
        return std::nullopt;
    }
    case RingField::Interval: {
        DistanceReading interval = readDistance(text, writing);
        if (!interval.value)
            return fault(std::move(interval.fault));
        values.interval = interval.value;
        return std::nullopt;
    }
    case RingField::Rings: {
        Reading<std::int32_t> count = readWholeNumber(text, 1, MaxRings);
        if (!count.value)
            return fault(std::move(count.fault));
        values.rings = count.value;
        return std::nullopt;
    }
    case RingField::Radials: {
        // Unlike a ring count, a radial count may be 0, the same as centreRings takes when none is
        // set.
        Reading<std::int32_t> count = readWholeNumber(text, 0, MaxRadials);
        if (!count.value)
            return fault(std::move(count.fault));
        values.radials = count.value;
        return std::nullopt;
    }
    case RingField::Points:
    // These fields share the enum but hold no ring value, so they reach the throw.
    case RingField::RadialStart:
        break;
    }
    throw std::logic_error("setRingValue: the points and the radial start are no ring values");
}

std::optional<RingFieldFault> ringValuesFault(const RingValues& values)
{
    // One set of values is checked alone; combining it with a request's values is for ringSource.
    if (!values.radii.empty() && (values.rings || values.interval))
        return RingFieldFault{RingField::Radius, "a radius list goes instead of a ring count and an interval"};
    if (values.rings && values.interval)
        if (const auto last = lastRingFault(*values.rings, *values.interval))
            return RingFieldFault{RingField::Rings, *last};
    return std::nullopt;
}

std::optional<RingFieldFault> centreRingsFault(const RingValues& request, const RingValues& own)
{
    return ringSource(request, own).fault;
}

Reading<CentreRings> centreRings(const RingValues& request, const RingValues& own)
{
    SourceReading reading = ringSource(request, own);
    // ringSource gives either a source or a fault, so the fault is present here.
    if (!reading.source)
        return {std::nullopt, std::move(reading.fault->reason)};
    const RingSource& source = *reading.source;
    CentreRings rings;
    // A list is copied, because numbered takes its radii by value and moves them into the rings.
    rings.rings = numbered(source.list != nullptr ? *source.list : multiples(*source.interval, *source.count));
    rings.radials = own.radials ? *own.radials : request.radials.value_or(0);
    // Among rings of equal length, the first one found is the outermost.
    const auto outermost = std::max_element(rings.rings.begin(), rings.rings.end(),
                                            [](const NumberedRing& a, const NumberedRing& b) {
                                                return std::fabs(a.radius.metres) < std::fabs(b.radius.metres);
                                            });
    // A spoke runs outward: its length is the outermost radius, made positive.
    rings.radialLength = outermost->radius;
    // Digits and metres are negated together, so that the two stay in step.
    if (rings.radialLength.digits < 0) {
        rings.radialLength.digits = -rings.radialLength.digits;
        rings.radialLength.metres = -rings.radialLength.metres;
    }
    return {std::move(rings), {}};
}

}  // namespace ring
