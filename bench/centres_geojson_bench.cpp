// halomark-ring as a whole process: 1,000 centres from a CSV file, 3 rings
// each, to GeoJSON, on one thread, on two and on one a core, against
//   - GeographicLib's GeodSolve computing the same 1,083,000 points
//     (1,000 x 3 x 361) from a text file of direct problems (goal:
//     halomark-ring at most half);
//   - a pyproj script (pyproj_rings.py) that reads the same CSV and computes
//     the same points with the vectorised Geod.fwd, writing nothing (goal:
//     halomark-ring, reading, computing and writing, at most its time).
// All run as programs with their files on disk, in the same run, so the
// ratio of their times is what to read. The centres are a fixed grid, the
// same in every run.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "tests/support/scratch_directory.h"

namespace {


constexpr int Centres = 1000;
constexpr double Radii[] = {1000, 5000, 10000};  // metres
constexpr int PointsARing = 361;                 // azimuth 0..360, 1 degree apart

using test_support::ScratchDirectory;

// Centre k of the grid: 40 by 25 centres between 60 S and 60 N, 170 W and 170 E.
void centre(int k, double& latitude, double& longitude)
{
    latitude = -60 + 120.0 * (k % 25) / 24;
    longitude = -170 + 340.0 * (k / 25) / 39;
}

// The CSV centre file halomark-ring reads, and the direct problems
// "lat1 lon1 azi1 s12" GeodSolve reads, for the same rings.
void writeInputs(const std::string& csv, const std::string& problems)
{
    std::FILE* centres = std::fopen(csv.c_str(), "w");
    std::FILE* direct = std::fopen(problems.c_str(), "w");
    if (centres == nullptr || direct == nullptr)
        std::abort();
    std::fputs("latitude,longitude,name\n", centres);
    for (int k = 0; k < Centres; ++k) {
        double latitude, longitude;
        centre(k, latitude, longitude);
        std::fprintf(centres, "%.9f,%.9f,Centre %d\n", latitude, longitude, k + 1);
        for (const double radius : Radii)
            for (int azimuth = 0; azimuth < PointsARing; ++azimuth)
                std::fprintf(direct, "%.9f %.9f %d %.3f\n", latitude, longitude, azimuth, radius);
    }
    if (std::fclose(centres) != 0 || std::fclose(direct) != 0)
        std::abort();
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The processor time (user and system) of the finished child processes so
// far, seconds.
double childrenSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs `command` once an iteration, and counts its processor time as well
// ("process_cpu_s", seconds an iteration): on a busy machine the wall time
// of a process on several cores says little, its processor time still does.
void runEachIteration(benchmark::State& state, const std::string& command)
{
    const double before = childrenSeconds();
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError(("failed: " + command).c_str());
    state.counters["process_cpu_s"] =
        benchmark::Counter(childrenSeconds() - before, benchmark::Counter::kAvgIterations);
}

struct Inputs {
    ScratchDirectory scratch{"halomark-bench"};
    std::string csv = scratch.file("centres.csv");
    std::string problems = scratch.file("problems.txt");
    Inputs() { writeInputs(csv, problems); }
};

const Inputs& inputs()
{
    static const Inputs made;
    return made;
}

// "1000,5000,10000"
std::string radiiList()
{
    std::string list;
    for (const double radius : Radii)
        list += (list.empty() ? "" : ",") + std::to_string(static_cast<int>(radius));
    return list;
}

// The argument: threads, or 0 for halomark-ring's default, one a core.
void BM_HalomarkRingCentresToGeoJson(benchmark::State& state)
{
    const Inputs& in = inputs();
    const std::string output = in.scratch.file("rings.geojson");
    const std::string threads = state.range(0) > 0 ? " --threads " + std::to_string(state.range(0)) : "";
    const std::string command = quoted(HALOMARK_RING_EXECUTABLE) + " --centres " + quoted(in.csv) + " --radius " +
                                radiiList() + threads + " --output " + quoted(output) + " >/dev/null";
    runEachIteration(state, command);
    state.counters["points"] = static_cast<double>(Centres) * std::size(Radii) * PointsARing;
}

void BM_GeodSolveSamePoints(benchmark::State& state)
{
    if (std::system("command -v GeodSolve >/dev/null 2>&1") != 0) {
        state.SkipWithError("GeodSolve (geographiclib-tools) is not installed");
        return;
    }
    const Inputs& in = inputs();
    const std::string command =
        "GeodSolve < " + quoted(in.problems) + " > " + quoted(in.scratch.file("points.txt"));
    runEachIteration(state, command);
    state.counters["points"] = static_cast<double>(Centres) * std::size(Radii) * PointsARing;
}

void BM_PyprojFwdSamePoints(benchmark::State& state)
{
    if (std::system("/usr/bin/python3 -c 'import numpy, pyproj' 2>/dev/null") != 0) {
        state.SkipWithError("pyproj for Debian's Python (python3-pyproj) is not installed");
        return;
    }
    const Inputs& in = inputs();
    const std::string command =
        "/usr/bin/python3 " + quoted(PYPROJ_RINGS_SCRIPT) + " " + quoted(in.csv) + " " + radiiList();
    runEachIteration(state, command);
    state.counters["points"] = static_cast<double>(Centres) * std::size(Radii) * PointsARing;
}

}  // namespace

BENCHMARK(BM_HalomarkRingCentresToGeoJson)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(BM_PyprojFwdSamePoints)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_GeodSolveSamePoints)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
