// The three coordinate text formats of unit DS02GEO: decimal degrees (DD),
// degrees and decimal minutes (DM), degrees, minutes and seconds (DMS).
//
// Notation: x the magnitude of the value in degrees (double, >= 0 after the
// hemisphere is taken off); D its whole degrees, M whole minutes (0..59),
// S seconds in [0, 60). Texts are Windows-1252: the degree sign is the one
// byte 0xB0. Numbers are written with rtl::formatFixed ("%W.Pf" on 18
// significant digits, ties away from zero) and read with rtl::textToFloat
// into 80-bit reals; both use "." as the decimal separator whatever the locale,
// as the fields' masks show a literal ".".
//
// The texts keep their layout (and parse back) only while the degrees have at
// most two digits for a latitude and three for a longitude; beyond that the
// numbers are never cut, the texts just grow.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "geodesy/DS02GEO.h"
#include "rtl/extended.h"
#include "rtl/number_conversion.h"
#include "rtl/number_format.h"
#include "rtl/text.h"

namespace {

using rtl::Extended;

constexpr char DegreeSign = '\xB0';
constexpr char MinutesMark = '\'';
constexpr char SecondsMark = '"';
constexpr char GraveAccent = '`';  // typed for the minutes mark on some keyboards

constexpr std::string_view NorthSuffix = " N";
constexpr std::string_view SouthSuffix = " S";
constexpr std::string_view EastSuffix = " E";
constexpr std::string_view WestSuffix = " W";
constexpr std::string_view DegreesGap = "\xB0 ";  // between the degrees and the minutes

// Hemisphere suffix (with its leading blank) and magnitude of a value. Negative
// zero counts as 0 or more, so it gets " N" or " E".
struct Hemisphere {
    std::string_view suffix;
    double magnitude;
};

Hemisphere splitHemisphere(std::int32_t kind, double value)
{
    const bool southOrWest = value < 0;
    std::string_view suffix;
    if (kind == geodesy::coordinate_kind::Latitude)
        suffix = southOrWest ? SouthSuffix : NorthSuffix;
    else
        suffix = southOrWest ? WestSuffix : EastSuffix;
    return {suffix, southOrWest ? -value : value};
}

// A blank at position 1 becomes "0", then a blank at position 2 (the two are
// looked at one after the other, so " 5" and "  0" both fill).
void zeroFillFirstTwo(std::string& text)
{
    if (!text.empty() && text[0] == ' ')
        text[0] = '0';
    if (text.size() > 1 && text[1] == ' ')
        text[1] = '0';
}

// The decimal digits of the whole degrees as a 64-bit integer would print
// them. A value outside that integer's range (never a coordinate) is written
// from its floating-point whole part instead of overflowing the conversion.
std::string wholeDegreesDigits(double x)
{
    constexpr double Int64Limit = 9223372036854775808.0;  // 2^63
    const double whole = std::trunc(x);
    if (whole > -Int64Limit && whole < Int64Limit)
        return std::to_string(static_cast<std::int64_t>(whole));
    return rtl::formatFixed(whole, 1, 0);
}

// Every character of `from` in `text` becomes `to`.
void replaceAll(std::string& text, std::string_view from, char to)
{
    for (char& c : text)
        if (from.find(c) != std::string_view::npos)
            c = to;
}

// The first `c` in `text` becomes `to`; whether there was one.
bool replaceFirst(std::string& text, char c, char to)
{
    const auto at = text.find(c);
    if (at == std::string::npos)
        return false;
    text[at] = to;
    return true;
}

// Takes the hemisphere letter of a minutes or seconds piece: its first "W"
// and then its first "S" become "0", and either one makes the value negative.
int takeHemisphereSign(std::string& piece)
{
    int sign = +1;
    if (replaceFirst(piece, 'W', '0'))
        sign = -1;
    if (replaceFirst(piece, 'S', '0'))
        sign = -1;
    return sign;
}

// A degrees-and-minutes or degrees-minutes-seconds text split at its first
// degree sign: the degrees before it, unchanged; the rest after it, without
// the characters of code 0 to 32 at either end (the whole text when there is
// no degree sign, leaving the degrees empty).
struct DegreesSplit {
    std::string degrees;
    std::string rest;
};

DegreesSplit splitAtDegreeSign(std::string_view text)
{
    const auto at = text.find(DegreeSign);
    if (at == std::string_view::npos)
        return {std::string(), rtl::trim(text)};
    return {std::string(text.substr(0, at)), rtl::trim(text.substr(at + 1))};
}

}  // namespace

// ---------------------------------------------------------------- formatters

std::string LatLonToDD(std::int32_t kind, double value)
{
    const auto [suffix, x] = splitHemisphere(kind, value);
    const int width = kind == geodesy::coordinate_kind::Latitude ? 8 : 9;
    std::string text = rtl::formatFixed(x, width, 5);
    text += DegreeSign;
    text += suffix;
    zeroFillFirstTwo(text);
    return text;
}

