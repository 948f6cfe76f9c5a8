// Unit DS04RING: one range ring (or two concentric ones) around a centre,
// written as an OziExplorer track file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
const LengthUnit* lengthUnitNamed(std::string_view name) noexcept;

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
};

// "1500", "1.5km", "-2nm", "0.25 mi": an optional sign, digits with an
// optional "." (at most 15 digits in all), blanks allowed before the unit.
// Nothing when the text is anything else or the radius is 0.
std::optional<Radius> parseRadius(std::string_view text);

// `count` times `interval`, exactly, in the interval's unit; nothing when the
// digits would not fit. count 1..
std::optional<Radius> radiusTimes(const Radius& interval, std::int64_t count);

// The largest radius taken, metres either way: the whole 32-bit range that
// the track file's radius always had.
inline constexpr rtl::Extended MaxRadiusMetres = 2147483647;
// "more than 2147483647 m either way", the end of a refusal of a distance.
std::string tooLongText();

// A distance as a user writes it ("1500", "1.5km", "-2NM"; the unit in any
// case), not 0 and at most MaxRadiusMetres either way; or, when it is none,
// why, quoting the text: a zero, an unknown unit, a text that is no number
// and a distance too long are told apart.
struct DistanceReading {
    std::optional<Radius> radius;
    std::string fault;  // empty with a radius
};
DistanceReading readDistance(std::string_view text);

// A radius of whole metres, as the one- and two-ring track has it.
Radius radiusOfMetres(std::int32_t metres);

// "Range ring at 1.5km.": the description of one ring; for whole metres
// without a unit the same text as defaultDescription.
std::string ringDescription(const Radius& radius);

// ------------------------------------------------------------------ points

inline constexpr int DefaultRingPoints = 361;  // 1 degree apart, the last on the first
inline constexpr int MinRingPoints = 3;
inline constexpr int MaxRingPoints = 1000000;

// The `points` points of a ring of `metres` around `centre` on the
// ellipsoid `ellipsoid` (see GetGeoid): azimuth k * 360 / (points - 1)
// degrees for k = 0 .. points - 2 (whole degrees carried exactly), then the
// first point again, so that the ring closes exactly. Longitudes as the solver returns them (not
// normalised). points MinRingPoints..MaxRingPoints.
std::vector<TGeoPosition> ringPoints(TGeoPosition centre, rtl::Extended metres, std::int32_t ellipsoid,
                                     int points);

// The rings of every radius of `radii` around one centre, azimuth by azimuth:
// each azimuth's geodesic (geodesy::GeodesicLine) is built once and asked for
// every radius, so what depends on the centre and the azimuth alone is not
// worked out again for each ring. Ring i is ringPoints(centre, radii[i],
// ellipsoid, points), bit for bit.
//   centre     degrees, north and east positive, used as given.
//   radii      metres along the geodesic, 80-bit, any values in any order
//              (negative through the opposite azimuths, 0 the centre at
//              every azimuth to the solver's rounding); none gives no ring.
//   ellipsoid  a code, see GetGeoid.
//   points     points a ring, MinRingPoints..MaxRingPoints.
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

// ------------------------------------------------- OziExplorer track, N rings

// One ring of a track: its centre and radius.
struct TrackRing {
    TGeoPosition centre;
    Radius radius;
};

// How a batch of rings is worked through: on how many threads, and whom to
// tell after each ring.
struct RingWork {
    unsigned threads = 1;  // from 1; the file's bytes are the same for any number
    // Called on the writing thread after each ring with the rings written so
    // far and the rings in all, when set.
    std::function<void(std::size_t ringsDone, std::size_t ringsInAll)> progress;
};

// Writes any number of rings as one OziExplorer track file.
//
// With one ring, or two rings of different radii around one centre, whose
// radii are whole metres and of `points` 361, the file is WriteRingTrack's,
// byte for byte (the second ring falling, on WGS 84). Every other set is the
// general form: the same header lines and track line, the count of point
// lines in line 6, then each ring's points with azimuth rising on
// `ellipsoid`; the first point of every ring after the first carries the
// break flag (field 3 = 1), so that no line is drawn from ring to ring.
//
//   rings        at least one; radii any non-zero length.
//   points       points a ring, MinRingPoints..MaxRingPoints.
//   ellipsoid, fillStyle, colour, description, fileName, clock: as WriteRingTrack.
//
// Throws rtl::InOutError.
void writeRingsTrack(std::span<const TrackRing> rings, int points, std::int32_t ellipsoid,
                     std::int32_t fillStyle, std::int32_t colour, std::string_view description,
                     const std::string& fileName, const rtl::LocalClock& clock = rtl::localNow);
// The same lines into `sink` (a file or standard output), which the caller
// commits once everything it holds has been written. The rings are computed
// on work.threads threads and written in order on the calling thread, each
// point line's moment read as it is written.
void writeRingsTrack(std::span<const TrackRing> rings, int points, std::int32_t ellipsoid,
                     std::int32_t fillStyle, std::int32_t colour, std::string_view description,
                     rtl::FileSink& sink, const rtl::LocalClock& clock = rtl::localNow,
                     const RingWork& work = {});

// The same with radials: after the rings, each spoke's points (see
// radialPath) from its centre outward, its first point carrying the break
// flag. With any spoke the file is always the general form.
void writeRingsTrack(std::span<const TrackRing> rings, std::span<const RadialPath> spokes, int points,
                     std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                     std::string_view description, rtl::FileSink& sink, const rtl::LocalClock& clock = rtl::localNow,
                     const RingWork& work = {});

// The default description of a track of `radii` (one centre): one or two
// rings "Range ring at R1." as the Create command and two-ring files have it,
// three or more "Range rings at R1 to Rn.". radii not empty.
std::string tracksDescription(std::span<const Radius> radii);

}  // namespace ring
