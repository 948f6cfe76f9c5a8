// Texts at the Windows API's edge. Inside the program, texts are
// Windows-1252 (the degree sign is the one byte 0xB0) while paths, file names
// and whatever crosses forms::MainWindowView are UTF-8; the W API speaks
// UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "rtl/text.h"

namespace winui {

inline std::wstring fromUtf8(std::string_view text)
{
    const std::u16string wide = rtl::utf8ToUtf16(text);
    return {wide.begin(), wide.end()};
}

inline std::string toUtf8(std::wstring_view text)
{
    return rtl::utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

inline std::wstring fromCp1252(std::string_view text)
{
    return fromUtf8(rtl::cp1252ToUtf8(text));
}

inline std::string toCp1252(std::wstring_view text)
{
    return rtl::utf8ToCp1252(toUtf8(text));
}

}  // namespace winui
