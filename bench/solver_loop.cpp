// halomark's bare solver loop, a peer of halomark-ring's batch benchmark:
// reads the benchmark's centre file and solves every point of every ring
// with geodesy::DirectFromStart::solve, one call a point (360 azimuths a
// degree apart, each radius), on std::thread, writing nothing: what the
// points cost alone, with no text, no file and no sharing of an azimuth's
// work between rings.
//   solver_loop CENTRES.csv RADIUS[,RADIUS...] THREADS   (radii in metres)
#include <cstdio>
#include <string>
#include <vector>

#include "bench/peer_support.h"
#include "geodesy/DS02GEO.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s CENTRES.csv RADIUS[,RADIUS...] THREADS\n", argv[0]);
        return 2;
    }
    const std::vector<bench_peer::Centre> centres = bench_peer::readCentres(argv[1]);
    const std::vector<double> radii = bench_peer::readRadii(argv[2]);
    const unsigned threads = static_cast<unsigned>(std::max(1, std::atoi(argv[3])));
    long double sum = 0;  // of every latitude, so that no solution is left out
    bench_peer::inOrderBlocks(
        centres.size(), threads,
        [&](std::size_t from, std::size_t to) {
            long double blockSum = 0;
            for (std::size_t c = from; c < to; ++c) {
                const geodesy::DirectFromStart start(0, centres[c].latitude, centres[c].longitude);
                for (int azimuth = 0; azimuth < 360; ++azimuth)
                    for (const double radius : radii) {
                        rtl::Extended lat, lon;
                        start.solve(azimuth, radius, lat, lon);
                        blockSum += lat + lon;
                    }
            }
            return std::to_string(static_cast<double>(blockSum));
        },
        [&](const std::string& text) { sum += std::stold(text); });
    std::printf("%.3Lf\n", sum);
    return 0;
}
