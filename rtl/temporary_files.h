// The temporary files a run has beside their targets, removed when the
// program is ended from outside: by SIGINT, SIGTERM or SIGHUP on POSIX, by
// the console's Ctrl+C, Ctrl+Break, closing, logoff or shutdown on Windows.
// The target a temporary would have replaced stays as it was.
//
// The list is kept so that the POSIX signal handler may read it: an entry's
// path is prepared in the platform's form when it is listed, and the handler
// only removes files (unlink) and re-raises the signal with its default
// action, so the exit status is the signal's. On Windows the console's
// handler runs on a thread of its own and takes the list's lock, which it
// then keeps until the process ends.
#pragma once

#include <string>

namespace rtl {

// Installs the handlers; once is enough. A signal that the program was
// started with ignored (nohup's SIGHUP) stays ignored. Without this call a
// signal ends the program as it always does, leaving its temporaries.
void removeTemporariesOnTermination();

// While held, no termination removes files or ends the program on POSIX
// (the signals wait, blocked on this thread) and the Windows handler waits
// for the lock: what is done meanwhile is done whole. Nests.
class TerminationHeld {
public:
    TerminationHeld();
    ~TerminationHeld();
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;
};

struct TemporaryEntry;

// One path on the list, from list() until unlist() or destruction. The
// path is listed before its file is created, so that no moment passes with
// the file there and not listed.
class ListedTemporary {
public:
    ListedTemporary() = default;
    ~ListedTemporary() { unlist(); }
    ListedTemporary(ListedTemporary&& other) noexcept;
    ListedTemporary& operator=(ListedTemporary&& other) noexcept;

    // `path` as the file functions take it (UTF-8). Throws std::bad_alloc.
    void list(const std::string& path);
    void unlist() noexcept;

private:
    TemporaryEntry* entry_ = nullptr;
};

// What the handlers do, for the tests: removes every listed file now.
void removeListedTemporaries() noexcept;

}  // namespace rtl
