// GeoJSON's geometry of one ring: the ring walked point by point, cut where
// it meets +-180, and for polygons the disk it bounds stitched together on the
// plane of longitude and latitude (RFC 7946 sections 3.1.6 and 3.1.9).
//
// Notation (degrees, 80-bit unless stated):
//   az        azimuth at the centre, clockwise from north; the ring runs with
//             az rising, clockwise round the centre, the disk on its right
//   lon, lat  a point of the ring; lon brought into -180..180 (a point on the
//             antimeridian is +180 or -180 as the walk arrives, see arrive())
//   step      how far east (positive) or west the walk moves in longitude
//             from one point to the next: the short way, -180..180, except
//             over a pole (see poleStep())
//   units     a written coordinate in whole 1e-9 degree (64-bit integer)
//   cut       where the ring meets the antimeridian; a piece of the walk
//             runs from one cut to the next
//   edge      the outline of the plane (-180..180 by -90..90); along it,
//             `s` counts units counter-clockwise from the corner (-180, -90)
//
// Everything is computed in 80-bit and integers, and every coordinate is
// rounded once, to its written units: no double is involved, so the 32-bit
// x87 build prints the same digits as the 64-bit one.
#include "formats/geojson_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>

#include "formats/text_support.h"
#include "geodesy/DS02GEO.h"
#include "rtl/number_format.h"

namespace formats {

namespace geojson {

std::int64_t writtenUnits(rtl::Extended degrees)
{
    // The digits of the text with exactly nine decimals are the units.
    if (const std::optional<std::int64_t> units = rtl::scaledToUnits(degrees, support::CoordinateDecimals))
        return *units;
    throw rtl::ConvertError(support::coordinateText(degrees));  // "NAN", "INF"
}

void appendDecimalText(std::string& out, std::int64_t units)
{
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    char buffer[32];
    char* end = buffer;
    if (units < 0)
        *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer, magnitude / UnitsPerDegree).ptr;
    *end++ = '.';
    // Nine digits of the fraction, then the trailing zeros dropped but one.
    std::uint64_t fraction = magnitude % UnitsPerDegree;
    char* digits = end;
    for (int i = 8; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    end = digits + 9;
    while (end > digits + 1 && end[-1] == '0')
        --end;
    out.append(buffer, end);
}

std::string decimalText(std::int64_t units)
{
    std::string text;
    appendDecimalText(text, units);
    return text;
}

}  // namespace geojson

namespace {

using X = rtl::Extended;
using Position = RingGeometry::Position;
using Path = RingGeometry::Path;
using geojson::UnitsPerDegree;
using geojson::writtenUnits;

constexpr std::int64_t Antimeridian = 180 * UnitsPerDegree;
constexpr X RadiansPerDegree = std::numbers::pi_v<X> / 180;
constexpr std::int64_t Pole = 90 * UnitsPerDegree;

// A step of more than this many degrees of longitude is looked at closer:
// only near a pole does a ring move that far between two of its points, and
// there the short way round may be the wrong side of the pole.
constexpr X MaxStep = 90;
// Bisections of one step's azimuth, and of all a ring's steps, at most: the
// 80-bit azimuth has no more than 64 halvings, and a ring that needs more
// than the budget is not a simple curve (radii of many times round the earth).
constexpr int MaxDepth = 64;
constexpr int RefineBudget = 4096;
// A cut point is found to this length along the ring (metres), far below the
// 0.1 mm of the nine decimals.
constexpr X CutPrecision = 1e-5L;

struct Node {
    X az;
    X lon;
    X lat;
    int pole;  // +1 or -1 on the north or south pole to nine decimals (its lon means nothing), else 0
};

int poleOf(X lat)
{
    // Only a latitude within a hundredth of a degree of a pole needs its text.
    if (std::fabs(lat) < 89.99L)
        return 0;
    const std::int64_t units = writtenUnits(lat);
    return units == Pole ? 1 : units == -Pole ? -1 : 0;
}

Node nodeAt(X az, const TGeoPosition& point)
{
    return {az, ring::normalisedLongitude(point.Longitude), point.Latitude, poleOf(point.Latitude)};
}

// The ring's points at any azimuth, from the solver: one start, solved once,
// asked for each azimuth at the ring's radius.
class Circle {
public:
    explicit Circle(const RingCircle& circle)
        : start_(circle.ellipsoid, circle.centre.Latitude, circle.centre.Longitude),
          radius_(circle.metres),
          metres_(std::fabs(circle.metres))
    {
    }

