/*
 * Tests how MapDblClick stores a double-click and how ozi::lastDblClick reads it back. Each test
 * builds events with event(), passes them to MapDblClick and checks the stored latitude and
 * longitude through expectPosition. The fixture clears the stored position before and after every
 * test, so no result depends on the order gtest runs them in. The parameterised cases check that
 * only the exact event name is accepted. The threaded cases check that concurrent writers and a
 * reader never see a mix of two clicks.
 */
#include <atomic>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "ozi/DS04API.h"

namespace {

// Builds the arguments MapDblClick receives; the name is moved into EventName.
ozi::MapDblClickArgs event(std::string name, double latitude, double longitude)
{
    ozi::MapDblClickArgs args;
    args.EventName = std::move(name);
    args.Latitude = latitude;
    args.Longitude = longitude;
    return args;
}

class MapDblClickTest : public testing::Test {
protected:
    // Resetting in both SetUp and TearDown keeps a position stored by one test from showing up in
    // the next.
    void SetUp() override { ozi::test_seam::resetLastDblClick(); }
    void TearDown() override { ozi::test_seam::resetLastDblClick(); }

    // Uses exact equality, since the stored doubles are expected to come back unchanged, including
    // values such as 151.2 that are not exact in binary.
    static void expectPosition(double latitude, double longitude)
    {
        const ozi::DblClickPosition position = ozi::lastDblClick();
        EXPECT_EQ(position.DblClickLat, latitude);
        EXPECT_EQ(position.DblClickLon, longitude);
    }
};

// name labels the case in test names and printed output; captured says whether eventName should
// replace the stored position.
struct EventCase {
    const char* name;
    std::string eventName;
    bool captured;
};

// Makes gtest print only the label instead of the raw bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class MapDblClickEventTest : public MapDblClickTest,
                             public testing::WithParamInterface<EventCase> {};

TEST_P(MapDblClickEventTest, OnlyTheExactEventNameIsCaptured)
{
    // Stores a known position first, so a rejected event shows as this position surviving rather
    // than as the reset value.
    MapDblClick(event("map_dblclick", 10.5, 20.25));
    MapDblClick(event(GetParam().eventName, -33.875, 151.2));
    if (GetParam().captured)
        expectPosition(-33.875, 151.2);
    else
        expectPosition(10.5, 20.25);
}

// EmbeddedNul is built with length 14, so the string holds the exact name, a NUL and an 'x'; a
// comparison that stopped at the NUL would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(
    Names, MapDblClickEventTest,
    testing::Values(EventCase{"Exact", "map_dblclick", true},
                    EventCase{"UpperCase", "MAP_DBLCLICK", false},
                    EventCase{"MixedCase", "Map_DblClick", false},
                    EventCase{"Suffix", "map_dblclick2", false},
                    EventCase{"TrailingSpace", "map_dblclick ", false},
                    EventCase{"LeadingSpace", " map_dblclick", false},
                    EventCase{"Prefix", "map_dblclic", false},
                    EventCase{"OtherEvent", "map_click", false},
                    EventCase{"Empty", "", false},
                    EventCase{"EmbeddedNul", std::string("map_dblclick\0x", 14), false}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST_F(MapDblClickTest, TheSecondDoubleClickReplacesTheFirst)
{
    MapDblClick(event("map_dblclick", 51.5, -0.125));
    MapDblClick(event("map_dblclick", -12.0625, 130.75));
    expectPosition(-12.0625, 130.75);
}

TEST_F(MapDblClickTest, AnIgnoredEventAfterTwoKeepsTheLast)
{
    MapDblClick(event("map_dblclick", 1, 2));
    MapDblClick(event("map_dblclick", 3, 4));
    // The third event has another name, so it is ignored and the second click stays stored.
    MapDblClick(event("map_rclick", 5, 6));
    expectPosition(3, 4);
}

// The library may call back on a thread of its own while the window reads:
// every read must give both values of one and the same double-click. Every
// double-click here has longitude == -latitude, so a torn read shows. The
// library goes on clicking for as long as the window reads.
TEST_F(MapDblClickTest, AReaderNeverSeesHalfOfTwoDoubleClicks)
{
    // The loop runs until both the read count and the click count reach their minimums, so the two
    // threads overlap for a long stretch.
    constexpr long minimumReads = 400000;
    constexpr long minimumClicks = 200000;
    std::atomic<bool> stop{false};
    std::atomic<long> clicks{0};
    std::thread library([&] {
        for (long i = 1; !stop; ++i) {
            MapDblClick(event("map_dblclick", static_cast<double>(i), static_cast<double>(-i)));
            // Set only after MapDblClick returns, so after the join this holds the index of the
            // last click stored.
            clicks = i;
        }
    });
    long reads = 0;
    long torn = 0;
    bool backwards = false;
    double previous = 0;
    while (reads < minimumReads || clicks < minimumClicks) {
        const ozi::DblClickPosition position = ozi::lastDblClick();
        if (position.DblClickLon != -position.DblClickLat)
            ++torn;
        // Latitudes rise with i, so a smaller value than the one before means an older click was
        // read after a newer one; the starting 0 matches the reset value and does not trip it.
        if (position.DblClickLat < previous)
            backwards = true;
        previous = position.DblClickLat;
        ++reads;
    }
    stop = true;
    library.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_FALSE(backwards);
    const auto last = static_cast<double>(clicks.load());
    expectPosition(last, -last);
}

// Two library threads at once: the writers take turns, so the stored pair is
// always one thread's whole double-click.
TEST_F(MapDblClickTest, TwoCallingThreadsLeaveOneWholeDoubleClick)
{
    constexpr long minimumReads = 200000;
    constexpr long minimumClicks = 100000;
    std::atomic<bool> stop{false};
    std::atomic<long> clicks[2] = {0, 0};
    auto caller = [&](int thread) {
        // Thread 0 writes positive pairs and thread 1 negative ones, both with longitude twice the
        // latitude, so a pair mixed from two clicks (for example 5 and -8) fails the check.
        const double sign = thread == 0 ? 1 : -1;
        for (long i = 1; !stop; ++i) {
            MapDblClick(event("map_dblclick", sign * static_cast<double>(i),
                              sign * 2 * static_cast<double>(i)));
            clicks[thread] = i;
        }
    };
    std::thread first(caller, 0);
    std::thread second(caller, 1);
    long reads = 0;
    long torn = 0;
    while (reads < minimumReads || clicks[0] < minimumClicks || clicks[1] < minimumClicks) {
        const ozi::DblClickPosition position = ozi::lastDblClick();
        if (position.DblClickLon != 2 * position.DblClickLat)
            ++torn;
        ++reads;
    }
    stop = true;
    first.join();
    second.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    // After both joins, the final stored pair must still be one whole click.
    const ozi::DblClickPosition position = ozi::lastDblClick();
    EXPECT_EQ(position.DblClickLon, 2 * position.DblClickLat);
}

}  // namespace
