// The input masks of the two coordinate fields and the model of the mask
// notation that the main window's masked fields are built on. Texts are
// Windows-1252: the degree sign is the one byte 0xB0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geodesy/DS02GEO.h"

namespace geodesy {

namespace {

// The fields as the window is designed, until its first format switch. The
// longitude mask has its minutes mark last, after the hemisphere letter.
constexpr std::string_view InitialLatitudeMask = "00\xB0 00.00000' >L;1;_";
constexpr std::string_view InitialLatitudeText = "  \xB0   .     '  ";
constexpr int InitialLatitudeMaxLength = 15;
constexpr std::string_view InitialLongitudeMask = "000\xB0 00.00000 >L'";
constexpr std::string_view InitialLongitudeText = "   \xB0   .       '";
constexpr int InitialLongitudeMaxLength = 16;

// Mask notation.
constexpr char DigitSlot = '0';
constexpr char LetterSlot = 'L';
constexpr char UpperCaseFromHere = '>';
constexpr char SuffixOpener = ';';
constexpr char LiteralsKept = '1';
constexpr char LiteralsLeftOut = '0';

constexpr char Unfilled = ' ';  // an unfilled position in a field's text

unsigned char code(char c) { return static_cast<unsigned char>(c); }

// Letters of Windows-1252: ASCII, the accented Latin letters of 0xC0..0xFF
// (without the multiplication and division signs), and the few in 0x80..0xBF.
bool isLetter(char c)
{
    const unsigned char u = code(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    if (u >= 0xC0)
        return u != 0xD7 && u != 0xF7;
    switch (u) {
    case 0x83:  // f with hook
    case 0x8A: case 0x8C: case 0x8E:  // S, OE, Z with caron / ligature
    case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:  // ordinal a, micro, ordinal o
        return true;
    default:
        return false;
    }
}

// Upper case in Windows-1252; letters without an upper-case form (sharp s,
// micro, the ordinals, f with hook) stay as they are.
char toUpper(char c)
{
    const unsigned char u = code(c);
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 0x20);
    if (u >= 0xE0 && u != 0xF7 && u != 0xFF)
        return static_cast<char>(u - 0x20);
    switch (u) {
    case 0x9A: return '\x8A';
    case 0x9C: return '\x8C';
    case 0x9E: return '\x8E';
    case 0xFF: return '\x9F';
    default: return c;
    }
}

}  // namespace

std::optional<CoordinateMasks> masksForFormat(std::int32_t formatIndex)
{
    const PositionFormat* format = positionFormatAt(formatIndex);
    if (format == nullptr)
        return std::nullopt;
    return format->masks;
}

bool fitsLayout(const PositionFormat& format, std::int32_t kind, std::string_view text)
{
    if (kind == geodesy::coordinate_kind::Latitude)
        return FieldMask(format.masks.latitude).fits(text);
    if (kind == geodesy::coordinate_kind::Longitude)
        return FieldMask(format.masks.longitude).fits(text);
    return false;
}

InitialField initialLatitudeField()
{
    return {InitialLatitudeMask, InitialLatitudeText, InitialLatitudeMaxLength};
}

InitialField initialLongitudeField()
{
    return {InitialLongitudeMask, InitialLongitudeText, InitialLongitudeMaxLength};
}

// ----------------------------------------------------------------- FieldMask

FieldMask::FieldMask(std::string_view maskText) : maskText_(maskText)
{
    std::string_view body = maskText;
    // The suffix ";K;C" is recognised only whole, with K "0" or "1"; otherwise
    // every character of the mask belongs to its body.
    const std::size_t n = body.size();
    if (n >= 4 && body[n - 4] == SuffixOpener && body[n - 2] == SuffixOpener
        && (body[n - 3] == LiteralsKept || body[n - 3] == LiteralsLeftOut)) {
        literalsInText_ = body[n - 3] == LiteralsKept;
        placeholder_ = body[n - 1];
        body.remove_suffix(4);
    }

    bool upper = false;
    for (const char c : body) {
        if (c == UpperCaseFromHere) {
            upper = true;
            continue;
        }
        const Slot slot = c == DigitSlot ? Slot::Digit : c == LetterSlot ? Slot::Letter : Slot::Literal;
        slots_.push_back(slot);
        literals_.push_back(slot == Slot::Literal ? c : Unfilled);
        upper_.push_back(upper ? 1 : 0);
    }
}

bool FieldMask::accepts(std::size_t index, char c) const
{
    if (index >= positions())
        return false;
    switch (slots_[index]) {
    case Slot::Digit: return c >= '0' && c <= '9';
    case Slot::Letter: return isLetter(c);
    case Slot::Literal: return false;
    }
    return false;
}

char FieldMask::normalised(std::size_t index, char c) const
{
    if (index < positions() && upper_[index] != 0 && isLetter(c))
        return toUpper(c);
    return c;
}

std::string FieldMask::blankText() const
{
    return literals_;
}

std::string FieldMask::conform(std::string_view text) const
{
    std::string conformed = literals_;
    for (std::size_t i = 0; i < conformed.size() && i < text.size(); ++i)
        if (accepts(i, text[i]))
            conformed[i] = text[i];
    return conformed;
}

std::optional<std::size_t> FieldMask::firstUnfilled(std::string_view text) const
{
    for (std::size_t i = 0; i < positions(); ++i)
        if (!isLiteral(i) && (i >= text.size() || !accepts(i, text[i])))
            return i;
    return std::nullopt;
}

bool FieldMask::fits(std::string_view text) const
{
    if (text.size() != positions())
        return false;
    for (std::size_t i = 0; i < positions(); ++i) {
        const bool fitsHere = isLiteral(i) ? text[i] == literalAt(i)
                                           : accepts(i, text[i]) && normalised(i, text[i]) == text[i];
        if (!fitsHere)
            return false;
    }
    return true;
}

std::optional<std::size_t> FieldMask::nextEditable(std::size_t index) const
{
    for (std::size_t i = index; i < positions(); ++i)
        if (!isLiteral(i))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> FieldMask::previousEditable(std::size_t index) const
{
    for (std::size_t i = index < positions() ? index : positions(); i > 0; --i)
        if (!isLiteral(i - 1))
            return i - 1;
    return std::nullopt;
}

std::string FieldMask::displayText(std::string_view text) const
{
    std::string shown = conform(text);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!isLiteral(i) && !accepts(i, shown[i]))
            shown[i] = placeholder_;
    return shown;
}

std::string FieldMask::returnedText(std::string_view text) const
{
    const std::string conformed = conform(text);
    if (literalsInText_)
        return conformed;
    std::string returned;
    for (std::size_t i = 0; i < conformed.size(); ++i)
        if (!isLiteral(i))
            returned.push_back(conformed[i]);
    return returned;
}

}  // namespace geodesy
