// halomark-ring's arguments and run: the command-line front of the ring
// writer, for scripting and batch work. Every argument is checked before
// anything is written.
//
// Exit status: 0 the file was written; 2 a bad argument (one line on stderr
// naming it); 1 an input/output failure (the error's text and the path).
// The terminal speaks UTF-8; the program's texts are Windows-1252, so the
// coordinates and the description are converted on the way in and the
// formatted centre on the way out. The output path is used as given.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ring_command.h"

#include "cli/argument_checks.h"
#include "cli/help_text.h"
#include "cli/output_files.h"
#include "cli/ring_output.h"

#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/text.h"

namespace cli {
namespace {

// The prefix printLine puts before every message.
constexpr std::string_view ProgramName = "halomark-ring";

constexpr int ExitWritten = 0;
constexpr int ExitIoFailure = 1;
constexpr int ExitBadArgument = 2;

// The options, and whether each takes a value or stands alone as a flag.
struct KnownOption {
    std::string_view name;
    bool flag = false;
};

// Only the names listed here are accepted, and each takes a value except --polygon, which is a
// flag.
constexpr KnownOption Options[] = {
    {"--lat"},      {"--lon"},       {"--centres"},   {"--format"},  {"--radius"},   {"--rings"},
    {"--interval"}, {"--radius2"},   {"--points"},    {"--ellipsoid"}, {"--output"}, {"--output-dir"},
    {"--to"},       {"--polygon", true}, {"--colour"}, {"--fill"},    {"--description"},
};

// The search is by exact name, so a short name or an abbreviation of a name finds nothing and
// gives nullptr.
const KnownOption* knownOption(std::string_view name)
{
    for (const KnownOption& option : Options)
        if (option.name == name)
            return &option;
    return nullptr;
}

using OptionValues = std::map<std::string, std::string, std::less<>>;

// Turns the arguments into a map from option name to value text, with a flag stored as an empty
// value. The value comes after "=" in "--name=value", or else from the next argument. Example:
// {"--lat=52.1", "--output", "a.plt"} gives {"--lat": "52.1", "--output": "a.plt"}.
OptionValues collectOptions(const std::vector<std::string_view>& arguments, bool& help)
{
    OptionValues values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // --help and -h may repeat and only set `help`, but the loop goes on, so an unknown or
        // repeated option anywhere in the list is still refused.
        if (argument == "--help" || argument == "-h") {
            help = true;
            continue;
        }
        std::optional<std::string_view> inlineValue;
        // Only a long option splits, and at the first "=", so the value keeps any later "="; a
        // short name is looked up whole.
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const KnownOption* option = knownOption(argument);
        if (option == nullptr)
            throw BadArgument("unknown argument '" + std::string(argument) + "' (see --help)");
        // The check is on the name without its inline value, so "--lat=1 --lat 2" is refused as
        // well.
        if (values.contains(argument))
            throw BadArgument(std::string(argument) + " is given more than once");
        if (option->flag) {
            if (inlineValue)
                throw BadArgument(std::string(argument) + " takes no value");
            // A flag's value is left empty, because only its presence is used.
            inlineValue = "";
        } else if (!inlineValue) {
            // The next argument, or nullopt when the option is the last one, goes to separateValue
            // for the value text; ++i then skips that argument so it is not read as an option.
            const auto next = i + 1 < arguments.size() ? std::optional(arguments[i + 1]) : std::nullopt;
            inlineValue = separateValue(argument, next);
            ++i;
        }
        values.emplace(std::string(argument), std::string(*inlineValue));
    }
    return values;
}

// Accepts any int32, for codes (--ellipsoid, --colour, --fill) whose range is not checked here.
std::int32_t wholeNumber(std::string_view option, std::string_view text)
{
    return wholeNumberIn(option, text, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max());
}

// The names of a table's rows for a refusal: "dd, dm, dms".
template <typename Rows>
std::string rowNames(const Rows& rows)
{
    std::string names;
    // The separator goes before every name but the first; an empty table gives an empty string.
    for (const auto& row : rows)
        names += (names.empty() ? "" : ", ") + std::string(row.name);
    return names;
}

// Looks the --format text up among the position formats; an unknown name is refused with the list
// of all of them.
const geodesy::PositionFormat& coordinateFormat(std::string_view text)
{
    if (const geodesy::PositionFormat* format = geodesy::positionFormatNamed(text))
        return *format;
    throw BadArgument("--format: '" + std::string(text) + "' is not one of " + rowNames(geodesy::positionFormats()));
}

// A text that does not convert is refused with the parser's message first;
// one that converts must still be in the format's layout and in range.
double coordinate(const geodesy::PositionFormat& format, std::int32_t kind, std::string_view option,
                  std::string_view utf8Text)
{
    const std::string text = rtl::utf8ToCp1252(utf8Text);
    double degrees = 0;
    try {
        // Only a ConvertError becomes a BadArgument here; any other exception from the parser
        // passes through unchanged.
        degrees = format.parse(kind, text);
    } catch (const rtl::ConvertError& error) {
        throw BadArgument(std::string(option) + ": " + rtl::cp1252ToUtf8(error.what()));
    }
    // The order decides which message is shown: the parser's first, then the layout, then the
    // range of the parsed degrees.
    checkCoordinateLayout(format, kind, option, text, utf8Text);
    checkCoordinateRange(kind, option, degrees, utf8Text);
    return degrees;
}

// The --to name is looked up the same way, and the refusal lists every file format.
const formats::FileFormatInfo& fileFormat(std::string_view text)
{
    if (const formats::FileFormatInfo* format = formats::fileFormatNamed(text))
        return *format;
    throw BadArgument("--to: '" + std::string(text) + "' is not one of " + rowNames(formats::fileFormats()));
}

// A read-only view of the collected values. It holds a reference, so it must not outlive the map.
// Calling it gives a pointer to an option's value text, or nullptr when the option is absent. The
// checks throw a BadArgument that names the options.
class OptionReader {
public:
    explicit OptionReader(const OptionValues& values) : values_(values) {}

