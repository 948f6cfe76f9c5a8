// GeodeticDirect per call, and geodesy::DirectFromStart with the start
// worked out once, against GeographicLib's Geodesic::Direct, all on WGS 84
// over the 361 whole-degree azimuths of a ring from the same centre.
// The per_call counter is the time of one call; compare the two at each
// distance.

#include <GeographicLib/Geodesic.hpp>
#include <benchmark/benchmark.h>

#include "geodesy/DS02GEO.h"

namespace {

constexpr double CentreLat = -33.9248;  // degrees
constexpr double CentreLon = 18.4241;   // degrees
constexpr int Points = 361;

void reportPerCall(benchmark::State& state)
{
    state.counters["per_call"] =
        benchmark::Counter(Points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GeodeticDirect(benchmark::State& state)
{
    TDirectProblem problem;
    problem.Ellipsoid = 0;
    problem.StartLat = CentreLat;
    problem.StartLon = CentreLon;
    problem.Distance = static_cast<rtl::Extended>(state.range(0));
    for (auto _ : state) {
        for (int azimuth = 0; azimuth < Points; ++azimuth) {
            problem.Azimuth = azimuth;
            GeodeticDirect(problem);
            benchmark::DoNotOptimize(problem.EndLat);
            benchmark::DoNotOptimize(problem.EndLon);
        }
    }
    reportPerCall(state);
}

// The same ring from one start worked out once, as ring::ringPoints does.
void BM_DirectFromStart(benchmark::State& state)
{
    const geodesy::DirectFromStart start(0, CentreLat, CentreLon);
    const auto distance = static_cast<rtl::Extended>(state.range(0));
    for (auto _ : state) {
        for (int azimuth = 0; azimuth < Points; ++azimuth) {
            rtl::Extended lat2, lon2;
            start.solve(azimuth, distance, lat2, lon2);
            benchmark::DoNotOptimize(lat2);
            benchmark::DoNotOptimize(lon2);
        }
    }
    reportPerCall(state);
}

void BM_GeographicLibDirect(benchmark::State& state)
{
    const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
    const double distance = static_cast<double>(state.range(0));
    for (auto _ : state) {
        for (int azimuth = 0; azimuth < Points; ++azimuth) {
            double lat2, lon2;
            wgs84.Direct(CentreLat, CentreLon, azimuth, distance, lat2, lon2);
            benchmark::DoNotOptimize(lat2);
            benchmark::DoNotOptimize(lon2);
        }
    }
    reportPerCall(state);
}

}  // namespace

BENCHMARK(BM_GeodeticDirect)->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(BM_DirectFromStart)->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(BM_GeographicLibDirect)->Arg(1000)->Arg(100000)->Arg(10000000);
