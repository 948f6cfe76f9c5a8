// Whether a stream is a terminal on POSIX: isatty on its descriptor.
#include "rtl/terminal.h"

#include <stdio.h>
#include <unistd.h>

namespace rtl {

bool isTerminal(std::FILE* stream) noexcept
{
    if (stream == nullptr)
        return false;
    const int descriptor = ::fileno(stream);
    return descriptor >= 0 && ::isatty(descriptor) == 1;
}

}  // namespace rtl
