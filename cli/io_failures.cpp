// halomark-ring's line for an input/output failure: the path, then what is
// wrong with it in the words both programs use (rtl::ioFailureExplained).
#include "cli/io_failures.h"

namespace cli {

std::string ioFailureText(FileAccess access, const std::string& path, const rtl::InOutError& error)
{
    const bool reading = access == FileAccess::Read;
    return std::string(reading ? "cannot read " : "cannot write ") + path + ": " +
           rtl::ioFailureExplained(reading ? rtl::IoAccess::Read : rtl::IoAccess::Write, path, error);
}

}  // namespace cli
