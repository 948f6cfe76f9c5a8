// KML 2.2: a Document with one shared Style and one Schema of the attributes,
// holding a Folder a centre; in each, a Point placemark for the centre and a
// placemark a ring, then a Folder a centre of its radials. Every ring and
// radial placemark is named as a map labels it, carries its attributes as
// the Schema's SchemaData and takes the shared Style. The Schema types each
// attribute, so that readers (GDAL's LIBKML driver, QGIS, Google Earth) take
// numbers as numbers. Coordinates are "longitude,latitude" tuples separated
// by blanks.
#include <cstdio>
#include <string>

#include "formats/features.h"
#include "formats/ring_stream.h"
#include "formats/text_support.h"

namespace formats {

namespace {

constexpr std::string_view KmlStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n  <name>Range rings</name>\n";
constexpr std::string_view KmlEnd = "</Document>\n</kml>\n";
constexpr std::string_view UnnamedCentre = "Centre";
constexpr std::string_view RadialsFolder = " radials";
constexpr std::string_view StyleId = "rings";
constexpr std::string_view SchemaId = "ring_attributes";
// A polygon's fill: the line's colour at this opacity (KML's alpha byte).
constexpr unsigned PolygonFillAlpha = 0x40;
constexpr unsigned Opaque = 0xFF;

// KML's colour "aabbggrr" from a Windows colour 0x00BBGGRR: the same three
// bytes in the same order, behind the opacity; bits above them are ignored.
std::string kmlColour(std::int32_t windowsColour, unsigned alpha)
{
    char text[9];
    std::snprintf(text, sizeof text, "%02x%06x", alpha, static_cast<unsigned>(windowsColour) & 0xFFFFFFu);
    return text;
}

std::string styleText(const RingSet& set)
{
    const std::int32_t colour = set.lineColour.value_or(DefaultLineColour);
    return "  <Style id=\"" + std::string(StyleId) + "\">\n    <LineStyle><color>" + kmlColour(colour, Opaque) +
           "</color><width>" + std::to_string(set.lineWidth) + "</width></LineStyle>\n    <PolyStyle><color>" +
           kmlColour(colour, PolygonFillAlpha) + "</color></PolyStyle>\n  </Style>\n";
}

// KML's SimpleField type of an attribute.
std::string_view simpleFieldType(support::AttributeType type)
{
    switch (type) {
    case support::AttributeType::Integer:
        return "int";
    case support::AttributeType::Real:
        return "double";
    case support::AttributeType::Text:
        break;
    }
    return "string";
}

// The Schema every ring's and radial's SchemaData refers to.
std::string schemaText()
{
    std::string text = "  <Schema name=\"" + std::string(SchemaId) + "\" id=\"" + std::string(SchemaId) + "\">\n";
    for (const support::AttributeField& field : support::attributeFields())
        text += "    <SimpleField name=\"" + std::string(field.name) + "\" type=\"" +
                std::string(simpleFieldType(field.type)) + "\"/>\n";
    return text + "  </Schema>\n";
}

std::string centreName(const Centre& centre)
{
    return support::xmlEscaped(centre.name.empty() ? UnnamedCentre : centre.name);
}

void appendTuples(std::string& out, const std::vector<TGeoPosition>& points)
{
    bool first = true;
    for (const TGeoPosition& point : points) {
        if (!first)
            out += ' ';
        first = false;
        support::appendCoordinate(out, ring::normalisedLongitude(point.Longitude));
        out += ',';
        support::appendCoordinate(out, point.Latitude);
    }
}

// One ring's or radial's placemark; `polygon` bounds a polygon by the points.
void appendPlacemark(std::string& out, const support::Feature& feature, std::int32_t ellipsoid,
                     const std::vector<TGeoPosition>& points, bool polygon)
{
    out += "    <Placemark>\n      <name>" + support::xmlEscaped(support::featureLabel(feature)) +
           "</name>\n      <description>" + support::xmlEscaped(support::featureDescription(feature, ellipsoid)) +
           "</description>\n      <styleUrl>#" + std::string(StyleId) + "</styleUrl>\n      <ExtendedData>\n        <SchemaData schemaUrl=\"#" + std::string(SchemaId) + "\">\n";
    for (const support::Attribute& attribute : support::featureAttributes(feature))
        out += "          <SimpleData name=\"" + std::string(attribute.name) + "\">" +
               support::xmlEscaped(attribute.value) + "</SimpleData>\n";
    out += "        </SchemaData>\n      </ExtendedData>\n";
    if (polygon) {
        out += "      <Polygon>\n        <tessellate>1</tessellate>\n"
               "        <outerBoundaryIs><LinearRing><coordinates>";
        appendTuples(out, points);
        out += "</coordinates></LinearRing></outerBoundaryIs>\n      </Polygon>\n    </Placemark>\n";
        return;
    }
    out += "      <LineString>\n        <tessellate>1</tessellate>\n        <coordinates>";
    appendTuples(out, points);
    out += "</coordinates>\n      </LineString>\n    </Placemark>\n";
}

}  // namespace

void writeKml(const RingSet& set, rtl::FileSink& sink)
{
    sink.write(std::string(KmlStart) + styleText(set) + schemaText());
    // A centre's folder opens with its first ring and closes before the next
    // centre's first ring; each centre's folder of radials follows all the
    // rings' folders. Every centre has a ring, so a folder is open at the end.
    const std::string_view closeFolder = "  </Folder>\n";
    const auto folderStart = [](const Centre& centre, std::string_view suffix) {
        return "  <Folder>\n    <name>" + centreName(centre) + std::string(suffix) + "</name>\n";
    };
    support::writeEachFeature(set, sink, [&](const support::Feature& feature, const support::FeaturePoints& points) {
        const Centre& centre = *feature.centre;
        std::string out;
        if (feature.ofCentre == 0) {
            if (feature.inFile > 0)
                out += closeFolder;
            out += folderStart(centre, feature.radial() ? RadialsFolder : "");
            if (!feature.radial()) {
                out += "    <Placemark>\n      <name>" + centreName(centre) + "</name>\n      <Point><coordinates>";
                appendTuples(out, {centre.position});
                out += "</coordinates></Point>\n    </Placemark>\n";
            }
        }
        appendPlacemark(out, feature, set.ellipsoid, points.points, set.polygons && !feature.radial());
        return out;
    });
    if (!set.centres.empty())
        sink.write(closeFolder);
    sink.write(KmlEnd);
}

}  // namespace formats
