// halomark-ring: writes a range-ring track file from the command line.
#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ring_command.h"
#include "rtl/command_line.h"
#include "rtl/temporary_files.h"

int main(int argc, char** argv)
{
    // The date-and-time text of each point follows the user's locale; the
    // numbers in the file always use ".".
    std::setlocale(LC_ALL, "");
    // Ctrl-C, SIGTERM or SIGHUP leave no temporary beside a target.
    rtl::removeTemporariesOnTermination();
    // UTF-8 on every platform (on Windows from the wide command line).
    const std::vector<std::string> texts = rtl::commandLineArguments(argc, argv);
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    return cli::runRingCommand(arguments, stdout, stderr);
}
