// halomark-ring's help: the usage made from the presence rules, then each
// option's row of the option table under its group's heading, with the
// lists made from the position-format, length-unit, ellipsoid and
// file-format tables, then the rules that hold for every option.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/help_text.h"

#include "cli/options.h"
#include "cli/program.h"
#include "cli/ring_output.h"
#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/text.h"

namespace cli {
namespace {

// filledLines breaks its lines at this width; every other text is laid out line by line as
// written, so the option table's lines must fit on their own.
constexpr std::size_t HelpWidth = 79;
// Option usages start two spaces in and their help at column 23. A usage of at most 20 characters
// shares its line with the help (2 + 20 = 22 leaves a blank), and help lines are 79 - 23 = 56
// characters wide.
constexpr std::size_t OptionColumn = 2;
constexpr std::size_t TextColumn = 23;

// Pads with spaces up to width but never cuts: padded("dd", 5) gives "dd   ", and a text longer
// than width comes back whole, pushing the next column right.
std::string padded(std::string_view text, std::size_t width)
{
    std::string result(text);
    result.resize(std::max(width, text.size()), ' ');
    return result;
}

std::string indent() { return std::string(TextColumn, ' '); }

// The entries after the indent, as many to a line as fit, `last` kept on
// the line of the last entry.
std::string filledLines(std::vector<std::string> entries, std::string_view last)
{
    // Appending `last` to the final entry before the layout keeps it from being wrapped onto a
    // line of its own.
    if (!entries.empty())
        entries.back() += last;
    std::string text, line = indent();
    for (const std::string& entry : entries) {
        // A line is broken only once it holds an entry (it is longer than the bare indent), so an
        // entry too wide for the room still gets a line; 3 is the separator. Example: a line of 70
        // characters and an entry of 8 give 70 + 3 + 8 = 81 > 79, so the entry starts a new line.
        if (line.size() > TextColumn && line.size() + 3 + entry.size() > HelpWidth) {
            text += line + "\n";
            line = indent();
        }
        line += (line.size() > TextColumn ? "   " : "") + entry;
    }
    // The last line is always added, so an empty list gives one line holding only the indent.
    return text + line + "\n";
}

// Each line of `text` in the second column, the first after `first`; a
// `first` too long to leave a blank before the column takes a line of its own.
std::string inColumn(std::string_view first, const std::string& text)
{
    std::string start = indent();
    if (!first.empty()) {
        const std::string column = std::string(OptionColumn, ' ') + std::string(first);
        // Example: "--centres-format FORMAT" is 23 characters, 25 with the two-space lead, which
        // is not below 23, so the help starts on the next line at the column.
        start = column.size() < TextColumn ? padded(column, TextColumn) : column + "\n" + indent();
    }
    std::string result;
    // Running while at <= size lets an empty text give one line, and a text ending in a newline
    // gives a last line of only the indent; find's npos is clamped to the size for the last line.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        result += start + text.substr(at, end - at) + "\n";
        start = indent();
        at = end + 1;
    }
    return result;
}

// A table of file or centre formats: a line each, name, extension and title
// in columns of the widths given.
template <typename Formats>
std::string formatList(const Formats& formats, std::size_t nameWidth, std::size_t extensionWidth)
{
    std::string text;
    for (const auto& format : formats)
        text += indent() + "  " + padded(format.name, nameWidth) + padded(format.extension, extensionWidth) +
                std::string(format.title) + "\n";
    return text;
}

std::string listing(OptionListing kind)
{
    std::string text;
    switch (kind) {
    case OptionListing::None: break;
    case OptionListing::PositionFormats:
        // The examples are turned from code page 1252 into UTF-8, as the whole help is UTF-8.
        for (const geodesy::PositionFormat& format : geodesy::positionFormats())
            text += indent() + "  " + padded(format.name, 5) + padded(format.title, 27) +
                    rtl::cp1252ToUtf8(format.example) + "\n";
        break;
    case OptionListing::CentreFormats: text = formatList(formats::centreFormats(), 5, 6); break;
    case OptionListing::LengthUnits: text = filledLines(lengthUnitEntries(), ""); break;
    // The note that any other code means WGS_84 rides on the last code's entry, so it is wrapped
    // with it.
    case OptionListing::Ellipsoids: text = filledLines(ellipsoidEntries(), "; any other code: WGS_84"); break;
    case OptionListing::FileFormats: text = formatList(formats::fileFormats(), 9, 10); break;
    }
    return text;
}

std::string optionHelp(const OptionRow& row)
{
    // The row's name and value lead its first help line; the listing and then helpAfter follow in
    // the column with no name. The row's manual text is used only by the manual page.
    std::string text = inColumn(optionUsage(row), row.help());
    text += listing(row.listing);
    if (row.helpAfter)
        text += inColumn("", row.helpAfter());
    return text;
}

std::string usage()
{
    const std::string start = "Usage: " + std::string(ProgramName) + " ";
    std::string text;
    for (const UsageChoice& choice : usageChoices())
        text += (text.empty() ? start : std::string(start.size(), ' ')) + usageChoiceText(choice) + "\n";
    // Inserted before the final newline, so " [options]" ends the last choice's line; this needs
    // usageChoices to give at least one choice.
    text.insert(text.size() - 1, " [options]");
    // Action options get lines of their own with the program name aligned under the first line's:
    // start minus the name and its space is the 7 columns of "Usage: ".
    for (const OptionRow& row : optionRows())
        if (row.kind == OptionKind::Action)
            text += std::string(start.size() - ProgramName.size() - 1, ' ') + std::string(ProgramName) + " " +
                    std::string(row.name) + "\n";
    return text;
}

}  // namespace

