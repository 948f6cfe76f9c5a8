// The other files rings go to and centres come from: GPX 1.1, KML 2.2,
// GeoJSON (RFC 7946) and CSV writers; centres read from GPX waypoints,
// OziExplorer waypoint files and CSV. One file a format.
//
// Units: degrees (north and east positive), metres. Texts here are UTF-8,
// as every one of these formats is; the OziExplorer waypoint file's
// Windows-1252 names are converted on reading.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ring/DS04RING.h"
#include "rtl/clock.h"
#include "rtl/errors.h"
#include "rtl/file_reading.h"
#include "rtl/file_sink.h"

namespace formats {

// The program that writes these files, as a GPX file names its creator and
// halomark-ring names itself.
inline constexpr std::string_view ProgramName = "halomark-ring";

// KML's line style when none is asked for: opaque red (0x00BBGGRR), 2 pixels.
inline constexpr std::int32_t DefaultLineColour = 0x0000FF;
inline constexpr int DefaultLineWidth = 2;
inline constexpr int MaxLineWidth = 100;

// A centre of rings: its position, its name (UTF-8, empty when none), where
// its file gives it, and the values its file gives it, each of which
// overrides the set's for this centre alone (see ring::centreRings).
struct Centre {
    TGeoPosition position;
    std::string name;
    ring::RingValues own = {};  // its own radius list, ring count, interval and radials
    // The line of its file where the centre stands, from 1 (a CSV record's
    // first line, a wpt element's start tag); 0 when it comes from no file.
    std::size_t line = 0;
};

// What a ring file of any of these formats is made from: the rings the
// request's values ask for around every centre, each centre's own values
// over them.
struct RingSet {
    std::vector<Centre> centres;                 // at least one
    ring::RingValues rings;                      // a radius list, or a count and an interval; the radials
    int points = ring::DefaultRingPoints;        // a ring, ring::MinRingPoints..MaxRingPoints
    std::int32_t ellipsoid = ring::CreateEllipsoid;  // see GetGeoid
    bool polygons = false;                       // GeoJSON and KML: Polygons instead of LineStrings
    rtl::Extended radialStart = 0;               // degrees clockwise from north of the first spoke
    // The OziExplorer track's own fields (see ring::TrackLines).
    std::int32_t fillStyle = ring::CreateFillStyle;
    std::int32_t colour = ring::CreateColour;
    // Windows-1252; when none, ring::tracksDescription of the first centre's
    // rings (its own, where its file gives them).
    std::optional<std::string> description;
    // The clock a track's point lines read their moments from.
    rtl::LocalClock clock = rtl::localNow;
    // Threads that compute and format the rings, from 1 (rtl::machineThreads
    // for every core); the file's bytes are the same for any number.
    unsigned threads = 1;
    // Called after each ring with the rings written so far, when set, on the
    // thread that writes.
    std::function<void(std::size_t ringsDone, std::size_t ringsInAll)> progress;
    // KML's shared line style: the colour in the OziExplorer track's coding
    // (a Windows colour, 0x00BBGGRR), DefaultLineColour when none; the width
    // in pixels, 1..MaxLineWidth.
    std::optional<std::int32_t> lineColour;
    int lineWidth = DefaultLineWidth;
};

// The rings and radials around `centre` (an element of set.centres): its own
// values over the set's (ring::centreRings), or the fault.
ring::Reading<ring::CentreRings> centreRings(const RingSet& set, const Centre& centre);

// A centre whose values cannot make rings: its index in set.centres, and
// the field and reason of ring::centreRingsFault.
struct CentreFault {
    std::size_t index = 0;
    ring::RingFieldFault fault;
};
// The first such centre of the set, or nothing.
std::optional<CentreFault> firstCentreFault(const RingSet& set);
// The fault as every front end tells it, naming the centre file (`fileName`,
// as the user gave it), the centre's line and its value:
// "FILE:LINE: waypoint N, value 'rings': a ring count of 4 needs an interval".
std::string centreFaultText(std::string_view fileName, const RingSet& set, const CentreFault& fault);

// The rings and radials a set holds in all (every centre's own).
struct RingTotals {
    std::size_t rings = 0;
    std::size_t radials = 0;
};
RingTotals ringTotals(const RingSet& set);

// The formats a ring file can be written in.
enum class FileFormat { Plt, Gpx, Kml, GeoJson, Csv };

// A writer: writes `set` into `sink` and leaves committing it to the caller,
// who may complete several files before moving any. Throws rtl::InOutError.
using RingWriter = void (*)(const RingSet& set, rtl::FileSink& sink);

struct FileFormatInfo {
    FileFormat format;
    std::string_view name;       // its name for --to: "plt", "gpx", "kml", "geojson", "csv"
    std::string_view extension;  // with the point: ".plt"
    std::string_view title;      // "OziExplorer track", ...
    RingWriter write;
};

std::span<const FileFormatInfo> fileFormats() noexcept;
const FileFormatInfo& fileFormatInfo(FileFormat format) noexcept;
// By --to name, or by a path's extension (compared without regard to case;
// ".json" is GeoJSON too); nullptr when none matches.
const FileFormatInfo* fileFormatNamed(std::string_view name) noexcept;
const FileFormatInfo* fileFormatOfPath(std::string_view path) noexcept;

// Writes `set` in `format` into `sink` and commits it: the file is moved
// over its target, or standard output flushed. Throws rtl::InOutError.
void writeRingFile(FileFormat format, const RingSet& set, rtl::FileSink& sink);
// The same into a new file at `path` (UTF-8, used as given).
void writeRingFile(FileFormat format, const RingSet& set, const std::string& path);

// The name of one ring: "Range ring at 1.5km." or, around a named centre,
// "Range ring at 1.5km around Harbour.".
std::string ringName(const Centre& centre, const ring::Radius& radius);

// The writers, one a format, as the table holds them. Coordinates are
// written with "." and nine decimals of a degree (0.1 mm), longitudes
// brought into -180..180; the texts are UTF-8 whatever the names held.
//
// Every ring and radial carries the attributes of support::featureAttributes
// (centre_name, centre_index, kind, ring, radius, unit, radius_m, and a
// radial's azimuth), each format in its own way; the radials follow the rings.
//
// OziExplorer track: the one- and two-ring forms are WriteRingTrack's bytes
// (one centre, radii of whole metres, 361 points, no radials); any other set
// has the same header and track line, the count of point lines in line 6,
// then each ring's points with azimuth rising on set.ellipsoid and each
// radial's from its centre outward, the first point of every ring and
// radial after the first carrying the break flag (a segment each). The
// progress is told ring by ring.
void writePlt(const RingSet& set, rtl::FileSink& sink);
// GPX 1.1: the metadata, whose extensions name the ellipsoid and come
// before the first waypoint (where GDAL looks for extensions), a waypoint a
// centre, then one track a ring or radial, named by
// support::featureName, with its description, its kind as type and its
// attributes in extensions of halomark-ring's namespace.
void writeGpx(const RingSet& set, rtl::FileSink& sink);
// KML 2.2: one shared Style (set.lineColour, set.lineWidth), a Folder a
// centre holding a Point placemark for the centre and a placemark a ring,
// then a Folder a centre of its radials ("Harbour radials"); each placemark
// named by support::featureLabel, described, with its attributes as the
// SchemaData of one Schema that types them; rings are Polygons with
// set.polygons.
void writeKml(const RingSet& set, rtl::FileSink& sink);
// GeoJSON (RFC 7946): a FeatureCollection, a feature a ring, a LineString
// (or with set.polygons a Polygon) as lineGeometry and polygonGeometry make
// it, then a LineString feature a radial as radialGeometry makes it. Numbers
// have at most nine decimals (trailing zeros dropped, one kept). Properties,
// each a scalar: the attributes (radius and radius_m numbers), centre_lat,
// centre_lon, name, ellipsoid.
void writeGeoJson(const RingSet& set, rtl::FileSink& sink);
// CSV: the header "centre,centre_index,kind,ring,radius,unit,radius_m,point,
// latitude,longitude", then a line a point; rings are counted from 1 at each
// centre, points from 1 in each ring or radial.
void writeCsv(const RingSet& set, rtl::FileSink& sink);

// GeoJSON's geometry of one ring, for the writer and its tests.
//
// The ring: `points` as ring::ringPoints gives them for `circle` (azimuth
// k * 360 / (points.size() - 1), the last point on the first), at least 3.
// A position is [longitude, latitude] in whole units of 1e-9 degree (the
// nine decimals written), so that positions compare as written; longitudes
// lie within -180..180 and latitudes within -90..90. No position follows
// one equal to it.
//
// Where the ring meets +-180 it is cut: the cut point, written on both sides
// (180 and -180, one latitude), is the point of the ring there, found by
// bisection on azimuth with GeodeticDirect (10 micrometres along the ring),
// not interpolated between two points. A point on a pole is written as the
// pole's edge of the plane, from the longitude the ring arrives on to the one
// it leaves on. Where the ring passes within a step of a pole, points of the
// ring between two of `points` are added there (bisecting the azimuth until
// each step moves at most 90 degrees of longitude), so that the ring goes
// round the pole on the side it really does.
struct RingCircle {
    TGeoPosition centre;
    rtl::Extended metres = 0;  // radius along the geodesic; negative through the opposite azimuths
    std::int32_t ellipsoid = ring::CreateEllipsoid;  // see GetGeoid
};
struct RingGeometry {
    using Position = std::pair<std::int64_t, std::int64_t>;  // lon, lat in 1e-9 degree
    using Path = std::vector<Position>;
    bool multi = false;  // a MultiLineString or MultiPolygon
    // A line: one part a piece, each one path; a ring cut nowhere is one
    // closed path (a LineString). A polygon: one part a polygon, its exterior
    // first (counter-clockwise), then its hole (clockwise), each closed.
    std::vector<std::vector<Path>> parts;
};
// The ring in azimuth order (clockwise round the centre), cut at +-180: a
// ring round one pole is cut once and is one open LineString from one side
// to the other; cut twice, a MultiLineString of two pieces.
RingGeometry lineGeometry(const RingCircle& circle, std::span<const TGeoPosition> points);
// The disk the ring bounds, on the plane of longitude and latitude:
//   - round neither pole and cut nowhere: the ring, counter-clockwise;
//   - cut twice, round neither pole: a MultiPolygon, each piece closed along
//     its side of the antimeridian;
//   - round one pole (cut once): one Polygon, closed along the antimeridian
//     and that pole's edge of the plane;
//   - round both poles (a radius beyond about 10,000 km): the world's outline
//     (-180..180, -90..90) counter-clockwise, with the cap the ring leaves
//     uncovered as its hole (clockwise); where that cap crosses +-180 it
//     cannot be a hole (it would touch the outline along the antimeridian),
//     so the outline runs round its two halves instead, one Polygon with a
//     notch in each side. Readers (GDAL, shapely) take a lone ring as what
//     it encloses on the plane, whichever way it runs, so a disk round both
//     poles can only be written as the plane less the cap.
RingGeometry polygonGeometry(const RingCircle& circle, std::span<const TGeoPosition> points);

// GeoJSON's geometry of one radial: `path` (as ring::radialPath gives it for
// `line`) from the centre outward, as a line. Where it meets +-180 it is cut,
// the cut point (on both sides) found by bisection on distance with
// GeodeticDirect to 10 micrometres along the spoke: a MultiLineString then.
// Where it passes over a pole it runs up its meridian to the pole's edge of
// the plane, along that edge (all one point of the earth) and down the
// meridian it leaves on, uncut.
struct RadialLine {
    TGeoPosition centre;
    rtl::Extended azimuth = 0;  // degrees clockwise from north
    std::int32_t ellipsoid = ring::CreateEllipsoid;
};
RingGeometry radialGeometry(const RadialLine& line, const ring::RadialPath& path);

// ------------------------------------------------------------ centre files

// A centre file that cannot be read as one: what() is
// "FILE:LINE: reason" (LINE from 1), and line() the line.
class InputError : public rtl::Exception {
public:
    InputError(const std::string& path, std::size_t line, const std::string& reason);
    std::size_t line() const noexcept { return line_; }

private:
    std::size_t line_;
};

// The formats a centre file can be in.
enum class CentreFormat { Gpx, OziWaypoints, Csv };

// What a centre file gives: its centres, in the file's order, and what its
// reader passed over that the user should hear of, each note one line
// "FILE:LINE: text" ("marks.csv:1: ignored columns 'No', 'Symbol'"), for the
// caller to show; the readers print nothing.
struct CentreFile {
    std::vector<Centre> centres;
    std::vector<std::string> notes;
};

// A reader: the centres of a whole file's text, named `name` in its errors
// (the path, or rtl::StandardInputName). A UTF-8 byte-order mark at the start
// is accepted.
using CentreReader = CentreFile (*)(std::string_view text, const std::string& name);

struct CentreFormatInfo {
    CentreFormat format;
    std::string_view name;       // its name for a format given by hand: "gpx", "wpt", "csv"
    std::string_view extension;  // with the point, compared without regard to case: ".gpx"
    std::string_view title;      // "GPX waypoints", ...
    bool lineLimited;            // lines longer than MaxLineBytes are refused (XML has no lines to limit)
    CentreReader read;
};

std::span<const CentreFormatInfo> centreFormats() noexcept;
const CentreFormatInfo& centreFormatInfo(CentreFormat format) noexcept;
// By name, or by a path's extension; nullptr when none matches.
const CentreFormatInfo* centreFormatNamed(std::string_view name) noexcept;
const CentreFormatInfo* centreFormatOfPath(std::string_view path) noexcept;
// Why a path names no centre file: "not a .gpx, .wpt or .csv file".
std::string notACentreFileText();

// The longest line a line-based centre file may hold, in bytes without its
// line end. A longer one is refused with its number as soon as it is seen,
// so that a file of one endless line is never read whole.
inline constexpr std::size_t MaxLineBytes = 64 * 1024;

// The format of a text by its start (a UTF-8 byte-order mark skipped): an
// OziExplorer waypoint file by its first line "OziExplorer Waypoint File...",
// GPX by a "<" (as "<?xml" and "<gpx" begin) after any blanks, else CSV.
CentreFormat recognisedCentreFormat(std::string_view start) noexcept;

// Each reader refuses the file at its first bad line or element with
// InputError, naming the line and the column, field, attribute or element.
// Latitudes must lie in -90..90 and longitudes in -180..180. Names come out
// as UTF-8. Each centre's `line` is set.
//
// GPX 1.0 or 1.1: every wpt of the gpx element, with its lat and lon
// attributes, its name, if any, and its values (radius, rings, interval,
// radials) from the elements of those names, in any case and namespace, in
// its <extensions>, and from its <desc>: a line of it, or a part of a line
// after a ";", that is "key=value" with one of those keys (in any case) and
// a value of the form the key takes (a whole number; distances separated by
// commas) gives that value, and any other text is left alone. An extension
// wins over the keys it goes with or instead of: radius over the keys
// radius, rings and interval; rings over the keys rings and radius; interval
// over interval and radius; radials over radials. A value given twice in the
// extensions, or twice in the description, is refused naming both lines. A
// name is the element's whole character data, across comments and CDATA
// sections. The text is UTF-8, UTF-16, ISO-8859-1 or Windows-1252 as it
// declares (UTF-8 that is not well-formed is read as Windows-1252); a
// document type declaration is refused. A file with no waypoint but tracks
// or routes is refused saying so ("holds no waypoint, only 3 tracks").
CentreFile readGpxCentres(std::string_view text, const std::string& name);
// OziExplorer waypoint file: four header lines (the second the datum, which
// must be WGS 84, written in any case, with a blank, "-" or nothing before
// the 84: WGS84, wgs 84, WGS-84), then a line a waypoint: number, name,
// latitude, longitude, and further fields that are not read; lines end in
// CR LF, LF or CR. Names are Windows-1252, and OziExplorer's stand-in for a
// comma in a name, character 209, is a comma again; in a file that starts
// with a UTF-8 byte-order mark names are UTF-8 (a name that is not
// well-formed UTF-8 is read as Windows-1252, stand-in included).
CentreFile readOziCentres(std::string_view text, const std::string& name);
// CSV, as spreadsheets, GIS programs and GPSBabel's unicsv write it.
//
// With a header (a first line whose first field is no coordinate), columns
// are found by their names, in any order, in any case, blanks around them
// ignored: the latitude (latitude, lat, y), the longitude (longitude, lon,
// long, lng, x), the name (name, ident, waypoint, title) and the centre's
// values (radius, rings, interval, radials); other columns are ignored, and
// a note names them. The header's separator, comma, semicolon or tab, is
// the file's; a first line "sep=;" (as spreadsheets write) sets it instead.
// With a semicolon or a tab, a comma between two digits is a decimal comma,
// in the coordinates and the values alike ("51,5", "1,5km"). A column named
// twice is refused, and so is a line with more fields than the header unless
// the fields beyond it are empty; a line with fewer leaves the missing
// values empty. Without a header: latitude,longitude[,name], separated by
// commas.
//
// Fields are quoted as RFC 4180 has it ('"', "" for one quote, separators
// and line breaks inside quotes); lines end in CR LF, LF or CR; blank lines
// are skipped. A coordinate is decimal degrees, with an optional degree sign
// and an optional hemisphere letter before or after it ("1.234°S", "S
// 1.234"; N or S in a latitude, E or W in a longitude; a sign with a letter
// is refused). The text is UTF-8 where it is well-formed UTF-8, otherwise
// Windows-1252.
CentreFile readCsvCentres(std::string_view text, const std::string& name);

// The reader of `format` on a whole text.
CentreFile readCentreText(std::string_view text, const std::string& name, CentreFormat format);
// The file at `path` (UTF-8) by the reader of its extension; InputError
// (line 0) for another extension, rtl::InOutError when it cannot be read.
CentreFile readCentreFile(const std::string& path);
// Everything `input` holds (a file, or rtl::InputFile::standardInput()),
// in `format`, or in the format recognisedCentreFormat finds at its start.
CentreFile readCentreFile(rtl::InputFile& input, std::optional<CentreFormat> format);
// The centres alone of readCentreFile, its notes dropped.
std::vector<Centre> readCentres(const std::string& path);
std::vector<Centre> readCentres(rtl::InputFile& input, std::optional<CentreFormat> format);

// ---------------------------------------------------------- file names

// One file name a centre for --output-dir: the centre's name made safe on
// every platform (no control characters, none of \ / : * ? " < > |, no
// trailing blank or point, no device name such as CON, LPT1 or COM¹, at most
// 100 bytes cut on a character's boundary, "-N" included) or "centre-N" for
// an unnamed one (N counting from 1), then `extension`; no name twice, not
// even in another case ("Harbour-2.gpx"). Case is Unicode's simple case
// folding of Latin-1, Latin Extended-A, Greek and Cyrillic, as NTFS and APFS
// compare names there ("Ünïcödé" and "ünïcödé" are one name; "ß" and "ss"
// are two); letters of other scripts are compared as they are.
std::vector<std::string> fileNamesFor(std::span<const Centre> centres, std::string_view extension);

}  // namespace formats
