// halomark-ring's help: fixed paragraphs around the lines made from the
// position-format, ellipsoid, length-unit and file-format tables. Every rule
// the argument checks apply has a line here.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/help_text.h"

#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/text.h"

namespace cli {
namespace {

constexpr std::string_view HelpStart =
    "Usage: halomark-ring (--lat TEXT --lon TEXT | --centres FILE)\n"
    "                     (--radius LIST | --rings N --interval DISTANCE)\n"
    "                     (--output PATH | --output-dir DIR) [options]\n"
    "\n"
    "Writes geodesic range rings around a centre, or around every waypoint of a\n"
    "file, as an OziExplorer track, GPX, KML, GeoJSON or CSV file. Each ring has\n"
    "361 points unless --points says otherwise: one for every whole degree of\n"
    "azimuth from 0 to 360, the last on the first.\n"
    "\n"
    "Centre:\n"
    "  --lat TEXT           latitude of the centre, in the format of --format\n"
    "                       A latitude lies from 90 S to 90 N (-90 to 90).\n"
    "  --lon TEXT           longitude of the centre, in the format of --format\n"
    "                       A longitude lies from 180 W to 180 E (-180 to 180).\n"
    "  --format dd|dm|dms   how --lat and --lon are written (default dd):\n";
constexpr std::string_view HelpAfterFormats =
    "                       The hemisphere letter (N, S, E, W) gives the sign; with\n"
    "                       dd a plain signed number such as -33.9248 works too.\n"
    "                       With dm and dms the text keeps the layout shown.\n"
    "  --centres FILE       rings around every waypoint of FILE, instead of --lat\n"
    "                       and --lon, by its extension: .gpx (GPX wpt elements),\n"
    "                       .wpt (OziExplorer waypoints on WGS 84) or .csv\n"
    "                       (latitude,longitude[,name] in decimal degrees, with or\n"
    "                       without that header line)\n"
    "                       A centre file with a bad line is refused with its line\n"
    "                       number, and nothing is written.\n"
    "\n"
    "Rings:\n"
    "  --radius LIST        radii separated by commas (1000,5000,10000); each a\n"
    "                       number with \".\" and an optional unit:\n";
constexpr std::string_view HelpAfterUnits =
    "                       A radius is not 0 and at most 2147483647 m either way;\n"
    "                       a negative one goes the opposite way round.\n"
    "  --rings N            N rings (N from 1) at DISTANCE, 2 x DISTANCE ...\n"
    "  --interval DISTANCE  N x DISTANCE, instead of --radius; DISTANCE as a radius\n"
    "  --radius2 DISTANCE   a second ring, with a single --radius (in a track file\n"
    "                       drawn on WGS 84 with azimuth falling; default: one ring)\n"
    "  --points N           points a ring, 3 to 1000000 (default 361), the last on\n"
    "                       the first\n"
    "  --ellipsoid CODE     ellipsoid of the rings (default 0, WGS 84):\n";
constexpr std::string_view HelpOutput =
    "\n"
    "Output:\n"
    "  --output PATH        the file to write; an existing file is replaced\n"
    "  --output-dir DIR     with --centres: one file a waypoint in the existing\n"
    "                       directory DIR, named after the waypoint (made safe on\n"
    "                       every system, no name twice), instead of --output\n"
    "  --to FORMAT          the file format (default: by the extension of --output,\n"
    "                       plt for any other):\n";
constexpr std::string_view HelpEnd =
    "  --polygon            with geojson: Polygons instead of LineStrings\n"
    "\n"
    "OziExplorer track (plt) only:\n"
    "  --colour N           track colour as a whole number (default 5)\n"
    "  --fill N             fill style of a track of two rings or more (default 1;\n"
    "                       one ring is always written with fill style 1)\n"
    "  --description TEXT   track description, at most 35 characters are kept\n"
    "                       (default \"Range ring at RADIUS.\")\n"
    "                       A description holds no control characters.\n"
    "\n"
    "  --help               show this text and exit\n"
    "\n"
    "Options take their value as the next argument or after \"=\" (--radius=1500).\n"
    "A value that begins with \"--\" is given after \"=\" (--description=--x--).\n"
    "Every argument is checked before anything is written. A progress line goes\n"
    "to standard error for more than 1000 rings when it is a terminal.\n"
    "Exit status: 0 written, 1 input/output failure, 2 bad argument.\n";

constexpr std::string_view HelpIndent = "                       ";
constexpr std::size_t HelpWidth = 79;

std::string padded(std::string_view text, std::size_t width)
{
    std::string result(text);
    result.resize(std::max(width, text.size()), ' ');
    return result;
}

// The entries after the indent, as many to a line as fit, then `last`.
std::string filledLines(const std::vector<std::string>& entries, std::string_view last)
{
    std::string text, line(HelpIndent);
    for (const std::string& entry : entries) {
        if (line.size() > HelpIndent.size() && line.size() + 3 + entry.size() > HelpWidth) {
            text += line + "\n";
            line = HelpIndent;
        }
        line += (line.size() > HelpIndent.size() ? "   " : "") + entry;
    }
    return text + line + std::string(last) + "\n";
}

std::string unitEntry(const ring::LengthUnit& unit)
{
    if (unit.numerator == unit.denominator)
        return std::string(unit.name) + (unit.name == "m" ? " (default)" : "");
    // The unit in metres, written exactly: numerator / denominator has a
    // finite decimal expansion for every unit of the table.
    std::string metres = std::to_string(unit.numerator / unit.denominator);
    std::int64_t remainder = unit.numerator % unit.denominator;
    if (remainder != 0) {
        metres += '.';
        while (remainder != 0) {
            remainder *= 10;
            metres += static_cast<char>('0' + remainder / unit.denominator);
            remainder %= unit.denominator;
        }
    }
    return std::string(unit.name) + " (" + metres + " m)";
}

}  // namespace

std::string helpText()
{
    std::string text(HelpStart);
    for (const geodesy::PositionFormat& format : geodesy::positionFormats())
        text += std::string(HelpIndent) + "  " + padded(format.name, 5) + padded(format.title, 27) +
                rtl::cp1252ToUtf8(format.example) + "\n";
    text += HelpAfterFormats;

    std::vector<std::string> units;
    for (const ring::LengthUnit& unit : ring::lengthUnits())
        units.push_back(unitEntry(unit));
    text += filledLines(units, "");
    text += HelpAfterUnits;

    std::vector<std::string> ellipsoids;
    tGeoid geoid;
    for (std::int32_t code = geodesy::FirstEllipsoidCode; code <= geodesy::LastEllipsoidCode; ++code) {
        if (!geodesy::hasEllipsoidRow(code))
            continue;
        GetGeoid(code, geoid);
        ellipsoids.push_back(std::to_string(code) + " " + geoid.Name);
    }
    text += filledLines(ellipsoids, "; any other code: WGS_84");

    text += HelpOutput;
    for (const formats::FileFormatInfo& format : formats::fileFormats())
        text += std::string(HelpIndent) + "  " + padded(format.name, 9) + padded(format.extension, 10) +
                std::string(format.title) + "\n";
    text += HelpEnd;
    return text;
}

}  // namespace cli