    Node at(X az) const
    {
        TGeoPosition point;
        start_.solve(az, radius_, point.Latitude, point.Longitude);
        return nodeAt(az, point);
    }

    // How far apart along the ring two azimuths at most put its points: the
    // reduced length is never longer than the radius, and a degree is less
    // than 1/57 of a radian.
    X spacing(X azA, X azB) const { return (azB - azA) * metres_ / 57; }

private:
    geodesy::DirectFromStart start_;
    X radius_;  // metres as given: negative draws the ring through the opposite azimuths
    X metres_;  // its length
};

// The short way from a to b, degrees east.
X shortStep(X lonA, X lonB)
{
    X step = lonB - lonA;
    if (step > 180)
        step -= 360;
    else if (step < -180)
        step += 360;
    return step;
}

// Over a pole the short way means nothing (the points either side are about
// 180 degrees apart). A ring that reaches a pole to nine decimals is taken to
// pass it with the pole outside the disk, on its left: east over the north
// pole, west over the south pole.
X poleStep(X lonA, X lonB, int pole)
{
    X step = lonB - lonA;
    if (pole > 0)
        return step < 0 ? step + 360 : step;
    return step > 0 ? step - 360 : step;
}

// A point on the antimeridian takes the side of the point before it, so that
// a ring that only touches +-180 is not cut there.
void arrive(const Node& previous, Node& node)
{
    if (node.lon == -180 && previous.lon > 0)
        node.lon = 180;
}

// The points of the ring strictly between a and b that bring every step
// down to MaxStep, in azimuth order, appended to `out`.
void refine(const Circle& circle, const Node& a, const Node& b, int depth, int& budget, std::vector<Node>& out)
{
    if (a.pole != 0 || b.pole != 0 || std::fabs(shortStep(a.lon, b.lon)) <= MaxStep || depth == 0 || budget <= 0)
        return;
    const X mid = (a.az + b.az) / 2;
    if (mid <= a.az || mid >= b.az)
        return;
    --budget;
    const Node m = circle.at(mid);
    refine(circle, a, m, depth - 1, budget, out);
    out.push_back(m);
    refine(circle, m, b, depth - 1, budget, out);
}

// Every point of the walk, once round: the ring's own points with the ones
// refine() adds. The first point's azimuth is 0; the walk closes on it.
std::vector<Node> walkNodes(const Circle& circle, std::span<const TGeoPosition> points)
{
    const std::size_t distinct = points.size() - 1;  // the last point is the first
    // The azimuths of ring::ringPoints: k * 360 / steps, exact for whole degrees.
    const X steps = static_cast<X>(distinct);
    const auto azimuth = [&](std::size_t k) { return static_cast<X>(k) * 360 / steps; };
    std::vector<Node> nodes;
    nodes.reserve(points.size());
    int budget = RefineBudget;
    for (std::size_t k = 0; k < distinct; ++k) {
        const Node a = nodeAt(azimuth(k), points[k]);
        const Node b = nodeAt(azimuth(k + 1), points[k + 1]);
        nodes.push_back(a);
        refine(circle, a, b, MaxDepth, budget, nodes);
    }
    return nodes;
}

// The latitude where a line meets the antimeridian on `side` (+-180)
// between a and b, the step from a to b crossing it: `line.at(t)` is its
// point at the parameter t held in a Node's `az` (a ring's azimuth, a
// radial's distance), and t is bisected while `apart(lo, hi)`, the length
// along the line between two of them, exceeds CutPrecision.
template <typename Line, typename Apart>
X cutLatitudeAlong(const Line& line, const Node& a, const Node& b, X side, Apart&& apart)
{
    if (a.lon == side)
        return a.lat;
    const bool east = side > 0;
    Node lo = a, hi = b;
    for (int i = 0; i < MaxDepth && apart(lo.az, hi.az) > CutPrecision; ++i) {
        const X mid = (lo.az + hi.az) / 2;
        if (mid <= lo.az || mid >= hi.az)
            break;
        const Node m = line.at(mid);
        const X unwrapped = a.lon + shortStep(a.lon, m.lon);
        const bool past = east ? unwrapped >= 180 : unwrapped <= -180;
        (past ? hi : lo) = m;
    }
    const X loOff = std::fabs(shortStep(lo.lon, side)), hiOff = std::fabs(shortStep(hi.lon, side));
    return loOff <= hiOff ? lo.lat : hi.lat;
}

X cutLatitude(const Circle& circle, const Node& a, const Node& b, X side)
{
    return cutLatitudeAlong(circle, a, b, side, [&circle](X lo, X hi) { return circle.spacing(lo, hi); });
}

// The walk's output: the pieces between cuts, each without a position
// following its equal.
class Pieces {
public:
    void add(Position position)
    {
        Path& path = pieces_.back();
        if (path.empty() || path.back() != position)
            path.push_back(position);
    }
    // Ends the piece at (side, lat) and starts the next at (-side, lat).
    void cut(X side, std::int64_t lat)
    {
        const std::int64_t lon = side > 0 ? Antimeridian : -Antimeridian;
        add({lon, lat});
        pieces_.emplace_back();
        add({-lon, lat});
        ++cuts_;
    }
    int cuts() const { return cuts_; }
    // The pieces as walked, for a line that is not closed.
    std::vector<Path> pieces() { return std::move(pieces_); }
    // The pieces, the last joined to the first when the ring was cut (the
    // walk began between two cuts).
    std::vector<Path> finish()
    {
        if (cuts_ > 0) {
            const Path first = std::move(pieces_.front());
            pieces_.erase(pieces_.begin());
            for (const Position& position : first)
                add(position);
            std::rotate(pieces_.begin(), pieces_.end() - 1, pieces_.end());
        }
        return std::move(pieces_);
    }

private:
    std::vector<Path> pieces_{1};
    int cuts_ = 0;
};

Position written(const Node& node) { return {writtenUnits(node.lon), writtenUnits(node.lat)}; }

struct Walk {
    std::vector<Path> pieces;
    int cuts = 0;
    bool onThePole = false;  // every point on a pole: nothing to cut, and no side to fill
};

// The ring in azimuth order, cut at the antimeridian.
Walk walk(const RingCircle& ringCircle, std::span<const TGeoPosition> points)
{
    const Circle circle(ringCircle);
    const std::vector<Node> nodes = walkNodes(circle, points);
    // Begin at a point off the poles and off the antimeridian, so that the
    // walk begins and ends inside a piece.
    const auto start = std::find_if(nodes.begin(), nodes.end(),
                                    [](const Node& node) { return node.pole == 0 && node.lon != -180; });
    if (start == nodes.end()) {
        // A ring of a few micrometres round a pole: nothing to cut.
        Pieces pieces;
        for (const Node& node : nodes)
            pieces.add(written(node));
        pieces.add(written(nodes.front()));
        return {pieces.finish(), 0, true};
    }

    Pieces pieces;
    Node previous = *start;
    pieces.add(written(previous));
    int pole = 0;  // the pole the walk is on since `previous`
    const std::size_t first = static_cast<std::size_t>(start - nodes.begin());
    for (std::size_t i = 1; i <= nodes.size(); ++i) {
        Node node = nodes[(first + i) % nodes.size()];
        if (first + i >= nodes.size())
            node.az += 360;  // round again: azimuths keep rising for the bisection
        if (node.pole != 0) {
            pole = node.pole;
            continue;
        }
        arrive(previous, node);
        X step;
        if (pole != 0) {
            // Along the pole's edge, from the meridian the ring arrives on to
            // the one it leaves on.
            const std::int64_t poleLat = pole * Pole;
            step = poleStep(previous.lon, node.lon, pole);
            pieces.add({writtenUnits(previous.lon), poleLat});
            if ((step > 0 && node.lon < previous.lon) || (step < 0 && node.lon > previous.lon))
                pieces.cut(step > 0 ? 180 : -180, poleLat);
            pieces.add({writtenUnits(node.lon), poleLat});
            pole = 0;
        } else {
            step = shortStep(previous.lon, node.lon);
            if ((step > 0 && node.lon < previous.lon) || (step < 0 && node.lon > previous.lon)) {
                const X side = step > 0 ? 180 : -180;
                pieces.cut(side, writtenUnits(cutLatitude(circle, previous, node, side)));
            }
        }
        pieces.add(written(node));
        previous = node;
    }
    const int cuts = pieces.cuts();
    return {pieces.finish(), cuts, false};
}

// ----------------------------------------------------------------- radials

// The point of a radial at any distance, from its geodesic, solved once for
// the centre and the azimuth.
class SpokeLine {
public:
    explicit SpokeLine(const RadialLine& line)
        : line_(geodesy::DirectFromStart(line.ellipsoid, line.centre.Latitude, line.centre.Longitude)
                    .line(line.azimuth))
    {
    }
    Node at(X s) const
    {
        TGeoPosition point;
        line_.position(s, point.Latitude, point.Longitude);
        return nodeAt(s, point);
    }

private:
    geodesy::GeodesicLine line_;
};

// The latitude where the radial meets `side` (+-180) between a and b,
// their `az` holding their distance.
X spokeCutLatitude(const SpokeLine& spoke, const Node& a, const Node& b, X side)
{
    return cutLatitudeAlong(spoke, a, b, side, [](X lo, X hi) { return hi - lo; });
}

// ------------------------------------------------------------------ the plane

constexpr std::int64_t Perimeter = 1080 * UnitsPerDegree;

struct Corner {
    std::int64_t s;
    Position position;
};
constexpr Corner Corners[] = {
    {0, {-Antimeridian, -Pole}},
    {360 * UnitsPerDegree, {Antimeridian, -Pole}},
    {540 * UnitsPerDegree, {Antimeridian, Pole}},
    {900 * UnitsPerDegree, {-Antimeridian, Pole}},
};

// Where a cut point (on +-180) lies along the edge.
std::int64_t alongEdge(const Position& position)
{
    const auto [lon, lat] = position;
    if (lon == Antimeridian)
        return 360 * UnitsPerDegree + (lat + Pole);
    return (900 * UnitsPerDegree + (Pole - lat)) % Perimeter;
}

// How far counter-clockwise along the edge `to` lies from `from`.
std::int64_t ahead(std::int64_t from, std::int64_t to)
{
    const std::int64_t d = (to - from) % Perimeter;
    return d < 0 ? d + Perimeter : d;
}

void append(Path& path, const Position& position)
{
    if (path.empty() || path.back() != position)
        path.push_back(position);
}

// The cut pieces (each with the disk on its left, from a cut to a cut) joined
// into closed exteriors: from the end of a piece the outline is followed
// counter-clockwise, the region on its left, to the next piece's start.
std::vector<std::vector<Path>> stitched(const std::vector<Path>& pieces)
{
    std::vector<std::vector<Path>> polygons;
    std::vector<bool> used(pieces.size(), false);
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        if (used[first])
            continue;
        used[first] = true;
        Path exterior = pieces[first];
        std::size_t current = first;
        for (;;) {
            const std::int64_t end = alongEdge(pieces[current].back());
            std::size_t next = first;
            std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                if (used[k] && k != first)
                    continue;
                const std::int64_t d = ahead(end, alongEdge(pieces[k].front()));
                if (d < nearest) {
                    nearest = d;
                    next = k;
                }
            }
            std::vector<Corner> passed;
            for (const Corner& corner : Corners) {
                const std::int64_t d = ahead(end, corner.s);
                if (d > 0 && d < nearest)
                    passed.push_back(corner);
            }
            std::sort(passed.begin(), passed.end(),
                      [&](const Corner& a, const Corner& b) { return ahead(end, a.s) < ahead(end, b.s); });
            for (const Corner& corner : passed)
                append(exterior, corner.position);
            if (next == first) {
                append(exterior, exterior.front());
                break;
            }
            used[next] = true;
            for (const Position& position : pieces[next])
                append(exterior, position);
            current = next;
        }
        polygons.push_back({std::move(exterior)});
    }
    return polygons;
}

