// Temporaries on POSIX: a handler for SIGINT, SIGTERM and SIGHUP that
// unlinks the listed files and re-raises the signal with its default action.
// unlink, sigaction and raise are async-signal-safe; the handler touches
// nothing else but the list's atomics and prepared paths.
#include "rtl/temporary_files.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <unistd.h>

#include "rtl/temporary_files_platform.h"

namespace rtl {

namespace {

constexpr int TerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t terminationSet()
{
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : TerminationSignals)
        ::sigaddset(&set, signal);
    return set;
}

extern "C" void onTermination(int signal)
{
    const int savedErrno = errno;
    removeListedTemporaries();
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    ::sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    // Blocked while this handler runs: delivered, with the default action,
    // as the handler returns.
    ::raise(signal);
    errno = savedErrno;
}

// The nesting of TerminationHeld on this thread, and the mask the outermost
// one replaced.
thread_local int heldDepth = 0;
thread_local sigset_t maskBeforeHeld;

}  // namespace

namespace temporary_files {

NativePath nativePath(const std::string& path) { return path; }

void removeNative(const NativePath::value_type* path) noexcept { ::unlink(path); }

}  // namespace temporary_files

void removeTemporariesOnTermination()
{
    for (const int signal : TerminationSignals) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = onTermination;
        // The other termination signals wait while one is handled.
        action.sa_mask = terminationSet();
        ::sigaction(signal, &action, nullptr);
    }
}

TerminationHeld::TerminationHeld()
{
    if (heldDepth++ == 0) {
        const sigset_t set = terminationSet();
        ::pthread_sigmask(SIG_BLOCK, &set, &maskBeforeHeld);
    }
}

TerminationHeld::~TerminationHeld()
{
    if (--heldDepth == 0)
        ::pthread_sigmask(SIG_SETMASK, &maskBeforeHeld, nullptr);
}

}  // namespace rtl
