#include "rtl/windows_device_names.h"

#include <array>

namespace rtl {

namespace {

// In capitals, UTF-8: "\xC2\xB9" is ¹, "\xC2\xB2" ², "\xC2\xB3" ³.
constexpr std::array<std::string_view, 32> DeviceNames{
    "CON",  "PRN",  "AUX",  "NUL",  "CONIN$", "CONOUT$",
    "COM0", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",
    "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3",
    "LPT0", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
    "LPT\xC2\xB9", "LPT\xC2\xB2", "LPT\xC2\xB3",
};

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::optional<std::string> windowsDeviceOf(std::string_view fileName)
{
    std::string_view base = fileName.substr(0, fileName.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    // Only ASCII letters have another case here: the superscripts compare as bytes.
    std::string capitals(base);
    for (char& c : capitals)
        c = upper(c);
    for (const std::string_view device : DeviceNames)
        if (capitals == device)
            return std::string(device);
    return std::nullopt;
}

}  // namespace rtl
