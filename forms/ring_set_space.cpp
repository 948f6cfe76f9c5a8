#include "forms/ring_set_space.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "forms/create_texts.h"

namespace forms {

namespace {

// The bytes a point takes at least in each format, as the writers write it
// (one line of a track or of a CSV file; a trkpt of GPX; a pair of
// coordinates of KML and GeoJSON), in the order of formats::FileFormat.
constexpr std::array<std::uint64_t, 5> BytesAPoint{60, 50, 25, 25, 45};
// A radial has its centre and its end at least.
constexpr std::uint64_t PointsARadial = 2;

}  // namespace

std::uint64_t ringSetBytes(const formats::RingSet& set, formats::FileFormat format)
{
    const formats::RingTotals totals = formats::ringTotals(set);
    const std::uint64_t points = static_cast<std::uint64_t>(totals.rings) * static_cast<std::uint64_t>(set.points) +
                                 static_cast<std::uint64_t>(totals.radials) * PointsARadial;
    return points * BytesAPoint.at(static_cast<std::size_t>(format));
}

std::optional<std::uint64_t> freeBytes(const std::string& directory)
{
    // The path is UTF-8 on every platform.
    std::error_code error;
    const std::filesystem::space_info space =
        std::filesystem::space(std::filesystem::path(std::u8string(directory.begin(), directory.end())), error);
    if (error || space.available == static_cast<std::uintmax_t>(-1))
        return std::nullopt;
    return static_cast<std::uint64_t>(space.available);
}

std::string byteSizeText(std::uint64_t bytes)
{
    if (bytes < 1000)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    constexpr const char* Units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
    // Tenths of the unit, so that 1.5 kB keeps its figure after the point.
    std::uint64_t tenths = bytes / 100;
    std::size_t unit = 0;
    while (tenths >= 10000 && unit + 1 < std::size(Units)) {
        tenths /= 1000;
        ++unit;
    }
    const std::string whole = std::to_string(tenths / 10);
    const std::string text = tenths >= 1000 || tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
    return text + " " + Units[unit];
}

std::optional<std::string> spaceFault(std::uint64_t needed, std::optional<std::uint64_t> available,
                                      const std::string& directory)
{
    if (!available || needed <= *available)
        return std::nullopt;
    return "Error: The ring set takes about " + byteSizeText(needed) + ", and the directory " +
           std::string(create_texts::Quote) + directory + std::string(create_texts::Quote) + " has " +
           byteSizeText(*available) + " free. Please ask for fewer rings or points, or choose another directory.";
}

}  // namespace forms
