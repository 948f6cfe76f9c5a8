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
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ring_command.h"

#include "cli/argument_checks.h"

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/errors.h"
#include "rtl/text.h"

namespace cli {
namespace {

constexpr std::string_view ProgramName = "halomark-ring";

constexpr int ExitWritten = 0;
constexpr int ExitIoFailure = 1;
constexpr int ExitBadArgument = 2;

// The help text around the parts that are made from the position-format
// and the ellipsoid tables.
constexpr std::string_view HelpStart =
    "Usage: halomark-ring --lat TEXT --lon TEXT --radius METRES --output PATH [options]\n"
    "\n"
    "Writes an OziExplorer track file holding a geodesic range ring: the 361 points\n"
    "at RADIUS metres from the centre, one for every whole degree of azimuth from\n"
    "0 to 360, or two rings when --radius2 differs.\n"
    "\n"
    "Required:\n"
    "  --lat TEXT           latitude of the centre, in the format of --format\n"
    "                       A latitude lies from 90 S to 90 N (-90 to 90).\n"
    "  --lon TEXT           longitude of the centre, in the format of --format\n"
    "                       A longitude lies from 180 W to 180 E (-180 to 180).\n"
    "  --radius METRES      radius of the ring in whole metres, not 0 (negative\n"
    "                       goes the opposite way round)\n"
    "  --output PATH        the track file to write; an existing file is replaced\n"
    "\n"
    "Options:\n"
    "  --format dd|dm|dms   how --lat and --lon are written (default dd):\n";
constexpr std::string_view HelpAfterFormats =
    "                       The hemisphere letter (N, S, E, W) gives the sign; with\n"
    "                       dd a plain signed number such as -33.9248 works too.\n"
    "                       With dm and dms the text keeps the layout shown.\n"
    "  --radius2 METRES     radius of a second ring, drawn on WGS 84 with azimuth\n"
    "                       falling, in whole metres, not 0 (default: --radius,\n"
    "                       one ring only)\n"
    "  --ellipsoid CODE     ellipsoid of the first ring (default 0, WGS 84):\n";
constexpr std::string_view HelpEnd =
    "  --colour N           track colour as a whole number (default 5)\n"
    "  --fill N             fill style of a track of two rings (default 1; one ring\n"
    "                       is always written with fill style 1)\n"
    "  --description TEXT   track description, at most 35 characters are kept\n"
    "                       (default \"Range ring at RADIUSm.\")\n"
    "                       A description holds no control characters.\n"
    "  --help               show this text and exit\n"
    "\n"
    "Options take their value as the next argument or after \"=\" (--radius=1500).\n"
    "A value that begins with \"--\" is given after \"=\" (--description=--x--).\n"
    "Exit status: 0 written, 1 input/output failure, 2 bad argument.\n";

constexpr std::string_view HelpIndent = "                       ";
constexpr std::size_t HelpWidth = 79;

// The help text, UTF-8.
std::string helpText()
{
    std::string text(HelpStart);
    const auto padded = [](std::string_view text, std::size_t width) {
        std::string result(text);
        result.resize(std::max(width, text.size()), ' ');
        return result;
    };
    for (const geodesy::PositionFormat& format : geodesy::positionFormats())
        text += std::string(HelpIndent) + "  " + padded(format.name, 5) + padded(format.title, 27) +
                rtl::cp1252ToUtf8(format.example) + "\n";
    text += HelpAfterFormats;
    // The ellipsoids with a row, as many to a line as fit.
    std::string line(HelpIndent);
    tGeoid geoid;
    for (std::int32_t code = geodesy::FirstEllipsoidCode; code <= geodesy::LastEllipsoidCode; ++code) {
        if (!geodesy::hasEllipsoidRow(code))
            continue;
        GetGeoid(code, geoid);
        const std::string entry = std::to_string(code) + " " + geoid.Name;
        if (line.size() > HelpIndent.size() && line.size() + 3 + entry.size() > HelpWidth) {
            text += line + "\n";
            line = HelpIndent;
        }
        line += (line.size() > HelpIndent.size() ? "   " : "") + entry;
    }
    text += line + "; any other code: WGS_84\n";
    text += HelpEnd;
    return text;
}

// The options and whether each is required.
struct KnownOption {
    std::string_view name;
    bool required;
};

constexpr KnownOption Options[] = {
    {"--lat", true},        {"--lon", true},       {"--radius", true},
    {"--output", true},     {"--format", false},   {"--radius2", false},
    {"--ellipsoid", false}, {"--colour", false},   {"--fill", false},
    {"--description", false},
};


using OptionValues = std::map<std::string, std::string, std::less<>>;

OptionValues collectOptions(const std::vector<std::string_view>& arguments, bool& help)
{
    OptionValues values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            help = true;
            continue;
        }
        std::optional<std::string_view> inlineValue;
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        bool known = false;
        for (const KnownOption& option : Options)
            known = known || option.name == argument;
        if (!known)
            throw BadArgument("unknown argument '" + std::string(argument) + "' (see --help)");
        if (values.contains(argument))
            throw BadArgument(std::string(argument) + " is given more than once");
        if (!inlineValue) {
            const auto next = i + 1 < arguments.size() ? std::optional(arguments[i + 1]) : std::nullopt;
            inlineValue = separateValue(argument, next);
            ++i;
        }
        values.emplace(std::string(argument), std::string(*inlineValue));
    }
    return values;
}

