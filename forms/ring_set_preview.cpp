#include "forms/ring_set_preview.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace forms {

namespace {

constexpr double DegreesToRadians = std::numbers::pi / 180.0;
constexpr double NorthArrowLength = 16;  // pixels
constexpr double NorthHeadHalfWidth = 3;  // pixels either side of the arrow
constexpr double NorthHeadLength = 5;     // pixels down from the tip
constexpr double ScaleBarInset = 6;      // pixels from the bottom and left edges
constexpr double ScaleBarTick = 4;       // pixels

// The point at azimuth `alpha` (degrees) and `pixels` from `centre`, north up.
PreviewPoint projected(PreviewPoint centre, double alpha, double pixels)
{
    const double radians = alpha * DegreesToRadians;
    return {centre.x + pixels * std::sin(radians), centre.y - pixels * std::cos(radians)};
}

// "2", "0.5", "20000": a round length without trailing zeros.
std::string lengthText(double length)
{
    std::string text = std::to_string(length);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

PreviewDrawing previewDrawing(const PreviewShape& shape, int width, int height)
{
    PreviewDrawing drawing;
    drawing.centre = {width / 2.0, height / 2.0};
    drawing.northTo = {width - PreviewMargin / 2.0, PreviewMargin / 2.0};
    drawing.northFrom = {drawing.northTo.x, drawing.northTo.y + NorthArrowLength};
    drawing.northHeadLeft = {drawing.northTo.x - NorthHeadHalfWidth, drawing.northTo.y + NorthHeadLength};
    drawing.northHeadRight = {drawing.northTo.x + NorthHeadHalfWidth, drawing.northTo.y + NorthHeadLength};
    drawing.northLabelTopRight = {drawing.northHeadLeft.x - PreviewTextGap, drawing.northTo.y};

    // Each radius rounded to double once, stored (a picture needs no more).
    std::vector<double> metres;
    for (const ring::Radius& radius : shape.radii) {
        const double rounded = static_cast<double>(radius.metres);
        metres.push_back(std::fabs(rounded));
    }
    double outermost = 0;
    for (const double each : metres)
        outermost = std::max(outermost, each);
    const double room = std::min(width, height) / 2.0 - PreviewMargin;
    if (outermost <= 0 || !std::isfinite(outermost) || room <= 0)
        return drawing;
    const double pixelsPerMetre = room / outermost;

    const int corners = std::clamp(shape.points - 1, ring::MinRingPoints - 1, PreviewMostCorners);
    for (const double each : metres) {
        const double pixels = each * pixelsPerMetre;
        PreviewPath path;
        path.reserve(static_cast<std::size_t>(corners) + 1);
        for (int k = 0; k < corners; ++k)
            path.push_back(projected(drawing.centre, 360.0 * k / corners, pixels));
        path.push_back(path.front());  // closed exactly
        drawing.rings.push_back(std::move(path));
    }
    for (int k = 0; k < shape.radials; ++k)
        drawing.radials.push_back(
            {drawing.centre, projected(drawing.centre, shape.radialStart + 360.0 * k / shape.radials, room)});

    // The scale bar: the longest round length of the unit that fits.
    const double unitMetres = shape.unit != nullptr
        ? static_cast<double>(shape.unit->numerator) / static_cast<double>(shape.unit->denominator)
        : 1.0;
    const double mostUnits = ScaleBarMostWidth * width / pixelsPerMetre / unitMetres;
    double decade = std::pow(10.0, std::floor(std::log10(mostUnits)));
    double length = decade;
    for (const double step : {5.0, 2.0, 1.0})
        if (step * decade <= mostUnits) {
            length = step * decade;
            break;
        }
    const double barPixels = length * unitMetres * pixelsPerMetre;
    drawing.hasScaleBar = true;
    drawing.scaleBar.from = {ScaleBarInset, height - ScaleBarInset};
    drawing.scaleBar.to = {ScaleBarInset + barPixels, height - ScaleBarInset};
    drawing.scaleBar.tickHeight = ScaleBarTick;
    drawing.scaleBar.labelBottomLeft = {ScaleBarInset, height - ScaleBarInset - ScaleBarTick - PreviewTextGap};
    drawing.scaleBar.label = lengthText(length) + " " + std::string(shape.unit != nullptr ? shape.unit->name : "m");
    return drawing;
}

}  // namespace forms
