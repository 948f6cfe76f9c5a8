// Centres from CSV: latitude,longitude[,name] a line, with or without a
// header line; fields may be quoted with '"' ("" stands for one quote). The
// header names its columns in the usual spellings, latitude or longitude
// first, and sets the separator, "," or ";". After the name it may name
// columns of the centre's own values (radius, rings, interval, radials), in
// any order; an empty cell leaves that value to the command. The text is UTF-8 where it is
// well-formed UTF-8, otherwise Windows-1252, as spreadsheets on Windows save it.
#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "formats/centre_reading.h"
#include "rtl/number_conversion.h"
#include "rtl/text.h"

namespace formats {

namespace {

constexpr std::size_t LeastFields = 2, MostFields = 3;
constexpr std::array<char, 2> Separators = {',', ';'};
constexpr std::array<std::string_view, 3> LatitudeNames = {"latitude", "lat", "y"};
constexpr std::array<std::string_view, 4> LongitudeNames = {"longitude", "lon", "lng", "x"};
constexpr std::string_view ExpectedHeader =
    "latitude,longitude[,name] (latitude, lat or y; longitude, lon, lng or x; in any case; "
    "separated by ',' or ';')";
constexpr std::size_t QuotedLength = 60;  // bytes of a refused line shown in the message

// The fields of one line; nothing when a quote is left open.
std::optional<std::vector<std::string>> fieldsOf(std::string_view line, char separator)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted)
        return std::nullopt;
    return fields;
}

template <std::size_t N>
bool spelledAs(const std::string& field, const std::array<std::string_view, N>& names)
{
    std::string lower = rtl::trim(field);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::find(names.begin(), names.end(), lower) != names.end();
}

// Where the coordinates stand in a line, and what separates its fields.
struct Layout {
    char separator = ',';
    std::size_t latitude = 0, longitude = 1;
    std::size_t fields = MostFields;  // the most fields a line may have
    // The columns of the centre's own values: (column from 0, value name).
    std::vector<std::pair<std::size_t, std::string>> values;
};

std::string lowerCase(const std::string& field)
{
    std::string lower = rtl::trim(field);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The layout a header line sets: its first two fields name latitude and
// longitude (in either order) when split by one of the separators; the
// third is the name unless it names a value, and the further ones name
// values (InputError for any other, at `line`).
std::optional<Layout> headerLayout(std::string_view text, const std::string& name, std::size_t line)
{
    for (const char separator : Separators) {
        const auto fields = fieldsOf(text, separator);
        if (!fields || fields->size() < LeastFields)
            continue;
        Layout layout{separator, 0, 1, fields->size(), {}};
        const std::string &first = (*fields)[0], &second = (*fields)[1];
        if (spelledAs(first, LongitudeNames) && spelledAs(second, LatitudeNames))
            layout.latitude = 1, layout.longitude = 0;
        else if (!spelledAs(first, LatitudeNames) || !spelledAs(second, LongitudeNames))
            continue;
        for (std::size_t column = LeastFields; column < fields->size(); ++column) {
            const std::string heading = lowerCase((*fields)[column]);
            if (support::isCentreValueName(heading))
                layout.values.emplace_back(column, heading);
            else if (column != MostFields - 1 && heading != "name")
                throw InputError(name, line, "column " + std::to_string(column + 1) + ": unknown column '" +
                                                 rtl::trim((*fields)[column]) + "' (known after latitude and "
                                                 "longitude: name, " + support::centreValueNames() + ")");
        }
        return layout;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Centre> readCsvCentres(std::string_view text, const std::string& name)
{
    const std::string decoded = rtl::utf8OrCp1252ToUtf8(support::withoutByteOrderMark(text).text);
    const std::vector<std::string_view> lines = support::textLines(decoded);
    std::vector<Centre> centres;
    Layout layout;
    bool firstLine = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        if (rtl::trim(lines[i]).empty())
            continue;
        if (std::exchange(firstLine, false)) {
            if (const auto header = headerLayout(lines[i], name, line)) {
                layout = *header;
                continue;
            }
            // A first line that does not start with a number is meant as a
            // header: say which one is understood.
            const auto fields = fieldsOf(lines[i], layout.separator);
            if (fields && !rtl::tryTextToFloat(rtl::trim(fields->front())))
                throw InputError(name, line, "expected a centre or the header " + std::string(ExpectedHeader) +
                                                 ", found '" + rtl::utf8Prefix(lines[i], QuotedLength) + "'");
        }
        const auto fields = fieldsOf(lines[i], layout.separator);
        if (!fields)
            throw InputError(name, line, "a quoted field is not closed");
        if (fields->size() < LeastFields || fields->size() > layout.fields)
            throw InputError(name, line,
                             (layout.fields > MostFields ? "expected at most " + std::to_string(layout.fields) +
                                                               " fields, as the header has"
                                                         : std::string("expected latitude,longitude[,name]")) +
                                 ", found " + std::to_string(fields->size()) + " fields");
        const auto number = [&](std::size_t field, const char* what) {
            const auto value = rtl::tryTextToFloat((*fields)[field]);
            if (!value)
                throw InputError(name, line, std::string(what) + " '" + (*fields)[field] + "' is not a number");
            return *value;
        };
        Centre centre;
        centre.line = line;
        centre.position.Latitude = number(layout.latitude, "latitude");
        centre.position.Longitude = number(layout.longitude, "longitude");
        if (const auto fault = support::positionFault(centre.position.Latitude, centre.position.Longitude))
            throw InputError(name, line, *fault);
        const bool nameColumn = std::none_of(layout.values.begin(), layout.values.end(),
                                             [](const auto& value) { return value.first == MostFields - 1; });
        if (fields->size() >= MostFields && nameColumn)
            centre.name = rtl::trim((*fields)[MostFields - 1]);
        for (const auto& [column, value] : layout.values) {
            if (column >= fields->size())
                continue;
            if (const auto fault = support::setCentreValue(centre, value, (*fields)[column]))
                throw InputError(name, line, "column " + std::to_string(column + 1) + " (" + value + "): " + *fault);
        }
        if (const auto fault = support::centreValuesFault(centre))
            throw InputError(name, line, *fault);
        centres.push_back(std::move(centre));
    }
    return centres;
}

}  // namespace formats
