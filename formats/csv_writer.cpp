// CSV: a header line, then a line a point of every ring and radial, each
// line naming its feature in full, CR LF line ends as RFC 4180 has them.
#include <string>

#include "formats/features.h"
#include "formats/ring_stream.h"
#include "formats/text_support.h"

namespace formats {

namespace {

constexpr std::string_view CsvHeader =
    "centre,centre_index,kind,ring,radius,unit,radius_m,point,latitude,longitude\r\n";

// A field as RFC 4180 quotes it: in '"' with '"' doubled when it holds a
// comma, a quote or a line end.
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The lines of one feature's points, each from the feature's own fields.
void appendFeatureRows(std::string& out, const support::Feature& feature, const std::vector<TGeoPosition>& points)
{
    const std::string start = csvField(feature.centre->name) + "," + std::to_string(feature.centreIndex) + "," +
                              std::string(feature.kind) + "," + std::to_string(feature.number) + "," +
                              feature.radius.numberText() + "," + std::string(feature.radius.unit->name) + "," +
                              support::decimalText(feature.radius.metres, support::MetreDecimals) + ",";
    std::size_t pointNumber = 0;
    for (const TGeoPosition& point : points) {
        out += start;
        out += std::to_string(++pointNumber);
        out += ',';
        support::appendCoordinate(out, point.Latitude);
        out += ',';
        support::appendCoordinate(out, ring::normalisedLongitude(point.Longitude));
        out += "\r\n";
    }
}

}  // namespace

void writeCsv(const RingSet& set, rtl::FileSink& sink)
{
    sink.write(CsvHeader);
    support::writeEachFeature(set, sink, [](const support::Feature& feature, const support::FeaturePoints& points) {
        std::string out;
        appendFeatureRows(out, feature, points.points);
        return out;
    });
}

}  // namespace formats
