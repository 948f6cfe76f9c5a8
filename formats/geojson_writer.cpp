// GeoJSON (RFC 7946): a FeatureCollection with a feature a ring. Positions
// are [longitude, latitude] within -180..180; a ring that crosses the
// antimeridian is cut there (section 3.1.9), and a polygon's exterior ring
// runs counter-clockwise (section 3.1.6). Each feature is made with
// nlohmann::json and written as soon as it is complete, so that a file of
// many rings never stands in memory whole.
//
// Notation: lon, lat in degrees; a "crossing" is a step between two
// consecutive points whose longitudes differ by more than 180 degrees.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "formats/format_support.h"

namespace formats {

namespace {

using Position = std::pair<double, double>;  // lon, lat
using Part = std::vector<Position>;

constexpr double Antimeridian = 180;
constexpr double Pole = 90;

// Rounded to the nine decimals of the other formats; the JSON writer then
// prints the shortest text that reads back as this double.
double rounded(double degrees)
{
    constexpr double Scale = 1e9;
    return std::round(degrees * Scale) / Scale;
}

// The ring's positions, longitudes normalised, in the given order.
Part positionsOf(std::span<const TGeoPosition> points, bool reversed)
{
    Part part;
    part.reserve(points.size());
    for (const TGeoPosition& point : points)
        part.emplace_back(static_cast<double>(ring::normalisedLongitude(point.Longitude)),
                          static_cast<double>(point.Latitude));
    if (reversed)
        std::reverse(part.begin(), part.end());
    return part;
}

// The closed ring cut at every crossing, the cut points interpolated on the
// antimeridian. With crossings, the piece before the first and the piece after
// the last are one (the ring closes between them) and are joined.
std::vector<Part> cutAtAntimeridian(const Part& ring, std::size_t& crossings)
{
    std::vector<Part> pieces(1);
    crossings = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (i > 0) {
            const auto [lonA, latA] = ring[i - 1];
            const auto [lonB, latB] = ring[i];
            if (std::abs(lonB - lonA) > Antimeridian) {
                // Eastward across +180 when A is east, else westward across -180.
                const double side = lonA > 0 ? Antimeridian : -Antimeridian;
                const double unwrappedB = lonB + 2 * side;
                const double t = (side - lonA) / (unwrappedB - lonA);
                const double lat = latA + t * (latB - latA);
                pieces.back().emplace_back(side, lat);
                pieces.push_back({{-side, lat}});
                ++crossings;
            }
        }
        pieces.back().push_back(ring[i]);
    }
    if (crossings > 0) {
        Part& last = pieces.back();
        last.insert(last.end(), pieces.front().begin() + 1, pieces.front().end());
        pieces.front() = std::move(last);
        pieces.pop_back();
    }
    return pieces;
}

nlohmann::json positionsJson(const Part& part)
{
    nlohmann::json positions = nlohmann::json::array();
    for (const auto& [lon, lat] : part)
        positions.push_back({rounded(lon), rounded(lat)});
    return positions;
}

nlohmann::json geometryJson(const RingGeometry& geometry, bool polygons)
{
    nlohmann::json coordinates = nlohmann::json::array();
    for (const Part& part : geometry.parts) {
        nlohmann::json positions = positionsJson(part);
        coordinates.push_back(polygons ? nlohmann::json::array({std::move(positions)}) : std::move(positions));
    }
    std::string type = polygons ? "Polygon" : "LineString";
    if (geometry.multi)
        return {{"type", "Multi" + type}, {"coordinates", std::move(coordinates)}};
    return {{"type", type}, {"coordinates", std::move(coordinates.at(0))}};
}

}  // namespace

RingGeometry lineGeometry(std::span<const TGeoPosition> points)
{
    std::size_t crossings = 0;
    RingGeometry geometry;
    geometry.parts = cutAtAntimeridian(positionsOf(points, false), crossings);
    geometry.multi = geometry.parts.size() > 1;
    return geometry;
}

RingGeometry polygonGeometry(std::span<const TGeoPosition> points, bool northernCentre)
{
    // The points run clockwise (azimuth rising); reversed, counter-clockwise.
    std::size_t crossings = 0;
    RingGeometry geometry;
    geometry.parts = cutAtAntimeridian(positionsOf(points, true), crossings);
    if (crossings % 2 == 1) {
        // A ring round a pole crosses once: the one piece runs from one side
        // of the antimeridian to the other and is closed over the pole, with
        // the pole on its left (east-going below the north pole, west-going
        // above the south pole).
        Part& piece = geometry.parts.front();
        const double pole = northernCentre ? Pole : -Pole;
        const bool eastGoing = piece.front().first < piece.back().first;
        if (eastGoing != northernCentre)
            std::reverse(piece.begin(), piece.end());
        const Position start = piece.front();
        piece.emplace_back(piece.back().first, pole);
        piece.emplace_back(start.first, pole);
        piece.push_back(start);
    } else if (crossings > 0) {
        // Each piece lies on one side; the antimeridian closes it.
        for (Part& piece : geometry.parts)
            piece.push_back(piece.front());
    }
    geometry.multi = geometry.parts.size() > 1;
    return geometry;
}

void writeGeoJson(const RingSet& set, rtl::FileSink& sink)
{
    const std::string ellipsoid = support::ellipsoidName(set.ellipsoid);
    std::string out = "{\"type\":\"FeatureCollection\",\"features\":[\n";
    bool first = true;
    support::forEachRing(set, [&](const Centre& centre, const ring::Radius& radius, const auto& points) {
        const RingGeometry geometry = set.polygons ? polygonGeometry(points, centre.position.Latitude >= 0)
                                                   : lineGeometry(points);
        const nlohmann::json feature = {
            {"type", "Feature"},
            {"geometry", geometryJson(geometry, set.polygons)},
            {"properties",
             {{"name", ringName(centre, radius)},
              {"centre",
               {rounded(static_cast<double>(ring::normalisedLongitude(centre.position.Longitude))),
                rounded(static_cast<double>(centre.position.Latitude))}},
              {"centre_name", centre.name},
              {"radius_m", static_cast<double>(radius.metres)},
              {"radius", radius.text()},
              {"unit", std::string(radius.unit->name)},
              {"ellipsoid", ellipsoid}}},
        };
        if (!first)
            out += ",\n";
        first = false;
        // Names that are not valid UTF-8 are written with U+FFFD rather than refused.
        out += feature.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        sink.write(out);
        out.clear();
    });
    out += "\n]}\n";
    sink.write(out);
}

}  // namespace formats
