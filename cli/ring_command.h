// halomark-ring, the command-line ring writer, as functions: the argument
// handling apart from the writing, so that each can be driven on its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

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

// What to write, with the defaults of the main window's Create command.
struct RingRequest {
    TGeoPosition centre;
    std::int32_t firstRadius = 0;   // metres
    std::int32_t secondRadius = 0;  // metres; equal to firstRadius for one ring
    std::int32_t ellipsoid = 0;
    std::int32_t colour = 5;
    std::int32_t fillStyle = 1;
    std::string description;  // Windows-1252
    std::string output;       // the path as given
};

struct RingCommand {
    bool help = false;
    RingRequest request;
    // The formatter of the chosen coordinate format, for the closing line.
    std::string (*showCentre)(std::int32_t kind, double value) = nullptr;
};

// The arguments after the program's name. Throws BadArgument; touches no file.
RingCommand parseRingCommand(const std::vector<std::string_view>& arguments);

// Writes the file (or the help text) and one line on `out` or `err`.
// Returns the exit status: 0 written, 1 input/output failure.
int executeRingCommand(const RingCommand& command, std::FILE* out, std::FILE* err);

// Both: 0 written, 1 input/output failure, 2 bad argument.
int runRingCommand(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err);

}  // namespace cli
