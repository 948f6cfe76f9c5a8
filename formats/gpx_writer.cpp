// GPX 1.1: the file's metadata, a waypoint a centre, then a track of one
// segment a ring, then one a radial. Each track is named, described, typed by
// its kind ("ring", "radial") and carries its attributes in its extensions,
// in halomark-ring's namespace. The elements come in the schema's order
// (metadata, wpt, trk; in trk, name, desc, type, extensions, trkseg), and
// latitudes and longitudes within the schema's ranges.
//
// The metadata's extensions name the ellipsoid. They are also the file's
// first extensions: GDAL's GPX driver reads the tracks' extension fields only
// when it meets an extensions element near the start of the file, which the
// first track's is not once a few hundred waypoints come before it.
#include <string>

#include "formats/features.h"
#include "formats/ring_stream.h"
#include "formats/text_support.h"

namespace formats {

namespace {

// The namespace of the tracks' attributes in their extensions.
constexpr std::string_view ExtensionNamespace = "https://halomark.org/xmlns/rings/1";
constexpr std::string_view ExtensionPrefix = "halomark";

// One extension element: <halomark:name>value</halomark:name>, `value` escaped.
std::string extensionElement(std::string_view name, std::string_view value)
{
    const std::string element = std::string(ExtensionPrefix) + ":" + std::string(name);
    return "<" + element + ">" + support::xmlEscaped(value) + "</" + element + ">";
}

// The root element and the metadata, whose extensions hold the ellipsoid's name.
std::string gpxStart(std::int32_t ellipsoid)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"" + std::string(ProgramName) +
           "\" xmlns=\"http://www.topografix.com/GPX/1/1\""
           " xmlns:" + std::string(ExtensionPrefix) + "=\"" + std::string(ExtensionNamespace) + "\""
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd\">\n"
           "  <metadata>\n    <extensions>\n      " +
           extensionElement("ellipsoid", support::ellipsoidName(ellipsoid)) +
           "\n    </extensions>\n  </metadata>\n";
}
constexpr std::string_view GpxEnd = "</gpx>\n";

void appendPosition(std::string& out, const TGeoPosition& position)
{
    out += "lat=\"";
    support::appendCoordinate(out, position.Latitude);
    out += "\" lon=\"";
    support::appendCoordinate(out, ring::normalisedLongitude(position.Longitude));
    out += '"';
}

// One ring's or radial's track.
void appendTrack(std::string& out, const support::Feature& feature, std::int32_t ellipsoid,
                 const std::vector<TGeoPosition>& points)
{
    out += "  <trk>\n    <name>" + support::xmlEscaped(support::featureName(feature)) + "</name>\n    <desc>" +
           support::xmlEscaped(support::featureDescription(feature, ellipsoid)) + "</desc>\n    <type>" +
           std::string(feature.kind) + "</type>\n    <extensions>\n";
    for (const support::Attribute& attribute : support::featureAttributes(feature))
        out += "      " + extensionElement(attribute.name, attribute.value) + "\n";
    out += "    </extensions>\n    <trkseg>\n";
    for (const TGeoPosition& point : points) {
        out += "      <trkpt ";
        appendPosition(out, point);
        out += "/>\n";
    }
    out += "    </trkseg>\n  </trk>\n";
}

}  // namespace

void writeGpx(const RingSet& set, rtl::FileSink& sink)
{
    std::string out(gpxStart(set.ellipsoid));
    for (const Centre& centre : set.centres) {
        out += "  <wpt ";
        appendPosition(out, centre.position);
        out += ">";
        if (!centre.name.empty())
            out += "<name>" + support::xmlEscaped(centre.name) + "</name>";
        out += "</wpt>\n";
    }
    sink.write(out);
    support::writeEachFeature(set, sink, [&set](const support::Feature& feature, const support::FeaturePoints& points) {
        std::string text;
        appendTrack(text, feature, set.ellipsoid, points.points);
        return text;
    });
    sink.write(GpxEnd);
}

}  // namespace formats
