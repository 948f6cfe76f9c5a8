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
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ring/DS04RING.h"
#include "rtl/errors.h"

namespace formats {

// A centre of rings: its position and its name (UTF-8, empty when none).
struct Centre {
    TGeoPosition position;
    std::string name;
};

// What a ring file of any of these formats is made from: rings of every
// radius around every centre.
struct RingSet {
    std::vector<Centre> centres;                 // at least one
    std::vector<ring::Radius> radii;             // at least one, each not 0
    int points = ring::DefaultRingPoints;        // a ring, ring::MinRingPoints..MaxRingPoints
    std::int32_t ellipsoid = ring::CreateEllipsoid;  // see GetGeoid
    bool polygons = false;                       // GeoJSON: Polygons instead of LineStrings
    // Called after each ring with the rings written so far, when set.
    std::function<void(std::size_t ringsDone, std::size_t ringsInAll)> progress;
};

// The formats a ring file can be written in.
enum class FileFormat { Plt, Gpx, Kml, GeoJson, Csv };

struct FileFormatInfo {
    FileFormat format;
    std::string_view name;       // its name for --to: "plt", "gpx", "kml", "geojson", "csv"
    std::string_view extension;  // with the point: ".plt"
    std::string_view title;      // "OziExplorer track", ...
};

std::span<const FileFormatInfo> fileFormats() noexcept;
const FileFormatInfo& fileFormatInfo(FileFormat format) noexcept;
// By --to name, or by a path's extension (compared without regard to case;
// ".json" is GeoJSON too); nullptr when none matches.
const FileFormatInfo* fileFormatNamed(std::string_view name) noexcept;
const FileFormatInfo* fileFormatOfPath(std::string_view path) noexcept;

// The name of one ring: "Range ring at 1.5km." or, around a named centre,
// "Range ring at 1.5km around Harbour.".
std::string ringName(const Centre& centre, const ring::Radius& radius);

// The writers. Each writes `set` to `path` (UTF-8, used as given) beside its
// target and moves it over only when complete; throws rtl::InOutError.
// Coordinates are written with "." and nine decimals of a degree (0.1 mm),
// longitudes brought into -180..180.
//
// GPX 1.1: a waypoint a centre, then one track a ring named by ringName.
void writeGpx(const RingSet& set, const std::string& path);
// KML 2.2: a Folder a centre holding a Point placemark for the centre and a
// LineString placemark a ring, each named and described.
void writeKml(const RingSet& set, const std::string& path);
// GeoJSON: a FeatureCollection, a feature a ring, a LineString (or with
// set.polygons a Polygon); a ring that crosses the antimeridian is cut there
// into a MultiLineString (MultiPolygon), and a polygon round a pole is closed
// over the pole. Properties: name, centre [lon, lat], centre_name, radius_m,
// radius (as given), unit, ellipsoid.
void writeGeoJson(const RingSet& set, const std::string& path);
// CSV: the header "ring,point,latitude,longitude", then a line a point; rings
// are counted from 1 through the file, points from 1 in each ring.
void writeCsv(const RingSet& set, const std::string& path);

// GeoJSON's geometry of one ring, for the writer and its tests: the points
// (as ring::ringPoints gives them) as lines or polygons, [longitude, latitude]
// pairs within -180..180. `lines` holds one part for a LineString (or
// Polygon), several for a Multi geometry; each polygon part is one closed
// exterior ring, counter-clockwise.
struct RingGeometry {
    bool multi = false;
    std::vector<std::vector<std::pair<double, double>>> parts;
};
RingGeometry lineGeometry(std::span<const TGeoPosition> points);
RingGeometry polygonGeometry(std::span<const TGeoPosition> points, bool northernCentre);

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

// The formats a centre file can be in, chosen by its extension: ".gpx",
// ".wpt" (OziExplorer), ".csv" (compared without regard to case).
enum class CentreFormat { Gpx, OziWaypoints, Csv };
bool centreFormatOfPath(std::string_view path, CentreFormat& format) noexcept;

// Each reader reads the whole file first and refuses it at its first bad
// line or element, returning nothing then; throws rtl::InOutError when the
// file cannot be read, InputError for a bad line. Latitudes must lie in
// -90..90 and longitudes in -180..180.
//
// GPX 1.0 or 1.1: every wpt of the gpx element, with its lat and lon
// attributes and its name, if any.
std::vector<Centre> readGpxCentres(const std::string& path);
// OziExplorer waypoint file: four header lines (the second the datum, which
// must be WGS 84), then a line a waypoint: number, name, latitude,
// longitude, and further fields that are not read.
std::vector<Centre> readOziCentres(const std::string& path);
// CSV: latitude,longitude[,name], decimal degrees with ".", with or without
// the header line "latitude,longitude[,name]"; blank lines are skipped; a
// field may be quoted with '"'.
std::vector<Centre> readCsvCentres(const std::string& path);
// The reader of the path's extension; InputError (line 0) for another one.
std::vector<Centre> readCentres(const std::string& path);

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
