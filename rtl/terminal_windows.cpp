// Whether a stream is a console on Windows: the C library's _isatty on its
// descriptor (true for a console, false for a file or a pipe).
#include "rtl/terminal.h"

#include <io.h>
#include <stdio.h>

namespace rtl {

bool isTerminal(std::FILE* stream) noexcept
{
    if (stream == nullptr)
        return false;
    const int descriptor = ::_fileno(stream);
    return descriptor >= 0 && ::_isatty(descriptor) != 0;
}

}  // namespace rtl
