// halomark-ring, the command-line ring writer, as functions: the argument
// handling apart from the writing, so that each can be driven on its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"

namespace cli {

// A bad argument; what() is the one line shown, naming the argument.
class BadArgument : public std::exception {
public:
    explicit BadArgument(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

struct RingCommand {
    bool help = false;
    ring::RingRequest request;  // the Create command's values where no option says otherwise
    std::string output;         // the path as given
    // The chosen coordinate format, whose formatter shows the centre in the closing line.
    const geodesy::PositionFormat* format = nullptr;
};

// The arguments after the program's name. Throws BadArgument; touches no file.
RingCommand parseRingCommand(const std::vector<std::string_view>& arguments);

// Writes the file (or the help text) and one line on `out` or `err`.
// Returns the exit status: 0 written, 1 input/output failure.
int executeRingCommand(const RingCommand& command, std::FILE* out, std::FILE* err);

// Both: 0 written, 1 input/output failure, 2 bad argument.
int runRingCommand(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err);

}  // namespace cli
