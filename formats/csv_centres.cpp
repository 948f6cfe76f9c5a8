// Centres from CSV, in the dialects that spreadsheets, GIS programs and
// GPSBabel's unicsv write (see readCsvCentres in formats.h): columns found
// by the names in their header, the separator and the decimal comma from
// the header, RFC 4180 quoting, any line end. The text is decoded first
// (UTF-8, else Windows-1252), then split into records, so that a quoted
// field may hold separators and line breaks. The reader is our own: Debian's
// CSV libraries are libcsv, a C library built for the build machine alone,
// and fast-cpp-csv-parser, a header-only snapshot of 2016 whose columns are
// fixed when it is compiled, where a centre file's are known only from its
// header.
#include <algorithm>
#include <array>
#include <utility>

#include "formats/centre_reading.h"
#include "rtl/degree_signs.h"
#include "rtl/number_conversion.h"
#include "rtl/text.h"

namespace formats {

namespace {

constexpr std::array<char, 3> Separators = {',', ';', '\t'};
constexpr char HeaderlessSeparator = ',';
constexpr std::size_t LeastHeaderlessFields = 2, MostHeaderlessFields = 3;
constexpr std::size_t QuotedLength = 60;  // bytes of a refused line shown in the message
constexpr std::string_view DegreeSign = "\xC2\xB0";
constexpr std::string_view SeparatorLine = "sep=";  // a spreadsheet's first line naming the separator

// What a column may hold, and the names it may have (in lower case).
enum class Role { Latitude, Longitude, Name };
struct RoleNames {
    Role role;
    std::string_view what;
    std::array<std::string_view, 5> names;  // empty ones unused
};
constexpr std::array<RoleNames, 3> RoleTable = {{
    {Role::Latitude, "latitude", {"latitude", "lat", "y"}},
    {Role::Longitude, "longitude", {"longitude", "lon", "long", "lng", "x"}},
    {Role::Name, "name", {"name", "ident", "waypoint", "title"}},
}};
constexpr std::string_view ExpectedHeader =
    "a header naming the latitude (latitude, lat or y) and the longitude (longitude, lon, long, lng or x) "
    "in any case, separated by ',', ';' or a tab";

const RoleNames* roleNamed(std::string_view lowerName)
{
    for (const RoleNames& row : RoleTable)
        if (!lowerName.empty() && std::find(row.names.begin(), row.names.end(), lowerName) != row.names.end())
            return &row;
    return nullptr;
}

bool blank(std::string_view text) { return rtl::trim(text).empty(); }

// ------------------------------------------------------------- records

// A record: its fields without their quotes (a line break inside quotes is
// LF), and the line it begins on, from 1.
struct Record {
    std::vector<std::string> fields;
    std::size_t line = 0;

    bool empty() const
    {
        return std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return blank(field); });
    }
    // The field at `column` from 0; empty beyond the last.
    std::string_view field(std::size_t column) const
    {
        return column < fields.size() ? std::string_view(fields[column]) : std::string_view();
    }
};

// The records of a text, as RFC 4180 has them: a field that starts with
// '"' (after blanks) is quoted, "" in it is one quote, and it may hold the
// separator and line breaks; a quote elsewhere is a character. Lines end in
// CR LF, LF or CR.
class RecordReader {
public:
    RecordReader(std::string_view text, std::size_t at, std::size_t line, char separator, const std::string& path)
        : text_(text), at_(at), line_(line), separator_(separator), path_(path)
    {
    }

    // The next record that is not blank (a record of blank fields alone, as
    // spreadsheets write for an empty row, is blank); nothing at the end.
    // InputError for a quote left open.
    std::optional<Record> next()
    {
        while (at_ < text_.size()) {
            begin_ = at_;
            Record record = read();
            if (!record.empty())
                return record;
        }
        return std::nullopt;
    }

    // Where the record next() gave last begins in the text.
    std::size_t begin() const noexcept { return begin_; }

private:
    Record read()
    {
        Record record{{std::string()}, line_};
        bool quoted = false, wasQuoted = false;
        std::size_t quoteLine = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            std::string& field = record.fields.back();
            if (const std::size_t end = support::lineEndAt(text_, at_); end > 0) {
                at_ += end;
                ++line_;
                if (!quoted)
                    return record;
                field += '\n';
            } else if (quoted && c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                field += '"';
                at_ += 2;
            } else if (quoted && c == '"') {
                quoted = false;
                ++at_;
            } else if (!quoted && c == '"' && !wasQuoted && blank(field)) {
                quoted = wasQuoted = true;
                quoteLine = line_;
                field.clear();
                ++at_;
            } else if (!quoted && c == separator_) {
                record.fields.emplace_back();
                wasQuoted = false;
                ++at_;
            } else {
                field += c;
                ++at_;
            }
        }
        if (quoted)
            throw InputError(path_, quoteLine, "a quoted field is not closed");
        return record;
    }

    std::string_view text_;
    std::size_t at_, line_, begin_ = 0;
    char separator_;
    const std::string& path_;
};

