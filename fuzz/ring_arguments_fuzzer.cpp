// halomark-ring's argument handling on arbitrary argument lists (the input
// split at NUL bytes): a bad argument is reported with a message (status 2);
// a valid list is written, to a scratch file whatever path it named, and
// ends with status 0 or 1. Any other exception or a crash is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ring_command.h"
#include "fuzz/scratch_directory.h"

namespace {

std::FILE* nullStream()
{
    static std::FILE* stream = std::fopen("/dev/null", "w");
    return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        pieces.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    const std::vector<std::string_view> arguments(pieces.begin(), pieces.end());

    cli::RingCommand command;
    try {
        command = cli::parseRingCommand(arguments);
    } catch (const cli::BadArgument& error) {
        if (std::string_view(error.what()).empty())
            std::abort();
        return 0;
    }
    // Never write where the input says: it may name any file of this machine.
    command.output = fuzz::scratchDirectory() + "ring.plt";
    command.outputDirectory.clear();
    command.centresFile.clear();
    if (command.request.centres.empty())
        command.request.centres.push_back({});
    const int status = cli::executeRingCommand(command, nullStream(), nullStream());
    if (status != 0 && status != 1)
        std::abort();
    return 0;
}
