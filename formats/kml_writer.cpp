// KML 2.2: a Document holding a Folder a centre; in each, a Point placemark
// for the centre and a LineString placemark a ring. Coordinates are
// "longitude,latitude" tuples separated by blanks.
#include <string>

#include "formats/format_support.h"

namespace formats {

namespace {

constexpr std::string_view KmlStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n  <name>Range rings</name>\n";
constexpr std::string_view KmlEnd = "</Document>\n</kml>\n";
constexpr std::string_view UnnamedCentre = "Centre";

void appendTuple(std::string& out, const TGeoPosition& position)
{
    out += support::coordinateText(ring::normalisedLongitude(position.Longitude));
    out += ',';
    out += support::coordinateText(position.Latitude);
}

}  // namespace

void writeKml(const RingSet& set, rtl::FileSink& sink)
{
    sink.write(KmlStart);
    // A centre's folder opens with its first ring and closes before the next
    // centre's first ring, or at the end.
    const std::string_view closeFolder = "  </Folder>\n";
    support::forEachRing(set, sink, [&](const support::RingPlace& place, const Centre& centre,
                                        const ring::Radius& radius, const auto& points) {
        std::string out;
        if (place.radius == 0) {
            if (place.inFile > 0)
                out += closeFolder;
            const std::string name = support::xmlEscaped(centre.name.empty() ? UnnamedCentre : centre.name);
            out += "  <Folder>\n    <name>" + name + "</name>\n    <Placemark>\n      <name>" + name +
                   "</name>\n      <Point><coordinates>";
            appendTuple(out, centre.position);
            out += "</coordinates></Point>\n    </Placemark>\n";
        }
        out += "    <Placemark>\n      <name>" + support::xmlEscaped(ringName(centre, radius)) +
               "</name>\n      <description>" +
               support::xmlEscaped(support::ringDescriptionText(centre, radius, set.ellipsoid)) +
               "</description>\n      <LineString>\n        <tessellate>1</tessellate>\n        <coordinates>";
        bool first = true;
        for (const TGeoPosition& point : points) {
            if (!first)
                out += ' ';
            first = false;
            appendTuple(out, point);
        }
        out += "</coordinates>\n      </LineString>\n    </Placemark>\n";
        return out;
    });
    if (support::RingOrder(set).inAll() > 0)
        sink.write(closeFolder);
    sink.write(KmlEnd);
}

}  // namespace formats
