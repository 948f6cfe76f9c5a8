// The Ring Set window's preview as a table of projected points: rings and
// radials north up round the first centre, every ring drawn (those that
// fall on one circle sharing its path), a distance past the antipode folded
// back, every centre at its place, and a scale bar of a readable, exact,
// non-zero length. Only the standard library, so that the suite runs on
// Windows too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "forms/ring_set_preview.h"

namespace {

template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

constexpr double PixelTolerance = 1e-9;
// WGS 84's half meridian: twice GeographicLib's Ellipsoid::QuarterMeridian()
// for it, 10,001,965.7293 m.
constexpr double Wgs84HalfMeridian = 2 * 10001965.7293127;
constexpr double Wgs84A = 6378137, Wgs84B = 6356752.314245179;

void expectNear(const forms::PreviewPoint& got, const forms::PreviewPoint& want, const std::string& what,
                double tolerance = PixelTolerance)
{
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

// One centre at the projection's middle with `radii` (as ring::parseRadius
// reads them).
forms::PreviewCentre centreOf(const std::vector<std::string>& radii, int radials = 0, double radialLength = 0)
{
    forms::PreviewCentre centre;
    for (const std::string& text : radii)
        centre.radii.push_back(*ring::parseRadius(text));
    centre.radials = radials;
    centre.radialLength = radialLength;
    return centre;
}

double distance(const forms::PreviewPoint& a, const forms::PreviewPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// ---------------------------------------------------- one centre, north up

struct PreviewCase {
    const char* name;
    std::vector<std::string> radii;
    std::string unit;
    int points;
    int radials;
    double radialStart;
    int width, height;
    // Expected: ring `ring`'s point `point`, or the radials' ends.
    std::size_t ring;
    std::vector<std::pair<std::size_t, forms::PreviewPoint>> ringPoints;
    std::vector<forms::PreviewPoint> radialEnds;
    std::size_t corners;  // points of each ring path, closing one included
    forms::PreviewPoint barFrom, barTo;
    std::string barLabel;
};
void PrintTo(const PreviewCase& c, std::ostream* out) { *out << c.name; }

class PreviewTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewTest, ProjectsNorthUpWithAScaleBar)
{
    const PreviewCase& c = GetParam();
    forms::PreviewShape shape;
    shape.centres.push_back(centreOf(c.radii, c.radials));
    double outermost = 0;
    for (const ring::Radius& radius : shape.centres[0].radii)
        outermost = std::max(outermost, std::fabs(static_cast<double>(radius.metres)));
    shape.centres[0].radialLength = outermost;
    shape.unit = ring::lengthUnitNamed(c.unit);
    shape.points = c.points;
    shape.radialStart = c.radialStart;
    shape.antipode = Wgs84HalfMeridian;
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, c.width, c.height);

    expectNear(drawing.centre, {c.width / 2.0, c.height / 2.0}, "centre");
    ASSERT_EQ(drawing.rings.size(), c.radii.size());
    EXPECT_EQ(drawing.ringsDrawn, c.radii.size());
    for (const forms::PreviewPath& path : drawing.rings) {
        ASSERT_EQ(path.size(), c.corners);
        EXPECT_EQ(path.front(), path.back()) << "closed";
    }
    for (const auto& [point, want] : c.ringPoints)
        expectNear(drawing.rings[c.ring][point], want, "ring point " + std::to_string(point));
    ASSERT_EQ(drawing.radials.size(), c.radialEnds.size());
    for (std::size_t k = 0; k < c.radialEnds.size(); ++k) {
        expectNear(drawing.radials[k].front(), drawing.centre, "radial from the centre");
        expectNear(drawing.radials[k].back(), c.radialEnds[k], "radial " + std::to_string(k));
    }
    EXPECT_FALSE(drawing.folded);
    ASSERT_TRUE(drawing.hasScaleBar);
    expectNear(drawing.scaleBar.from, c.barFrom, "bar from");
    expectNear(drawing.scaleBar.to, c.barTo, "bar to", 1e-6);
    EXPECT_EQ(drawing.scaleBar.label, c.barLabel);
    EXPECT_LT(drawing.northTo.y, drawing.northFrom.y) << "north is up";
}

// A 200 by 200 preview leaves 100 - 14 = 86 pixels to the outermost ring;
// (s, alpha) lies at x = cx + p sin(alpha), y = cy - p cos(alpha).
const double R45 = 86 * std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(
    RingSet, PreviewTest,
    ::testing::Values(
        PreviewCase{"FourCornersNorthEastSouthWest", {"1km"}, "km", 5, 0, 0, 200, 200, 0,
                    {{0, {100, 14}}, {1, {186, 100}}, {2, {100, 186}}, {3, {14, 100}}}, {}, 5,
                    // 0.4 * 200 px = 930 m at most: 0.5 km, 43 px.
                    {6, 194}, {49, 194}, "0.5 km"},
        PreviewCase{"InnerRingToScaleInAWideWindow", {"1km", "2km"}, "km", 361, 0, 0, 300, 200, 0,
                    {{0, {150, 57}}, {90, {193, 100}}, {180, {150, 143}}},  {}, 361,
                    // 120 px at 43 px a km: 2.79 km, so 2 km.
                    {6, 194}, {92, 194}, "2 km"},
        PreviewCase{"NegativeRadiusThroughTheOppositeAzimuths", {"-1km"}, "km", 4, 0, 0, 200, 200, 0,
                    // Three corners: from south, then 300 and 60 degrees.
                    {{0, {100, 186}}, {1, {100 - 86 * std::sqrt(0.75), 57}}, {2, {100 + 86 * std::sqrt(0.75), 57}}},
                    {}, 4, {6, 194}, {49, 194}, "0.5 km"},
        PreviewCase{"RadialsFromTheirStart", {"1nm"}, "nm", 361, 4, 45, 200, 200, 0, {},
                    {{100 + R45, 100 - R45}, {100 + R45, 100 + R45}, {100 - R45, 100 + R45}, {100 - R45, 100 - R45}},
                    361, {6, 194}, {49, 194}, "0.5 nm"},
        PreviewCase{"FineRingDrawnWith360Corners", {"3000"}, "m", 1000, 0, 0, 200, 200, 0,
                    {{90, {186, 100}}}, {}, 361,
                    // 80 px at 86 / 3000 px a metre: 2790 m, so 2000 m.
                    {6, 194}, {6 + 2000 * 86.0 / 3000, 194}, "2000 m"},
        // 1 mm over 86 px: 80 px are 0.00000093 km, so 0.0000005 km (43 px):
        // never "0 km".
        PreviewCase{"TinyRingKeepsANonZeroBar", {"0.000001km"}, "km", 5, 0, 0, 200, 200, 0, {{0, {100, 14}}}, {}, 5,
                    {6, 194}, {49, 194}, "0.0000005 km"},
        PreviewCase{"TinyRingInFeet", {"0.001ft"}, "ft", 5, 0, 0, 200, 200, 0, {{1, {186, 100}}}, {}, 5,
                    {6, 194}, {49, 194}, "0.0005 ft"}),
    rowName<PreviewCase>);

// The texts' corners keep clear of the lines they label, so that a text of
// any size (a larger font, 144 pixels an inch) grows away from its line: the
// scale bar's label above the ticks, the "N" left of the arrow's head, both
// inside the preview.
struct TextPlaceCase {
    const char* name;
    int width, height;
    forms::PreviewPoint labelBottomLeft, northTopRight;
};
void PrintTo(const TextPlaceCase& c, std::ostream* out) { *out << c.name; }

class PreviewTextPlaceTest : public ::testing::TestWithParam<TextPlaceCase> {};

TEST_P(PreviewTextPlaceTest, ClearOfTheirLines)
{
    const TextPlaceCase& c = GetParam();
    forms::PreviewShape shape;
    shape.centres.push_back(centreOf({"1km"}, 0));
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, c.width, c.height);
    ASSERT_TRUE(drawing.hasScaleBar);
    const forms::PreviewScaleBar& bar = drawing.scaleBar;
    expectNear(bar.labelBottomLeft, c.labelBottomLeft, "the label's corner");
    expectNear(drawing.northLabelTopRight, c.northTopRight, "the letter's corner");

