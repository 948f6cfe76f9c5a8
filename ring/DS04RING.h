// Unit DS04RING: one range ring (or two concentric ones) around a centre,
// written as an OziExplorer track file.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geodesy/DS02GEO.h"
#include "rtl/clock.h"
#include "rtl/extended.h"
#include "rtl/file_sink.h"

// A position in decimal degrees, north and east positive.
struct TGeoPosition {
    rtl::Extended Latitude = 0;
    rtl::Extended Longitude = 0;
};

// The text with every comma replaced by "|", so that it cannot split the
// comma-separated track line; same length.
std::string CommaToBar(std::string_view text);

// Writes the OziExplorer track file of one range ring, or of two concentric
// ones, around `centre`.
//
//   centre        the centre, degrees, north and east positive; used as given
//                 (no range is forced: the solver takes any latitude and longitude).
//   firstRadius   metres along the geodesic, any 32-bit value; negative draws
//                 the ring through the opposite azimuths, 0 gives 361 copies of
//                 the centre.
//   secondRadius  metres, as firstRadius. Equal to firstRadius: one ring of 361
//                 points. Different: a second ring of 361 more, azimuth falling
//                 from 360 to 0, always on WGS 84 whatever `ellipsoid` is.
//   ellipsoid     the ellipsoid code of the first ring (see GetGeoid: codes
//                 without a row give WGS 84).
//   fillStyle     the track's fill style, written as at least one digit; forced
//                 to 1 (unfilled) for one ring.
//   colour        the track colour, written in decimal and cut to its first 8
//                 characters, both in the colour field and in the last field.
//   description   Windows-1252; every comma becomes "|", then it is padded on
//                 the left with blanks to 35 characters, or cut to its first 35.
//   fileName      the full path, used unchanged (UTF-8 where the platform's
//                 names are). The file is written beside its target and moved
//                 over it only when complete: it appears complete or not at
//                 all, and a file it replaces stays untouched when writing fails.
//   clock         the local clock each point line's moment is read from.
//
// Every line ends in CR LF and is cut to 250 characters. Throws rtl::InOutError.
void WriteRingTrack(TGeoPosition centre, std::int32_t firstRadius, std::int32_t secondRadius,
                    std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                    std::string_view description, const std::string& fileName,
                    const rtl::LocalClock& clock = rtl::localNow);

namespace ring {

// A track's fill style 1: not filled, as every one-ring track is written.
inline constexpr std::int32_t UnfilledStyle = 1;
// A track's description is padded on the left or cut to this many characters.
inline constexpr int TrackDescriptionWidth = 35;
// The opening words of the descriptions that ringDescription and
// ringsDescription make: "Range ring at 1.5km.", "Range rings at 1km to 3km.".
inline constexpr std::string_view RingDescriptionStart = "Range ring at ";
inline constexpr std::string_view RingsDescriptionStart = "Range rings at ";

// The ring of the main window's Create command: on WGS 84, unfilled, in
// colour 5, and loaded into OziExplorer as track 50.
// Code 0 has no row of the ellipsoid table and so gives WGS 84 (the second
// ring of a two-ring track is computed on geodesy::Wgs84EllipsoidCode).
inline constexpr std::int32_t CreateEllipsoid = 0;
inline constexpr std::int32_t CreateFillStyle = UnfilledStyle;
inline constexpr std::int32_t CreateColour = 5;
inline constexpr std::int32_t CreateTrackNumber = 50;

// What a ring file is made from: every argument of WriteRingTrack but the
// file and the clock, with the Create command's values as defaults.
struct RingRequest {
    TGeoPosition centre;
    std::int32_t firstRadius = 0;   // metres
    std::int32_t secondRadius = 0;  // metres; equal to firstRadius for one ring
    std::int32_t ellipsoid = CreateEllipsoid;
    std::int32_t fillStyle = CreateFillStyle;
    std::int32_t colour = CreateColour;
    std::string description;  // Windows-1252
};

// The description the Create command gives a ring of `radius` metres:
// "Range ring at 1500m.".
std::string defaultDescription(std::int32_t radius);

// The Create command's ring: one ring of `radius` metres around `centre`,
// with the default description.
RingRequest createCommandRing(TGeoPosition centre, std::int32_t radius);

// WriteRingTrack with the request's values; the same file and the same errors.
void writeRingFile(const RingRequest& request, const std::string& fileName,
                   const rtl::LocalClock& clock = rtl::localNow);

// ------------------------------------------------------------------- radii

// A unit a radius may be given in: one unit is numerator / denominator
// metres, both whole, so that 1 mi is exactly 1609.344 m.
struct LengthUnit {
    std::string_view name;  // as written after the number: "m", "km", "nm", "mi", "ft"
    std::int64_t numerator;
    std::int64_t denominator;
};

// m (the default), km, nm (1852 m), mi (1609.344 m), ft (0.3048 m).
std::span<const LengthUnit> lengthUnits() noexcept;
// The unit of a name, in any case ("km", "KM"); nullptr for any other.
const LengthUnit* lengthUnitNamed(std::string_view name) noexcept;
// "m, km, nm, mi or ft", for messages.
std::string lengthUnitNames();

// A radius as the user gave it: a decimal number of a unit, kept exactly as
// digits, and its length in metres.
struct Radius {
    std::int64_t digits = 0;      // the number without its point: 1.50 is 150
    int decimals = 0;             // digits after the point: 1.50 has 2
    const LengthUnit* unit = nullptr;
    rtl::Extended metres = 0;     // digits / 10^decimals * unit, rounded once

