// GeodeticDirect per call, and geodesy::DirectFromStart with the start
// worked out once, against GeographicLib's Geodesic::Direct, all on WGS 84
// over the 361 whole-degree azimuths of a ring from the same centre.
// The per_call counter is the time of one call; compare the two at each
// distance.
//
// Then a centre's rings, the 361 azimuths for each of several radii, with
// each azimuth's geodesy::GeodesicLine built once and asked for every radius
// against DirectFromStart::solve for every point, and the same as ring/
// gives the rings (ring::concentricRingPoints against ring::ringPoints a
// radius): each pair timed in turn in each iteration, so the ratio of the two
// comes from the same run and the same load.

#include <GeographicLib/Geodesic.hpp>
#include <benchmark/benchmark.h>
#include <ctime>
#include <string>
#include <vector>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"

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

// The radii of a centre's rings, metres: `count` of them, 1 km apart from 1 km.
std::vector<rtl::Extended> ringRadii(int count)
{
    std::vector<rtl::Extended> radii;
    for (int k = 1; k <= count; ++k)
        radii.push_back(1000 * k);
    return radii;
}

// The points of a centre's rings with DirectFromStart::solve for each point.
void ringsPointByPoint(const geodesy::DirectFromStart& start, const std::vector<rtl::Extended>& radii)
{
    for (int azimuth = 0; azimuth < Points; ++azimuth)
        for (const rtl::Extended radius : radii) {
            rtl::Extended lat2, lon2;
            start.solve(azimuth, radius, lat2, lon2);
            benchmark::DoNotOptimize(lat2);
            benchmark::DoNotOptimize(lon2);
        }
}

// The same points, each azimuth's line built once and asked for every radius.
void ringsLineByLine(const geodesy::DirectFromStart& start, const std::vector<rtl::Extended>& radii)
{
    for (int azimuth = 0; azimuth < Points; ++azimuth) {
        const geodesy::GeodesicLine line = start.line(azimuth);
        for (const rtl::Extended radius : radii) {
            rtl::Extended lat2, lon2;
            line.position(radius, lat2, lon2);
            benchmark::DoNotOptimize(lat2);
            benchmark::DoNotOptimize(lon2);
        }
    }
}

// The processor time of the calling thread, seconds: on a busy machine the
// wall time of a pair says less than what each of them took of the processor.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Times `first` and `second` in turn in each iteration (processor time of
// this thread) and reports, for `points` points an iteration,
// per_point_<firstName> and per_point_<secondName> (seconds a point) and
// <firstName>_over_<secondName>, the ratio of their times (above 1: `second`
// is faster).
template <typename First, typename Second>
void timeInTurn(benchmark::State& state, double points, const std::string& firstName, First&& first,
                const std::string& secondName, Second&& second)
{
    double firstSeconds = 0, secondSeconds = 0;
    for (auto _ : state) {
        const double begin = threadSeconds();
        first();
        const double middle = threadSeconds();
        second();
        const double end = threadSeconds();
        firstSeconds += middle - begin;
        secondSeconds += end - middle;
    }
    const double allPoints = static_cast<double>(state.iterations()) * points;
    state.counters["per_point_" + firstName] = firstSeconds / allPoints;
    state.counters["per_point_" + secondName] = secondSeconds / allPoints;
    state.counters[firstName + "_over_" + secondName] = firstSeconds / secondSeconds;
}

// The solver alone: a solve a point against a line an azimuth. Argument: the
// number of radii.
void BM_LineReusedAgainstSolvePerPoint(benchmark::State& state)
{
    const geodesy::DirectFromStart start(0, CentreLat, CentreLon);
    const std::vector<rtl::Extended> radii = ringRadii(static_cast<int>(state.range(0)));
    timeInTurn(
        state, Points * static_cast<double>(radii.size()), "solve", [&] { ringsPointByPoint(start, radii); },
        "line", [&] { ringsLineByLine(start, radii); });
}

// The rings as ring/ gives them: ring::ringPoints for each radius against
// ring::concentricRingPoints for all. Argument: the number of radii.
void BM_ConcentricRingsAgainstRingByRing(benchmark::State& state)
{
    const TGeoPosition centre{CentreLat, CentreLon};
    const std::vector<rtl::Extended> radii = ringRadii(static_cast<int>(state.range(0)));
    timeInTurn(
        state, Points * static_cast<double>(radii.size()), "ring_by_ring",
        [&] {
            for (const rtl::Extended radius : radii) {
                std::vector<TGeoPosition> alone = ring::ringPoints(centre, radius, 0, Points);
                benchmark::DoNotOptimize(alone.data());
            }
        },
        "concentric",
        [&] {
            std::vector<std::vector<TGeoPosition>> rings = ring::concentricRingPoints(centre, radii, 0, Points);
            benchmark::DoNotOptimize(rings.data());
        });
}

}  // namespace

BENCHMARK(BM_GeodeticDirect)->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(BM_DirectFromStart)->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(BM_GeographicLibDirect)->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(BM_LineReusedAgainstSolvePerPoint)->Arg(1)->Arg(3)->Arg(5)->Arg(10);
BENCHMARK(BM_ConcentricRingsAgainstRingByRing)->Arg(1)->Arg(3)->Arg(5)->Arg(10);
