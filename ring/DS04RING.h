// Unit DS04RING: one range ring (or two concentric ones) around a centre,
// written as an OziExplorer track file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/clock.h"
#include "rtl/extended.h"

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

// The ring of the main window's Create command: on WGS 84, unfilled, in
// colour 5, and loaded into OziExplorer as track 50.
inline constexpr std::int32_t CreateEllipsoid = 0;
inline constexpr std::int32_t CreateFillStyle = 1;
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

}  // namespace ring
