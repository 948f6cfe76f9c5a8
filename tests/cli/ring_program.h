// Running the built halomark-ring in the tests, as a user runs it from a
// shell: its exit status and what it printed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/ring/track_file_reading.h"

namespace cli_test {

inline std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// The command line that runs the program with `arguments`, each quoted, in
// the C locale, so that the date-and-time texts are fixed.
inline std::string programCommand(const std::vector<std::string>& arguments)
{
    std::string command = "LC_ALL=C " + shellQuoted(HALOMARK_RING_EXECUTABLE);
    for (const std::string& argument : arguments)
        command += " " + shellQuoted(argument);
    return command;
}

// Runs `command` in a shell with its standard output and error caught in
// files of `scratch`, removed again afterwards.
inline RunResult runShell(const std::string& command, const std::filesystem::path& scratch)
{
    const std::filesystem::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    const int raw =
        std::system((command + " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string())).c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = track_test::readBytes(out);
    result.err = track_test::readBytes(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

inline RunResult runProgram(const std::vector<std::string>& arguments, const std::filesystem::path& scratch)
{
    return runShell(programCommand(arguments), scratch);
}

}  // namespace cli_test
