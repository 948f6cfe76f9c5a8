// The manual page's synopsis and option list in mdoc, made from the option
// table: the help's lines become text lines, which man refills, and the
// lists become mdoc lists.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "cli/help_text.h"

#include "cli/options.h"
#include "cli/ring_output.h"
#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "rtl/text.h"

namespace cli {
namespace {

// One line of text as roff shows it: "-" as the minus sign (option names,
// negative numbers), "\" as itself, the degree sign by name, and a leading
// "." or "'" kept from reading as a request.
std::string roffText(std::string_view line)
{
    std::string text = line.starts_with('.') || line.starts_with('\'') ? "\\&" : "";
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            text += "\\e";
        else if (line[i] == '-')
            text += "\\-";
        else if (line[i] == '"')
            text += "\\(dq";
        else if (line.substr(i).starts_with("\xC2\xB0")) {
            text += "\\(de";
            ++i;
        } else
            text += line[i];
    }
    return text;
}

bool endsASentence(std::string_view line) { return line.ends_with('.') || line.ends_with(':') || line.ends_with(';'); }

// Whether a line opens a sentence: "A centre ...", "The ...", not "N rings".
bool opensASentence(std::string_view line)
{
    return line.size() > 1 && std::isupper(static_cast<unsigned char>(line[0])) &&
           (line[1] == ' ' ? line[0] == 'A' : std::islower(static_cast<unsigned char>(line[1])));
}

// Each line of a help text as a text line, made into sentences: the help's
// opening phrase ("latitude of the centre, ...") gets its capital, and a
// phrase followed by a sentence its full stop, as the page runs them on.
// Blank lines are left out, as mdoc wants.
std::string textLines(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end > at)
            lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        if (!endsASentence(lines[i]) && (last || opensASentence(lines[i + 1])))
            lines[i] += '.';
        result += roffText(lines[i]) + "\n";
    }
    return result;
}

// "Fl \-lat Ar text": the option and its value as macro arguments.
std::string optionMacros(const OptionRow& row)
{
    std::string text = "Fl " + roffText(row.name.substr(1));
    if (!row.shortName.empty())
        text += " , Fl " + roffText(row.shortName.substr(1));
    if (row.value.empty())
        return text;
    std::string value;
    for (const char c : row.value)
        value += c == '|' ? std::string(" | ") : std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return text + " Ar " + value;
}

// A table of file or centre formats: each one's name, extension and title.
template <typename Formats>
std::string formatList(const Formats& formats, std::string_view widest)
{
    std::string text = ".Bl -tag -width \"" + std::string(widest) + "\" -compact\n";
    for (const auto& format : formats)
        text += ".It Cm " + std::string(format.name) + "\n.Pa " + std::string(format.extension) + " :\n" +
                roffText(format.title) + "\n";
    return text + ".El\n";
}

std::string listing(OptionListing kind)
{
    std::string text;
    switch (kind) {
    case OptionListing::None: break;
    case OptionListing::PositionFormats:
        text = ".Bl -tag -width \"dms\" -compact\n";
        for (const geodesy::PositionFormat& format : geodesy::positionFormats())
            text += ".It Cm " + std::string(format.name) + "\n" + roffText(format.title) + ", such as\n.Ql " +
                    roffText(rtl::cp1252ToUtf8(format.example)) + "\n";
        text += ".El\n";
        break;
    case OptionListing::CentreFormats: text = formatList(formats::centreFormats(), "gpx"); break;
    case OptionListing::LengthUnits:
    case OptionListing::Ellipsoids: {
        const auto entries = kind == OptionListing::LengthUnits ? lengthUnitEntries() : ellipsoidEntries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            text += roffText(entries[i]) + (i + 1 < entries.size() ? "," : kind == OptionListing::Ellipsoids
                                                                               ? "; any other code: WGS_84."
                                                                               : ".") +
                    "\n";
        break;
    }
    case OptionListing::FileFormats: text = formatList(formats::fileFormats(), "geojson"); break;
    }
    return text;
}

std::string marked(const char* name, const std::string& text)
{
    return std::string(".\\\" BEGIN ") + name + "\n" + text + ".\\\" END " + name + "\n";
}

}  // namespace

std::string manualSynopsis()
{
    std::string text;
    text += ".Nm\n";
    for (const UsageChoice& choice : usageChoices()) {
        text += ".Po";
        for (const OptionId id : choice.required)
            text += " " + optionMacros(optionRow(id));
        text += " |";
        for (const OptionId id : choice.instead)
            text += " " + optionMacros(optionRow(id));
        text += " Pc\n";
    }
    text += ".Op Ar options\n";
    for (const OptionRow& row : optionRows())
        if (row.kind == OptionKind::Action)
            text += ".Nm\n." + optionMacros(row) + "\n";
    return marked(ManualSynopsisName, text);
}

std::string manualOptions()
{
    std::string text;
    for (const OptionGroup group :
         {OptionGroup::Centre, OptionGroup::Rings, OptionGroup::Output, OptionGroup::Track, OptionGroup::Program}) {
        if (!groupHeading(group).empty())
            text += ".Ss " + std::string(groupHeading(group)) + "\n";
        text += ".Bl -tag -width Ds\n";
        for (const OptionRow& row : optionRows()) {
            if (row.group != group)
                continue;
            text += ".It " + optionMacros(row) + "\n" + textLines(row.help()) + listing(row.listing);
            if (row.helpAfter)
                text += textLines(row.helpAfter());
            if (row.manual)
                text += textLines(row.manual());
        }
        text += ".El\n";
    }
    text += ".Pp\nWhen more than " + std::to_string(ProgressLine::ProgressFrom) +
            " rings are written and standard error is a terminal, a\nprogress line shows there how many are done.\n";
    return marked(ManualOptionsName, text);
}

}  // namespace cli