    // The number and its unit as given, "1.50km"; a number without a unit
    // shows "m": "1500m".
    std::string text() const;
    // The number alone, as given: "1.50", "-2", "1500".
    std::string numberText() const;
    // Whether the length is a whole number of metres that fits 32 bits, as
    // the OziExplorer description and its one- and two-ring form need.
    bool wholeMetres() const noexcept;
    // The same digits, decimals and unit (and so the same length).
    bool operator==(const Radius&) const = default;
};

// The radius readDistance reads from `text` with units written after the
// number (metres when none), or nothing when it reads none.
std::optional<Radius> parseRadius(std::string_view text);

// `count` times `interval`, exactly, in the interval's unit and with its
// decimals ("3 x 1.50km" is "4.50km"); nothing when count is below 1 or the
// digits would pass MaxProductDigits.
std::optional<Radius> radiusTimes(const Radius& interval, std::int64_t count);
// A radius of whole metres, as the one- and two-ring track has it.
Radius radiusOfMetres(std::int32_t metres);

// "Range ring at 1.5km.": the description of one ring; for whole metres
// without a unit the same text as defaultDescription.
std::string ringDescription(const Radius& radius);

// ------------------------------------------------------------------ limits
//
// Every limit of a ring request stands here once; halomark-ring's options,
// the Ring Set window's fields and the centre files' values all read them.

// The largest radius taken, metres either way: the whole 32-bit range that
// the track file's radius always had.
inline constexpr rtl::Extended MaxRadiusMetres = std::numeric_limits<std::int32_t>::max();
// The most rings around one centre, by a count or by a list: more draw
// nothing new at any scale and would only fill the disk.
inline constexpr std::int32_t MaxRings = 10000;
// The most radials around one centre: one a tenth of a degree.
inline constexpr int MaxRadials = 3600;
// The first radial's azimuth lies within this many degrees either way of north.
inline constexpr int MaxRadialStart = 360;
// The digits a distance is written with at most, leading zeros not counted,
// so that every distance times any unit's numerator stays exact in 64 bits.
inline constexpr int MaxDistanceDigits = 15;
// The decimals a distance may have at most, its exponent applied.
inline constexpr int MaxDistanceDecimals = 18;
// The digits a multiple of an interval may reach (its digits stay a 64-bit
// integer): a count times a distance of MaxDistanceDigits always fits.
inline constexpr int MaxProductDigits = 18;

inline constexpr int DefaultRingPoints = 361;  // 1 degree apart, the last on the first
inline constexpr int MinRingPoints = 3;
inline constexpr int MaxRingPoints = 1000000;

// "more than 2147483647 m either way", the end of a refusal of a distance.
std::string tooLongText();

// ------------------------------------------------------ reading a request
//
// One reader turns the texts of a ring request into its values, whatever
// they come from: halomark-ring's options, the Ring Set window's fields or
// a centre file's columns. Each front end differs only in where a text
// comes from and how it names the field in a refusal; the rules and the
// reasons are these:
//   - blanks (spaces and tabs) around a value, around each item of a list
//     and between a number and its unit are ignored;
//   - a number may carry a leading "+" or "-", a point with digits on
//     either side or both ("1.", ".5"), and an exponent ("1.5e3");
//   - a unit is written in any case;
//   - a reason quotes the text as given and says what is wrong with it.

// A value read from a user's text, or why it is none.
template <typename Value>
struct Reading {
    std::optional<Value> value;
    std::string fault;  // the reason, empty with a value
};

// How a front end writes distances.
struct DistanceWriting {
    // The unit of a number written without one; metres when nullptr.
    const LengthUnit* unit = nullptr;
    // Empty: a unit may follow the number. Otherwise the unit is chosen
    // apart, this says where ("in the Unit box"), and a text with a unit is
    // refused saying so.
    std::string_view unitChosen;
};

// A distance ("1500", "1.5km", "-2NM", "1e3 ft"), not 0 and at most
// MaxRadiusMetres either way. The reasons tell apart a text that is no
// number, an unknown unit, a unit where none may be written, a zero, too
// many digits or decimals, and a distance too long.
using DistanceReading = Reading<Radius>;
DistanceReading readDistance(std::string_view text, const DistanceWriting& writing = {});
// Distances separated by commas ("1000, 5km,2.5nm"): at least one, at most
// MaxRings, none empty; the reason of the first that is refused, naming its
// place when the list has more than one.
Reading<std::vector<Radius>> readDistanceList(std::string_view text, const DistanceWriting& writing = {});
// A whole number from `least` to `most` in decimal digits with an optional
// sign ("+3").
Reading<std::int32_t> readWholeNumber(std::string_view text, std::int32_t least, std::int32_t most);
// A number of degrees from -limit to limit, in digits with an optional sign
// and point.
Reading<rtl::Extended> readDegrees(std::string_view text, int limit);

// The values of a request that say which rings are drawn: of the whole
// request, or a centre's own from its file, each of which overrides the
// request's for that centre alone.
struct RingValues {
    std::vector<Radius> radii;               // a list of radii, as given; empty: none
    std::optional<std::int32_t> rings;       // a count, 1..MaxRings, times `interval`
    std::optional<Radius> interval;          // the distance between rings
    std::optional<int> radials;              // spokes, 0..MaxRadials
    bool operator==(const RingValues&) const = default;
};

// The values a request's texts set, as each front end names them.
enum class RingField : std::uint8_t { Radius, Rings, Interval, Radials, Points, RadialStart };

// A value refused: the field and the reason.
struct RingFieldFault {
    RingField field;
    std::string reason;
};

// Sets `field` of `values` (Radius, Rings, Interval or Radials) from
// `text`; the fault when it cannot, `values` then unchanged. A text of
// blanks alone sets nothing and is no fault when `blankSetsNothing`.
std::optional<RingFieldFault> setRingValue(RingValues& values, RingField field, std::string_view text,
                                           const DistanceWriting& writing = {}, bool blankSetsNothing = false);
// A ring's points (MinRingPoints..MaxRingPoints) and the first radial's
// azimuth (degrees, -MaxRadialStart..MaxRadialStart), as setRingValue reads.
Reading<int> readRingPoints(std::string_view text);
Reading<rtl::Extended> readRadialStart(std::string_view text);

// Why `values` do not go together, or nothing: a radius list with a count
// or an interval (field Radius), or a count times an interval whose last
// ring is refused (field Rings).
std::optional<RingFieldFault> ringValuesFault(const RingValues& values);

// One ring of a centre: its radius and its number, from 1 outward from the
// centre (rings of one length either way share a number).
struct NumberedRing {
    Radius radius;
    std::size_t number = 0;
};

// The rings and radials around one centre.
struct CentreRings {
    std::vector<NumberedRing> rings;  // in the order given: a list as written, a count inward out
    int radials = 0;
    // A spoke's length: the outermost ring's radius (the largest either way),
    // made positive.
    Radius radialLength;
};

// The rings around a centre with its own values `own` over the request's
// `request`: its own list; else its own count or interval, the other from
// its own values or the request's; else the request's list, or the
// request's count times its interval. Its own radials, else the request's.
// The fault, with the field, when its values cannot make rings: a count
// without any interval, an interval without any count, a last ring refused,
// no rings at all.
Reading<CentreRings> centreRings(const RingValues& request, const RingValues& own);
// The same fault as centreRings, without making the rings.
std::optional<RingFieldFault> centreRingsFault(const RingValues& request, const RingValues& own);

// The default description of a track whose rings run from `first` to `last`
// (`rings` of them): one or two rings "Range ring at FIRST." as the Create
// command and two-ring files have it, three or more "Range rings at FIRST to
// LAST.".
std::string tracksDescription(const Radius& first, const Radius& last, std::size_t rings);

// ------------------------------------------------------------------ points

// The `points` points of a ring of `metres` around `centre` on the
// ellipsoid `ellipsoid` (see GetGeoid): azimuth k * 360 / (points - 1)
// degrees for k = 0 .. points - 2 (whole degrees carried exactly), then the
// first point again, so that the ring closes exactly. Longitudes as the solver returns them (not
// normalised). points MinRingPoints..MaxRingPoints.
std::vector<TGeoPosition> ringPoints(TGeoPosition centre, rtl::Extended metres, std::int32_t ellipsoid,
                                     int points);

// The azimuths of a ring of `points` points, as ringPoints takes them, and
// what the solver works out of each alone (geodesy::AzimuthSines): made once
// for a whole ring set and shared by all its centres, so that no centre works
// out an azimuth's sine and cosine again. A set's rings of up to
// MaxTabledAzimuths + 1 points hold the table (at most about 56 KB); a ring
// of more points lets each line work out its own, the same bits either way.
// Made on the thread whose floating-point state the set's workers take
// (rtl::computeInOrder hands it on), so that the table has their bits.
class RingAzimuths {
public:
    static constexpr int MaxTabledAzimuths = 3600;  // a tenth of a degree apart

