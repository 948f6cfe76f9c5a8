// The Ring Set window's preview, for every toolkit: the rings and radials
// around one centre on an azimuthal equidistant projection centred there,
// north up, with a scale bar, as paths in the preview's pixels. Each toolkit
// only draws the paths.
//
// Notation: s is the distance along the geodesic from the centre (metres),
// alpha the azimuth there (degrees clockwise from north). The projection
// puts the point (s, alpha) at x = s sin(alpha), y = s cos(alpha) metres
// from the centre, so a ring (every point at one s) is a circle and a radial
// (every point at one alpha) a straight line: the picture is exact on any
// ellipsoid, without solving a geodesic.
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

// What is drawn.
struct PreviewShape {
    std::vector<ring::Radius> radii;        // any; none gives the centre alone
    const ring::LengthUnit* unit = nullptr; // the scale bar's unit; metres when none
    int points = ring::DefaultRingPoints;   // a ring's points, from MinRingPoints
    int radials = 0;                        // 0..
    double radialStart = 0;                 // degrees clockwise from north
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
    PreviewPoint centre;
    std::vector<PreviewPath> rings;    // each closed: its last point on its first
    std::vector<PreviewPath> radials;  // each from the centre to the outermost ring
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
// Rings drawn at most: the outermost ones of a longer set.
inline constexpr std::size_t PreviewMostRings = 100;
// The longest scale bar, as a part of the preview's width.
inline constexpr double ScaleBarMostWidth = 0.4;

// The drawing of `shape` in a preview of `width` by `height` pixels (each at
// least 2 * PreviewMargin + 1 for anything but the centre): the centre in the
// middle; the outermost ring (the largest |radius|) PreviewMargin inside the
// nearer edge; a ring of n points has its corners at azimuths k * 360 /
// (n - 1), k = 0 .. n - 1, as the written ring's points lie (at most
// PreviewMostCorners corners, evenly spaced, for a finer ring); a negative
// radius the same circle as its positive. The scale bar, at the bottom left,
// is the longest 1, 2 or 5 times a power of ten of the unit that fits
// ScaleBarMostWidth of the width. The scale bar's label and the north
// arrow's letter keep PreviewTextGap from their lines, in any font.
PreviewDrawing previewDrawing(const PreviewShape& shape, int width, int height);

}  // namespace forms
