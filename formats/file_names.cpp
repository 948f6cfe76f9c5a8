// File names a centre for --output-dir, safe on Windows, macOS and Linux
// alike: the strictest rules of the three (Windows's reserved characters and
// device names, and case-insensitive names) apply everywhere.
#include <array>
#include <cctype>
#include <set>

#include "formats/formats.h"
#include "rtl/text.h"

namespace formats {

namespace {

constexpr std::string_view Reserved = "\\/:*?\"<>|";
constexpr std::array<std::string_view, 22> DeviceNames{
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};
constexpr std::size_t MaxStemBytes = 100;
constexpr char Replacement = '_';

std::string upperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::string safeStem(std::string_view name)
{
    std::string stem;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        stem += byte < 0x20 || byte == 0x7F || Reserved.find(c) != std::string_view::npos ? Replacement : c;
    }
    stem = rtl::utf8Prefix(stem, MaxStemBytes);
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.'))
        stem.pop_back();
    while (!stem.empty() && stem.front() == ' ')
        stem.erase(0, 1);
    // "CON" and "con.txt" alike are the device on Windows.
    const std::string device = upperCase(stem.substr(0, stem.find('.')));
    for (const std::string_view reserved : DeviceNames)
        if (device == reserved)
            stem.insert(0, 1, Replacement);
    return stem;
}

}  // namespace

std::vector<std::string> fileNamesFor(std::span<const Centre> centres, std::string_view extension)
{
    std::vector<std::string> names;
    std::set<std::string> taken;  // upper-cased, names and extension
    std::size_t number = 0;
    for (const Centre& centre : centres) {
        ++number;
        std::string stem = safeStem(centre.name);
        if (stem.empty())
            stem = "centre-" + std::to_string(number);
        std::string name = stem + std::string(extension);
        for (int suffix = 2; !taken.insert(upperCase(name)).second; ++suffix)
            name = stem + "-" + std::to_string(suffix) + std::string(extension);
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace formats