    EXPECT_GT(bar.tickHeight, 0);
    EXPECT_EQ(bar.labelBottomLeft.x, bar.from.x) << "the label starts with the bar";
    EXPECT_EQ(bar.labelBottomLeft.y, std::min(bar.from.y, bar.to.y) - bar.tickHeight - forms::PreviewTextGap);
    // The head's strokes go down from the tip, one either side.
    EXPECT_LT(drawing.northHeadLeft.x, drawing.northTo.x);
    EXPECT_GT(drawing.northHeadRight.x, drawing.northTo.x);
    EXPECT_GT(drawing.northHeadLeft.y, drawing.northTo.y);
    EXPECT_EQ(drawing.northHeadLeft.y, drawing.northHeadRight.y);
    const double arrowLeft = std::min({drawing.northHeadLeft.x, drawing.northTo.x, drawing.northFrom.x});
    EXPECT_EQ(drawing.northLabelTopRight.x, arrowLeft - forms::PreviewTextGap);
    EXPECT_EQ(drawing.northLabelTopRight.y, drawing.northTo.y) << "the letter level with the tip";
    for (const forms::PreviewPoint& corner : {bar.labelBottomLeft, drawing.northLabelTopRight}) {
        EXPECT_GE(corner.x, 0);
        EXPECT_LE(corner.x, c.width);
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.y, c.height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RingSet, PreviewTextPlaceTest,
    ::testing::Values(
        // Bar 6 pixels in, ticks of 4, a gap of 2; tip 7 pixels in, head 3 either side, a gap of 2.
        TextPlaceCase{"Square", 200, 200, {6, 188}, {188, 7}},
        TextPlaceCase{"Wide", 300, 200, {6, 188}, {288, 7}},
        // The window's preview, 220 by 312 designed pixels, at 96 and at 144 pixels an inch.
        TextPlaceCase{"Designed", 220, 312, {6, 300}, {208, 7}},
        TextPlaceCase{"DesignedAt144PixelsAnInch", 330, 468, {6, 456}, {318, 7}}),
    rowName<TextPlaceCase>);

TEST(RingSetPreview, WithoutRingsShowsTheCentreAlone)
{
    forms::PreviewShape shape;
    shape.centres.push_back(centreOf({}, 8, 0));
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, 220, 312);
    EXPECT_EQ(drawing.centre, (forms::PreviewPoint{110, 156}));
    EXPECT_EQ(drawing.centres, std::vector<forms::PreviewPoint>{drawing.centre});
    EXPECT_TRUE(drawing.rings.empty());
    EXPECT_FALSE(drawing.hasScaleBar);
}

