// The program's command-line arguments as UTF-8 texts. On POSIX systems
// they are the bytes the program was started with (UTF-8 where the locale
// is); on Windows they come from the wide command line, since the C
// library's argv there is in the ANSI code page and loses every character
// that page lacks (command_line_posix.cpp, command_line_windows.cpp).
#pragma once

#include <string>
#include <vector>

namespace rtl {

// The arguments after the program's name, in order. `argc` and `argv` are
// main's; Windows reads its own command line instead and uses them only
// where that cannot be read.
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace rtl