std::string LatLonToDM(std::int32_t kind, double value)
{
    const auto [suffix, x] = splitHemisphere(kind, value);
    // x - D is exact in double (the fraction of a double), and so is its
    // product with 60 in 80-bit (53 + 6 bits). The cast is the one rounding,
    // to double, with nothing carried when it prints as 60. Written in
    // 80-bit with the cast, since a double product is left unrounded on the
    // x87 stack of the i686 build and would reach formatFixed as it is.
    const double minutes = static_cast<double>(static_cast<Extended>(x - std::trunc(x)) * 60.0L);
    std::string m = rtl::formatFixed(minutes, 8, 5);
    zeroFillFirstTwo(m);

    std::string text = wholeDegreesDigits(x);
    text += DegreesGap;
    text += m;
    text += MinutesMark;
    text += suffix;
    // Two degree digits for a latitude, three for a longitude.
    if (text.size() > 1 && text[1] == DegreeSign)
        text.insert(0, 1, '0');
    if (text.size() > 2 && text[2] == DegreeSign && kind == geodesy::coordinate_kind::Longitude)
        text.insert(0, 1, '0');
    return text;
}

std::string LatLonToDMS(std::int32_t kind, double value)
{
    const auto [suffix, magnitude] = splitHemisphere(kind, value);
    const Extended x = magnitude;
    const double D = std::trunc(magnitude);
    // (x - D) * 60 is exact in 80-bit (a 53-bit fraction times 60 fits the
    // 64-bit significand), so M is the true count of whole minutes.
    const double M = static_cast<double>(std::trunc((x - D) * 60.0L));
    // Every step rounded to the 64-bit significand, the result once to double.
    const double S = static_cast<double>((x - (D + M / 60.0L)) * 3600.0L);

    std::string ds = rtl::formatFixed(D, kind == geodesy::coordinate_kind::Latitude ? 2 : 3, 0);
    std::string ms = rtl::formatFixed(M, 2, 0);
    std::string ss = rtl::formatFixed(S, 6, 3);
    ss += SecondsMark;
    zeroFillFirstTwo(ds);
    zeroFillFirstTwo(ms);
    zeroFillFirstTwo(ss);

    std::string text = ds;
    text += DegreesGap;
    text += ms;
    text += MinutesMark;
    text += ' ';
    text += ss;
    text += suffix;
    return text;
}

// ------------------------------------------------------------------- parsers

double DDToLatLon(std::int32_t /*kind*/, std::string_view text)
{
    const bool southOrWest = text.find_first_of("SW") != std::string_view::npos;
    // The degree sign, the letter and the blanks stand after the last decimal
    // (or in digit positions) and become zeros there.
    std::string number(text);
    replaceAll(number, "\xB0NSEW ", '0');
    const Extended degrees = rtl::textToFloat(number);
    return static_cast<double>(southOrWest ? -degrees : degrees);
}

double DMToLatLon(std::int32_t /*kind*/, std::string_view text)
{
    DegreesSplit split = splitAtDegreeSign(text);
    std::string& rest = split.rest;
    const int sign = takeHemisphereSign(rest);
    replaceAll(rest, "EN`' ", '0');

    // The degrees are converted first, so that their error is the one raised.
    const Extended degrees = rtl::textToFloat(split.degrees);
    const Extended minutes = rtl::textToFloat(rest);
    // Summed in 80-bit and rounded to double before the sign is applied.
    const double magnitude = static_cast<double>(degrees + minutes / 60.0L);
    return sign * magnitude;
}

double DMSToLatLon(std::int32_t /*kind*/, std::string_view text)
{
    DegreesSplit split = splitAtDegreeSign(text);
    std::string& rest = split.rest;
    replaceFirst(rest, GraveAccent, ' ');
    // q: the position of the minutes mark, counted from 1 (0 when there is none).
    std::size_t q = 0;
    if (const auto at = rest.find(MinutesMark); at != std::string::npos) {
        rest[at] = ' ';
        q = at + 1;
    }
    // The minutes keep their blanks (the conversion skips them at the ends);
    // only the seconds carry the hemisphere letter.
    const std::string minutesPiece = rest.substr(0, q);
    std::string secondsPiece = rtl::trim(std::string_view(rest).substr(q));
    const int sign = takeHemisphereSign(secondsPiece);
    replaceAll(secondsPiece, "EN\" ", '0');

    const Extended degrees = rtl::textToFloat(split.degrees);
    const Extended minutes = rtl::textToFloat(minutesPiece);
    const Extended seconds = rtl::textToFloat(secondsPiece);
    // Summed in 80-bit and rounded to double before the sign is applied.
    const double magnitude = static_cast<double>((degrees + minutes / 60.0L) + seconds / 3600.0L);
    return sign * magnitude;
}
