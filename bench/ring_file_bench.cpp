// One whole ring file from WriteRingTrack against a peer that writes the same
// lines, clock readings included, with GeographicLib and stdio.

#include <GeographicLib/Geodesic.hpp>
#include <benchmark/benchmark.h>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ring/DS04RING.h"

#include "tests/support/scratch_directory.h"

namespace {


// Both benchmarks draw this one ring, so their files hold the same points.
constexpr double CentreLat = -33.9248;  // degrees
constexpr double CentreLon = 18.4241;   // degrees
constexpr int Radius = 1500;            // metres

using test_support::ScratchDirectory;

void BM_WriteRingTrack(benchmark::State& state)
{
    // The locale comes from the environment before timing; the peer's %x and %X text depends on
    // it, and both benchmarks set it alike.
    std::setlocale(LC_ALL, "");
    const ScratchDirectory scratch{"halomark-bench"};
    const std::string path = scratch.file("ring.plt");
    // Each iteration rewrites the same path in the one scratch directory made before the loop.
    for (auto _ : state)
        ring::writeRingFile(ring::createCommandRing({CentreLat, CentreLon}, Radius), path);
}

// The local moment as the peer reads it: the broken-down time and the day
// count since 30 December 1899.
std::tm readClock(double& dayCount)
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // tm_sec has no fraction, so the milliseconds are the clock's own count modulo 1000.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // Adding tm_gmtoff before flooring gives whole local days since 1 January 1970; adding 25569
    // moves that count to 30 December 1899.
    const double days = std::floor((static_cast<double>(seconds) + static_cast<double>(local.tm_gmtoff)) / 86400.0);
    // Example: at local 06:00:00.500 this adds (21600000 + 500) / 86400000, about 0.2500058, to
    // the whole days.
    dayCount = days + 25569.0 +
               static_cast<double>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + millis) /
                   86400000.0;
    return local;
}

void writePeerFile(const std::string& path)
{
    const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        std::abort();
    std::fputs("OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n", out);
    // The Create command's track line, as WriteRingTrack writes it.
    std::fprintf(out, "0,1,%d,%35s,0,10,%1d,%d\r\n", ring::CreateColour, ring::defaultDescription(Radius).c_str(),
                 ring::CreateFillStyle, ring::CreateColour);
    std::fputs("360\r\n", out);
    // Azimuths 0 through 360 inclusive give 361 points, the last repeating the first direction.
    for (int azimuth = 0; azimuth <= 360; ++azimuth) {
        double lat2, lon2;
        wgs84.Direct(CentreLat, CentreLon, azimuth, Radius, lat2, lon2);
        double dayCount;
        // The clock is read twice a point: the first reading gives the day count, the second the
        // date and time text.
        readClock(dayCount);
        double ignored;
        const std::tm local = readClock(ignored);
        char when[64];
        const std::size_t length = std::strftime(when, sizeof when, "%x", &local);
        // At exactly local midnight only the date is written; otherwise a space replaces the
        // terminator that %x left, and %X follows it.
        if (local.tm_hour != 0 || local.tm_min != 0 || local.tm_sec != 0) {
            when[length] = ' ';
            std::strftime(when + length + 1, sizeof when - length - 1, "%X", &local);
        }
        std::fprintf(out, "%11.6f,%11.6f,%1d,%7d,%13.7f,%s\r\n", lat2, lon2, 0, 0, dayCount, when);
    }
    // stdio may report a failed buffered write only at close, hence the check here.
    if (std::fclose(out) != 0)
        std::abort();
}

void BM_PeerRingFile(benchmark::State& state)
{
    std::setlocale(LC_ALL, "");
    const ScratchDirectory scratch{"halomark-bench"};
    const std::string path = scratch.file("peer.plt");
    for (auto _ : state)
        writePeerFile(path);
}

}  // namespace

BENCHMARK(BM_WriteRingTrack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeerRingFile)->Unit(benchmark::kMicrosecond);
