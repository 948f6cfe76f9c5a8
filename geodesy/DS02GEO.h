// Unit DS02GEO: the ellipsoid table, the direct geodesic solver, the three
// latitude/longitude text formats and the input masks of the coordinate fields.
//
// Units: angles in decimal degrees (azimuths clockwise from north, north and
// east positive), distances in metres. Texts are single-byte Windows-1252
// strings: the degree sign is the one character 0xB0 ("\xB0" in code).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/extended.h"

// ---------------------------------------------------------------- ellipsoids

// One reference ellipsoid. The axes come from the table; flattening and
// eccentricity squared are derived from them at every GetGeoid call.
struct tGeoid {
    std::string Name;
    rtl::Extended SemiMajor = 0;   // a, metres
    rtl::Extended SemiMinor = 0;   // b, metres
    rtl::Extended EccSquared = 0;  // e^2 = 2f - f^2, dimensionless
    rtl::Extended Flattening = 0;  // f = |a - b| / a, dimensionless
};

// Fills every field of `geoid` for the ellipsoid code. Codes 1..19 and 21..26
// have rows; every other code (0, 20, negatives, above 26) gives WGS_84.
void GetGeoid(std::int32_t code, tGeoid& geoid);

namespace geodesy {

// The codes of the ellipsoid table: FirstEllipsoidCode..LastEllipsoidCode,
// of which hasEllipsoidRow() tells the ones with a row of their own (all but 20).
inline constexpr std::int32_t FirstEllipsoidCode = 1;
inline constexpr std::int32_t LastEllipsoidCode = 26;
// WGS 84's own row, which every code without a row falls back to.
inline constexpr std::int32_t Wgs84EllipsoidCode = 26;
bool hasEllipsoidRow(std::int32_t code) noexcept;

}  // namespace geodesy

// ------------------------------------------------------------ direct problem

// Input (first five fields) and output (last two) of GeodeticDirect.
struct TDirectProblem {
    std::int32_t Ellipsoid = 0;  // ellipsoid code, see GetGeoid
    rtl::Extended StartLat = 0;  // degrees, north positive
    rtl::Extended StartLon = 0;  // degrees, east positive
    rtl::Extended Azimuth = 0;   // degrees clockwise from north at the start
    rtl::Extended Distance = 0;  // metres along the geodesic; negative goes the other way
    rtl::Extended EndLat = 0;    // degrees
    rtl::Extended EndLon = 0;    // degrees, not normalised to any range
};

// Vincenty's direct formula (the iteration of the NGS FORWARD program) with
// 80-bit evaluation and double working quantities. Writes EndLat and EndLon.
void GeodeticDirect(TDirectProblem& problem);

namespace geodesy {

class GeodesicLine;
struct LinePoint;

// What GeodeticDirect works out of an azimuth alone: alpha1's sine and
// cosine, each rounded to a double from the x87 FSINCOS of the azimuth in
// radians (itself rounded to a double). They depend on nothing else, so a
// ring set works them out once for each of its azimuths and hands them to
// every centre's lines (GeodesicLine's second constructor): the same bits as
// a line that works them out itself.
struct AzimuthSines {
    double sf = 0;  // sin alpha1
    double cf = 0;  // cos alpha1
};

// The sines of `azimuth` (degrees clockwise from north, 80-bit, any value,
// not reduced to a range), as GeodesicLine's first constructor works them out.
AzimuthSines azimuthSines(rtl::Extended azimuth);

// GeodeticDirect from one start on one ellipsoid, for any number of azimuths
// and distances: what depends on the start and the ellipsoid alone (the
// ellipsoid's row, the reduced latitude's tangent, cosine and sine, the second
// eccentricity squared) is worked out once, at construction. The results are
// GeodeticDirect's bit for bit; GeodeticDirect is one of these a call.
class DirectFromStart {
public:
    // ellipsoid: a code, see GetGeoid (codes without a row give WGS 84).
    // startLat, startLon: degrees, north and east positive, 80-bit, used as
    // given (no range forced).
    DirectFromStart(std::int32_t ellipsoid, rtl::Extended startLat, rtl::Extended startLon);

