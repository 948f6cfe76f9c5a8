#include "forms/ring_set_work.h"

#include <utility>

#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/floating_point_state.h"
#include "rtl/ordered_work.h"

namespace forms {

namespace {

// Thrown by the progress, on the writing thread, to stop the writer: it
// leaves every writer and file uncommitted.
struct Cancelled {};

}  // namespace

RingSetWork::RingSetWork(Job job, std::function<void()> wake) : job_(std::move(job)), wake_(std::move(wake))
{
    ringsInAll_ = formats::ringTotals(job_.set).rings;
    thread_ = rtl::startThreadUnder(rtl::currentFloatingPointState(), [this] { run(); });
}

RingSetWork::~RingSetWork()
{
    stop();
}

void RingSetWork::cancel() noexcept
{
    cancelled_.store(true);
}

void RingSetWork::stop() noexcept
{
    cancel();
    {
        const std::lock_guard lock(wakeMutex_);
        wakesAllowed_ = false;
    }
    if (thread_.joinable())
        thread_.join();
}

void RingSetWork::wake()
{
    const std::lock_guard lock(wakeMutex_);
    if (wakesAllowed_ && !wakePending_.exchange(true))
        wake_();
}

RingSetWork::Outcome RingSetWork::finish()
{
    if (thread_.joinable())
        thread_.join();
    return outcome_;
}

void RingSetWork::run()
{
    formats::RingSet& set = job_.set;
    std::size_t before = 0;  // the rings of the files written before this one
    std::string writing;     // the file being written
    set.progress = [this, &before](std::size_t done, std::size_t) {
        ringsDone_.store(before + done);
        if (cancelled_.load())
            throw Cancelled{};
        wake();
    };
    try {
        if (cancelled_.load())
            throw Cancelled{};
        if (job_.oneFileEach) {
            // Every file complete beside its target before any is moved.
            rtl::ReplacementBatch batch;
            std::vector<formats::Centre> all = std::move(set.centres);
            for (std::size_t i = 0; i < job_.paths.size(); ++i) {
                set.centres.assign(1, std::move(all[i]));
                writing = job_.paths[i];
                formats::writeRingFile(job_.format, set, writing);
                before += formats::ringTotals(set).rings;
            }
            if (cancelled_.load())
                throw Cancelled{};
            writing.clear();
            batch.commit();
        } else {
            writing = job_.paths.front();
            formats::writeRingFile(job_.format, set, writing);
        }
        outcome_ = Outcome::Written;
    } catch (const Cancelled&) {
        outcome_ = Outcome::Cancelled;
    } catch (const rtl::InOutError& error) {
        outcome_ = Outcome::Failed;
        failure_ = std::current_exception();
        // A batch's move names the target it failed on.
        failedPath_ = error.path().empty() ? writing : error.path();
    } catch (...) {
        outcome_ = Outcome::Failed;
        failure_ = std::current_exception();
        failedPath_ = writing;
    }
    ended_.store(true);
    // The end wakes whatever came before it.
    {
        const std::lock_guard lock(wakeMutex_);
        if (wakesAllowed_) {
            wakePending_.store(true);
            wake_();
        }
    }
}

}  // namespace forms
