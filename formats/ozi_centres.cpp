// Centres from an OziExplorer waypoint file: four header lines, the second
// naming the datum, then "number,name,latitude,longitude,..." a waypoint.
// The file is Windows-1252 (UTF-8 when it starts with a byte-order mark);
// names are converted to UTF-8, and OziExplorer's stand-in for a comma in a
// name, character 209 ("\xD1", which Windows-1252 shows as "Ñ"), is a comma again.
#include "formats/centre_reading.h"
#include "rtl/number_conversion.h"
#include "rtl/text.h"

namespace formats {

namespace {

constexpr std::string_view CommaStandIn = "\xC3\x91";  // character 209 in UTF-8
constexpr std::string_view Wgs84Datum = "WGS 84";
constexpr std::size_t HeaderLines = 4;
constexpr std::size_t DatumLine = 2;
constexpr std::size_t NameField = 1, LatitudeField = 2, LongitudeField = 3;

// A text of the file as UTF-8, the comma's stand-in a comma again.
std::string decoded(std::string_view text, bool utf8Marked)
{
    std::string result = utf8Marked ? rtl::utf8OrCp1252ToUtf8(text) : rtl::cp1252ToUtf8(text);
    for (std::size_t at; (at = result.find(CommaStandIn)) != std::string::npos;)
        result.replace(at, CommaStandIn.size(), ",");
    return result;
}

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

std::vector<Centre> readOziCentres(std::string_view text, const std::string& path)
{
    const support::UnmarkedText unmarked = support::withoutByteOrderMark(text);
    const std::vector<std::string_view> lines = support::textLines(unmarked.text);
    if (lines.empty() || !lines[0].starts_with(support::OziWaypointFileStart))
        throw InputError(path, 1, "not an OziExplorer waypoint file (the first line is not \"OziExplorer Waypoint File Version 1.1\")");
    if (lines.size() < HeaderLines)
        throw InputError(path, lines.size(), "the file ends within its four header lines");
    // The positions would need converting from another datum; this program
    // computes on WGS 84 only.
    if (const std::string datum = rtl::trim(lines[DatumLine - 1]); datum != Wgs84Datum)
        throw InputError(path, DatumLine, "datum '" + decoded(datum, unmarked.marked) + "' is not WGS 84");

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
                                 std::string(what) + " '" + decoded(fields[field], unmarked.marked) + "' is not a number");
            return *value;
        };
        Centre centre;
        centre.line = line;
        centre.position.Latitude = number(LatitudeField, "latitude");
        centre.position.Longitude = number(LongitudeField, "longitude");
        if (const auto fault = support::positionFault(centre.position.Latitude, centre.position.Longitude))
            throw InputError(path, line, *fault);
        centre.name = decoded(rtl::trim(fields[NameField]), unmarked.marked);
        centres.push_back(std::move(centre));
    }
    return centres;
}

}  // namespace formats
