// Reading a halomark-ring command: the arguments collected by the option
// table, its presence rules checked, then every value read and checked.
// Nothing here touches a file.
//
// The terminal speaks UTF-8; the program's texts are Windows-1252, so the
// coordinates and the description are converted on the way in.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ring_command.h"

#include "cli/argument_checks.h"
#include "cli/options.h"

#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/degree_signs.h"
#include "rtl/errors.h"
#include "rtl/number_conversion.h"
#include "rtl/text.h"

namespace cli {
namespace {

using Id = OptionId;

std::string n(Id id) { return optionName(id); }

// The values given, one a row of the option table; a flag's value is empty.
class GivenOptions {
public:
    const std::string* operator()(Id id) const
    {
        const auto& value = values_[static_cast<std::size_t>(id)];
        return value ? &*value : nullptr;
    }
    bool has(Id id) const { return values_[static_cast<std::size_t>(id)].has_value(); }
    void set(Id id, std::string value) { values_[static_cast<std::size_t>(id)] = std::move(value); }

private:
    std::vector<std::optional<std::string>> values_ = std::vector<std::optional<std::string>>(optionRows().size());
};

GivenOptions collectOptions(const std::vector<std::string_view>& arguments, bool& action)
{
    GivenOptions given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::optional<std::string_view> inlineValue;
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const OptionRow* option = optionNamed(argument);
        if (option == nullptr)
            throw BadArgument("unknown argument '" + std::string(argument) + "' (see " + n(Id::Help) + ")");
        if (option->kind == OptionKind::Action && !inlineValue) {
            action = true;
            given.set(option->id, "");
            continue;
        }
        if (given.has(option->id))
            throw BadArgument(std::string(argument) + " is given more than once");
        if (option->kind != OptionKind::Value) {
            if (inlineValue)
                throw BadArgument(std::string(argument) + " takes no value");
            inlineValue = "";
        } else if (!inlineValue) {
            const auto next = i + 1 < arguments.size() ? std::optional(arguments[i + 1]) : std::nullopt;
            inlineValue = separateValue(argument, next);
            ++i;
        }
        given.set(option->id, std::string(*inlineValue));
    }
    return given;
}

// The presence rules of the table, before any value is read: first what
// excludes what, then what goes only with what, then what is required.
void checkPresence(const GivenOptions& given)
{
    const std::string seeHelp = " (see " + n(Id::Help) + ")";
    for (const OptionRow& row : optionRows())
        for (const std::optional<Id>& other : row.instead)
            if (other && given.has(row.id) && given.has(*other))
                throw BadArgument(std::string(row.name) + " goes instead of " + n(*other) + seeHelp);
    for (const OptionRow& row : optionRows())
        if (row.with && given.has(row.id) && !given.has(*row.with))
            throw BadArgument(std::string(row.name) + " goes with " + n(*row.with) + seeHelp);
    for (const OptionRow& row : optionRows())
        if (row.streamWith && given(row.id) && *given(row.id) == StandardStream && !given.has(*row.streamWith))
            throw BadArgument(std::string(row.name) + " " + std::string(StandardStream) + " goes with " +
                              n(*row.streamWith) + seeHelp);
    for (const OptionRow& row : optionRows())
        if (row.requiredUnless && !given.has(row.id) && !given.has(*row.requiredUnless))
            throw BadArgument(std::string(row.name) + " is required" + seeHelp);
}

// The options that only one file format has.
void checkFormatOptions(const GivenOptions& given, formats::FileFormat to)
{
    for (const OptionRow& row : optionRows())
        if (row.formatOnly && !row.formatOnly->holds(to) && given.has(row.id)) {
            const FormatOnly& only = *row.formatOnly;
            std::string names(formats::fileFormatInfo(only.format).name);
            if (only.alsoFormat)
                names += " or " + std::string(formats::fileFormatInfo(*only.alsoFormat).name);
            throw BadArgument(std::string(row.name) + ": only " + std::string(only.holder) + " (" + n(Id::To) + " " +
                              names + ")" + std::string(only.after));
        }
}

std::int32_t wholeNumberIn(Id option, std::string_view text, std::int32_t least, std::int32_t most)
{
    return readValue(n(option), ring::readWholeNumber(text, least, most));
}

std::int32_t wholeNumber(Id option, std::string_view text)
{
    return wholeNumberIn(option, text, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max());
}

// The names of a table's rows for a refusal: "dd, dm, dms".
template <typename Rows>
std::string rowNames(const Rows& rows)
{
    std::string names;
    for (const auto& row : rows)
        names += (names.empty() ? "" : ", ") + std::string(row.name);
    return names;
}

const geodesy::PositionFormat& coordinateFormat(std::string_view text)
{
    if (const geodesy::PositionFormat* format = geodesy::positionFormatNamed(text))
        return *format;
    throw BadArgument(n(Id::Format) + ": '" + std::string(text) + "' is not one of " +
                      rowNames(geodesy::positionFormats()));
}

// The first character of `utf8` that Windows-1252 has no byte for (a byte
// that is not UTF-8 included), or "".
std::string firstWithoutCp1252Byte(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;  // the lead byte and its continuation bytes
        while (i + length < utf8.size() && (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
            ++length;
        const std::string_view character = utf8.substr(i, length);
        if (rtl::cp1252ToUtf8(rtl::utf8ToCp1252(character)) != character)
            return std::string(character);
        i += length;
    }
    return {};
}

// A coordinate as the user typed it (UTF-8): the look-alikes of the degree
// sign taken as it, before the text is narrowed to Windows-1252 (which has
// no ˚), and a character Windows-1252 lacks refused by name, so that no
// message shows a "?" for it; then its hemisphere letters, since the parsers
// take any of them anywhere as the sign; then a text that does not convert is
// refused quoting it, with the parser's message as the cause; one that
// converts must still be in the format's layout, with minutes and seconds
// below 60, and in range. Every message quotes the text as typed.
double coordinate(const geodesy::PositionFormat& format, std::int32_t kind, Id id, std::string_view utf8Text)
{
    const std::string option = n(id);
    const std::string signs = rtl::withDegreeSigns(utf8Text);
    if (const std::string stray = firstWithoutCp1252Byte(signs); !stray.empty())
        refuseCoordinateText(format, kind, option, utf8Text, "'" + stray + "' has no place in a coordinate");
    const std::string text = rtl::utf8ToCp1252(signs);
    checkHemisphereLetters(kind, option, text, utf8Text);
    double degrees = 0;
    try {
        degrees = format.parse(kind, text);
    } catch (const rtl::ConvertError& error) {
        refuseCoordinateText(format, kind, option, utf8Text, rtl::cp1252ToUtf8(error.what()));
    }
    checkCoordinateLayout(format, kind, option, text, utf8Text);
    checkMinutesAndSeconds(format, option, text, utf8Text);
    checkCoordinateRange(kind, option, degrees, utf8Text);
    return degrees;
}

const formats::CentreFormatInfo& centreFormat(std::string_view text)
{
    if (const formats::CentreFormatInfo* format = formats::centreFormatNamed(text))
        return *format;
    throw BadArgument(n(Id::CentresFormat) + ": '" + std::string(text) + "' is not one of " +
                      rowNames(formats::centreFormats()));
}

const formats::FileFormatInfo& fileFormat(std::string_view text)
{
    if (const formats::FileFormatInfo* format = formats::fileFormatNamed(text))
        return *format;
    throw BadArgument(n(Id::To) + ": '" + std::string(text) + "' is not one of " + rowNames(formats::fileFormats()));
}

// A path option's value, which must not be empty.
std::string pathOf(Id id, const std::string& value)
{
    if (value.empty())
        throw BadArgument(n(id) + ": the path is empty");
    return value;
}

// The rings the options ask for, read by the one reader of a ring
// request's values: a radius list (with --radius2, a second radius), or a
// count and an interval; the radials.
ring::RingValues readRings(const GivenOptions& given)
{
    ring::RingValues rings;
    // The option table's presence rules keep --radius apart from --rings and
    // --interval, which go together.
    const auto set = [&](Id id, ring::RingField field) {
        if (const std::string* text = given(id))
            if (std::optional<ring::RingFieldFault> fault = ring::setRingValue(rings, field, *text))
                throw BadArgument(n(id) + ": " + fault->reason);
    };
    set(Id::Radius, ring::RingField::Radius);
    set(Id::Rings, ring::RingField::Rings);
    set(Id::Interval, ring::RingField::Interval);
    set(Id::Radials, ring::RingField::Radials);
    if (const std::string* second = given(Id::Radius2)) {
        if (rings.radii.size() != 1)
            throw BadArgument(n(Id::Radius2) + ": goes with a single " + n(Id::Radius) + ", not a list");
        const ring::Radius radius = readValue(n(Id::Radius2), ring::readDistance(*second));
        // An equal second radius is one ring, as it always was.
        if (radius.metres != rings.radii.front().metres)
            rings.radii.push_back(radius);
    }
    if (const std::optional<ring::RingFieldFault> fault = ring::ringValuesFault(rings))
        throw BadArgument(n(Id::Rings) + ": " + fault->reason);
    return rings;
}

RingCommand readCommand(const GivenOptions& given)
{
    checkPresence(given);

    RingCommand command;
    formats::RingSet& request = command.request;
    const geodesy::PositionFormat* format =
        &coordinateFormat(given(Id::Format) ? *given(Id::Format) : geodesy::positionFormats().front().name);
    command.format = format;
    if (const std::string* file = given(Id::Centres)) {
        command.centresFile = pathOf(Id::Centres, *file);
        if (const std::string* name = given(Id::CentresFormat))
            command.centresFormat = centreFormat(*name).format;
        else if (*file != StandardStream && !formats::centreFormatOfPath(*file))
            throw BadArgument(n(Id::Centres) + ": '" + *file + "' is " + formats::notACentreFileText());
    } else {
        formats::Centre centre;
        centre.position.Latitude = coordinate(*format, geodesy::coordinate_kind::Latitude, Id::Lat, *given(Id::Lat));
        centre.position.Longitude =
            coordinate(*format, geodesy::coordinate_kind::Longitude, Id::Lon, *given(Id::Lon));
        request.centres.push_back(centre);
    }
    request.rings = readRings(given);
    if (const std::string* start = given(Id::RadialStart))
        request.radialStart = readValue(n(Id::RadialStart), ring::readRadialStart(*start));
    if (const std::string* points = given(Id::Points))
        request.points = readValue(n(Id::Points), ring::readRingPoints(*points));
    if (const std::string* code = given(Id::Ellipsoid))
        request.ellipsoid = wholeNumber(Id::Ellipsoid, *code);
    if (const std::string* colour = given(Id::Colour)) {
        // The track's colour, and KML's line colour in the same coding.
        request.colour = wholeNumber(Id::Colour, *colour);
        request.lineColour = request.colour;
    }
    if (const std::string* width = given(Id::Width))
        request.lineWidth = wholeNumberIn(Id::Width, *width, 1, formats::MaxLineWidth);
    if (const std::string* fill = given(Id::Fill))
        request.fillStyle = wholeNumber(Id::Fill, *fill);
    if (const std::string* description = given(Id::Description)) {
        checkDescription(n(Id::Description), *description);
        request.description = rtl::utf8ToCp1252(*description);
    }

    if (const std::string* output = given(Id::Output))
        command.output = pathOf(Id::Output, *output);
    else
        command.outputDirectory = pathOf(Id::OutputDir, *given(Id::OutputDir));
    if (const std::string* to = given(Id::To))
        command.to = fileFormat(*to).format;
    else if (const formats::FileFormatInfo* byExtension = formats::fileFormatOfPath(command.output))
        command.to = byExtension->format;
    checkFormatOptions(given, command.to);
    request.polygons = given.has(Id::Polygon);
    request.threads = rtl::machineThreads();
    if (const std::string* threads = given(Id::Threads))
        request.threads = static_cast<unsigned>(wholeNumberIn(Id::Threads, *threads, 1, MaxThreads));
    return command;
}

}  // namespace

RingCommand parseRingCommand(const std::vector<std::string_view>& arguments)
{
    bool action = false;
    const GivenOptions given = collectOptions(arguments, action);
    if (action) {
        RingCommand command;
        command.help = given.has(Id::Help);
        command.version = !command.help && given.has(Id::Version);
        return command;
    }
    return readCommand(given);
}

}  // namespace cli
