// Runs a check as a user whom permission bits refuse. Root may read and write
// anything, so a test of a read-only file means nothing as root (as in CI):
// there the check runs in a child process that has become "nobody". The
// check returns 0 on success or a code of its own; no test assertion may be
// used inside it, as the child's report would be lost.
#pragma once

#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

// The check's result, or -1 when the child could not give up its
// privileges or did not end normally.
inline int runUnprivileged(const std::function<int()>& check)
{
    if (::geteuid() != 0)
        return check();
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(255);
        ::_exit(check());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace test_support