TEST(RingSetPreview, WithoutCentresDrawsNothing)
{
    const forms::PreviewDrawing drawing = forms::previewDrawing({}, 220, 312);
    EXPECT_TRUE(drawing.centres.empty());
    EXPECT_TRUE(drawing.rings.empty());
    EXPECT_FALSE(drawing.hasScaleBar);
}

// ------------------------------------------------------------ every ring

// 10,000 rings of 1 m to 10,000 m: each lies on a drawn circle at its own
// radius (to a quarter pixel), the innermost too, and the whole stays
// within the corner budget.
TEST(RingSetPreview, DrawsEveryRingOfALongSet)
{
    forms::PreviewCentre centre;
    for (int k = 1; k <= 10000; ++k)
        centre.radii.push_back(ring::radiusOfMetres(k));
    forms::PreviewShape shape;
    shape.centres.push_back(centre);
    shape.antipode = Wgs84HalfMeridian;
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, 200, 200);
    EXPECT_EQ(drawing.ringsDrawn, 10000u);
    std::vector<double> drawn;
    std::size_t corners = 0;
    for (const forms::PreviewPath& path : drawing.rings) {
        drawn.push_back(distance(path.front(), drawing.centre));
        corners += path.size() - 1;
    }
    std::sort(drawn.begin(), drawn.end());
    for (int k = 1; k <= 10000; ++k) {
        const double want = 86.0 * k / 10000;
        const auto nearest = std::lower_bound(drawn.begin(), drawn.end(), want - 0.25);
        ASSERT_TRUE(nearest != drawn.end() && *nearest <= want + 0.25) << "ring of " << k << " m at " << want << " px";
    }
    EXPECT_LE(corners, forms::PreviewMostCornersInAll);
    EXPECT_LT(drawing.rings.size(), 10000u) << "rings on one circle share its path";
}

// -------------------------------------------------------------- the fold

TEST(RingSetPreview, HalfTheMeridianOfWgs84)
{
    EXPECT_NEAR(forms::halfMeridian(Wgs84A, Wgs84B), Wgs84HalfMeridian, 1e-3);
    EXPECT_NEAR(forms::halfMeridian(6371000, 6371000), std::numbers::pi * 6371000, 1e-6) << "a sphere's";
}

struct FoldCase {
    const char* name;
    std::vector<double> metres;      // the rings
    std::vector<double> pixels;      // each ring's radius on the preview, in order
    bool opposite;                   // the first ring through the opposite azimuths
    bool folded;
};
void PrintTo(const FoldCase& c, std::ostream* out) { *out << c.name; }

