// halomark-ring's option table. The help of each option is written here in
// lines that fit the help's second column; numbers and other options' names
// come from their constants.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

#include "cli/argument_checks.h"
#include "cli/program.h"
#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"

namespace cli {
namespace {

using Id = OptionId;
using Kind = OptionKind;
using Group = OptionGroup;

// Shorthands for the help lambdas: another option's name from its id, so a rename shows
// everywhere, and a number as decimal text.
std::string n(Id id) { return optionName(id); }
std::string number(long long value) { return std::to_string(value); }

// One row for each option, in OptionId order. After the id, long and short name, kind, value
// placeholder and group come other options' ids, among them requiredUnless and with, and a
// FormatOnly limit where one applies; then the help, the listing, helpAfter (after the listing in
// --help and on the page) and manual (on the page only). Help and helpAfter lines are at most 56
// characters; manual lines are refilled by man and may run longer. Each text is built when asked,
// from the constants it names.
constexpr OptionRow Rows[] = {
    {Id::Lat, "--lat", "", Kind::Value, "TEXT", Group::Centre, Id::Centres, {}, {}, {}, {},
     [] {
         // With a limit L the second line reads "A latitude lies from L S to L N (-L to L)."
         const std::string limit = number(geodesy::LatitudeLimit);
         // The first line has no full stop and the next opens a sentence, so the manual page's
         // textLines adds one and capitalises "latitude"; in --help both lines stand as written.
         return "latitude of the centre, in the format of " + n(Id::Format) + "\nA latitude lies from " + limit +
                " S to " + limit + " N (-" + limit + " to " + limit + ").";
     }},
    {Id::Lon, "--lon", "", Kind::Value, "TEXT", Group::Centre, Id::Centres, {}, {}, {}, {},
     [] {
         const std::string limit = number(geodesy::LongitudeLimit);
         return "longitude of the centre, in the format of " + n(Id::Format) + "\nA longitude lies from " + limit +
                " W to " + limit + " E (-" + limit + " to " + limit + ").";
     }},
    {Id::Format, "--format", "", Kind::Value, "dd|dm|dms", Group::Centre, {}, {}, {}, {}, {},
     [] { return "how " + n(Id::Lat) + " and " + n(Id::Lon) + " are written (default dd):"; },
     OptionListing::PositionFormats,
     [] {
         // This is helpAfter, so it shows under the position-format list in --help as well as on
         // the page.
         return std::string("The hemisphere letter (N, S, E, W) gives the sign; with\n"
                            "dd a plain signed number such as -33.9248 works too.\n"
                            "With dm and dms the text keeps the layout shown.\n"
                            "Refused, as they would be read wrongly: a sign with a\n"
                            "hemisphere letter, a letter of the other axis (E or W\n"
                            "in a latitude, N or S in a longitude), two letters, and\n"
                            "minutes or seconds of 60 or more.");
     }},
    {Id::Centres, "--centres", "", Kind::Value, "FILE", Group::Centre, {}, {Id::Lat, Id::Lon}, {}, {}, {},
     [] {
         // Lat and Lon name Centres as requiredUnless, so this option stands in for both in the
         // usage.
         return "rings around every waypoint of FILE, instead of " + n(Id::Lat) + "\nand " + n(Id::Lon) +
                ", by its extension: .gpx (GPX wpt elements),\n"
                ".wpt (OziExplorer waypoints on WGS 84) or .csv\n"
                "(latitude, longitude and name columns found by their\n"
                "header; without one latitude,longitude[,name]); " + std::string(StandardStream) + "\n"
                "reads standard input\n"
                "A centre file with a bad line is refused with its line\n"
                "number, and nothing is written.";
     },
     OptionListing::None, nullptr,
     [] {
         // Manual-only text: its lines run past the help column because man refills them, and
         // --help never shows them.
         return std::string("A CSV header names its columns in any order and case: latitude, lat or\n"
                            "y; longitude, lon, long, lng or x; name, ident, waypoint or title; and\n"
                            "the values radius, rings, interval and radials.\n"
                            "Other columns are ignored, saying so.\n"
                            "The separator, \",\", \";\" or a tab, comes from the header; with \";\" or\n"
                            "a tab a number may have a decimal comma.");
     }},
    {Id::CentresFormat, "--centres-format", "", Kind::Value, "FORMAT", Group::Centre, {}, {}, Id::Centres, {}, {},
     [] {
         // The row's with is Centres; the text covers standard input, where there is no extension
         // to go by.
         return "the format of " + n(Id::Centres) + " instead of its extension;\nwith " + n(Id::Centres) + " " +
                std::string(StandardStream) + " and without it, the format is\nrecognised from the start:";
     },
     OptionListing::CentreFormats, nullptr,
     [] {
         return std::string("An OziExplorer waypoint file is recognised by its first line, GPX by the\n"
                            "\"<\" that opens it, and anything else is read as CSV.");
     }},
    {Id::Radius, "--radius", "", Kind::Value, "LIST", Group::Rings, Id::Rings, {}, {}, {}, {},
     [] {
         // Radius is required unless Rings is given; the help ends with ":" since the length-unit
         // list follows it.
         return std::string("radii separated by commas (1000, 5000,1e4); each a\n"
                            "number with \".\" and an optional unit, in any case:");
     },
     OptionListing::LengthUnits,
     [] {
         // The constant is cast to long long so number() prints it as a whole number.
         return "A radius is not 0 and at most " + number(static_cast<long long>(ring::MaxRadiusMetres)) +
                " m either way;\na negative one goes the opposite way round; it has at\nmost " +
                number(ring::MaxDistanceDigits) + " digits, and a list holds at most " +
                number(ring::MaxRings) + " radii.";
     }},
    {Id::Rings, "--rings", "", Kind::Value, "N", Group::Rings, {}, {Id::Radius}, Id::Interval, {}, {},
     [] { return "N rings (1 to " + number(ring::MaxRings) + ") at DISTANCE, 2 x DISTANCE ..."; },
     OptionListing::None, nullptr,
     [] { return "The last ring is at most " + number(static_cast<long long>(ring::MaxRadiusMetres)) + " m either way."; }},
    {Id::Interval, "--interval", "", Kind::Value, "DISTANCE", Group::Rings, {}, {Id::Radius}, Id::Rings, {}, {},
     [] { return "N x DISTANCE, instead of " + n(Id::Radius) + "; DISTANCE as a radius"; }},
    {Id::Radius2, "--radius2", "", Kind::Value, "DISTANCE", Group::Rings, {}, {}, Id::Radius, {}, {},
     [] {
         // Its with is Radius, and the help asks for a single radius alongside it.
         return "a second ring, with a single " + n(Id::Radius) +
                " (in a track file\n"
                "drawn on WGS 84 with azimuth falling; default: one ring)";
     }},
    {Id::Points, "--points", "", Kind::Value, "N", Group::Rings, {}, {}, {}, {}, {},
     [] {
         // N points close the ring with the last on the first, so there are N - 1 gaps: with the
         // default of one point for every whole degree from 0 to 360, N - 1 is 360 and the points
         // lie 1 degree apart.
         return "points a ring, " + number(ring::MinRingPoints) + " to " + number(ring::MaxRingPoints) +
                " (default " + number(ring::DefaultRingPoints) + "), the last on\nthe first";
     },
     OptionListing::None, nullptr,
     [] { return std::string("They are 360 / (N - 1) degrees of azimuth apart."); }},
    {Id::Ellipsoid, "--ellipsoid", "", Kind::Value, "CODE", Group::Rings, {}, {}, {}, {}, {},
     [] { return "ellipsoid of the rings (default " + number(ring::CreateEllipsoid) + ", WGS 84):"; },
     OptionListing::Ellipsoids},
    {Id::Radials, "--radials", "", Kind::Value, "N", Group::Rings, {}, {}, {}, {}, {},
     [] {
         // A count of 0, the default, draws no radials.
         return "N radials a centre, 0 to " + number(ring::MaxRadials) +
                " (default 0, none):\ngeodesic spokes from the centre to its outermost ring,\n360 / N degrees apart";
     },
     OptionListing::None, nullptr,
     [] {
         return "Each spoke is written as points along its geodesic, close enough that the\n"
                "straight segments between them stay within " +
                number(static_cast<long long>(ring::RadialTolerance)) +
                " m of it on the map.\n"
                "In an OziExplorer track each spoke is a segment of its own.";
     }},
    {Id::RadialStart, "--radial-start", "", Kind::Value, "DEGREES", Group::Rings, {}, {}, Id::Radials, {}, {},
     [] {
         // Its with is Radials; starts run from -MaxRadialStart to MaxRadialStart.
         return "azimuth of the first radial, clockwise from north,\n-" + number(ring::MaxRadialStart) + " to " +
                number(ring::MaxRadialStart) + " (default 0)";
     }},
    {Id::Output, "--output", "", Kind::Value, "PATH", Group::Output, Id::OutputDir, {}, {}, {}, Id::To,
     [] {
         // Output is required unless OutputDir is given, which gives the usage choice "(--output
         // PATH | --output-dir DIR)".
         return "the file to write; an existing file is replaced;\n" + std::string(StandardStream) +
                " writes to standard output, with " + n(Id::To) + ", and the\nclosing line goes to standard error";
     },
     OptionListing::None, nullptr,
     [] {
         return std::string("The centres file itself is refused, under any name of it (a symbolic or hard\n"
                            "link, another spelling of the path), before anything is written.");
     }},
    {Id::OutputDir, "--output-dir", "", Kind::Value, "DIR", Group::Output, {}, {Id::Output}, Id::Centres, {}, {},
     [] {
         // Its with is Centres: one file a waypoint needs a centres file to take the waypoints
         // from.
         return "with " + n(Id::Centres) +
                ": one file a waypoint in the existing\n"
                "directory DIR, named after the waypoint (made safe on\n"
                "every system, no name twice), instead of " +
                n(Id::Output);
     },
     OptionListing::None, nullptr,
     [] {
         // On the manual page roffText writes this line's backslash as \e and its quote as \(dq,
         // so the list shows as typed.
         return std::string("A waypoint without a name gives centre-N for the Nth waypoint.\n"
                            "Names are made safe on every system: no control characters, none of\n"
                            "\\ / : * ? \" < > |, no device name such as CON, at most 100 bytes,\n"
                            "the -2 of a twin included; and no name is written twice, not even in\n"
                            "another case of a Latin, Greek or Cyrillic letter: a second Harbour or a\n"
                            "harbour is written to Harbour-2.\n"
                            "Every file is written beside its target first and all are moved into place\n"
                            "only when the last is complete: when one cannot be written, the message\n"
                            "names it, no file of the directory is replaced and no new one is left.\n"
                            "A waypoint's file that would be the centres file is refused before anything\n"
                            "is written.");
     }},
    {Id::To, "--to", "", Kind::Value, "FORMAT", Group::Output, {}, {}, {}, {}, {},
     [] {
         // Ends in ":" for the file-format list that follows it in both the help and the page.
         return "the file format (default: by the extension of " + n(Id::Output) + ",\nplt for any other):";
     },
     OptionListing::FileFormats},
    {Id::Polygon, "--polygon", "", Kind::Flag, "", Group::Output, {}, {}, {},
     FormatOnly{formats::FileFormat::GeoJson, formats::FileFormat::Kml, "GeoJSON and KML hold polygons", ""}, {},
     [] { return std::string("with geojson or kml: Polygons instead of LineStrings\n(radials stay lines)"); },
     OptionListing::None, nullptr,
     [] {
         return std::string("In GeoJSON a ring round a pole is closed along that pole's edge of the map,\n"
                            "and one round both poles is the world's outline with the uncovered cap as a\n"
                            "hole (or notched round it where the cap crosses the antimeridian).");
     }},
    {Id::Threads, "--threads", "", Kind::Value, "N", Group::Output, {}, {}, {}, {}, {},
     [] {
         // The text promises the same file for any thread count from 1 to MaxThreads.
         return "compute the rings on N threads, 1 to " + number(MaxThreads) +
                "\n(default: one a core of the machine); the file is the\nsame for any N";
     }},
    {Id::Colour, "--colour", "", Kind::Value, "N", Group::Output, {}, {}, {},
     FormatOnly{formats::FileFormat::Plt, formats::FileFormat::Kml, "an OziExplorer track and KML", " have it"}, {},
     [] {
         // FormatOnly names the formats an option is limited to, two here, and the words about
         // them; Width's and Fill's name one and leave the second {}.
         return "line colour as a whole number, a Windows colour\n0x00BBGGRR written in decimal (in a track default " +
                number(ring::CreateColour) + ",\nin KML " + number(formats::DefaultLineColour) + ", red)";
     }},
    {Id::Width, "--width", "", Kind::Value, "N", Group::Output, {}, {}, {},
     FormatOnly{formats::FileFormat::Kml, {}, "KML", " has it"}, {},
     [] {
         return "line width in KML, in pixels, 1 to " + number(formats::MaxLineWidth) + " (default " +
                number(formats::DefaultLineWidth) + ")";
     }},
    {Id::Fill, "--fill", "", Kind::Value, "N", Group::Track, {}, {}, {},
     FormatOnly{formats::FileFormat::Plt, {}, "an OziExplorer track", " has it"}, {},
     [] {
         // Fill and Description sit in the Track group, whose heading marks them as plt only.
         return "fill style of a track of two rings or more (default " + number(ring::CreateFillStyle) +
                ";\none ring is always written with fill style " + number(ring::CreateFillStyle) + ")";
     }},
    {Id::Description, "--description", "", Kind::Value, "TEXT", Group::Track, {}, {}, {},
     FormatOnly{formats::FileFormat::Plt, {}, "an OziExplorer track", " has it"}, {},
     [] {
         // The default description is RingDescriptionStart, then the radius and a full stop.
         return "track description, at most " + number(ring::TrackDescriptionWidth) +
                " characters are kept\n(default \"" + std::string(ring::RingDescriptionStart) +
                "RADIUS.\")\nA description holds no control characters.";
     },
     OptionListing::None, nullptr,
     [] {
         return "The radius is shown as given, such as \"" + std::string(ring::RingDescriptionStart) +
                "1.5km.\", and for\nthree rings or more the description is \"" +
                std::string(ring::RingsDescriptionStart) + "FIRST to LAST.\".";
     }},
    {Id::Help, "--help", "-h", Kind::Action, "", Group::Program, {}, {}, {}, {}, {},
     [] { return std::string("show a summary of the options and exit"); }},
    {Id::Version, "--version", "", Kind::Action, "", Group::Program, {}, {}, {}, {}, {},
     [] { return "show the program's name and version (" + std::string(programVersion()) + ") and exit"; }},
};

// Counts on Version being the last OptionId: a missing or extra row stops the build.
static_assert(std::size(Rows) == static_cast<std::size_t>(OptionId::Version) + 1, "a row for every option");

// The table's rows stand in OptionId's order, so that an id is its row's index.
constexpr bool rowsInIdOrder()
{
    // Checked at compile time, so optionRow can index the table by id without a search.
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        if (static_cast<std::size_t>(Rows[i].id) != i)
            return false;
    return true;
}
static_assert(rowsInIdOrder(), "the option table's rows stand in OptionId's order");

}  // namespace

// A view of the static table, valid for the whole run, rows in OptionId order.
std::span<const OptionRow> optionRows() noexcept { return Rows; }

// The id must be one of OptionId's values; the order check above makes it the row's index.
const OptionRow& optionRow(OptionId id) noexcept { return Rows[static_cast<std::size_t>(id)]; }

std::string optionName(OptionId id) { return std::string(optionRow(id).name); }

// Linear search over long names and any short name; only Help has one, "-h". The empty check keeps
// an empty argument from matching every row without a short name; an unknown name gives nullptr.
const OptionRow* optionNamed(std::string_view name) noexcept
{
    for (const OptionRow& row : Rows)
        if (row.name == name || (!row.shortName.empty() && row.shortName == name))
            return &row;
    return nullptr;
}

// Program's empty heading makes --help print no heading and the manual page no .Ss for it.
std::string_view groupHeading(OptionGroup group) noexcept
{
    switch (group) {
    case Group::Centre: return "Centre";
    case Group::Rings: return "Rings";
    case Group::Output: return "Output";
    case Group::Track: return "OziExplorer track (plt) only";
    case Group::Program: return "";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// Each row with requiredUnless joins the choice whose first alternative is the same option, or
// opens a new one, in table order. Lat and Lon both name Centres, so they share one choice; the
// table as it stands gives three choices.
std::vector<UsageChoice> usageChoices()
{
    std::vector<UsageChoice> choices;
    for (const OptionRow& row : Rows) {
        if (!row.requiredUnless)
            continue;
        // Only instead.front() is compared, since a choice's own alternative is always put first.
        const auto same = [&row](const UsageChoice& choice) { return choice.instead.front() == *row.requiredUnless; };
        if (const auto found = std::find_if(choices.begin(), choices.end(), same); found != choices.end()) {
            found->required.push_back(row.id);
            continue;
        }
        // For Radius, requiredUnless is Rings; Rings' with is Interval and Interval's with is
        // Rings, so both go into instead. OutputDir's with is Centres, whose with is empty, so
        // Output's choice names OutputDir alone.
        UsageChoice choice{{row.id}, {*row.requiredUnless}};
        // --rings and --interval go together both ways: the choice names both.
        if (const auto partner = optionRow(*row.requiredUnless).with;
            partner && optionRow(*partner).with == row.requiredUnless)
            choice.instead.push_back(*partner);
        choices.push_back(choice);
    }
    return choices;
}

}  // namespace cli
