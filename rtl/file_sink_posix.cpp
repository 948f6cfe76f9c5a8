// Standard output on POSIX: write(2) on descriptor 1.
#include "rtl/file_sink.h"

#include <cerrno>
#include <unistd.h>

#include "rtl/errors.h"

namespace rtl {

void writeStandardOutput(std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        // A signal interrupting the write retries it.
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            raiseIoError(errno, std::string(StandardOutputName));
        // A short write moves on past the bytes it took, so the loop ends only when all are
        // written or an error throws.
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace rtl
