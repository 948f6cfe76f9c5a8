#include "ozi/DS04API.h"

#include <atomic>

namespace {

// The captured pair is written by the library's thread and read by the user
// interface, so it sits behind a sequence lock: a writer makes the sequence
// odd, stores both values and makes it even again; a reader retries until it
// has seen the same even sequence before and after reading both values. The
// writer never waits for the reader, and a reader never sees the latitude of
// one double-click with the longitude of another. (A std::mutex would do as
// well, but the Windows toolchain's threading model has none.)
struct CapturedPosition {
    std::atomic<unsigned> sequence{0};
    std::atomic<double> latitude{0};
    std::atomic<double> longitude{0};
};

CapturedPosition captured;

void storePosition(double latitude, double longitude)
{
    unsigned even = captured.sequence.load(std::memory_order_relaxed);
    // Two writers at once take turns: only one can turn the sequence odd.
    for (;;) {
        even &= ~1u;
        if (captured.sequence.compare_exchange_weak(even, even + 1, std::memory_order_acquire,
                                                    std::memory_order_relaxed))
            break;
    }
    // Keeps the value stores behind the odd sequence.
    std::atomic_thread_fence(std::memory_order_release);
    captured.latitude.store(latitude, std::memory_order_relaxed);
    captured.longitude.store(longitude, std::memory_order_relaxed);
    captured.sequence.store(even + 2, std::memory_order_release);
}

}  // namespace

void MapDblClick(const ozi::MapDblClickArgs& args)
{
    if (args.EventName != ozi::MapDblClickEventName)
        return;
    storePosition(args.Latitude, args.Longitude);
}

ozi::DblClickPosition ozi::lastDblClick()
{
    for (;;) {
        const unsigned before = captured.sequence.load(std::memory_order_acquire);
        ozi::DblClickPosition position;
        position.DblClickLat = captured.latitude.load(std::memory_order_relaxed);
        position.DblClickLon = captured.longitude.load(std::memory_order_relaxed);
        // Keeps the value loads ahead of the second look at the sequence.
        std::atomic_thread_fence(std::memory_order_acquire);
        if ((before & 1u) == 0 && captured.sequence.load(std::memory_order_relaxed) == before)
            return position;
    }
}

namespace ozi::test_seam {

void resetLastDblClick() { storePosition(0, 0); }

}  // namespace ozi::test_seam
