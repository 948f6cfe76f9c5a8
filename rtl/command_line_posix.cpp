// The arguments on POSIX systems: main's argv, as given.
#include "rtl/command_line.h"

namespace rtl {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace rtl
