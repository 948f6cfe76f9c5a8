#include "rtl/text.h"

#include <array>
#include <cstdint>

namespace rtl {

namespace {

// Unicode code points of 0x80..0x9F in Windows-1252; the rest equal Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes `code` in one to four bytes, chosen by its size. For example, 0xE9 is below 0x800, so it
// becomes 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9. The value is not checked here: each
// caller in this file passes a decoded code point, a table value or an already replaced one.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Reverses cp1252ToUtf8. ASCII and 0xA0..0xFF map to the same byte. Other code points are looked
// up in HighControls and map to 0x80 plus their index. Anything else gives '?', including a code
// point in 0x80..0x9F that is absent from the table.
char toCp1252(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == code)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Length of the UTF-8 sequence that starts with `lead`, 0 when it cannot lead.
std::size_t sequenceLength(unsigned char lead)
{
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 would exceed
    // U+10FFFF. Those, like the continuation bytes 0x80..0xBF, get 0.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Bytes are compared unsigned, so only the space and the controls below it are dropped; bytes
    // of 0x80 and above, as in Windows-1252 or UTF-8 text, stay.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string cp1252ToUtf8(std::string_view text)
{
    std::string out;
    // Room for the text plus a quarter more. Each byte of 0x80 and above grows to two or three
    // bytes, so a text with many of them may still reallocate.
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only 0x80..0x9F go through the table; every other byte is its own code point. For
        // example, 0xB0 becomes U+00B0, written as C2 B0.
        appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char32_t{byte});
    }
    return out;
}

namespace {

// The character that starts at text[i], with the count of its bytes, or a
// count of 0 when the bytes there are not well-formed UTF-8.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& code)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = sequenceLength(lead);
    // The sequence is malformed when the lead cannot start one, or when its sequence would run
    // past the end of the text.
    if (length == 0 || i + length > text.size())
        return 0;
    // The lead keeps only its payload bits: 0x7F >> length gives the masks 0x1F, 0x0F and 0x07 for
    // lengths 2, 3 and 4.
    code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // smallest is indexed by length. For example, E0 80 80 decodes to 0, which is below 0x800, so
    // it is an overlong three-byte form and is rejected.
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

constexpr char32_t ReplacementCharacter = 0xFFFD;

}  // namespace

std::string utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        // On a malformed sequence only one byte is skipped and written as '?', so decoding resumes
        // at the next byte, which may be a valid lead.
        if (const std::size_t length = decodeUtf8(text, i, code)) {
            out.push_back(toCp1252(code));
            i += length;
        } else {
            out.push_back('?');
            ++i;
        }
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        const std::size_t length = decodeUtf8(text, i, code);
        if (length == 0)
            code = ReplacementCharacter;
        // A malformed position advances by one byte, as in utf8ToCp1252, so each bad byte yields
        // its own U+FFFD.
        i += length == 0 ? 1 : length;
        if (code >= 0x10000) {
            // Code points above U+FFFF become a surrogate pair. For 0x1F600, subtracting 0x10000
            // gives 0xF600; its top ten bits, 0x3D, give 0xD83D, and its low ten bits, 0x200, give
            // 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        const bool high = code >= 0xD800 && code <= 0xDBFF;
        // A high surrogate counts as paired only when a low surrogate follows, and then both units
        // are consumed. For example, 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        const bool pairs = high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pairs)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (code >= 0xD800 && code <= 0xDFFF)
            code = ReplacementCharacter;
        appendUtf8(out, code);
    }
    return out;
}

std::string utf8Prefix(std::string_view text, std::size_t count)
{
    if (text.size() <= count)
        return std::string(text);
    // Find the start of the character at the cut, at most three bytes back; cut
    // there only when it is a lead byte whose sequence would be split. Bytes
    // that are not UTF-8 are cut where they stand.
    const auto isContinuation = [&](std::size_t i) {
        return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    std::size_t start = count;
    while (start > 0 && count - start < 3 && isContinuation(start))
        --start;
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[start]));
    // For the bytes 61 C3 A9 with count 2, text[2] is a continuation byte, so start backs up to 1.
    // C3 needs two bytes but only one lies before the cut, so the result is just "a".
    const bool splits = start < count && length > count - start;
    return std::string(text.substr(0, splits ? start : count));
}

bool isUtf8(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size()) {
        // The rules are those of decodeUtf8, tested with bit masks. Leads 0xC0, 0xC1 and
        // 0xF5..0xF7 pass the masks and are caught by the least and 0x10FFFF checks below. Stray
        // continuation bytes, and bytes of 0xF8 and above, fail every mask.
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        std::uint32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1Fu, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0Fu, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07u, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string utf8OrCp1252ToUtf8(std::string_view text)
{
    // Windows-1252 bytes above 127 seldom line up as UTF-8 sequences, and a
    // text of ASCII is the same in both.
    return isUtf8(text) ? std::string(text) : cp1252ToUtf8(text);
}

}  // namespace rtl