class FoldTest : public ::testing::TestWithParam<FoldCase> {};

// A ring of s past the antipode H lies on the ring of 2H - s (s modulo 2H),
// its points through the opposite azimuths; the outermost drawn distance
// meets the margin, 86 pixels in a 200 by 200 preview.
TEST_P(FoldTest, FoldsBackPastTheAntipode)
{
    const FoldCase& c = GetParam();
    forms::PreviewCentre centre;
    for (const double metres : c.metres) {
        ring::Radius radius;
        radius.metres = metres;
        centre.radii.push_back(radius);
    }
    forms::PreviewShape shape;
    shape.centres.push_back(centre);
    shape.points = 4;  // three corners: the first points north, or south through the opposite azimuths
    shape.antipode = Wgs84HalfMeridian;
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, 200, 200);
    EXPECT_EQ(drawing.folded, c.folded);
    EXPECT_EQ(drawing.ringsDrawn, c.metres.size());
    std::vector<double> pixels;
    for (const forms::PreviewPath& path : drawing.rings)
        pixels.push_back(distance(path.front(), drawing.centre));
    ASSERT_EQ(pixels.size(), c.pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        EXPECT_NEAR(pixels[i], c.pixels[i], 1e-6) << "ring " << i;
    const forms::PreviewPoint first = drawing.rings.front().front();
    EXPECT_EQ(first.y > drawing.centre.y, c.opposite) << "its first corner north, or south";
}

const double H = Wgs84HalfMeridian;

INSTANTIATE_TEST_SUITE_P(
    RingSet, FoldTest,
    ::testing::Values(
        // 30,000 km lies on the ring of 2H - 30,000 km, a fifteenth of a
        // pixel outside the 10,000 km one.
        FoldCase{"ThirtyThousandKmOnTheTenThousand", {10'000'000, 30'000'000}, {86 * 10'000'000 / (2 * H - 30'000'000), 86},
                 false, true},
        FoldCase{"AtTheAntipodeItself", {H}, {86}, false, false},
        FoldCase{"JustPastIt", {H + 1000, H / 2}, {86 * (H - 1000) / (H - 1000), 86 * (H / 2) / (H - 1000)}, true,
                 true},
        FoldCase{"AWholeTurnAndMore", {2 * H + 5'000'000, 10'000'000},
                 {86 * 5'000'000 / 10'000'000.0, 86}, false, true},
        FoldCase{"NegativeAndFolded", {-(H + 2'000'000)}, {86}, false, true},
        FoldCase{"NearestTheEdgeIsTheOutermost", {35'000'000, 1'000'000},
                 {86, 86 * 1'000'000 / (2 * H - 35'000'000)}, true, true}),
    rowName<FoldCase>);

// A spoke longer than H runs to the antipode (the preview's edge at its
// azimuth) and back from the opposite side; longer than 2H, over the whole
// line both ways.
TEST(RingSetPreview, ARadialPastTheAntipodeComesBackFromTheOtherSide)
{
    forms::PreviewShape shape;
    shape.antipode = H;
    shape.centres.push_back(centreOf({}, 1, H + 5'000'000));
    shape.centres[0].radii.push_back(ring::radiusOfMetres(1000));
    forms::PreviewDrawing drawing = forms::previewDrawing(shape, 200, 200);
    EXPECT_TRUE(drawing.folded);
    ASSERT_EQ(drawing.radials.size(), 2u);
    expectNear(drawing.radials[0].front(), {100, 100}, "from the centre");
    expectNear(drawing.radials[0].back(), {100, 14}, "north to the antipode", 1e-6);
    expectNear(drawing.radials[1].front(), {100, 100 + 86 * (H - 5'000'000) / H}, "back from the south", 1e-6);
    expectNear(drawing.radials[1].back(), {100, 186}, "from the antipode", 1e-6);

    shape.centres[0].radialLength = 2 * H + 1;
    drawing = forms::previewDrawing(shape, 200, 200);
    ASSERT_EQ(drawing.radials.size(), 2u);
    expectNear(drawing.radials[1].front(), {100, 100}, "the way back through the centre", 1e-6);
}

TEST(RingSetPreview, WithoutAnAntipodeNothingFolds)
{
    forms::PreviewShape shape;
    shape.centres.push_back(centreOf({"10000km", "30000km"}));
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, 200, 200);
    EXPECT_FALSE(drawing.folded);
    ASSERT_EQ(drawing.rings.size(), 2u);
    EXPECT_NEAR(distance(drawing.rings[0].front(), drawing.centre), 86.0 / 3, 1e-9);
}