    // points: MinRingPoints..MaxRingPoints.
    explicit RingAzimuths(int points);

    int points() const noexcept { return points_; }
    // Azimuth k (0 .. points - 2), degrees: k * 360 / (points - 1), whole
    // degrees carried exactly.
    rtl::Extended azimuth(int k) const;
    // The geodesic from `start` at azimuth k, as start.line(azimuth(k)) gives it.
    geodesy::GeodesicLine line(const geodesy::DirectFromStart& start, int k) const;

private:
    int points_;
    std::vector<geodesy::AzimuthSines> sines_;  // at index k; empty beyond MaxTabledAzimuths
};

// The rings of every radius of `radii` around one centre, azimuth by azimuth:
// each azimuth's geodesic (geodesy::GeodesicLine) is built once, from the
// table's sines, and asked for every radius, so what depends on the centre
// and the azimuth alone is not worked out again for each ring. Ring i is
// ringPoints(centre, radii[i], ellipsoid, azimuths.points()), bit for bit.
//   centre     degrees, north and east positive, used as given.
//   radii      metres along the geodesic, 80-bit, any values in any order
//              (negative through the opposite azimuths, 0 the centre at
//              every azimuth to the solver's rounding); none gives no ring.
//   ellipsoid  a code, see GetGeoid.
//   azimuths   the ring's azimuths, which give its points a ring.
std::vector<std::vector<TGeoPosition>> concentricRingPoints(TGeoPosition centre, std::span<const rtl::Extended> radii,
                                                            std::int32_t ellipsoid, const RingAzimuths& azimuths);
// The same with a table of its own, for rings of `points` points
// (MinRingPoints..MaxRingPoints).
std::vector<std::vector<TGeoPosition>> concentricRingPoints(TGeoPosition centre, std::span<const rtl::Extended> radii,
                                                            std::int32_t ellipsoid, int points);

// A longitude in degrees brought into -180 <= lon < 180.
rtl::Extended normalisedLongitude(rtl::Extended degrees) noexcept;

// ----------------------------------------------------------------- radials

// A radial (a spoke) drawn as points along its geodesic, so that the straight
// segments between them stay within RadialTolerance of it. "Straight" is
// straight on the plane of longitude and latitude, as GIS programs and map
// viewers join the points of a line.
//
// The spacing rule: the spoke is first cut into equal steps of at most
// RadialFirstStep; a step is then halved, again and again, while the middle
// of its straight segment lies more than half of RadialTolerance from the
// geodesic's own middle (the point at half the step's distance), measured as
// the chord between the two on a sphere of the ellipsoid's semi-major axis.
// Over so short a segment the geodesic bends like a parabola, whose widest
// gap from its chord is at the middle, so half the tolerance there keeps the
// whole segment within it with room for the sphere's approximation. Near a
// pole, where the plane stretches, this gives dense points by itself.
inline constexpr rtl::Extended RadialTolerance = 1;        // metres
inline constexpr rtl::Extended RadialFirstStep = 100'000;  // metres

// The points of one spoke and their distances from the centre.
struct RadialPath {
    std::vector<rtl::Extended> distances;  // metres along the geodesic: 0 first, rising, the length last
    std::vector<TGeoPosition> points;      // at those distances; longitudes as the solver returns them
};

// The spoke from `centre` (degrees) at `azimuth` (degrees clockwise from
// north, any value) for `metres` (> 0) along the geodesic on `ellipsoid`
// (see GetGeoid), by GeodeticDirect, spaced by the rule above. Its first
// point is the centre itself, its last the point at `metres`.
RadialPath radialPath(TGeoPosition centre, rtl::Extended azimuth, rtl::Extended metres, std::int32_t ellipsoid);

// ------------------------------------------------ OziExplorer track lines

// The lines of an OziExplorer track file, for every writer of one: the six
// header lines, then a line a point, each with the moment it is written.
// Every line ends in CR LF and is cut to 250 characters. Throws
// rtl::InOutError from the sink.
class TrackLines {
public:
    // A point's field 3 that starts a new segment: no line from the point before.
    static constexpr int BreakFlag = 1;