// ---------------------------------------------------------- coordinates

// A coordinate from a field: decimal degrees with "." (or a decimal comma),
// an optional degree sign after the number, an optional hemisphere letter
// before or after it; its value, or why it is none.
struct CoordinateReading {
    std::optional<rtl::Extended> degrees;
    std::string fault;  // with no value: "'1.2°E' has ..."
};

CoordinateReading readCoordinate(std::string_view field, Role role, bool decimalComma)
{
    const std::string what(RoleTable[static_cast<std::size_t>(role)].what);
    const std::string given = rtl::trim(field);
    const std::string_view own = role == Role::Latitude ? "NS" : "EW", other = role == Role::Latitude ? "EW" : "NS";
    // º and ˚ typed or pasted for the degree sign are read as it.
    std::string number = rtl::withDegreeSigns(given);
    char letter = 0;
    if (!number.empty() && std::string_view("NSEW").find(number.back()) != std::string_view::npos) {
        letter = number.back();
        number = rtl::trim(std::string_view(number).substr(0, number.size() - 1));
    } else if (!number.empty() && std::string_view("NSEW").find(number.front()) != std::string_view::npos) {
        letter = number.front();
        number = rtl::trim(std::string_view(number).substr(1));
    }
    if (number.ends_with(DegreeSign))
        number = rtl::trim(std::string_view(number).substr(0, number.size() - DegreeSign.size()));
    const std::string start = "'" + given + "'";
    if (letter != 0 && other.find(letter) != std::string_view::npos)
        return {std::nullopt, start + " has the hemisphere letter " + std::string(1, letter) + " of a " +
                                  (role == Role::Latitude ? "longitude" : "latitude") + "; a " + what + " takes " +
                                  std::string(1, own[0]) + " or " + std::string(1, own[1])};
    if (letter != 0 && !number.empty() && (number.front() == '-' || number.front() == '+'))
        return {std::nullopt, start + " has a sign and a hemisphere letter: the letter alone gives the sign"};
    if (decimalComma)
        std::replace(number.begin(), number.end(), ',', '.');
    const std::optional<rtl::Extended> value = rtl::tryTextToFloat(number);
    if (!value)
        return {std::nullopt, start + " is not a number"};
    return {letter == 'S' || letter == 'W' ? -*value : *value, {}};
}

// A value's text with each comma between two digits a point, as a value
// of a file with decimal commas means it: "1,5km" is "1.5km", while "1km,2km"
// and "1, 2" stay lists.
std::string withDecimalPoints(std::string_view text)
{
    std::string result(text);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < result.size(); ++i)
        if (result[i] == ',' && digit(result[i - 1]) && digit(result[i + 1]))
            result[i] = '.';
    return result;
}

// -------------------------------------------------------------- layout

// Where a file's columns stand and how its fields are separated.
struct Layout {
    char separator = HeaderlessSeparator;
    bool header = false;
    bool decimalComma = false;
    std::optional<std::size_t> latitude, longitude, name;  // columns from 0
    std::vector<std::pair<std::size_t, std::string>> values;  // (column, value name in lower case)
    std::vector<std::string> headings;  // the header's fields, trimmed
    std::vector<std::size_t> ignored;   // columns of no known name

    std::optional<std::size_t>& column(Role role)
    {
        return role == Role::Latitude ? latitude : role == Role::Longitude ? longitude : name;
    }
    std::size_t mostFields() const { return header ? headings.size() : MostHeaderlessFields; }

    // How a message names a column: by its heading, or by its number and
    // role in a file without a header.
    std::string columnText(std::size_t column) const
    {
        if (header)
            return "column '" + headings[column] + "'";
        return "column " + std::to_string(column + 1) + " (" + std::string(RoleTable.at(column).what) + ")";
    }
};

// The layout a header record sets, or why it sets none.
struct HeaderReading {
    std::optional<Layout> layout;
    std::string fault;
    bool named = false;  // it names a coordinate column
};