    // The geodesic that leaves the start at `azimuth` (degrees clockwise from
    // north, any value, not reduced to a range), to be asked for any number of
    // distances: see GeodesicLine.
    GeodesicLine line(rtl::Extended azimuth) const;

    // The end of the geodesic at `azimuth` (degrees clockwise from north, any
    // value) over `distance` (metres, any value; negative goes the other way):
    // endLat and endLon in degrees, 80-bit, the longitude not normalised to
    // any range. The same as line(azimuth).position(distance, ...), which it is.
    void solve(rtl::Extended azimuth, rtl::Extended distance, rtl::Extended& endLat,
               rtl::Extended& endLon) const;

private:
    friend class GeodesicLine;

    rtl::Extended a_ = 0;  // semi-major axis, metres, 80-bit as GetGeoid gives it
    rtl::Extended f_ = 0;  // flattening, 80-bit
    rtl::Extended secondEccentricitySquared_ = 0;  // 1 / r / r - 1, in 80 bits
    // The solver's working quantities of the start, doubles: r = 1 - f,
    // glon1 (radians), tan U1, cos U1, sin U1.
    double r_ = 0, glon1_ = 0, tu1_ = 0, cu_ = 0, su_ = 0;
};

// One geodesic: a start on an ellipsoid and the azimuth it leaves at, asked
// for its point at any number of distances, as GeographicLib keeps
// GeodesicLine apart from Direct. What depends on the start and the azimuth
// alone (alpha1's sine and cosine, 2 sigma1, sin alpha, cos^2 alpha and the
// series coefficients) is worked out once, at construction; position() does
// the rest: the iteration on the arc and the end point. Every position is
// GeodeticDirect's bit for bit (DirectFromStart::solve is one line a call);
// a NaN, which only a NaN or infinite input gives, is a NaN whose sign the
// compiler decides. A value: it keeps what it needs of the start, not a
// reference to it.
class GeodesicLine {
public:
    // start: the ellipsoid and the start point (see DirectFromStart), of
    // which the line keeps a copy of what it needs. azimuth: degrees clockwise
    // from north at the start, 80-bit, any value, not reduced to a range (360
    // lands on 0 only to the last bits, as GeodeticDirect does).
    GeodesicLine(const DirectFromStart& start, rtl::Extended azimuth);
    // The same line from its azimuth's sines as azimuthSines gives them:
    // GeodesicLine(start, a) is GeodesicLine(start, azimuthSines(a)), bit for
    // bit, which is what lets one table of sines serve every start.
    GeodesicLine(const DirectFromStart& start, const AzimuthSines& sines);

    // The point `distance` metres along the line (80-bit, any value; negative
    // goes back through the start, 0 gives the start to the solver's
    // rounding; beyond about 2e8 m the arc may stop converging, and the
    // iteration then ends after its most passes as GeodeticDirect's does):
    // endLat and endLon in degrees, 80-bit, the longitude not normalised to
    // any range.
    void position(rtl::Extended distance, rtl::Extended& endLat, rtl::Extended& endLon) const;

    // The ellipsoid's semi-major axis, metres, 80-bit as GetGeoid gives it.
    rtl::Extended semiMajor() const noexcept { return a_; }

private:
    friend void linePositions(std::span<LinePoint> points);
    // linePositions for at most LinePositionsAtOnce points.
    static void positionsSideBySide(std::span<LinePoint> points);

