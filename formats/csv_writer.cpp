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
    sink.write(CsvHeader);
    support::forEachRing(set, sink, [](const support::RingPlace& place, const Centre&, const ring::Radius&,
                                       const auto& points) {
        std::string out;
        const std::string ringText = std::to_string(place.inFile + 1) + ",";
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
        return out;
    });
}

}  // namespace formats