HeaderReading headerLayout(const Record& record, char separator)
{
    Layout layout;
    layout.separator = separator;
    layout.header = true;
    layout.decimalComma = separator != ',';
    const auto twice = [](std::size_t first, std::size_t second, const std::string& firstName,
                          const std::string& secondName, std::string_view what) {
        return "columns " + std::to_string(first + 1) + " '" + firstName + "' and " + std::to_string(second + 1) + " '" +
               secondName + "' both give " + std::string(what);
    };
    HeaderReading reading;
    for (std::size_t column = 0; column < record.fields.size(); ++column) {
        layout.headings.push_back(rtl::trim(record.fields[column]));
        const std::string lower = support::asciiLowerCase(layout.headings.back());
        if (const RoleNames* row = roleNamed(lower)) {
            std::optional<std::size_t>& at = layout.column(row->role);
            reading.named = reading.named || row->role != Role::Name;
            if (at && reading.fault.empty())
                reading.fault = twice(*at, column, layout.headings[*at], layout.headings.back(),
                                      "the " + std::string(row->what));
            at = column;
        } else if (support::isCentreValueName(lower)) {
            const auto before = std::find_if(layout.values.begin(), layout.values.end(),
                                             [&](const auto& value) { return value.second == lower; });
            if (before != layout.values.end() && reading.fault.empty())
                reading.fault = twice(before->first, column, layout.headings[before->first], layout.headings.back(),
                                      "the value " + lower);
            layout.values.emplace_back(column, lower);
        } else {
            layout.ignored.push_back(column);
        }
    }
    if (reading.fault.empty() && reading.named && (!layout.latitude || !layout.longitude))
        reading.fault = std::string("the header names no ") + (layout.latitude ? "longitude" : "latitude") +
                        " column (" + (layout.latitude ? "longitude, lon, long, lng or x" : "latitude, lat or y") + ")";
    if (reading.fault.empty() && layout.latitude && layout.longitude)
        reading.layout = std::move(layout);
    return reading;
}

// ------------------------------------------------------------- reading

class CsvReader {
public:
    CsvReader(std::string_view text, const std::string& path) : text_(text), path_(path) {}

    CentreFile read()
    {
        std::size_t start = 0, line = 1;
        std::optional<char> givenSeparator = separatorLine(start, line);
        RecordReader first(text_, start, line, givenSeparator.value_or(HeaderlessSeparator), path_);
        const std::optional<Record> record = first.next();
        if (!record)
            return {};
        const char separator = givenSeparator.value_or(HeaderlessSeparator);
        if (readCoordinate(record->field(0), Role::Latitude, separator != ',').degrees) {
            layout_.separator = separator;
            layout_.decimalComma = separator != ',';
            RecordReader records(text_, start, line, layout_.separator, path_);
            readRows(records);
        } else {
            layout_ = header(*record, givenSeparator, first.begin());
            RecordReader records(text_, start, line, layout_.separator, path_);
            records.next();  // the header
            readRows(records);
            addIgnoredNote(record->line);
        }
        return std::move(file_);
    }

private:
    // A first line "sep=X" (X a separator): X, and `start` and `line` moved
    // past the line.
    std::optional<char> separatorLine(std::size_t& start, std::size_t& line) const
    {
        const std::size_t end = std::min(text_.find_first_of("\r\n"), text_.size());
        const std::string first = support::asciiLowerCase(text_.substr(0, end));
        if (first.size() != SeparatorLine.size() + 1 || !first.starts_with(SeparatorLine) ||
            std::find(Separators.begin(), Separators.end(), first.back()) == Separators.end())
            return std::nullopt;
        start = end + support::lineEndAt(text_, end);
        line = 2;
        return first.back();
    }

    // The layout of the header `record`, which begins at `start`: by the
    // separator given, or by the first of the separators that makes a header
    // of it (a header of latitude and longitude names split by two
    // separators is no header anyone writes).
    Layout header(const Record& record, std::optional<char> givenSeparator, std::size_t start) const
    {
        std::string fault;
        for (const char separator : Separators) {
            if (givenSeparator && separator != *givenSeparator)
                continue;
            // Split by another separator the header may be blank fields
            // alone, which the reader skips: no header of that separator.
            RecordReader reader(text_, start, record.line, separator, path_);
            const std::optional<Record> fields = reader.next();
            if (!fields || fields->line != record.line)
                continue;
            const HeaderReading reading = headerLayout(*fields, separator);
            if (reading.layout)
                return *reading.layout;
            if (fault.empty() && reading.named)
                fault = reading.fault;
        }
        if (!fault.empty())
            throw InputError(path_, record.line, fault);
        const std::string_view found = text_.substr(start, text_.find_first_of("\r\n", start) - start);
        throw InputError(path_, record.line,
                         "expected a centre or " + std::string(ExpectedHeader) + ", found '" +
                             rtl::utf8Prefix(found, QuotedLength) + "'");
    }

