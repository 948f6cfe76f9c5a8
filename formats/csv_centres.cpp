// Centres from CSV: latitude,longitude[,name] a line, with or without a
// header line; fields may be quoted with '"' ("" stands for one quote).
#include <cctype>
#include <utility>

#include "formats/centre_reading.h"
#include "rtl/number_conversion.h"
#include "rtl/text.h"

namespace formats {

namespace {

constexpr std::size_t LeastFields = 2, MostFields = 3;

// The fields of one line; nothing when a quote is left open.
std::optional<std::vector<std::string>> fieldsOf(std::string_view line)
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
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted)
        return std::nullopt;
    return fields;
}

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "latitude,longitude[,name]" in any case, the first line only.
bool isHeader(const std::vector<std::string>& fields)
{
    return fields.size() >= LeastFields && lowerCase(rtl::trim(fields[0])) == "latitude" &&
           lowerCase(rtl::trim(fields[1])) == "longitude";
}

}  // namespace

std::vector<Centre> readCsvCentres(const std::string& path)
{
    const std::string text = support::readWholeFile(path);
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF"))  // a UTF-8 byte-order mark
        rest.remove_prefix(3);
    const std::vector<std::string_view> lines = support::textLines(rest);
    std::vector<Centre> centres;
    bool firstLine = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        if (rtl::trim(lines[i]).empty())
            continue;
        const auto fields = fieldsOf(lines[i]);
        if (!fields)
            throw InputError(path, line, "a quoted field is not closed");
        if (std::exchange(firstLine, false) && isHeader(*fields))
            continue;
        if (fields->size() < LeastFields || fields->size() > MostFields)
            throw InputError(path, line, "expected latitude,longitude[,name], found " +
                                             std::to_string(fields->size()) + " fields");
        const auto number = [&](std::size_t field, const char* what) {
            const auto value = rtl::tryTextToFloat((*fields)[field]);
            if (!value)
                throw InputError(path, line, std::string(what) + " '" + (*fields)[field] + "' is not a number");
            return *value;
        };
        Centre centre;
        centre.position.Latitude = number(0, "latitude");
        centre.position.Longitude = number(1, "longitude");
        if (const auto fault = support::positionFault(centre.position.Latitude, centre.position.Longitude))
            throw InputError(path, line, *fault);
        if (fields->size() == MostFields)
            centre.name = rtl::trim((*fields)[2]);
        centres.push_back(std::move(centre));
    }
    return centres;
}

}  // namespace formats
