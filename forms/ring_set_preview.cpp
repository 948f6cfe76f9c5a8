#include "forms/ring_set_preview.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace forms {

namespace {

constexpr double DegreesToRadians = std::numbers::pi / 180.0;
constexpr double NorthArrowLength = 16;  // pixels
constexpr double NorthHeadHalfWidth = 3;  // pixels either side of the arrow
constexpr double NorthHeadLength = 5;     // pixels down from the tip
constexpr double ScaleBarInset = 6;      // pixels from the bottom and left edges
constexpr double ScaleBarTick = 4;       // pixels
// Rings this close on the preview are one circle there, pixels.
constexpr double SameCircleRadius = 0.25;
constexpr double SameCircleCentre = 0.5;

// The point at azimuth `alpha` (degrees) and `pixels` from `centre`, north up.
PreviewPoint projected(PreviewPoint centre, double alpha, double pixels)
{
    const double radians = alpha * DegreesToRadians;
    return {centre.x + pixels * std::sin(radians), centre.y - pixels * std::cos(radians)};
}

// A distance along a geodesic from its centre as the projection shows it:
// how far from the centre it lies, and whether through the opposite azimuth.
struct Folded {
    double distance;
    bool opposite;
};

Folded folded(double metres, double antipode)
{
    const double s = std::fabs(metres);
    const bool negative = metres < 0;
    if (antipode <= 0 || s <= antipode)
        return {s, negative};
    const double turn = std::fmod(s, 2 * antipode);
    return turn > antipode ? Folded{2 * antipode - turn, !negative} : Folded{turn, negative};
}

// One circle of the drawing, in metres on the projection.
struct Circle {
    double east, north, radius;
    bool opposite;
};

// A straight piece of a radial, in metres on the projection.
struct Piece {
    double east, north;  // its centre's place
    double alpha;        // degrees
    double from, to;     // metres from the centre
};

// The pieces of a spoke of `length` metres at `alpha`: one up to the
// antipode, and its way back from the other side past it.
void addSpoke(std::vector<Piece>& pieces, const PreviewCentre& centre, double alpha, double length, double antipode,
              bool& wasFolded)
{
    if (antipode <= 0 || length <= antipode) {
        pieces.push_back({centre.east, centre.north, alpha, 0, length});
        return;
    }
    wasFolded = true;
    pieces.push_back({centre.east, centre.north, alpha, 0, antipode});
    const double back = length >= 2 * antipode ? 0 : 2 * antipode - length;
    pieces.push_back({centre.east, centre.north, alpha + 180, back, antipode});
}

// The round length `step` times 10^`power`, written out exactly.
std::string roundLengthText(int step, int power)
{
    if (power >= 0)
        return std::to_string(step) + std::string(static_cast<std::size_t>(power), '0');
    return "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + std::to_string(step);
}

}  // namespace

double halfMeridian(double a, double b)
{
    // The rectifying radius's series in the third flattening n: exact to a
    // micrometre for every ellipsoid of the table.
    const double n = (a - b) / (a + b);
    const double n2 = n * n;
    return std::numbers::pi * (a + b) / 2 * (1 + n2 / 4 + n2 * n2 / 64 + n2 * n2 * n2 / 256);
}

PreviewCentre placedFrom(TGeoPosition from, TGeoPosition to, double antipode)
{
    // A picture needs no more than doubles; each rounded here.
    const double phi1 = static_cast<double>(from.Latitude) * DegreesToRadians;
    const double phi2 = static_cast<double>(to.Latitude) * DegreesToRadians;
    const double lambda = static_cast<double>(to.Longitude - from.Longitude) * DegreesToRadians;
    const double halfPhi = std::sin((phi2 - phi1) / 2), halfLambda = std::sin(lambda / 2);
    const double haversine = halfPhi * halfPhi + std::cos(phi1) * std::cos(phi2) * halfLambda * halfLambda;
    const double clamped = std::clamp(haversine, 0.0, 1.0);
    const double angle = 2 * std::atan2(std::sqrt(clamped), std::sqrt(1 - clamped));
    const double bearing = std::atan2(std::sin(lambda) * std::cos(phi2),
                                      std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(lambda));
    const double s = antipode / std::numbers::pi * angle;
    PreviewCentre placed;
    placed.north = s * std::cos(bearing);
    placed.east = s * std::sin(bearing);
    return placed;
}

