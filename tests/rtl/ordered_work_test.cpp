// Work spread over threads and handed back in order: the order of delivery,
// the bound on results in flight, failures on either side, and the
// floating-point state every worker runs under.

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "rtl/extended.h"
#include "rtl/floating_point_state.h"
#include "rtl/ordered_work.h"

namespace {

// Hands out 0 .. count - 1.
std::function<std::optional<int>()> counting(int count)
{
    return [count, next = 0]() mutable -> std::optional<int> {
        if (next == count)
            return std::nullopt;
        return next++;
    };
}

struct OrderCase {
    const char* name;
    unsigned threads;
    int items;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
class OrderedWorkTest : public testing::TestWithParam<OrderCase> {};

// Items that take longer the earlier they come finish out of order; they are
// delivered in order all the same, and never more than the window is held
// besides the one being delivered.
TEST_P(OrderedWorkTest, DeliversInOrderWithAtMostTheWindowInFlight)
{
    const OrderCase& c = GetParam();
    std::atomic<int> inFlight = 0;
    std::atomic<int> most = 0;
    std::vector<int> delivered;
    rtl::computeInOrder<int, std::string>(
        c.threads, counting(c.items),
        [&](const int& item) {
            const int now = ++inFlight;
            for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds((c.items - item) % 7 * 50));
            return std::to_string(item);
        },
        [&](std::string&& result) {
            --inFlight;
            delivered.push_back(std::stoi(result));
        });
    ASSERT_EQ(delivered.size(), static_cast<std::size_t>(c.items));
    for (int k = 0; k < c.items; ++k)
        EXPECT_EQ(delivered[static_cast<std::size_t>(k)], k);
    // The window, and the result being delivered.
    EXPECT_LE(most, static_cast<int>(c.threads * rtl::ItemsInFlightAThread) + 1);
}

const OrderCase Orders[] = {
    {"OneThread", 1, 50},
    {"TwoThreads", 2, 200},
    {"EightThreads", 8, 200},
    {"MoreThreadsThanItems", 8, 3},
    {"NoItems", 4, 0},
};

INSTANTIATE_TEST_SUITE_P(Rtl, OrderedWorkTest, testing::ValuesIn(Orders),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    unsigned threads;
    bool inCompute;  // else in deliver
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
class OrderedWorkFailureTest : public testing::TestWithParam<FailureCase> {};

// The first failure comes out of the call; nothing after the failing item is
// delivered, and the call returns (no worker is left waiting).
TEST_P(OrderedWorkFailureTest, StopsAndRethrows)
{
    const FailureCase& c = GetParam();
    constexpr int Failing = 40;
    std::vector<int> delivered;
    const auto run = [&] {
        rtl::computeInOrder<int, int>(
            c.threads, counting(1000),
            [&](const int& item) {
                if (c.inCompute && item == Failing)
                    throw std::runtime_error("compute failed");
                return item;
            },
            [&](int&& item) {
                if (!c.inCompute && item == Failing)
                    throw std::runtime_error("deliver failed");
                delivered.push_back(item);
            });
    };
    EXPECT_THROW(run(), std::runtime_error);
    // A worker may fail before the items ahead of it are delivered; a failing
    // delivery, or one thread, stops exactly there.
    if (!c.inCompute || c.threads == 1) {
        EXPECT_EQ(delivered.size(), static_cast<std::size_t>(Failing));
    }
    EXPECT_LE(delivered.size(), static_cast<std::size_t>(Failing));
    for (std::size_t k = 0; k < delivered.size(); ++k)
        EXPECT_EQ(delivered[k], static_cast<int>(k));
}

const FailureCase Failures[] = {
    {"ComputeOnOneThread", 1, true},
    {"ComputeOnThreeThreads", 3, true},
    {"DeliverOnOneThread", 1, false},
    {"DeliverOnThreeThreads", 3, false},
};

INSTANTIATE_TEST_SUITE_P(Rtl, OrderedWorkFailureTest, testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------- floating-point state

// 53-bit precision, round to nearest, every exception masked: what a Windows
// thread starts with on x86-64 and what some libraries load.
constexpr std::uint16_t DoublePrecisionWord = 0x027F;

// A quotient whose last 11 bits of significand 53-bit precision drops.
rtl::Extended third()
{
    volatile rtl::Extended one = 1;
    volatile rtl::Extended three = 3;
    return one / three;
}

class FloatingPointStateTest : public testing::Test {
protected:
    void TearDown() override { rtl::setFloatingPointState(program_); }
    const rtl::FloatingPointState program_ = rtl::currentFloatingPointState();

    // The calling thread under 53-bit precision.
    void useDoublePrecision() const
    {
        rtl::FloatingPointState hostile = program_;
        hostile.x87ControlWord = DoublePrecisionWord;
        rtl::setFloatingPointState(hostile);
    }
};

// A thread that would start with another precision (here: its starter's,
// which was deliberately another) computes as the program's thread does.
TEST_F(FloatingPointStateTest, AThreadStartedUnderTheProgramsStateComputesAsItDoes)
{
    const rtl::Extended expected = third();
    useDoublePrecision();
    ASSERT_NE(third(), expected) << "53-bit precision must show in the quotient";
    rtl::FloatingPointState onThread;
    rtl::Extended got = 0;
    std::thread thread = rtl::startThreadUnder(program_, [&] {
        onThread = rtl::currentFloatingPointState();
        got = third();
    });
    thread.join();
    rtl::setFloatingPointState(program_);
    EXPECT_EQ(onThread, program_);
    EXPECT_EQ(got, expected);
}

// computeInOrder's workers run under the state of the thread that calls it.
TEST_F(FloatingPointStateTest, WorkersRunUnderTheCallersState)
{
    useDoublePrecision();
    const rtl::FloatingPointState caller = rtl::currentFloatingPointState();
    const rtl::Extended expected = third();
    std::vector<rtl::FloatingPointState> states;
    rtl::computeInOrder<int, std::pair<rtl::FloatingPointState, rtl::Extended>>(
        3, counting(12), [](const int&) { return std::pair(rtl::currentFloatingPointState(), third()); },
        [&](std::pair<rtl::FloatingPointState, rtl::Extended>&& result) {
            states.push_back(result.first);
            EXPECT_EQ(result.second, expected);
        });
    rtl::setFloatingPointState(program_);
    ASSERT_EQ(states.size(), 12U);
    for (const rtl::FloatingPointState& state : states)
        EXPECT_EQ(state, caller);
}

}  // namespace