// Twice the signed area of a closed path on the plane: positive counter-clockwise.
X planarArea(const Path& path)
{
    X sum = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        sum += static_cast<X>(path[i].first) * static_cast<X>(path[i + 1].second) -
               static_cast<X>(path[i + 1].first) * static_cast<X>(path[i].second);
    return sum;
}

Path worldOutline()
{
    Path outline;
    for (const Corner& corner : Corners)
        outline.push_back(corner.position);
    outline.push_back(outline.front());
    return outline;
}

// ------------------------------------------------- rings clear of the edges
//
// Most rings come nowhere near +-180 or a pole, and for them the walk only
// copies the points: it refines no step, cuts nothing and starts at the
// first point. The bound below proves that of a ring from its centre and
// radius alone, so that such a ring skips the walk (and the solver it keeps
// at hand). For a geodesic of length s from latitude phi0 on an ellipsoid of
// semi-axes a >= b (radians):
//   - ds >= M |dphi|, and the meridian's radius of curvature M is nowhere
//     below b^2 / a (its value on the equator), so every point of the
//     geodesic, the ring's point at its end included, lies within
//     delta = s a / b^2 of phi0 in latitude: |phi| <= phiMax = |phi0| + delta;
//   - ds >= p |dlambda|, where the parallel's radius p = a cos(phi) /
//     sqrt(1 - e^2 sin^2(phi)) falls from the equator to the poles, so while
//     phiMax is below 90 degrees its longitude lies within
//     Lambda = s / p(phiMax) of the centre's.
// The ring's points then lie in the window lambda0 +- Lambda of longitude.
// When that window lies inside -180..180 and is at most MaxStep wide, every
// step of the walk is the plain difference of two longitudes of the window
// (no wrapping), so no step is refined (each is at most MaxStep) or cut
// (a cut needs a step that wraps), and no point is on +-180 or a pole. Both
// bounds are widened by ClearanceMargin, far above the solver's error
// (about 0.1 mm) and the half unit (5e-10 degree) a written coordinate is
// rounded by.
constexpr X ClearanceMargin = 1e-6L;  // degrees, about 0.1 m; and relative, of delta and Lambda

}  // namespace

