// The Ring Set window's preview, for every toolkit: the rings and radials
// of every centre of the file on an azimuthal equidistant projection centred
// on the first, north up, with a scale bar, as paths in the preview's
// pixels. Each toolkit only draws the paths.
//
// Notation: s is the distance along the geodesic from a centre (metres),
// alpha the azimuth there (degrees clockwise from north), H the distance to
// the antipode (half the meridian: 20,003,931 m on WGS 84). The projection
// puts the point (s, alpha) of the first centre at x = s sin(alpha),
// y = s cos(alpha) metres from it, so a ring (every point at one s) is a
// circle and a radial (every point at one alpha) a straight line: the
// picture is exact around the first centre on any ellipsoid, without
// solving a geodesic. A geodesic runs on past the antipode back towards its
// centre from the other side: a ring of s beyond H lies on the ring of
// 2H - s (s taken modulo 2H), through the opposite azimuths, and is drawn
// there, folded back. Every other centre stands at its distance and
// azimuth from the first (on a sphere of the ellipsoid's meridian length:
// within 0.6 percent of the distance, a pixel or so), its rings circles
// around it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ring/DS04RING.h"

namespace forms {

// A point in the preview: pixels from its top left corner, x to the right,
// y down.
struct PreviewPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PreviewPoint&) const = default;
};
using PreviewPath = std::vector<PreviewPoint>;

// One centre's rings and radials, where it stands from the first centre.
struct PreviewCentre {
    double north = 0, east = 0;       // metres on the projection; 0, 0 for the first
    std::vector<ring::Radius> radii;  // any; none gives the centre alone
    int radials = 0;                  // 0..
    double radialLength = 0;          // metres, > 0: a spoke's length (the outermost ring's)
};

// What is drawn.
struct PreviewShape {
    std::vector<PreviewCentre> centres;     // the first is the projection's; none draws nothing
    const ring::LengthUnit* unit = nullptr; // the scale bar's unit; metres when none
    int points = ring::DefaultRingPoints;   // a ring's points, from MinRingPoints
    double radialStart = 0;                 // degrees clockwise from north
    double antipode = 0;                    // H, metres; 0 draws every distance unfolded
};

// The texts are placed by a corner of their box, whatever the font and the
// screen's pixels an inch make its size: each toolkit draws its text with
// that corner at the point given, so that the text grows away from the line
// it labels and never onto it.
struct PreviewScaleBar {
    PreviewPoint from, to;  // the bar, left to right, along its bottom edge
    double tickHeight = 0;  // pixels, the ticks up from both ends
    std::string label;      // "2 km" (ASCII)
    PreviewPoint labelBottomLeft;  // the label's box: its bottom left corner, above the ticks
};

struct PreviewDrawing {
    PreviewPoint centre;                // the first centre
    std::vector<PreviewPoint> centres;  // every centre, the first included
    // Each closed (its last point on its first); rings that fall on one
    // circle of the preview (to a quarter of a pixel) share its path.
    std::vector<PreviewPath> rings;
    // Each a straight piece from its centre outward, or two for a spoke
    // that passes the antipode (its way back on the other side).
    std::vector<PreviewPath> radials;
    std::size_t ringsDrawn = 0;         // rings of the shape, every one on a path
    bool folded = false;                // a ring or a radial passes the antipode
    bool hasScaleBar = false;
    PreviewScaleBar scaleBar;
    PreviewPoint northFrom, northTo;   // the north arrow, pointing up at northTo
    PreviewPoint northHeadLeft, northHeadRight;  // the head: a stroke from each to northTo
    PreviewPoint northLabelTopRight;   // the "N" box's top right corner, left of the head
};

// Pixels between a text's box and the line it labels.
inline constexpr double PreviewTextGap = 2;

// The margin between the outermost ring and the preview's edge, pixels.
inline constexpr int PreviewMargin = 14;
// Corners drawn for a ring at most: a finer ring looks the same.
inline constexpr int PreviewMostCorners = 360;
// The corners of all rings together at most: past it each ring gets fewer
// (a ring of more than a few pixels never fewer than PreviewFewestCorners).
inline constexpr std::size_t PreviewMostCornersInAll = 400000;
inline constexpr int PreviewFewestCorners = 12;
// The longest scale bar, as a part of the preview's width.
inline constexpr double ScaleBarMostWidth = 0.4;

// The drawing of `shape` in a preview of `width` by `height` pixels (each at
// least 2 * PreviewMargin + 1 for anything but the centre): the rings and
// radials of every centre, each distance folded back past the antipode, the
// whole at the largest scale that keeps it PreviewMargin inside the edges,
// in the middle (one centre: at the middle, its outermost ring PreviewMargin
// inside the nearer edge). A ring of n points has its corners at azimuths
// k * 360 / (n - 1), k = 0 .. n - 1, as the written ring's points lie (a
// negative radius, or one folded, through the opposite azimuths), at most
// PreviewMostCorners of them, evenly spaced, for a finer ring, and fewer
// for a ring of a few pixels. The scale bar, at the bottom left, is the
// longest 1, 2 or 5 times a power of ten of the unit that fits
// ScaleBarMostWidth of the width, labelled with its exact length ("0.0005 km"). The scale bar's label and
// the north arrow's letter keep PreviewTextGap from their lines, in any font.
PreviewDrawing previewDrawing(const PreviewShape& shape, int width, int height);

// Half the meridian of the ellipsoid of semi-major axis `a` and semi-minor
// axis `b` (metres): the distance to the antipode along a meridian.
double halfMeridian(double a, double b);

// Where `to` stands from `from` (degrees, north and east positive) on the
// projection: north and east metres, along the great circle of a sphere
// whose half meridian is `antipode` metres.
PreviewCentre placedFrom(TGeoPosition from, TGeoPosition to, double antipode);

// `metres` in `unit` as the preview's note writes a distance: whole units
// with a comma every three figures ("20,004 km").
std::string previewDistanceText(double metres, const ring::LengthUnit& unit);

}  // namespace forms
