// Centres from an OziExplorer waypoint file: four header lines, the second
// naming the datum, then "number,name,latitude,longitude,..." a waypoint.
// The file is Windows-1252, as OziExplorer writes it, and its stand-in for a
// comma in a name, character 209 ("\xD1", which Windows-1252 shows as "Ñ"),
// is a comma again. A file that starts with a UTF-8 byte-order mark was
// written by another program in UTF-8, where "Ñ" is a letter like any other:
// only a text of it that is not well-formed UTF-8 is read by the first rule.
#include "formats/centre_reading.h"
#include "rtl/number_conversion.h"
#include "rtl/text.h"

namespace formats {

namespace {

constexpr std::string_view CommaStandIn = "\xC3\x91";  // character 209 in UTF-8
constexpr std::string_view Wgs84Datum = "wgs84";       // in lower case, without blanks or "-"
constexpr std::size_t HeaderLines = 4;
constexpr std::size_t DatumLine = 2;
constexpr std::size_t NameField = 1, LatitudeField = 2, LongitudeField = 3;

// A text of the file as UTF-8: Windows-1252 with the comma's stand-in a
// comma again, or, in a marked file, UTF-8 as it is.
std::string decoded(std::string_view text, bool utf8Marked)
{
    if (utf8Marked && rtl::isUtf8(text))
        return std::string(text);
    std::string result = rtl::cp1252ToUtf8(text);
    for (std::size_t at; (at = result.find(CommaStandIn)) != std::string::npos;)
        result.replace(at, CommaStandIn.size(), ",");
    return result;
}

// Whether a datum line names WGS 84, as files spell it: "WGS 84", "WGS84",
// "wgs 84", "WGS-84", "WGS_84".
bool namesWgs84(std::string_view datum)
{
    std::string squeezed;
    for (const char c : support::asciiLowerCase(datum))
        if (c != ' ' && c != '-' && c != '_' && c != '\t')
            squeezed += c;
    return squeezed == Wgs84Datum;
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

CentreFile readOziCentres(std::string_view text, const std::string& path)
{
    const support::UnmarkedText unmarked = support::withoutByteOrderMark(text);
    const std::vector<std::string_view> lines = support::centreFileLines(unmarked.text);
    if (lines.empty() || !lines[0].starts_with(support::OziWaypointFileStart))
        throw InputError(path, 1, "not an OziExplorer waypoint file (the first line is not \"OziExplorer Waypoint File Version 1.1\")");
    if (lines.size() < HeaderLines)
        throw InputError(path, lines.size(), "the file ends within its four header lines");
    // The positions would need converting from another datum; this program
    // computes on WGS 84 only.
    if (const std::string datum = rtl::trim(lines[DatumLine - 1]); !namesWgs84(datum))
        throw InputError(path, DatumLine, "datum '" + decoded(datum, unmarked.marked) + "' is not WGS 84");

    CentreFile file;
    for (std::size_t i = HeaderLines; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        if (rtl::trim(lines[i]).empty())
            continue;
        const auto fields = fieldsOf(lines[i]);
        if (fields.size() <= LongitudeField)
            throw InputError(path, line,
                             "a waypoint needs number, name, latitude and longitude, found " +
                                 std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields"));
        const auto number = [&](std::size_t field, const char* what) {
            const auto value = rtl::tryTextToFloat(fields[field]);
            if (!value)
                throw InputError(path, line,
                                 "field " + std::to_string(field + 1) + ": " + what + " '" +
                                     decoded(rtl::trim(fields[field]), unmarked.marked) + "' is not a number");
            return *value;
        };
        Centre centre;
        centre.line = line;
        centre.position.Latitude = number(LatitudeField, "latitude");
        centre.position.Longitude = number(LongitudeField, "longitude");
        if (const auto fault = support::positionFault(centre.position.Latitude, centre.position.Longitude)) {
            const bool latitude = support::positionFault(centre.position.Latitude, 0).has_value();
            throw InputError(path, line,
                             "field " + std::to_string((latitude ? LatitudeField : LongitudeField) + 1) + ": " + *fault);
        }
        centre.name = decoded(rtl::trim(fields[NameField]), unmarked.marked);
        file.centres.push_back(std::move(centre));
    }
    return file;
}

}  // namespace formats