bool ringClearOfTheEdges(const RingCircle& circle)
{
    tGeoid geoid;
    GetGeoid(circle.ellipsoid, geoid);
    const X a = std::max(geoid.SemiMajor, geoid.SemiMinor), b = std::min(geoid.SemiMajor, geoid.SemiMinor);
    const X s = std::fabs(circle.metres);
    const X widen = 1 + ClearanceMargin;
    const X delta = s * a / (b * b) * widen / RadiansPerDegree;
    const X phiMax = std::fabs(circle.centre.Latitude) + delta + ClearanceMargin;
    if (!(phiMax < 90))
        return false;
    const X eccentricitySquared = 1 - b * b / (a * a);
    const X sinPhiMax = std::sin(phiMax * RadiansPerDegree);
    const X parallel = a * std::cos(phiMax * RadiansPerDegree) / std::sqrt(1 - eccentricitySquared * sinPhiMax * sinPhiMax);
    const X lambda = s / parallel * widen / RadiansPerDegree + ClearanceMargin;
    const X lambda0 = ring::normalisedLongitude(circle.centre.Longitude);
    return 2 * lambda <= MaxStep && std::fabs(lambda0) + lambda < 180;
}

namespace {

// The ring as the walk gives one clear of the edges: its points in azimuth
// order, the first again at the end, no position after its equal.
Path straightPath(std::span<const TGeoPosition> points)
{
    Path path;
    path.reserve(points.size());
    for (const TGeoPosition& point : points)
        append(path, {writtenUnits(ring::normalisedLongitude(point.Longitude)), writtenUnits(point.Latitude)});
    return path;
}

RingGeometry lineOf(Walk cut)
{
    RingGeometry geometry;
    for (Path& piece : cut.pieces)
        geometry.parts.push_back({std::move(piece)});
    geometry.multi = geometry.parts.size() > 1;
    return geometry;
}

RingGeometry polygonOf(Walk cut)
{
    // Reversed, each piece has the disk on its left.
    for (Path& piece : cut.pieces)
        std::reverse(piece.begin(), piece.end());
    RingGeometry geometry;
    if (cut.cuts > 0) {
        geometry.parts = stitched(cut.pieces);
    } else if (cut.onThePole || planarArea(cut.pieces.front()) >= 0) {
        // Counter-clockwise on the plane: the disk is what the ring encloses there.
        geometry.parts = {{std::move(cut.pieces.front())}};
    } else {
        // Clockwise with the disk on its left: the disk is all but what the
        // ring encloses on the plane, and holds both poles.
        geometry.parts = {{worldOutline(), std::move(cut.pieces.front())}};
    }
    geometry.multi = geometry.parts.size() > 1;
    return geometry;
}

// The walk where the bound cannot rule it out, else the straight path.
Walk walkWhereNeeded(const RingCircle& circle, std::span<const TGeoPosition> points)
{
    if (ringClearOfTheEdges(circle))
        return {{straightPath(points)}, 0, false};
    return walk(circle, points);
}

}  // namespace

