// GeoJSON (RFC 7946): a FeatureCollection with a feature a ring, its
// geometry as lineGeometry or polygonGeometry makes it. Each feature is
// written as soon as it is complete, so that a file of many rings never
// stands in memory whole.
//
// The numbers are written from their exact decimal text, never from a double:
// nlohmann-json prints a double as the shortest text that reads back as that
// double, which for a value rounded to nine decimals is often seventeen
// digits ("-61.438503592000004"). nlohmann-json escapes the texts.
#include <nlohmann/json.hpp>
#include <string>

#include "formats/format_support.h"
#include "formats/geojson_geometry.h"
#include "rtl/file_sink.h"
#include "rtl/number_format.h"

namespace formats {

namespace {

using Position = RingGeometry::Position;
using Path = RingGeometry::Path;

constexpr int MetreDecimals = 9;

// A JSON string; names that are not valid UTF-8 get U+FFFD rather than
// being refused.
std::string jsonText(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendPosition(std::string& out, const Position& position)
{
    out += '[';
    out += geojson::decimalText(position.first);
    out += ',';
    out += geojson::decimalText(position.second);
    out += ']';
}

// A JSON array of `items`, each written by appendItem.
template <typename Item, typename AppendItem>
void appendArray(std::string& out, const std::vector<Item>& items, AppendItem&& appendItem)
{
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        appendItem(items[i]);
    }
    out += ']';
}

void appendPath(std::string& out, const Path& path)
{
    appendArray(out, path, [&](const Position& position) { appendPosition(out, position); });
}

// A part: a line's one path, or a polygon's exterior and hole.
void appendPart(std::string& out, const std::vector<Path>& part, bool polygon)
{
    if (polygon)
        appendArray(out, part, [&](const Path& path) { appendPath(out, path); });
    else
        appendPath(out, part.at(0));
}

void appendGeometry(std::string& out, const RingGeometry& geometry, bool polygons)
{
    const std::string type = polygons ? "Polygon" : "LineString";
    out += "{\"type\":\"";
    out += geometry.multi ? "Multi" + type : type;
    out += "\",\"coordinates\":";
    if (geometry.multi)
        appendArray(out, geometry.parts, [&](const std::vector<Path>& part) { appendPart(out, part, polygons); });
    else
        appendPart(out, geometry.parts.at(0), polygons);
    out += '}';
}

// The radius in metres with at most nine decimals: "1609.344".
std::string metresText(rtl::Extended metres)
{
    std::string text = rtl::formatFixed(metres, 0, MetreDecimals);
    while (text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    return text;
}

// The properties in the order nlohmann-json's objects keep (by name).
void appendFeature(std::string& out, const Centre& centre, const ring::Radius& radius, const RingGeometry& geometry,
                   bool polygons, const std::string& ellipsoid)
{
    out += "{\"geometry\":";
    appendGeometry(out, geometry, polygons);
    out += ",\"properties\":{\"centre\":";
    appendPosition(out, {geojson::writtenUnits(ring::normalisedLongitude(centre.position.Longitude)),
                         geojson::writtenUnits(centre.position.Latitude)});
    out += ",\"centre_name\":" + jsonText(centre.name);
    out += ",\"ellipsoid\":" + jsonText(ellipsoid);
    out += ",\"name\":" + jsonText(ringName(centre, radius));
    out += ",\"radius\":" + jsonText(radius.text());
    out += ",\"radius_m\":" + metresText(radius.metres);
    out += ",\"unit\":" + jsonText(std::string(radius.unit->name));
    out += "},\"type\":\"Feature\"}";
}

}  // namespace

void writeGeoJson(const RingSet& set, rtl::FileSink& sink)
{
    const std::string ellipsoid = support::ellipsoidName(set.ellipsoid);
    sink.write("{\"type\":\"FeatureCollection\",\"features\":[\n");
    support::forEachRing(set, sink, [&](const support::RingPlace& place, const Centre& centre,
                                        const ring::Radius& radius, const auto& points) {
        const RingCircle circle{centre.position, radius.metres, set.ellipsoid};
        const RingGeometry geometry = set.polygons ? polygonGeometry(circle, points) : lineGeometry(circle, points);
        std::string out;
        if (place.inFile > 0)
            out += ",\n";
        appendFeature(out, centre, radius, geometry, set.polygons, ellipsoid);
        return out;
    });
    sink.write("\n]}\n");
}

}  // namespace formats
