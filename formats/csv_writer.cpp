// CSV: a header line, then "ring,point,latitude,longitude" a point, CR LF
// line ends as RFC 4180 has them.
#include <string>

#include "formats/format_support.h"

namespace formats {

namespace {

constexpr std::string_view CsvHeader = "ring,point,latitude,longitude\r\n";

}  // namespace

void writeCsv(const RingSet& set, rtl::FileSink& sink)
{
    std::string out(CsvHeader);
    std::size_t ringNumber = 0;
    support::forEachRing(set, [&](const Centre&, const ring::Radius&, const auto& points) {
        const std::string ringText = std::to_string(++ringNumber) + ",";
        std::size_t pointNumber = 0;
        for (const TGeoPosition& point : points) {
            out += ringText;
            out += std::to_string(++pointNumber);
            out += ',';
            out += support::coordinateText(point.Latitude);
            out += ',';
            out += support::coordinateText(ring::normalisedLongitude(point.Longitude));
            out += "\r\n";
        }
        sink.write(out);
        out.clear();
    });
    sink.write(out);
}

}  // namespace formats