RingGeometry lineGeometry(const RingCircle& circle, std::span<const TGeoPosition> points)
{
    return lineOf(walkWhereNeeded(circle, points));
}

RingGeometry walkedLineGeometry(const RingCircle& circle, std::span<const TGeoPosition> points)
{
    return lineOf(walk(circle, points));
}

RingGeometry radialGeometry(const RadialLine& line, const ring::RadialPath& path)
{
    const SpokeLine spoke(line);
    Pieces pieces;
    std::optional<Node> previous;  // the last point off the poles
    int pole = 0;                  // the pole the walk is on since `previous`
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        Node node = nodeAt(path.distances[i], path.points[i]);
        if (node.pole != 0) {
            if (previous)
                pieces.add({writtenUnits(previous->lon), node.pole * Pole});
            pole = node.pole;
            continue;
        }
        if (previous) {
            arrive(*previous, node);
            const X step = shortStep(previous->lon, node.lon);
            if (pole == 0 && std::fabs(step) > MaxStep) {
                // Over a pole between two points: up its meridian to the
                // pole, along the pole's edge (one point of the earth), down.
                pole = node.lat > 0 ? 1 : -1;
                pieces.add({writtenUnits(previous->lon), pole * Pole});
            } else if (pole == 0 && ((step > 0 && node.lon < previous->lon) || (step < 0 && node.lon > previous->lon))) {
                const X meridian = step > 0 ? 180 : -180;
                pieces.cut(meridian, writtenUnits(spokeCutLatitude(spoke, *previous, node, meridian)));
            }
        }
        if (pole != 0)
            pieces.add({writtenUnits(node.lon), pole * Pole});
        pole = 0;
        pieces.add(written(node));
        previous = node;
    }
    RingGeometry geometry;
    for (Path& piece : pieces.pieces())
        if (!piece.empty())
            geometry.parts.push_back({std::move(piece)});
    geometry.multi = geometry.parts.size() > 1;
    return geometry;
}

RingGeometry polygonGeometry(const RingCircle& circle, std::span<const TGeoPosition> points)
{
    return polygonOf(walkWhereNeeded(circle, points));
}

RingGeometry walkedPolygonGeometry(const RingCircle& circle, std::span<const TGeoPosition> points)
{
    return polygonOf(walk(circle, points));
}

}  // namespace formats