    // Of the start (see DirectFromStart): a and f in 80 bits; r, glon1,
    // cos U1 and sin U1 as doubles.
    rtl::Extended a_ = 0, f_ = 0;
    double r_ = 0, glon1_ = 0, cu_ = 0, su_ = 0;
    // Of the azimuth, doubles: sin alpha1, cos alpha1, 2 sigma1, sin alpha,
    // cos^2 alpha, and the series coefficients c (the distance's scale) and d.
    double sf_ = 0, cf_ = 0, twoSigma1_ = 0, sa_ = 0, c2a_ = 0, c_ = 0, d_ = 0;
};

// A point asked of a geodesic line: the line, the distance along it and,
// once linePositions has worked it out, the point.
struct LinePoint {
    const GeodesicLine* line = nullptr;  // must outlive the call
    rtl::Extended distance = 0;          // metres, any value, as GeodesicLine::position takes it
    rtl::Extended endLat = 0;            // degrees, as position gives it
    rtl::Extended endLon = 0;            // degrees, not normalised to any range
};

// The points worked out side by side at most: enough to keep the processor
// busy, few enough that their working quantities stay in the nearest cache.
inline constexpr std::size_t LinePositionsAtOnce = 16;

// Works out every point of `points` (of one line, or of several; any number,
// in any order), LinePositionsAtOnce at a time side by side: their
// iterations run pass by pass together, each stage for all of them in turn,
// so that the processor overlaps one point's x87 instructions with the
// others', which a point alone leaves waiting on each other. Each point is
// point.line->position(point.distance)'s, bit for bit: position() is this
// for one point.
void linePositions(std::span<LinePoint> points);

}  // namespace geodesy

// --------------------------------------------------------- coordinate texts

namespace geodesy::coordinate_kind {
inline constexpr std::int32_t Latitude = 1;
inline constexpr std::int32_t Longitude = 2;
}  // namespace geodesy::coordinate_kind

namespace geodesy {
// The range of a coordinate, degrees either side of 0: a latitude within
// -90..90, a longitude within -180..180.
inline constexpr int LatitudeLimit = 90;
inline constexpr int LongitudeLimit = 180;

// The limit of `kind` (coordinate_kind::Latitude or Longitude), degrees.
constexpr int coordinateLimit(std::int32_t kind)
{
    return kind == coordinate_kind::Latitude ? LatitudeLimit : LongitudeLimit;
}
}  // namespace geodesy

// Position format index, the selected item of the main window's format group.
namespace geodesy::position_format {
inline constexpr std::int32_t DecimalDegrees = 0;         // "33.92480° S"
inline constexpr std::int32_t DegreesMinutes = 1;         // "33° 55.48800' S"
inline constexpr std::int32_t DegreesMinutesSeconds = 2;  // "33° 55' 29.280\" S"
}  // namespace geodesy::position_format

// Formatters: decimal degrees (double) to text, for kind 1 or 2. Never fail.
std::string LatLonToDD(std::int32_t kind, double value);
std::string LatLonToDM(std::int32_t kind, double value);
std::string LatLonToDMS(std::int32_t kind, double value);

// Parsers: text to decimal degrees. The kind is accepted and not used; the
// hemisphere letter alone decides the sign. A piece that does not convert
// raises rtl::ConvertError naming the piece as it was handed over.
double DDToLatLon(std::int32_t kind, std::string_view text);
double DMToLatLon(std::int32_t kind, std::string_view text);
double DMSToLatLon(std::int32_t kind, std::string_view text);

// ---------------------------------------------------------- position formats

