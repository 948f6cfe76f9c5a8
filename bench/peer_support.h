// What the benchmark's peer programs share: the centre file they read
// ("latitude,longitude,name", a header line first, as the benchmark writes
// it), the radii of the command line, and a pool of threads that hands out
// blocks of centres and writes their results in order.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench_peer {

struct Centre {
    double latitude = 0;   // degrees
    double longitude = 0;  // degrees
    std::string name;
};

// The centres of `path`; exits naming the file when it cannot be read.
inline std::vector<Centre> readCentres(const char* path)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(1);
    }
    std::vector<Centre> centres;
    std::string line;
    std::getline(file, line);  // the header
    while (std::getline(file, line)) {
        const std::size_t first = line.find(','), second = line.find(',', first + 1);
        if (first == std::string::npos)
            continue;
        Centre centre;
        centre.latitude = std::strtod(line.c_str(), nullptr);
        centre.longitude = std::strtod(line.c_str() + first + 1, nullptr);
        if (second != std::string::npos)
            centre.name = line.substr(second + 1);
        centres.push_back(std::move(centre));
    }
    return centres;
}

// "1000,2000,5000": metres.
inline std::vector<double> readRadii(const char* text)
{
    std::vector<double> radii;
    for (const char* at = text; *at != '\0';) {
        char* end;
        radii.push_back(std::strtod(at, &end));
        at = *end == ',' ? end + 1 : end;
        if (end == at && *at != '\0')
            break;
    }
    return radii;
}

// Centres a work item.
inline constexpr std::size_t CentresABlock = 16;

// Calls deliver(work(first, last)) for every block [first, last) of
// `centres` centres, `threads` at once, delivering in order on the calling
// thread with at most two blocks a thread waiting.
inline void inOrderBlocks(std::size_t centres, unsigned threads,
                          const std::function<std::string(std::size_t, std::size_t)>& work,
                          const std::function<void(const std::string&)>& deliver)
{
    const std::size_t blocks = (centres + CentresABlock - 1) / CentresABlock;
    const std::size_t window = std::max<std::size_t>(2 * threads, 1);
    std::vector<std::string> done(window);
    std::vector<bool> ready(window, false);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t handedOut = 0, delivered = 0;
    const auto worker = [&] {
        for (;;) {
            std::size_t block;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return handedOut >= blocks || handedOut - delivered < window; });
                if (handedOut >= blocks)
                    return;
                block = handedOut++;
            }
            std::string text = work(block * CentresABlock, std::min(centres, (block + 1) * CentresABlock));
            {
                const std::lock_guard lock(mutex);
                done[block % window] = std::move(text);
                ready[block % window] = true;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (; delivered < blocks;) {
        std::string text;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return ready[delivered % window]; });
            text = std::move(done[delivered % window]);
            ready[delivered % window] = false;
            ++delivered;
        }
        changed.notify_all();
        deliver(text);
    }
    for (std::thread& thread : pool)
        thread.join();
}

}  // namespace bench_peer
