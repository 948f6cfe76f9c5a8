#include "settings/settings_text.h"

#include "rtl/text.h"

namespace settings {

std::string decodeText(std::string_view stored)
{
    const std::string_view shown = stored.substr(0, stored.find('\0'));
    return rtl::utf8OrCp1252ToUtf8(shown);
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