std::string optionUsage(const OptionRow& row)
{
    // Flags and actions have no value and give just the name, "--polygon"; a value row gives
    // "--format dd|dm|dms".
    return std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value));
}

std::string usageChoiceText(const UsageChoice& choice)
{
    // Each required option takes a trailing space before "|": required {Radius} with instead
    // {Rings, Interval} gives "(--radius LIST | --rings N --interval DISTANCE)".
    std::string text = "(";
    for (const OptionId id : choice.required)
        text += optionUsage(optionRow(id)) + " ";
    text += "|";
    for (const OptionId id : choice.instead)
        text += " " + optionUsage(optionRow(id));
    return text + ")";
}

std::vector<std::string> lengthUnitEntries()
{
    std::vector<std::string> entries;
    for (const ring::LengthUnit& unit : ring::lengthUnits()) {
        // A unit of exactly one metre is shown by its name alone, and only "m" is marked as the
        // default.
        if (unit.numerator == unit.denominator) {
            entries.push_back(std::string(unit.name) + (unit.name == "m" ? " (default)" : ""));
            continue;
        }
        // The unit in metres, written exactly: numerator / denominator has a
        // finite decimal expansion for every unit of the table.
        std::string metres = std::to_string(unit.numerator / unit.denominator);
        std::int64_t remainder = unit.numerator % unit.denominator;
        if (remainder != 0) {
            metres += '.';
            // Long division, one digit a turn: numerator 3048 over denominator 10000 gives "0",
            // then digits 3, 0, 4 and 8 with remainders 480, 4800, 8000 and 0, so "0.3048".
            while (remainder != 0) {
                remainder *= 10;
                metres += static_cast<char>('0' + remainder / unit.denominator);
                remainder %= unit.denominator;
            }
        }
        entries.push_back(std::string(unit.name) + " (" + metres + " m)");
    }
    return entries;
}

std::vector<std::string> ellipsoidEntries()
{
    std::vector<std::string> entries;
    // One tGeoid is filled by GetGeoid for each code in turn, and its Name is read at once.
    tGeoid geoid;
    for (std::int32_t code = geodesy::FirstEllipsoidCode; code <= geodesy::LastEllipsoidCode; ++code) {
        // Codes in the range without a row of their own are left out of the list.
        if (!geodesy::hasEllipsoidRow(code))
            continue;
        GetGeoid(code, geoid);
        entries.push_back(std::to_string(code) + " " + geoid.Name);
    }
    return entries;
}

std::string helpText()
{
    std::string text = usage();
    text += "\n"
            "Writes geodesic range rings around a centre, or around every waypoint of a\n"
            "file, as an OziExplorer track, GPX, KML, GeoJSON or CSV file. Each ring has\n" +
            std::to_string(ring::DefaultRingPoints) + " points unless " + optionName(OptionId::Points) +
            " says otherwise: one for every whole degree of\n"
            "azimuth from 0 to 360, the last on the first.\n";
    // Groups appear in this fixed order, each opened by a blank line; Program has no heading, so
    // --help and --version follow the blank line alone.
    for (const OptionGroup group :
         {OptionGroup::Centre, OptionGroup::Rings, OptionGroup::Output, OptionGroup::Track, OptionGroup::Program}) {
        text += "\n";
        if (!groupHeading(group).empty())
            text += std::string(groupHeading(group)) + ":\n";
        for (const OptionRow& row : optionRows())
            if (row.group == group)
                text += optionHelp(row);
    }
    const std::string radius = optionName(OptionId::Radius), description = optionName(OptionId::Description);
    // The examples take the option names from the table, so a renamed option keeps these lines
    // right.
    text += "\n"
            "Options take their value as the next argument or after \"=\" (" + radius + "=1500).\n"
            "A value that begins with \"--\" is given after \"=\" (" + description + "=--x--).\n"
            "Every argument is checked before anything is written. A progress line goes\n"
            "to standard error for more than " + std::to_string(ProgressLine::ProgressFrom) +
            " rings when it is a terminal.\n";
    std::string statuses;
    // Statuses are joined with ", " in the order of ExitStatuses.
    for (const ExitStatus& status : ExitStatuses)
        statuses += (statuses.empty() ? "" : ", ") + std::to_string(status.status) + " " + std::string(status.meaning);
    return text + "Exit status: " + statuses + ".\n";
}

}  // namespace cli
