// The C++ peer of halomark-ring's batch benchmark: what a programmer would
// write with GeographicLib instead. Reads the benchmark's centre file and
// writes the same GeoJSON as halomark-ring --to geojson: a LineString
// feature a ring, 361 points from azimuth 0 to 360 a degree apart (the last
// the first again), nine decimals with the trailing zeros dropped, the same
// properties. One GeodesicLine an azimuth, asked for every radius;
// std::to_chars for the numbers; std::thread for the centres.
//   geographiclib_rings CENTRES.csv RADIUS[,RADIUS...] THREADS OUTPUT.geojson   (radii in metres)
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/peer_support.h"

namespace {

constexpr int Azimuths = 360;  // a degree apart; the 361st point closes the ring

// A coordinate with nine decimals, the trailing zeros dropped but one.
void appendNumber(std::string& out, double value)
{
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 9).ptr;
    while (end[-1] == '0' && end[-2] != '.')
        --end;
    if (end - text == 4 && text[0] == '-' && text[1] == '0' && text[3] == '0')
        out.append("0.0");  // no minus sign on a zero
    else
        out.append(text, end);
}

// A JSON string of a name that needs no escape but quotes and backslashes.
void appendString(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

void appendRing(std::string& out, const bench_peer::Centre& centre, std::size_t index, std::size_t number,
                double radius, const std::vector<std::pair<double, double>>& points)
{
    out += "{\"geometry\":{\"type\":\"LineString\",\"coordinates\":[";
    for (std::size_t k = 0; k <= points.size(); ++k) {
        const auto& [lat, lon] = points[k % points.size()];
        if (k > 0)
            out += ',';
        out += '[';
        appendNumber(out, lon);
        out += ',';
        appendNumber(out, lat);
        out += ']';
    }
    char metres[32];
    const std::string radiusText(metres, std::to_chars(metres, metres + sizeof metres, static_cast<long long>(radius)).ptr);
    out += "]},\"properties\":{\"centre_index\":" + std::to_string(index) + ",\"centre_lat\":";
    appendNumber(out, centre.latitude);
    out += ",\"centre_lon\":";
    appendNumber(out, centre.longitude);
    out += ",\"centre_name\":";
    appendString(out, centre.name);
    out += ",\"ellipsoid\":\"WGS_84\",\"kind\":\"ring\",\"name\":";
    appendString(out, "Range ring at " + radiusText + "m around " + centre.name + ".");
    out += ",\"radius\":" + radiusText + ",\"radius_m\":" + radiusText + ".0,\"ring\":" + std::to_string(number) +
           ",\"unit\":\"m\"},\"type\":\"Feature\"}";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s CENTRES.csv RADIUS[,RADIUS...] THREADS OUTPUT.geojson\n", argv[0]);
        return 2;
    }
    const std::vector<bench_peer::Centre> centres = bench_peer::readCentres(argv[1]);
    const std::vector<double> radii = bench_peer::readRadii(argv[2]);
    const unsigned threads = static_cast<unsigned>(std::max(1, std::atoi(argv[3])));
    std::FILE* out = std::fopen(argv[4], "wb");
    if (out == nullptr)
        return 1;
    const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
    std::fputs("{\"type\":\"FeatureCollection\",\"features\":[\n", out);
    bool first = true;
    bench_peer::inOrderBlocks(
        centres.size(), threads,
        [&](std::size_t from, std::size_t to) {
            std::string text;
            std::vector<std::vector<std::pair<double, double>>> rings(radii.size());
            for (std::size_t c = from; c < to; ++c) {
                const bench_peer::Centre& centre = centres[c];
                for (auto& ring : rings)
                    ring.clear();
                for (int azimuth = 0; azimuth < Azimuths; ++azimuth) {
                    const GeographicLib::GeodesicLine line(wgs84, centre.latitude, centre.longitude, azimuth,
                                                           GeographicLib::Geodesic::LATITUDE |
                                                               GeographicLib::Geodesic::LONGITUDE |
                                                               GeographicLib::Geodesic::DISTANCE_IN);
                    for (std::size_t r = 0; r < radii.size(); ++r) {
                        double lat, lon;
                        line.Position(radii[r], lat, lon);
                        rings[r].emplace_back(lat, lon);
                    }
                }
                for (std::size_t r = 0; r < radii.size(); ++r) {
                    if (c > 0 || r > 0)
                        text += ",\n";
                    appendRing(text, centre, c + 1, r + 1, radii[r], rings[r]);
                }
            }
            return text;
        },
        [&](const std::string& text) {
            first = false;
            std::fwrite(text.data(), 1, text.size(), out);
        });
    std::fputs("\n]}\n", out);
    return std::fclose(out) == 0 && !first ? 0 : 1;
}
