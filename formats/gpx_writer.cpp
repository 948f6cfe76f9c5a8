// GPX 1.1: a waypoint a centre, then a track of one segment a ring. The
// elements come in the schema's order (wpt before trk; in trk, name and desc
// before trkseg), and latitudes and longitudes within the schema's ranges.
#include <string>

#include "formats/format_support.h"

namespace formats {

namespace {

std::string gpxStart()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"" + std::string(ProgramName) +
           "\" xmlns=\"http://www.topografix.com/GPX/1/1\""
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd\">\n";
}
constexpr std::string_view GpxEnd = "</gpx>\n";

void appendPosition(std::string& out, const TGeoPosition& position)
{
    out += "lat=\"";
    out += support::coordinateText(position.Latitude);
    out += "\" lon=\"";
    out += support::coordinateText(ring::normalisedLongitude(position.Longitude));
    out += '"';
}

}  // namespace

void writeGpx(const RingSet& set, rtl::FileSink& sink)
{
    std::string out(gpxStart());
    for (const Centre& centre : set.centres) {
        out += "  <wpt ";
        appendPosition(out, centre.position);
        out += ">";
        if (!centre.name.empty())
            out += "<name>" + support::xmlEscaped(centre.name) + "</name>";
        out += "</wpt>\n";
    }
    sink.write(out);
    support::forEachRing(set, sink, [&set](const support::RingPlace&, const Centre& centre,
                                           const ring::Radius& radius, const auto& points) {
        std::string text = "  <trk>\n    <name>" + support::xmlEscaped(ringName(centre, radius)) + "</name>\n    <desc>" +
                           support::xmlEscaped(support::ringDescriptionText(centre, radius, set.ellipsoid)) +
                           "</desc>\n    <trkseg>\n";
        for (const TGeoPosition& point : points) {
            text += "      <trkpt ";
            appendPosition(text, point);
            text += "/>\n";
        }
        text += "    </trkseg>\n  </trk>\n";
        return text;
    });
    sink.write(GpxEnd);
}

}  // namespace formats