    void readRows(RecordReader& records)
    {
        while (const std::optional<Record> record = records.next())
            file_.centres.push_back(centreOf(*record));
    }

    Centre centreOf(const Record& record)
    {
        const std::size_t fields = filledFields(record);
        if (!layout_.header && (record.fields.size() < LeastHeaderlessFields || fields > MostHeaderlessFields))
            throw InputError(path_, record.line,
                             "expected latitude,longitude[,name], found " +
                                 std::to_string(std::min(record.fields.size(), std::max(fields, LeastHeaderlessFields))) +
                                 " fields");
        if (layout_.header && fields > layout_.mostFields())
            throw InputError(path_, record.line,
                             "expected at most " + std::to_string(layout_.mostFields()) + " fields, as the header has, found " +
                                 std::to_string(fields));
        for (const std::size_t column : layout_.ignored)
            filledIgnored_ = std::max(filledIgnored_, blank(record.field(column)) ? 0 : column + 1);

        Centre centre;
        centre.line = record.line;
        const std::size_t latitude = layout_.latitude.value_or(0), longitude = layout_.longitude.value_or(1);
        centre.position.Latitude = coordinate(record, latitude, Role::Latitude);
        centre.position.Longitude = coordinate(record, longitude, Role::Longitude);
        if (const auto fault = support::positionFault(centre.position.Latitude, centre.position.Longitude)) {
            const bool latitudeFault = support::positionFault(centre.position.Latitude, 0).has_value();
            throw InputError(path_, record.line, layout_.columnText(latitudeFault ? latitude : longitude) + ": " + *fault);
        }
        if (const std::optional<std::size_t> name = layout_.header ? layout_.name : std::optional<std::size_t>(2))
            centre.name = rtl::trim(record.field(*name));

        std::string given;
        for (const auto& [column, value] : layout_.values) {
            const std::string text = layout_.decimalComma ? withDecimalPoints(record.field(column))
                                                          : std::string(record.field(column));
            if (const auto fault = support::setCentreValue(centre, value, text))
                throw InputError(path_, record.line,
                                 layout_.columnText(column) + ": " + *fault +
                                     (text == record.field(column)
                                          ? ""
                                          : " (the file has '" + rtl::trim(record.field(column)) +
                                                "', a comma between digits read as a decimal point)"));
            if (!blank(text))
                given += (given.empty() ? "'" : ", '") + layout_.headings[column] + "'";
        }
        if (const auto fault = support::centreValuesFault(centre))
            throw InputError(path_, record.line, "columns " + given + ": " + *fault);
        return centre;
    }

    // The number of fields up to the last that is not blank: empty fields
    // at the end of a line (a separator after the last field) are no fields.
    static std::size_t filledFields(const Record& record)
    {
        std::size_t count = record.fields.size();
        while (count > 0 && blank(record.fields[count - 1]))
            --count;
        return count;
    }

    rtl::Extended coordinate(const Record& record, std::size_t column, Role role) const
    {
        const std::string_view field = record.field(column);
        const std::string what(RoleTable[static_cast<std::size_t>(role)].what);
        if (blank(field))
            throw InputError(path_, record.line, layout_.columnText(column) + ": no " + what);
        const CoordinateReading reading = readCoordinate(field, role, layout_.decimalComma);
        if (!reading.degrees)
            throw InputError(path_, record.line, layout_.columnText(column) + ": " + reading.fault);
        return *reading.degrees;
    }

    // The note of the columns read by no name: every one with a heading,
    // and those without one where a line filled them.
    void addIgnoredNote(std::size_t line)
    {
        std::string columns;
        for (const std::size_t column : layout_.ignored) {
            const bool headed = !layout_.headings[column].empty();
            if (!headed && column >= filledIgnored_)
                continue;
            columns += (columns.empty() ? "" : ", ") +
                       (headed ? "'" + layout_.headings[column] + "'" : std::to_string(column + 1) + " (no heading)");
        }
        if (!columns.empty())
            file_.notes.push_back(path_ + ":" + std::to_string(line) + ": ignored columns " + columns);
    }

    std::string_view text_;
    const std::string& path_;
    Layout layout_;
    CentreFile file_;
    std::size_t filledIgnored_ = 0;  // one past the last column of no heading that a line filled
};

}  // namespace

CentreFile readCsvCentres(std::string_view text, const std::string& name)
{
    const std::string decoded = rtl::utf8OrCp1252ToUtf8(support::withoutByteOrderMark(text).text);
    return CsvReader(decoded, name).read();
}

}  // namespace formats