    // Writes into `sink`, which the caller commits; each point's moment is
    // read from `clock` as its line is written. Both must outlive this.
    TrackLines(rtl::FileSink& sink, const rtl::LocalClock& clock);

    // Lines 1 to 6: the four fixed lines; the track line with `colour`
    // (decimal, cut to 8 characters), `description` (Windows-1252, commas
    // made "|", padded on the left or cut to TrackDescriptionWidth) and
    // `fillStyle`; then `pointCount` as given.
    void writeHeader(std::int32_t fillStyle, std::int32_t colour, std::string_view description,
                     std::string_view pointCount);

    // A point's latitude and longitude fields ("%11.6f" each, "." whatever
    // the locale) with the separator after each, appended to `text`: a
    // point's position can be formatted apart from writing its line.
    static void appendPosition(std::string& text, rtl::Extended latitude, rtl::Extended longitude);

    // One point line: the position fields as appendPosition makes them,
    // `pointCode` (0, or BreakFlag), altitude 0, then the moment as a day
    // count and as text, each from its own clock reading.
    void writePoint(std::string_view position, int pointCode = 0);
    void writePoint(const TGeoPosition& point, int pointCode = 0);

private:
    void writeLine(std::string line);
    const std::string& dayCountText(const rtl::LocalDateTime& moment);
    const std::string& dateTimeText(const rtl::LocalDateTime& moment);

    rtl::FileSink& sink_;
    const rtl::LocalClock& clock_;
    std::optional<rtl::LocalDateTime> dayCountMoment_;  // the moment dayCountText_ shows
    std::string dayCountText_;
    std::optional<rtl::LocalDateTime> dateTimeMoment_;  // the moment dateTimeText_ shows
    std::string dateTimeText_;
    std::string pointLine_;  // the point line being made, its buffer kept from line to line
};

// WriteRingTrack's lines into `sink`, which the caller commits: the same
// arguments but the file.
void writeRingTrack(rtl::FileSink& sink, TGeoPosition centre, std::int32_t firstRadius, std::int32_t secondRadius,
                    std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                    std::string_view description, const rtl::LocalClock& clock = rtl::localNow);

}  // namespace ring