    const std::string* operator()(std::string_view name) const
    {
        const auto found = values_.find(name);
        return found == values_.end() ? nullptr : &found->second;
    }
    bool has(std::string_view name) const { return values_.contains(name); }

    void require(std::string_view name) const
    {
        if (!has(name))
            throw BadArgument(std::string(name) + " is required (see --help)");
    }
    // `name` and `instead` exclude each other.
    void refuseBoth(std::string_view name, std::string_view instead) const
    {
        if (has(name) && has(instead))
            throw BadArgument(std::string(name) + " goes instead of " + std::string(instead) + " (see --help)");
    }
    // `name` only with `with`.
    void requireWith(std::string_view name, std::string_view with) const
    {
        if (has(name) && !has(with))
            throw BadArgument(std::string(name) + " goes with " + std::string(with) + " (see --help)");
    }

private:
    const OptionValues& values_;
};

// Which options must be there and which exclude each other, before any
// value is read: the centre, the radii, the output.
void checkPresence(const OptionReader& value)
{
    // --centres takes the place of both coordinates, so either one given beside it is refused.
    value.refuseBoth("--centres", "--lat");
    value.refuseBoth("--centres", "--lon");
    if (!value.has("--centres")) {
        value.require("--lat");
        value.require("--lon");
    }
    // The radii come from --radius, or from --rings and --interval given together; when --rings is
    // absent, --radius is required.
    value.refuseBoth("--rings", "--radius");
    value.refuseBoth("--interval", "--radius");
    value.requireWith("--rings", "--interval");
    value.requireWith("--interval", "--rings");
    if (!value.has("--rings"))
        value.require("--radius");
    // Because --radius2 needs --radius, it is also refused beside --rings.
    value.requireWith("--radius2", "--radius");
    value.refuseBoth("--output-dir", "--output");
    // --output-dir, one file per centre, is allowed only with --centres; without it, --output is
    // required.
    value.requireWith("--output-dir", "--centres");
    if (!value.has("--output-dir"))
        value.require("--output");
}

// The radii, in writing order. With --radius, distanceList parses the list, and --radius2 adds a
// second ring only to a list of one item. Otherwise --rings N and --interval D give D, 2D, ...,
// ND. checkPresence has already made sure that exactly one of these two ways is given.
std::vector<ring::Radius> readRadii(const OptionReader& value)
{
    if (const std::string* list = value("--radius")) {
        std::vector<ring::Radius> radii = distanceList("--radius", *list);
        if (const std::string* second = value("--radius2")) {
            if (radii.size() != 1)
                throw BadArgument("--radius2: goes with a single --radius, not a list");
            const ring::Radius radius = distance("--radius2", *second);
            // An equal second radius is one ring, as it always was.
            if (radius.metres != radii.front().metres)
                radii.push_back(radius);
        }
        return radii;
    }
    // Both values exist here, since checkPresence required them together, and the count is at
    // least 1.
    const std::int32_t count = wholeNumberIn("--rings", *value("--rings"), 1, std::numeric_limits<std::int32_t>::max());
    const ring::Radius interval = distance("--interval", *value("--interval"));
    // The largest radius is checked first: nullopt from radiusTimes, or a result beyond
    // MaxRadiusMetres, is refused. The loop below relies on every smaller multiple fitting too.
    // Example: 3 rings at an interval of 500 m give 500, 1000 and 1500 m.
    const std::optional<ring::Radius> largest = ring::radiusTimes(interval, count);
    if (!largest || std::fabs(static_cast<double>(largest->metres)) > MaxRadiusMetres)
        throw BadArgument("--rings: " + std::to_string(count) + " x " + interval.text() +
                          " is more than 2147483647 m either way");
    std::vector<ring::Radius> radii;
    radii.reserve(static_cast<std::size_t>(count));
    for (std::int32_t k = 1; k <= count; ++k)
        radii.push_back(*ring::radiusTimes(interval, k));
    return radii;
}

// The options that only one format has.
void checkFormatOptions(const OptionReader& value, formats::FileFormat to)
{
    // --colour, --fill and --description are refused for every format but plt, and --polygon for
    // every format but GeoJSON.
    if (to != formats::FileFormat::Plt)
        for (const char* option : {"--colour", "--fill", "--description"})
            if (value.has(option))
                throw BadArgument(std::string(option) + ": only an OziExplorer track (--to plt) has it");
    if (to != formats::FileFormat::GeoJson && value.has("--polygon"))
        throw BadArgument("--polygon: only GeoJSON holds polygons (--to geojson)");
}

// Builds the command once the presence checks pass. The coordinate format is read first, since the
// coordinates are parsed in it; "dd" is used when --format is absent. The centre, radii, counts
// and codes, the output and the file format follow. The first bad value throws a BadArgument
// naming its option.
RingCommand readCommand(const OptionValues& values)
{
    const OptionReader value(values);
    checkPresence(value);

    RingCommand command;
    const geodesy::PositionFormat* format = &coordinateFormat(value("--format") ? *value("--format") : "dd");
    command.format = format;
    if (const std::string* file = value("--centres")) {
        if (file->empty())
            throw BadArgument("--centres: the path is empty");
        // Only whether the extension names a centre format matters here: the format found is
        // discarded, and the file is not opened.
        formats::CentreFormat ignored;
        if (!formats::centreFormatOfPath(*file, ignored))
            throw BadArgument("--centres: '" + *file + "' is not a .gpx, .wpt or .csv file");
        command.centresFile = *file;
    } else {
        formats::Centre centre;
        // Without --centres, checkPresence has ensured --lat and --lon, and one centre is made
        // from them.
        centre.position.Latitude = coordinate(*format, geodesy::coordinate_kind::Latitude, "--lat", *value("--lat"));
        centre.position.Longitude = coordinate(*format, geodesy::coordinate_kind::Longitude, "--lon", *value("--lon"));
        command.centres.push_back(centre);
    }
    command.radii = readRadii(value);
    if (const std::string* points = value("--points"))
        command.points = wholeNumberIn("--points", *points, ring::MinRingPoints, ring::MaxRingPoints);
    if (const std::string* code = value("--ellipsoid"))
        command.ellipsoid = wholeNumber("--ellipsoid", *code);
    if (const std::string* colour = value("--colour"))
        command.colour = wholeNumber("--colour", *colour);
    if (const std::string* fill = value("--fill"))
        command.fillStyle = wholeNumber("--fill", *fill);
    if (const std::string* description = value("--description")) {
        // The description is checked as given in UTF-8, and stored converted.
        checkDescription("--description", *description);
        command.description = rtl::utf8ToCp1252(*description);
    }

    if (const std::string* output = value("--output")) {
        command.output = *output;
        if (command.output.empty())
            throw BadArgument("--output: the path is empty");
    } else {
        // Without --output, checkPresence has ensured --output-dir.
        command.outputDirectory = *value("--output-dir");
        if (command.outputDirectory.empty())
            throw BadArgument("--output-dir: the path is empty");
    }
    // --to comes before the extension of --output; when neither names a format, `to` keeps its
    // default.
    if (const std::string* to = value("--to"))
        command.to = fileFormat(*to).format;
    else if (const formats::FileFormatInfo* byExtension = formats::fileFormatOfPath(command.output))
        command.to = byExtension->format;
    // Format-only options can be checked only once the format is settled.
    checkFormatOptions(value, command.to);
    command.polygons = value.has("--polygon");
    return command;
}

void printLine(std::FILE* stream, std::string_view text)
{
    // Every message is one line: "halomark-ring: TEXT".
    std::fprintf(stream, "%s: %.*s\n", ProgramName.data(), static_cast<int>(text.size()), text.data());
}

}  // namespace


