// Create's work in the Ring Set window, on a thread of its own so that the
// window goes on answering: the file (or one a centre, all moved over their
// targets together or none) written as halomark-ring writes it, the rings
// written counted as they go, and the work stopped on request after the ring
// being written, every old file kept and no temporary left (a file not
// committed removes its temporary: rtl::FileSink, rtl::ReplacementBatch).
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "formats/formats.h"

namespace forms {

class RingSetWork {
public:
    // What is written: `set` (every centre, each with its own values) in
    // `format`, into the one file paths[0] or, `oneFileEach`, a centre into
    // each of `paths` (one a centre, in the order of set.centres).
    struct Job {
        formats::RingSet set;
        formats::FileFormat format = formats::FileFormat::Plt;
        std::vector<std::string> paths;
        bool oneFileEach = false;
    };

    enum class Outcome { Written, Cancelled, Failed };

    // Starts the work at once, on a thread under the calling thread's
    // floating-point state (the 80-bit results depend on it to the last
    // bit). `wake` is called on the work's thread after a ring is written
    // and once the work has ended, once until woken() is called (so that a
    // window's queue never fills with them); never once stop() has begun.
    RingSetWork(Job job, std::function<void()> wake);
    // stop().
    ~RingSetWork();
    RingSetWork(const RingSetWork&) = delete;
    RingSetWork& operator=(const RingSetWork&) = delete;

    // Asks the work to stop after the ring being written: no file is moved
    // over its target then. Too late once the files are being moved.
    void cancel() noexcept;
    // cancel(), no wake after it, and waits for the thread.
    void stop() noexcept;
    // The wake has been taken: the next ring written, or the end, wakes
    // again. Call it before reading the progress.
    void woken() noexcept { wakePending_.store(false); }

    // The rings written so far, of every file, and the rings of all.
    std::size_t ringsDone() const noexcept { return ringsDone_.load(); }
    std::size_t ringsInAll() const noexcept { return ringsInAll_; }
    // Whether the work has ended; then finish() does not wait.
    bool ended() const noexcept { return ended_.load(); }

    // Waits for the thread, then tells how the work ended. Failed: failure()
    // is the exception, failedPath() the file it met.
    Outcome finish();
    std::exception_ptr failure() const { return failure_; }
    const std::string& failedPath() const { return failedPath_; }

private:
    void run();
    void wake();

    Job job_;
    std::function<void()> wake_;
    std::size_t ringsInAll_ = 0;
    std::atomic<std::size_t> ringsDone_{0};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> ended_{false};
    std::atomic<bool> wakePending_{false};
    std::mutex wakeMutex_;
    bool wakesAllowed_ = true;  // under wakeMutex_
    // Written by the thread before ended_ is set.
    Outcome outcome_ = Outcome::Written;
    std::exception_ptr failure_;
    std::string failedPath_;
    std::thread thread_;
};

}  // namespace forms
