// Work spread over threads and handed back in order: items computed on
// worker threads, their results delivered one by one on the calling thread in
// the items' order, with at most a window of them in flight, so that memory
// stays flat however many items there are.
//
// Every worker runs under the floating-point state of the thread that hands
// out the work (the x87 precision and rounding, MXCSR), whatever state the
// thread itself started with: the 80-bit results depend on it to the last bit.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "rtl/floating_point_state.h"

namespace rtl {

// The threads the machine runs at once (std::thread::hardware_concurrency),
// at least 1.
unsigned machineThreads() noexcept;

// Starts a thread that puts `state` in force before it runs `body`.
std::thread startThreadUnder(const FloatingPointState& state, std::function<void()> body);

// Results in flight a worker thread: one being computed, one waiting for the
// writer.
inline constexpr std::size_t ItemsInFlightAThread = 2;

// Takes the items `next` hands out (nullopt when there are no more) and
// calls deliver(compute(item)) for each, in the order `next` gave them.
//
//   threads   worker threads, from 1; 1 computes on the calling thread alone
//             (no thread is started).
//   next      called on one thread at a time, in order.
//   compute   called on the workers, several at once: it must touch no
//             shared mutable state. Runs under the caller's floating-point
//             state.
//   deliver   called on the calling thread alone, in order.
//
// At most threads * ItemsInFlightAThread results are held at once besides the
// one being delivered. The first
// exception of any of the three stops the work: the workers finish the item
// they hold, and the exception is rethrown here.
template <typename Item, typename Result>
void computeInOrder(unsigned threads, const std::function<std::optional<Item>()>& next,
                    const std::function<Result(const Item&)>& compute,
                    const std::function<void(Result&&)>& deliver)
{
    if (threads <= 1) {
        while (std::optional<Item> item = next())
            deliver(compute(*item));
        return;
    }

    const std::size_t window = threads * ItemsInFlightAThread;
    std::mutex mutex;
    std::condition_variable spaceFreed;  // a worker may take another item
    std::condition_variable resultDone;  // the writer may deliver another result
    std::vector<std::optional<Result>> slots(window);  // result k at k % window
    std::size_t taken = 0;      // items handed to workers
    std::size_t delivered = 0;  // results delivered
    bool exhausted = false;     // next() said there are no more
    bool stopped = false;       // a failure, or the writer gave up
    std::exception_ptr failure;

    const auto fail = [&](std::exception_ptr error) {
        if (!failure)
            failure = std::move(error);
        stopped = true;
        spaceFreed.notify_all();
        resultDone.notify_all();
    };

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            spaceFreed.wait(lock, [&] { return stopped || exhausted || taken - delivered < window; });
            if (stopped || exhausted)
                return;
            std::optional<Item> item;
            try {
                item = next();
            } catch (...) {
                fail(std::current_exception());
                return;
            }
            if (!item) {
                exhausted = true;
                resultDone.notify_all();
                spaceFreed.notify_all();
                return;
            }
            const std::size_t k = taken++;
            lock.unlock();
            std::optional<Result> result;
            std::exception_ptr error;
            try {
                result.emplace(compute(*item));
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            if (error) {
                fail(error);
                return;
            }
            slots[k % window] = std::move(result);
            if (k == delivered)
                resultDone.notify_all();
        }
    };

    const FloatingPointState state = currentFloatingPointState();
    std::vector<std::thread> workers;
    // Joins the workers however this function is left.
    struct Joiner {
        std::vector<std::thread>& workers;
        std::function<void()> stop;
        ~Joiner()
        {
            stop();
            for (std::thread& worker : workers)
                if (worker.joinable())
                    worker.join();
        }
    } joiner{workers, [&] {
                 const std::lock_guard guard(mutex);
                 stopped = true;
                 spaceFreed.notify_all();
             }};
    for (unsigned t = 0; t < threads; ++t)
        workers.push_back(startThreadUnder(state, work));

    std::unique_lock lock(mutex);
    for (;;) {
        resultDone.wait(lock, [&] {
            return stopped || slots[delivered % window].has_value() || (exhausted && delivered == taken);
        });
        if (stopped)
            break;
        std::optional<Result>& slot = slots[delivered % window];
        if (!slot)
            break;  // every item delivered
        Result result = std::move(*slot);
        slot.reset();
        ++delivered;
        spaceFreed.notify_all();
        lock.unlock();
        try {
            deliver(std::move(result));
        } catch (...) {
            lock.lock();
            fail(std::current_exception());
            break;
        }
        lock.lock();
    }
    const std::exception_ptr error = failure;
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
}

}  // namespace rtl
