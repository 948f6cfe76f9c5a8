// Whether a standard stream is shown on a terminal, as a progress line
// needs to know: the platform's isatty (terminal_posix.cpp) behind one call.
#pragma once

#include <cstdio>

namespace rtl {

// True when `stream` (an open stdio stream, such as stderr) is connected to
// a terminal or console; false for a file, a pipe or a stream without a
// descriptor.
bool isTerminal(std::FILE* stream) noexcept;

}  // namespace rtl
