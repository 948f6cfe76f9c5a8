#include "settings/settings_text.h"

#include <cstdint>

#include "rtl/text.h"

namespace settings {

namespace {

// Whether `text` is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong form, no surrogate, nothing above U+10FFFF.
bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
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

bool holdsHighByte(std::string_view text)
{
    for (const char c : text)
        if (static_cast<std::uint8_t>(c) > 127)
            return true;
    return false;
}

}  // namespace

std::string decodeText(std::string_view stored)
{
    const std::string_view shown = stored.substr(0, stored.find('\0'));
    if (holdsHighByte(shown) && isUtf8(shown))
        return std::string(shown);
    return rtl::cp1252ToUtf8(shown);
}

std::string encodeText(std::string_view value, std::size_t capacity)
{
    const std::string cp1252 = rtl::utf8ToCp1252(value);
    // Every character is held when the text comes back unchanged (a "?" of
    // the value itself included).
    if (rtl::cp1252ToUtf8(cp1252) == value)
        return cp1252.substr(0, capacity);
    return rtl::utf8Prefix(value, capacity);
}

}  // namespace settings