namespace geodesy {

// The masks of the latitude and longitude fields for one position format.
struct CoordinateMasks {
    std::string_view latitude;
    std::string_view longitude;
};

// One position format: everything the window, its fields and the command line
// know of it. The functions are the formatter and the parser above.
struct PositionFormat {
    std::int32_t index;        // the position format index, 0..2
    std::string_view name;     // its name on the command line: "dd", "dm", "dms"
    std::string_view title;    // what it writes: "decimal degrees" ...
    std::string_view caption;  // its item in the main window's format group, Windows-1252
    std::string_view example;  // a latitude written in it, Windows-1252
    std::string (*format)(std::int32_t kind, double value);
    double (*parse)(std::int32_t kind, std::string_view text);
    CoordinateMasks masks;     // each as many positions as `format` writes characters
};

// The three formats, at their index.
std::span<const PositionFormat> positionFormats() noexcept;

// The format of an index, or of a command-line name; nullptr for any other.
const PositionFormat* positionFormatAt(std::int32_t formatIndex) noexcept;
const PositionFormat* positionFormatNamed(std::string_view name) noexcept;

// ------------------------------------------------------------- field masks

// For format index 0, 1 or 2; nothing for any other index.
std::optional<CoordinateMasks> masksForFormat(std::int32_t formatIndex);

// Whether `text` (Windows-1252) is a coordinate of `kind` (1 latitude, 2
// longitude; any other kind fits nothing) laid out as the format writes it:
// it fits the format's mask for that kind completely (FieldMask::fits).
bool fitsLayout(const PositionFormat& format, std::int32_t kind, std::string_view text);

// A coordinate field as the window designs it, before the first format switch.
struct InitialField {
    std::string_view mask;
    std::string_view text;  // every unfilled position a blank
    int maxLength;
};
InitialField initialLatitudeField();
InitialField initialLongitudeField();

// The mask notation the coordinate fields use: "0" a required digit, "L" a
// required letter, ">" (no position) upper-cases the letters after it, every
// other character a literal; an optional suffix ";K;C" where K tells whether
// the literals belong to the field's text ("1" yes, "0" no) and C is the
// placeholder shown in unfilled positions. Without the suffix: ";1;_".
class FieldMask {
public:
    enum class Slot { Literal, Digit, Letter };

    explicit FieldMask(std::string_view maskText);

    // The mask as it was given, suffix included.
    const std::string& maskText() const noexcept { return maskText_; }

    std::size_t positions() const noexcept { return slots_.size(); }
    Slot slotAt(std::size_t index) const { return slots_.at(index); }
    bool isLiteral(std::size_t index) const { return slotAt(index) == Slot::Literal; }
    char literalAt(std::size_t index) const { return literals_.at(index); }
    bool upperCaseAt(std::size_t index) const { return upper_.at(index) != 0; }
    bool literalsInText() const noexcept { return literalsInText_; }
    char placeholder() const noexcept { return placeholder_; }

    // Whether `c` may be typed at the position (a digit "0".."9" at "0", a
    // Windows-1252 letter at "L"), and what it becomes there (upper case
    // after ">"). Literal positions take nothing.
    bool accepts(std::size_t index, char c) const;
    char normalised(std::size_t index, char c) const;

    // The text with every position unfilled: literals, blanks elsewhere.
    std::string blankText() const;

    // `text` fitted to the mask: exactly positions() characters, literals in
    // their places, a blank wherever a character does not fit its position
    // (the "_" of a shown text too). A character that fits is kept as it is, case
    // and all, so a text that lines up with the mask comes back unchanged.
    std::string conform(std::string_view text) const;

    // Whether every "0" and "L" position of a conformed text is filled, and
    // the first that is not (0-based).
    bool isComplete(std::string_view text) const { return !firstUnfilled(text).has_value(); }
    std::optional<std::size_t> firstUnfilled(std::string_view text) const;

    // Whether `text` is one the field could hold with every position filled:
    // exactly positions() characters, each literal in its place, a character
    // that the position accepts everywhere else, and letters already upper
    // case where the mask upper-cases them (a typed "s" would show as "S").
    bool fits(std::string_view text) const;

    // Where the cursor goes over the literals: the first "0" or "L" position
    // at or after `index`, and the last one before `index` (0-based).
    std::optional<std::size_t> nextEditable(std::size_t index) const;
    std::optional<std::size_t> previousEditable(std::size_t index) const;

    // What the field shows for `text`: conformed, the placeholder in every
    // unfilled position.
    std::string displayText(std::string_view text) const;

    // What the field returns for `text`: conformed, and without the literal
    // positions when literalsInText() is false.
    std::string returnedText(std::string_view text) const;

private:
    std::string maskText_;
    std::vector<Slot> slots_;
    std::string literals_;      // the literal at each position, blank elsewhere
    std::vector<char> upper_;   // 1 where ">" is in force
    bool literalsInText_ = true;
    char placeholder_ = '_';
};

}  // namespace geodesy
