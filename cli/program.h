// What halomark-ring says of itself: its name, its version and its exit
// statuses, each in one place.
#pragma once

#include <span>
#include <string_view>

#include "formats/formats.h"

namespace cli {

using formats::ProgramName;

// The project's version, as the build gives it: "1.0.0".
std::string_view programVersion() noexcept;

// The exit statuses, and what each means in the help and the manual page.
inline constexpr int ExitWritten = 0;
inline constexpr int ExitIoFailure = 1;
inline constexpr int ExitBadArgument = 2;

struct ExitStatus {
    int status;
    std::string_view meaning;  // "written", for "Exit status: 0 written, ..."
};
inline constexpr ExitStatus ExitStatuses[] = {
    {ExitWritten, "written"},
    {ExitIoFailure, "input/output failure"},
    {ExitBadArgument, "bad argument"},
};

}  // namespace cli