std::string previewDistanceText(double metres, const ring::LengthUnit& unit)
{
    const double units = metres * static_cast<double>(unit.denominator) / static_cast<double>(unit.numerator);
    std::string digits = std::to_string(static_cast<long long>(std::llround(units)));
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits + " " + std::string(unit.name);
}

PreviewDrawing previewDrawing(const PreviewShape& shape, int width, int height)
{
    PreviewDrawing drawing;
    drawing.centre = {width / 2.0, height / 2.0};
    drawing.northTo = {width - PreviewMargin / 2.0, PreviewMargin / 2.0};
    drawing.northFrom = {drawing.northTo.x, drawing.northTo.y + NorthArrowLength};
    drawing.northHeadLeft = {drawing.northTo.x - NorthHeadHalfWidth, drawing.northTo.y + NorthHeadLength};
    drawing.northHeadRight = {drawing.northTo.x + NorthHeadHalfWidth, drawing.northTo.y + NorthHeadLength};
    drawing.northLabelTopRight = {drawing.northHeadLeft.x - PreviewTextGap, drawing.northTo.y};

    // Every ring and spoke where it lies on the projection, metres.
    std::vector<Circle> circles;
    std::vector<Piece> pieces;
    for (const PreviewCentre& centre : shape.centres) {
        for (const ring::Radius& radius : centre.radii) {
            // Each radius rounded to double once (a picture needs no more).
            const Folded at = folded(static_cast<double>(radius.metres), shape.antipode);
            drawing.folded = drawing.folded || std::fabs(static_cast<double>(radius.metres)) > shape.antipode;
            circles.push_back({centre.east, centre.north, at.distance, at.opposite});
        }
        for (int k = 0; k < centre.radials; ++k)
            addSpoke(pieces, centre, shape.radialStart + 360.0 * k / centre.radials, centre.radialLength,
                     shape.antipode, drawing.folded);
    }
    if (shape.antipode <= 0)
        drawing.folded = false;
    drawing.ringsDrawn = circles.size();

    // The extent of it all, and the scale that fits it inside the margins.
    double west = 0, east = 0, south = 0, north = 0;
    bool any = false;
    const auto cover = [&](double e, double n) {
        west = any ? std::min(west, e) : e;
        east = any ? std::max(east, e) : e;
        south = any ? std::min(south, n) : n;
        north = any ? std::max(north, n) : n;
        any = true;
    };
    for (const PreviewCentre& centre : shape.centres)
        cover(centre.east, centre.north);
    for (const Circle& circle : circles) {
        cover(circle.east - circle.radius, circle.north - circle.radius);
        cover(circle.east + circle.radius, circle.north + circle.radius);
    }
    for (const Piece& piece : pieces) {
        const double sine = std::sin(piece.alpha * DegreesToRadians), cosine = std::cos(piece.alpha * DegreesToRadians);
        for (const double along : {piece.from, piece.to})
            cover(piece.east + along * sine, piece.north + along * cosine);
    }
    const double spanEast = east - west, spanNorth = north - south;
    const double roomX = width - 2.0 * PreviewMargin, roomY = height - 2.0 * PreviewMargin;
    const double span = std::max(spanEast, spanNorth);
    if (!any || span <= 0 || !std::isfinite(span) || roomX <= 0 || roomY <= 0) {
        if (!shape.centres.empty())
            drawing.centres.push_back(drawing.centre);
        return drawing;
    }
    // Each axis that the drawing spans limits the scale.
    const double pixelsPerMetre =
        std::min(spanEast > 0 ? roomX / spanEast : roomX / span, spanNorth > 0 ? roomY / spanNorth : roomY / span);
    const double middleEast = (west + east) / 2, middleNorth = (south + north) / 2;
    const auto pixel = [&](double e, double n) {
        return PreviewPoint{width / 2.0 + (e - middleEast) * pixelsPerMetre,
                            height / 2.0 - (n - middleNorth) * pixelsPerMetre};
    };
    for (const PreviewCentre& centre : shape.centres)
        drawing.centres.push_back(pixel(centre.east, centre.north));
    drawing.centre = drawing.centres.front();

    // The circles of the preview, each once, with its corners.
    struct Drawn {
        PreviewPoint centre;
        double pixels;
        int corners;
        bool opposite;
    };
    const int finest = std::clamp(shape.points - 1, ring::MinRingPoints - 1, PreviewMostCorners);
    // A circle's key: its centre in half pixels and its radius in quarter
    // pixels (each well within 20 bits inside any preview), and its turn.
    const auto keyOf = [](PreviewPoint centre, double pixels, bool opposite) {
        const auto bits = [](double value, double unit) {
            return static_cast<std::uint64_t>(std::clamp(std::llround(value / unit), 0LL, (1LL << 20) - 1));
        };
        return bits(centre.x, SameCircleCentre) << 41 | bits(centre.y, SameCircleCentre) << 21 |
               bits(pixels, SameCircleRadius) << 1 | static_cast<std::uint64_t>(opposite);
    };
    std::unordered_set<std::uint64_t> seen;
    seen.reserve(circles.size());
    std::vector<Drawn> drawn;
    std::size_t allCorners = 0;
    for (const Circle& circle : circles) {
        const PreviewPoint centre = pixel(circle.east, circle.north);
        const double pixels = circle.radius * pixelsPerMetre;
        // A ring of a few pixels needs few corners to look round: two a
        // pixel of its circumference.
        const int corners = std::min(finest, std::max(PreviewFewestCorners,
                                                      static_cast<int>(std::ceil(4 * std::numbers::pi * pixels))));
        // Through the opposite azimuths, a ring of an even number of corners
        // has the same corners.
        const bool opposite = circle.opposite && corners % 2 != 0;
        if (seen.insert(keyOf(centre, pixels, opposite)).second) {
            drawn.push_back({centre, pixels, corners, opposite});
            allCorners += static_cast<std::size_t>(corners);
        }
    }
    // Past the budget, every ring gets a share of it, and the few-cornered
    // ones keep their own.
    const double share = allCorners > PreviewMostCornersInAll
                             ? static_cast<double>(PreviewMostCornersInAll) / static_cast<double>(allCorners)
                             : 1.0;
    for (const Drawn& circle : drawn) {
        const int corners = share < 1.0 ? std::max(std::min(circle.corners, PreviewFewestCorners),
                                                   static_cast<int>(circle.corners * share))
                                        : circle.corners;
        const double turn = circle.opposite ? 180.0 : 0.0;
        PreviewPath path;
        path.reserve(static_cast<std::size_t>(corners) + 1);
        for (int k = 0; k < corners; ++k)
            path.push_back(projected(circle.centre, turn + 360.0 * k / corners, circle.pixels));
        path.push_back(path.front());  // closed exactly
        drawing.rings.push_back(std::move(path));
    }
    for (const Piece& piece : pieces) {
        const PreviewPoint centre = pixel(piece.east, piece.north);
        drawing.radials.push_back({projected(centre, piece.alpha, piece.from * pixelsPerMetre),
                                   projected(centre, piece.alpha, piece.to * pixelsPerMetre)});
    }

    // The scale bar: the longest round length of the unit that fits.
    const double unitMetres = shape.unit != nullptr
        ? static_cast<double>(shape.unit->numerator) / static_cast<double>(shape.unit->denominator)
        : 1.0;
    const double mostUnits = ScaleBarMostWidth * width / pixelsPerMetre / unitMetres;
    const int power = static_cast<int>(std::floor(std::log10(mostUnits)));
    const double decade = std::pow(10.0, power);
    int step = 1;
    for (const int candidate : {5, 2, 1})
        if (candidate * decade <= mostUnits) {
            step = candidate;
            break;
        }
    const double barPixels = step * decade * unitMetres * pixelsPerMetre;
    drawing.hasScaleBar = true;
    drawing.scaleBar.from = {ScaleBarInset, height - ScaleBarInset};
    drawing.scaleBar.to = {ScaleBarInset + barPixels, height - ScaleBarInset};
    drawing.scaleBar.tickHeight = ScaleBarTick;
    drawing.scaleBar.labelBottomLeft = {ScaleBarInset, height - ScaleBarInset - ScaleBarTick - PreviewTextGap};
    drawing.scaleBar.label = roundLengthText(step, power) + " " + std::string(shape.unit != nullptr ? shape.unit->name : "m");
    return drawing;
}

}  // namespace forms
