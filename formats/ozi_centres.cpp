// Centres from an OziExplorer waypoint file: four header lines, the second
// naming the datum, then "number,name,latitude,longitude,..." a waypoint.
// The file is Windows-1252; names are converted to UTF-8.
#include "formats/centre_reading.h"
#include "rtl/number_conversion.h"
#include "rtl/text.h"

namespace formats {

namespace {

constexpr std::string_view FirstLineStart = "OziExplorer Waypoint File";
constexpr std::string_view Wgs84Datum = "WGS 84";
constexpr std::size_t HeaderLines = 4;
constexpr std::size_t DatumLine = 2;
constexpr std::size_t NameField = 1, LatitudeField = 2, LongitudeField = 3;

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

}  // namespace

std::vector<Centre> readOziCentres(const std::string& path)
{
    const std::string text = support::readWholeFile(path);
    const std::vector<std::string_view> lines = support::textLines(text);
    if (lines.empty() || !lines[0].starts_with(FirstLineStart))
        throw InputError(path, 1, "not an OziExplorer waypoint file (the first line is not \"OziExplorer Waypoint File Version 1.1\")");
    if (lines.size() < HeaderLines)
        throw InputError(path, lines.size(), "the file ends within its four header lines");
    // The positions would need converting from another datum; this program
    // computes on WGS 84 only.
    if (const std::string datum = rtl::trim(lines[DatumLine - 1]); datum != Wgs84Datum)
        throw InputError(path, DatumLine, "datum '" + rtl::cp1252ToUtf8(datum) + "' is not WGS 84");

    std::vector<Centre> centres;
    for (std::size_t i = HeaderLines; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        if (rtl::trim(lines[i]).empty())
            continue;
        const auto fields = fieldsOf(lines[i]);
        if (fields.size() <= LongitudeField)
            throw InputError(path, line, "a waypoint needs number, name, latitude and longitude");
        const auto number = [&](std::size_t field, const char* what) {
            const auto value = rtl::tryTextToFloat(fields[field]);
            if (!value)
                throw InputError(path, line,
                                 std::string(what) + " '" + rtl::cp1252ToUtf8(fields[field]) + "' is not a number");
            return *value;
        };
        Centre centre;
        centre.position.Latitude = number(LatitudeField, "latitude");
        centre.position.Longitude = number(LongitudeField, "longitude");
        if (const auto fault = support::positionFault(centre.position.Latitude, centre.position.Longitude))
            throw InputError(path, line, *fault);
        centre.name = rtl::cp1252ToUtf8(rtl::trim(fields[NameField]));
        centres.push_back(std::move(centre));
    }
    return centres;
}

}  // namespace formats