std::int32_t wholeNumber(std::string_view option, std::string_view text)
{
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (!text.empty() && text.front() == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last)
        throw BadArgument(std::string(option) + ": '" + std::string(text) +
                          "' is not a whole number from -2147483648 to 2147483647");
    return value;
}

std::int32_t radius(std::string_view option, std::string_view text)
{
    const std::int32_t metres = wholeNumber(option, text);
    if (metres == 0)
        throw BadArgument(std::string(option) + ": a ring needs a radius other than 0 metres");
    return metres;
}

const geodesy::PositionFormat& coordinateFormat(std::string_view text)
{
    if (const geodesy::PositionFormat* format = geodesy::positionFormatNamed(text))
        return *format;
    std::string names;
    for (const geodesy::PositionFormat& format : geodesy::positionFormats())
        names += (names.empty() ? "" : ", ") + std::string(format.name);
    throw BadArgument("--format: '" + std::string(text) + "' is not one of " + names);
}

// A text that does not convert is refused with the parser's message first;
// one that converts must still be in the format's layout and in range.
double coordinate(const geodesy::PositionFormat& format, std::int32_t kind, std::string_view option,
                  std::string_view utf8Text)
{
    const std::string text = rtl::utf8ToCp1252(utf8Text);
    double degrees = 0;
    try {
        degrees = format.parse(kind, text);
    } catch (const rtl::ConvertError& error) {
        throw BadArgument(std::string(option) + ": " + rtl::cp1252ToUtf8(error.what()));
    }
    checkCoordinateLayout(format, kind, option, text, utf8Text);
    checkCoordinateRange(kind, option, degrees, utf8Text);
    return degrees;
}


RingCommand readCommand(const OptionValues& values)
{
    for (const KnownOption& option : Options)
        if (option.required && !values.contains(option.name))
            throw BadArgument(std::string(option.name) + " is required (see --help)");
    const auto value = [&values](std::string_view name) -> const std::string* {
        const auto found = values.find(name);
        return found == values.end() ? nullptr : &found->second;
    };

    RingCommand command;
    ring::RingRequest& request = command.request;
    const geodesy::PositionFormat* format = &coordinateFormat(value("--format") ? *value("--format") : "dd");
    command.format = format;
    request.centre.Latitude = coordinate(*format, coordinate_kind::Latitude, "--lat", *value("--lat"));
    request.centre.Longitude = coordinate(*format, coordinate_kind::Longitude, "--lon", *value("--lon"));
    request.firstRadius = radius("--radius", *value("--radius"));
    request.secondRadius = value("--radius2") ? radius("--radius2", *value("--radius2")) : request.firstRadius;
    if (const std::string* code = value("--ellipsoid"))
        request.ellipsoid = wholeNumber("--ellipsoid", *code);
    if (const std::string* colour = value("--colour"))
        request.colour = wholeNumber("--colour", *colour);
    if (const std::string* fill = value("--fill"))
        request.fillStyle = wholeNumber("--fill", *fill);
    if (const std::string* description = value("--description")) {
        checkDescription("--description", *description);
        request.description = rtl::utf8ToCp1252(*description);
    }
    else
        request.description = ring::defaultDescription(request.firstRadius);
    command.output = *value("--output");
    if (command.output.empty())
        throw BadArgument("--output: the path is empty");
    return command;
}

void printLine(std::FILE* stream, std::string_view text)
{
    std::fprintf(stream, "%s: %.*s\n", ProgramName.data(), static_cast<int>(text.size()), text.data());
}

}  // namespace


RingCommand parseRingCommand(const std::vector<std::string_view>& arguments)
{
    bool help = false;
    const OptionValues values = collectOptions(arguments, help);
    if (help) {
        RingCommand command;
        command.help = true;
        return command;
    }
    return readCommand(values);
}

int executeRingCommand(const RingCommand& command, std::FILE* out, std::FILE* err)
{
    if (command.help) {
        const std::string text = helpText();
        std::fwrite(text.data(), 1, text.size(), out);
        return ExitWritten;
    }
    const ring::RingRequest& request = command.request;
    try {
        ring::writeRingFile(request, command.output);
    } catch (const rtl::InOutError& error) {
        printLine(err, std::string(error.what()) + ": " + command.output);
        return ExitIoFailure;
    } catch (const std::exception& error) {
        printLine(err, error.what());
        return ExitIoFailure;
    }

    const int points = request.firstRadius == request.secondRadius ? 361 : 722;
    const auto show = [&command](std::int32_t kind, rtl::Extended value) {
        return rtl::cp1252ToUtf8(command.format->format(kind, static_cast<double>(value)));
    };
    const std::string line = "wrote " + std::to_string(points) + " points to " + command.output + ", centre " +
                             show(coordinate_kind::Latitude, request.centre.Latitude) + " " +
                             show(coordinate_kind::Longitude, request.centre.Longitude);
    printLine(out, line);
    return ExitWritten;
}

int runRingCommand(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err)
{
    RingCommand command;
    try {
        command = parseRingCommand(arguments);
    } catch (const BadArgument& error) {
        printLine(err, error.what());
        return ExitBadArgument;
    }
    return executeRingCommand(command, out, err);
}

}  // namespace cli