RingCommand parseRingCommand(const std::vector<std::string_view>& arguments)
{
    bool help = false;
    const OptionValues values = collectOptions(arguments, help);
    // Once collection succeeds, --help anywhere returns a command with only `help` set, so no
    // presence or value check runs and "--help" alone is accepted.
    if (help) {
        RingCommand command;
        command.help = true;
        return command;
    }
    return readCommand(values);
}

namespace {

// The centres of the command: its own, or the centre file's. Refusals of
// the file are printed here; nullopt then, with the exit status in `status`.
std::optional<std::vector<formats::Centre>> commandCentres(const RingCommand& command, std::FILE* err, int& status)
{
    if (command.centresFile.empty())
        return command.centres;
    try {
        // An empty file ends, as a content error does, with the bad-argument status below.
        std::vector<formats::Centre> centres = formats::readCentres(command.centresFile);
        if (!centres.empty())
            return centres;
        printLine(err, "--centres: " + command.centresFile + " holds no waypoint");
    } catch (const formats::InputError& error) {
        printLine(err, std::string("--centres: ") + error.what());
    } catch (const rtl::InOutError& error) {
        // An input/output failure ends here with status 1, with the message first and the path
        // after it.
        printLine(err, std::string(error.what()) + ": " + command.centresFile);
        status = ExitIoFailure;
        return std::nullopt;
    }
    status = ExitBadArgument;
    return std::nullopt;
}

std::string closingLine(const RingCommand& command, std::size_t centres, std::size_t files)
{
    // Rings are centres times radii, and points are rings times the points of a ring. Example: 2
    // centres, 3 radii and 100 points give "wrote 2 files of 600 points in all (6 rings around 2
    // centres) to DIR".
    const std::size_t rings = centres * command.radii.size();
    const std::string points = std::to_string(rings * static_cast<std::size_t>(command.points)) + " points";
    if (!command.outputDirectory.empty())
        return "wrote " + std::to_string(files) + " files of " + points + " in all (" + std::to_string(rings) +
               " rings around " + std::to_string(centres) + " centres) to " + command.outputDirectory;
    if (!command.centresFile.empty())
        return "wrote " + points + " (" + std::to_string(rings) + " rings around " + std::to_string(centres) +
               " centres) to " + command.output;
    // Only here is there exactly one centre, the one from --lat and --lon, and it is shown in the
    // chosen format, converted back to UTF-8.
    const TGeoPosition& centre = command.centres.front().position;
    const auto show = [&command](std::int32_t kind, rtl::Extended value) {
        return rtl::cp1252ToUtf8(command.format->format(kind, static_cast<double>(value)));
    };
    return "wrote " + points + " to " + command.output + ", centre " +
           show(geodesy::coordinate_kind::Latitude, centre.Latitude) + " " +
           show(geodesy::coordinate_kind::Longitude, centre.Longitude);
}

}  // namespace

