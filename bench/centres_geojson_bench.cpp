// halomark-ring as a whole process against the programs a user would pick
// instead, each a whole process on the same centre file (1,000 or 10,000
// random centres, rings of 1, 2 and 5 km, 361 points), in pairs:
//   - geographiclib_rings: GeographicLib, a GeodesicLine an azimuth,
//     std::to_chars and std::thread, writing the same GeoJSON;
//   - pyproj_rings.py: pyproj's vectorised Geod.fwd, computing only, in one
//     process a thread;
//   - solver_loop: halomark's bare solver loop (DirectFromStart::solve a
//     point), computing only, on the same threads;
//   - halomark-ring writing the rings as a track, against its own GeoJSON.
// Each pair runs in turn in every iteration, the two in alternating order,
// so that both meet the same load; the ratios (halomark-ring's over the
// peer's, above 1 the peer is faster) are of the processor time (user and
// system, which a busy machine disturbs less than the wall clock) and of the
// wall clock, the median of the pairs, with the load average at the start.
// Then the memory halomark-ring takes for 100,000 centres on 1 and 8 threads.
//   build/bench/halomark_cli_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/scratch_directory.h"

namespace {

constexpr const char* Radii = "1000,2000,5000";  // metres
constexpr int PointsARing = 361;

using test_support::ScratchDirectory;

// A run of one program: its wall time, processor time (seconds) and peak memory (MB).
struct Run {
    double wall = 0, cpu = 0, peakMegabytes = 0;
};

// Runs `command` with /bin/sh, waiting for it alone.
Run run(const std::string& command, benchmark::State& state)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run result;
    result.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    result.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError(("failed: " + command).c_str());
    return result;
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The centre files, one a size, random centres anywhere but the last 5
// degrees around each pole, the same in every run.
class Inputs {
public:
    const std::string& centres(int count)
    {
        for (const auto& [made, path] : files_)
            if (made == count)
                return path;
        const std::string path = scratch_.file(("centres-" + std::to_string(count) + ".csv").c_str());
        std::FILE* file = std::fopen(path.c_str(), "w");
        if (file == nullptr)
            std::abort();
        std::mt19937_64 random(34);
        std::uniform_real_distribution<double> latitude(-85, 85), longitude(-180, 180);
        std::fputs("latitude,longitude,name\n", file);
        for (int k = 0; k < count; ++k) {
            const double lat = latitude(random);
            std::fprintf(file, "%.7f,%.7f,Centre %d\n", lat, longitude(random), k + 1);
        }
        if (std::fclose(file) != 0)
            std::abort();
        files_.emplace_back(count, path);
        return files_.back().second;
    }
    std::string output(const char* name) const { return scratch_.file(name); }

private:
    ScratchDirectory scratch_{"halomark-bench"};
    std::vector<std::pair<int, std::string>> files_;
};

Inputs& inputs()
{
    static Inputs made;
    return made;
}

std::string halomarkRing(const std::string& centres, int threads, const std::string& to, const std::string& output)
{
    return quoted(HALOMARK_RING_EXECUTABLE) + " --centres " + quoted(centres) + " --radius " + Radii +
           " --threads " + std::to_string(threads) + " --to " + to + " --output " + quoted(output) + " >/dev/null";
}

enum Peer { GeographicLibPeer, PyprojPeer, SolverLoopPeer, TrackOfItsOwn };

std::string peerCommand(Peer peer, const std::string& centres, int threads)
{
    const std::string t = std::to_string(threads);
    switch (peer) {
    case GeographicLibPeer:
        return quoted(GEOGRAPHICLIB_RINGS_EXECUTABLE) + " " + quoted(centres) + " " + Radii + " " + t + " " +
               quoted(inputs().output("peer.geojson"));
    case PyprojPeer:
        return "/usr/bin/python3 " + quoted(PYPROJ_RINGS_SCRIPT) + " " + quoted(centres) + " " + Radii + " " + t;
    case SolverLoopPeer:
        return quoted(SOLVER_LOOP_EXECUTABLE) + " " + quoted(centres) + " " + Radii + " " + t + " >/dev/null";
    case TrackOfItsOwn:
        break;
    }
    return halomarkRing(centres, threads, "plt", inputs().output("rings.plt"));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Arguments: the peer, the centres, the threads. For the track, the pair is
// the track (first) and the GeoJSON.
void BM_HalomarkRingAgainstPeer(benchmark::State& state)
{
    const auto peer = static_cast<Peer>(state.range(0));
    const int centreCount = static_cast<int>(state.range(1));
    const int threads = static_cast<int>(state.range(2));
    if (peer == PyprojPeer && std::system("/usr/bin/python3 -c 'import numpy, pyproj' 2>/dev/null") != 0) {
        state.SkipWithError("pyproj for Debian's Python (python3-pyproj) is not installed");
        return;
    }
    const std::string& centres = inputs().centres(centreCount);
    const std::string geojson = halomarkRing(centres, threads, "geojson", inputs().output("rings.geojson"));
    const std::string first = peer == TrackOfItsOwn ? peerCommand(peer, centres, threads) : geojson;
    const std::string second = peer == TrackOfItsOwn ? geojson : peerCommand(peer, centres, threads);
    double load[1] = {0};
    getloadavg(load, 1);
    std::vector<double> cpuRatios, wallRatios;
    Run firstTotal, secondTotal;
    bool firstFirst = true;
    for (auto _ : state) {
        Run a, b;
        if (firstFirst) {
            a = run(first, state);
            b = run(second, state);
        } else {
            b = run(second, state);
            a = run(first, state);
        }
        firstFirst = !firstFirst;
        cpuRatios.push_back(a.cpu / b.cpu);
        wallRatios.push_back(a.wall / b.wall);
        firstTotal.cpu += a.cpu;
        secondTotal.cpu += b.cpu;
        firstTotal.peakMegabytes = std::max(firstTotal.peakMegabytes, a.peakMegabytes);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["cpu_ratio"] = median(cpuRatios);
    state.counters["wall_ratio"] = median(wallRatios);
    state.counters["first_cpu_s"] = firstTotal.cpu / iterations;
    state.counters["second_cpu_s"] = secondTotal.cpu / iterations;
    state.counters["first_peak_MB"] = firstTotal.peakMegabytes;
    state.counters["load_average"] = load[0];
    state.counters["points"] = static_cast<double>(centreCount) * 3 * PointsARing;
}

// The memory of halomark-ring for 100,000 centres; argument: the threads.
void BM_HalomarkRingMemory(benchmark::State& state)
{
    const std::string& centres = inputs().centres(100000);
    const std::string command =
        halomarkRing(centres, static_cast<int>(state.range(0)), "geojson", inputs().output("memory.geojson"));
    double peak = 0;
    for (auto _ : state)
        peak = std::max(peak, run(command, state).peakMegabytes);
    state.counters["peak_MB"] = peak;
}

void pairs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"peer", "centres", "threads"});
    for (const int peer : {GeographicLibPeer, PyprojPeer, SolverLoopPeer, TrackOfItsOwn})
        for (const int centres : {1000, 10000})
            for (const int threads : {1, 8})
                b->Args({peer, centres, threads});
}

}  // namespace

BENCHMARK(BM_HalomarkRingAgainstPeer)->Apply(pairs)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HalomarkRingMemory)->ArgName("threads")->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)
    ->UseRealTime();
