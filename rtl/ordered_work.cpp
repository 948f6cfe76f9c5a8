// The threads of ordered work.
#include "rtl/ordered_work.h"

namespace rtl {

unsigned machineThreads() noexcept
{
    const unsigned count = std::thread::hardware_concurrency();
    // hardware_concurrency gives 0 when it cannot tell, so 1 is used instead.
    return count > 0 ? count : 1;
}

std::thread startThreadUnder(const FloatingPointState& state, std::function<void()> body)
{
    // The state is captured by value, so the caller's object may end before the thread runs.
    return std::thread([state, body = std::move(body)] {
        setFloatingPointState(state);
        body();
    });
}

}  // namespace rtl