int executeRingCommand(const RingCommand& command, std::FILE* out, std::FILE* err)
{
    // The steps run in order: help, centres, the output paths and their check against the centres
    // file, and only then the writing, so every refusal comes before any file is touched.
    if (command.help) {
        const std::string text = helpText();
        std::fwrite(text.data(), 1, text.size(), out);
        return ExitWritten;
    }
    int status = ExitWritten;
    const std::optional<std::vector<formats::Centre>> centres = commandCentres(command, err, status);
    if (!centres)
        return status;

    const std::vector<std::string> outputs = outputPaths(command, *centres);
    try {
        refuseInputsAmongOutputs(command, outputs);
    } catch (const BadArgument& error) {
        printLine(err, error.what());
        return ExitBadArgument;
    }
    // `path` follows the file being written, so that an input/output error without a path of its
    // own still names one.
    std::string path = command.output;
    std::size_t files = 0;
    try {
        // One progress line counts the rings of every file; its total is centres times radii.
        ProgressLine progress(err, centres->size() * command.radii.size());
        if (command.outputDirectory.empty()) {
            writeRingsFile(command, *centres, path, progress, 0);
            files = 1;
        } else {
            // Every file complete beside its target before any is moved: a
            // failure leaves the directory as it was.
            rtl::ReplacementBatch batch;
            // Each centre gets its own file, and files × radii tells the progress how many rings
            // the earlier files wrote.
            for (; files < centres->size(); ++files) {
                path = outputs[files];
                writeRingsFile(command, std::span(*centres).subspan(files, 1), path, progress,
                               files * command.radii.size());
            }
            // Reached only when every file was written; an exception from any file skips it.
            batch.commit();
        }
    } catch (const rtl::InOutError& error) {
        // The error's own path is shown when it has one, otherwise the file being written.
        printLine(err, std::string(error.what()) + ": " + (error.path().empty() ? path : error.path()));
        return ExitIoFailure;
    } catch (const std::exception& error) {
        // Any other exception during writing also ends with status 1.
        printLine(err, error.what());
        return ExitIoFailure;
    }
    printLine(out, closingLine(command, centres->size(), files));
    return ExitWritten;
}

int runRingCommand(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err)
{
    RingCommand command;
    try {
        // Only a BadArgument from parsing gives status 2 here; executeRingCommand returns its own
        // statuses.
        command = parseRingCommand(arguments);
    } catch (const BadArgument& error) {
        printLine(err, error.what());
        return ExitBadArgument;
    }
    return executeRingCommand(command, out, err);
}

}  // namespace cli
