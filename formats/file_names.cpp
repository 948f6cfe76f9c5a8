// File names a centre for --output-dir, safe on Windows, macOS and Linux
// alike: the strictest rules of the three (Windows's reserved characters and
// device names, rtl/windows_device_names.h, and case-insensitive names) apply
// everywhere.
#include <set>

#include "formats/formats.h"
#include "rtl/text.h"
#include "rtl/windows_device_names.h"

namespace formats {

namespace {

constexpr std::string_view Reserved = "\\/:*?\"<>|";
constexpr std::size_t MaxStemBytes = 100;
constexpr char Replacement = '_';

// Unicode's simple case folding (CaseFolding.txt, statuses C and S) of
// Basic Latin, Latin-1, Latin Extended-A, Greek and Coptic, and Cyrillic with
// its supplement, where most capitals are followed by their small letter.
// One more: the dotless ı is taken as i, since Windows' file systems take
// its capital for I. Other characters stay as they are.
char16_t foldCase(char16_t c)
{
    const auto plus = [c](int offset) { return static_cast<char16_t>(c + offset); };
    const bool even = c % 2 == 0;
    if (c >= u'A' && c <= u'Z')
        return plus(32);
    if (c < 0xB5)
        return c;
    if (c == 0xB5)  // micro sign
        return 0x3BC;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return plus(32);
    if (c < 0x100)
        return c;
    if (c <= 0x17F) {  // Latin Extended-A
        if ((c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && even)
            return plus(1);
        if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && !even)
            return plus(1);
        switch (c) {
        case 0x131: return u'i';
        case 0x178: return 0xFF;
        case 0x17F: return u's';
        default: return c;
        }
    }
    if (c == 0x345)  // the combining ypogegrammeni is a small iota
        return 0x3B9;
    if (c >= 0x370 && c <= 0x3FF) {  // Greek and Coptic
        if ((c >= 0x391 && c <= 0x3AB && c != 0x3A2))
            return plus(32);
        if ((c == 0x370 || c == 0x372 || c == 0x376 || (c >= 0x3D8 && c <= 0x3EF)) && even)
            return plus(1);
        if (c >= 0x388 && c <= 0x38A)
            return plus(37);
        if (c >= 0x3FD)
            return plus(-130);
        switch (c) {
        case 0x37F: return 0x3F3;
        case 0x386: return 0x3AC;
        case 0x38C: return 0x3CC;
        case 0x38E: return 0x3CD;
        case 0x38F: return 0x3CE;
        case 0x3C2: return 0x3C3;
        case 0x3CF: return 0x3D7;
        case 0x3D0: return 0x3B2;
        case 0x3D1: return 0x3B8;
        case 0x3D5: return 0x3C6;
        case 0x3D6: return 0x3C0;
        case 0x3F0: return 0x3BA;
        case 0x3F1: return 0x3C1;
        case 0x3F4: return 0x3B8;
        case 0x3F5: return 0x3B5;
        case 0x3F7: return 0x3F8;
        case 0x3F9: return 0x3F2;
        case 0x3FA: return 0x3FB;
        default: return c;
        }
    }
    if (c >= 0x400 && c <= 0x52F) {  // Cyrillic and its supplement
        if (c <= 0x40F)
            return plus(80);
        if (c <= 0x42F)
            return plus(32);
        if (c == 0x4C0)
            return 0x4CF;
        if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || c >= 0x4D0) && even)
            return plus(1);
        if (c >= 0x4C1 && c <= 0x4CE && !even)
            return plus(1);
    }
    return c;
}

// What a case-insensitive file system compares a name by.
std::u16string foldedName(std::string_view name)
{
    std::u16string folded = rtl::utf8ToUtf16(name);
    for (char16_t& c : folded)
        c = foldCase(c);
    return folded;
}

void trimEnd(std::string& stem)
{
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.'))
        stem.pop_back();
}

std::string safeStem(std::string_view name)
{
    std::string stem;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        stem += byte < 0x20 || byte == 0x7F || Reserved.find(c) != std::string_view::npos ? Replacement : c;
    }
    trimEnd(stem);
    while (!stem.empty() && stem.front() == ' ')
        stem.erase(0, 1);
    stem = rtl::utf8Prefix(stem, MaxStemBytes);
    trimEnd(stem);
    // Checked once cut, since the cut can make one ("CON" and blanks, then
    // more); the name with its extension is the device when its stem is.
    if (rtl::windowsDeviceOf(stem)) {
        stem = rtl::utf8Prefix(std::string(1, Replacement) + stem, MaxStemBytes);
        trimEnd(stem);
    }
    return stem;
}

// The stem with "-N", cut first (on a character's boundary) so that the
// whole stays within MaxStemBytes.
std::string numberedStem(const std::string& stem, int number)
{
    const std::string tail = "-" + std::to_string(number);
    return rtl::utf8Prefix(stem, MaxStemBytes - tail.size()) + tail;
}

}  // namespace

std::vector<std::string> fileNamesFor(std::span<const Centre> centres, std::string_view extension)
{
    std::vector<std::string> names;
    std::set<std::u16string> taken;  // folded, names and extension
    std::size_t number = 0;
    for (const Centre& centre : centres) {
        ++number;
        std::string stem = safeStem(centre.name);
        if (stem.empty())
            stem = "centre-" + std::to_string(number);
        std::string name = stem + std::string(extension);
        for (int suffix = 2; !taken.insert(foldedName(name)).second; ++suffix)
            name = numberedStem(stem, suffix) + std::string(extension);
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace formats