// ------------------------------------------------------- several centres

// Along the equator a degree of longitude is pi * a / 180 metres on the
// ellipsoid, 111,319.49 m; along a meridian at the equator 110,574.39 m
// (GeographicLib), the shortest there is. The sphere of the preview stays
// within 0.6 percent of either.
TEST(RingSetPreview, PlacesACentreAtItsDistanceAndAzimuth)
{
    const forms::PreviewCentre east = forms::placedFrom({0, 0}, {0, 1}, Wgs84HalfMeridian);
    EXPECT_NEAR(east.east, 111319.49, 111319.49 * 0.006);
    EXPECT_NEAR(east.north, 0, 1e-6);
    const forms::PreviewCentre north = forms::placedFrom({0, 0}, {1, 0}, Wgs84HalfMeridian);
    EXPECT_NEAR(north.north, 110574.39, 110574.39 * 0.006);
    EXPECT_NEAR(north.east, 0, 1e-6);
    const forms::PreviewCentre southWest = forms::placedFrom({10, 10}, {9, 9}, Wgs84HalfMeridian);
    EXPECT_LT(southWest.north, 0);
    EXPECT_LT(southWest.east, 0);
    const forms::PreviewCentre antipode = forms::placedFrom({10, 20}, {-10, -160}, Wgs84HalfMeridian);
    EXPECT_NEAR(std::hypot(antipode.north, antipode.east), Wgs84HalfMeridian, 1);
}

// Two centres 100 km apart, east and west, with rings of 10 km and 20 km:
// the whole (140 km wide) fills the width between the margins, in the
// middle; each centre's own rings round it.
TEST(RingSetPreview, DrawsEachCentreWithItsOwnRings)
{
    forms::PreviewShape shape;
    shape.antipode = Wgs84HalfMeridian;
    shape.centres.push_back(centreOf({"10km"}));
    forms::PreviewCentre other = centreOf({"20km", "5km"}, 2, 20000);
    other.east = 100000;
    shape.centres.push_back(other);
    const forms::PreviewDrawing drawing = forms::previewDrawing(shape, 312, 200);
    // 130,000 m over 284 px.
    const double scale = (312 - 28) / 130000.0;
    const double middle = (-10000 + 120000) / 2.0;
    ASSERT_EQ(drawing.centres.size(), 2u);
    expectNear(drawing.centres[0], {156 + (0 - middle) * scale, 100}, "first centre", 1e-9);
    expectNear(drawing.centres[1], {156 + (100000 - middle) * scale, 100}, "second centre", 1e-9);
    EXPECT_EQ(drawing.centre, drawing.centres[0]);
    EXPECT_EQ(drawing.ringsDrawn, 3u);
    ASSERT_EQ(drawing.rings.size(), 3u);
    EXPECT_NEAR(distance(drawing.rings[0].front(), drawing.centres[0]), 10000 * scale, 1e-9);
    EXPECT_NEAR(distance(drawing.rings[1].front(), drawing.centres[1]), 20000 * scale, 1e-9);
    EXPECT_NEAR(distance(drawing.rings[2].front(), drawing.centres[1]), 5000 * scale, 1e-9);
    ASSERT_EQ(drawing.radials.size(), 2u);
    expectNear(drawing.radials[1].front(), drawing.centres[1], "the other's radial from it");
    EXPECT_NEAR(drawing.rings[1].front().x, drawing.centres[1].x, 1e-9) << "north of it";
    EXPECT_NEAR(drawing.centres[1].x + 20000 * scale, 312 - 14, 1e-9) << "the east edge meets the margin";
}

// ---------------------------------------------------------- note's texts

TEST(RingSetPreview, WritesADistanceInWholeUnitsWithCommas)
{
    EXPECT_EQ(forms::previewDistanceText(Wgs84HalfMeridian, *ring::lengthUnitNamed("km")), "20,004 km");
    EXPECT_EQ(forms::previewDistanceText(Wgs84HalfMeridian, *ring::lengthUnitNamed("nm")), "10,801 nm");
    EXPECT_EQ(forms::previewDistanceText(999, *ring::lengthUnitNamed("m")), "999 m");
    EXPECT_EQ(forms::previewDistanceText(1000, *ring::lengthUnitNamed("m")), "1,000 m");
}

}  // namespace
