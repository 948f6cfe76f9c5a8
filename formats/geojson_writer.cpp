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

#include "formats/features.h"
#include "formats/geojson_geometry.h"
#include "formats/ring_stream.h"
#include "formats/text_support.h"
#include "rtl/file_sink.h"
#include "rtl/number_format.h"

namespace formats {

namespace {

using Position = RingGeometry::Position;
using Path = RingGeometry::Path;

// A JSON string; names that are not valid UTF-8 get U+FFFD rather than
// being refused.
std::string jsonText(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendPosition(std::string& out, const Position& position)
{
    out += '[';
    geojson::appendDecimalText(out, position.first);
    out += ',';
    geojson::appendDecimalText(out, position.second);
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

// The properties in the order nlohmann-json's objects keep (by name); every
// one a scalar, so that a shapefile or a spreadsheet keeps them.
void appendFeature(std::string& out, const support::Feature& feature, const RingGeometry& geometry, bool polygons,
                   const std::string& ellipsoid)
{
    const Centre& centre = *feature.centre;
    out += "{\"geometry\":";
    appendGeometry(out, geometry, polygons);
    out += ",\"properties\":{";
    if (feature.radial())
        out += "\"azimuth\":" + support::decimalText(feature.azimuth, support::AzimuthDecimals) + ",";
    out += "\"centre_index\":" + std::to_string(feature.centreIndex);
    out += ",\"centre_lat\":" + geojson::decimalText(geojson::writtenUnits(centre.position.Latitude));
    out += ",\"centre_lon\":" +
           geojson::decimalText(geojson::writtenUnits(ring::normalisedLongitude(centre.position.Longitude)));
    out += ",\"centre_name\":" + jsonText(centre.name);
    out += ",\"ellipsoid\":" + jsonText(ellipsoid);
    out += ",\"kind\":" + jsonText(std::string(feature.kind));
    out += ",\"name\":" + jsonText(support::featureName(feature));
    out += ",\"radius\":" + feature.radius.numberText();
    out += ",\"radius_m\":" + support::decimalText(feature.radius.metres, support::MetreDecimals);
    out += ",\"ring\":" + std::to_string(feature.number);
    out += ",\"unit\":" + jsonText(std::string(feature.radius.unit->name));
    out += "},\"type\":\"Feature\"}";
}

}  // namespace

void writeGeoJson(const RingSet& set, rtl::FileSink& sink)
{
    const std::string ellipsoid = support::ellipsoidName(set.ellipsoid);
    sink.write("{\"type\":\"FeatureCollection\",\"features\":[\n");
    support::writeEachFeature(set, sink, [&](const support::Feature& feature, const support::FeaturePoints& points) {
        const Centre& centre = *feature.centre;
        const bool polygon = set.polygons && !feature.radial();
        const RingGeometry geometry =
            feature.radial() ? radialGeometry({centre.position, feature.azimuth, set.ellipsoid}, points)
            : polygon        ? polygonGeometry({centre.position, feature.radius.metres, set.ellipsoid}, points.points)
                             : lineGeometry({centre.position, feature.radius.metres, set.ellipsoid}, points.points);
        std::string out;
        if (feature.inFile > 0)
            out += ",\n";
        appendFeature(out, feature, geometry, polygon, ellipsoid);
        return out;
    });
    sink.write("\n]}\n");
}

}  // namespace formats
