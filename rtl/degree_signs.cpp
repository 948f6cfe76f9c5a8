/*
 * Replaces look-alikes of the degree sign with the degree sign itself: in UTF-8 text by matching
 * two-byte sequences at each position, and in Windows-1252 text by swapping a single byte.
 */
#include "rtl/degree_signs.h"

#include <array>

namespace rtl {

namespace {

constexpr std::string_view DegreeSign = "\xC2\xB0";
constexpr std::array<std::string_view, 2> LookAlikes{"\xC2\xBA", "\xCB\x9A"};  // º, ˚

}  // namespace

std::string withDegreeSigns(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        // Each look-alike is two bytes, as ° is: the text keeps its length.
        for (const std::string_view lookAlike : LookAlikes)
            if (utf8.substr(i, lookAlike.size()) == lookAlike) {
                out += DegreeSign;
                i += lookAlike.size();
                replaced = true;
                break;
            }
        if (!replaced)
            out += utf8[i++];
    }
    return out;
}

// Of the two look-alikes only º has a Windows-1252 byte, so one byte-for-byte swap does it and the
// length never changes.
std::string withDegreeSignsCp1252(std::string_view cp1252)
{
    std::string out(cp1252);
    for (char& c : out)
        if (c == '\xBA')
            c = '\xB0';
    return out;
}

}  // namespace rtl
