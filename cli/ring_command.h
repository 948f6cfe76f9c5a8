// halomark-ring, the command-line ring writer, as functions: the argument
// handling apart from the writing, so that each can be driven on its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/ordered_work.h"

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
    bool help = false;     // --help: the help is shown, nothing else is done
    bool version = false;  // --version (without --help): the version is shown
    // The ring request the options make. Its centres are the one of --lat
    // and --lon (unnamed), or none when they come from centresFile, which
    // is read when the command runs.
    formats::RingSet request;
    std::string centresFile;  // the path as given, or StandardStream; empty for --lat and --lon
    // --centres-format; without it the extension tells, or for standard
    // input the content.
    std::optional<formats::CentreFormat> centresFormat;
    formats::FileFormat to = formats::FileFormat::Plt;
    std::string output;       // the path as given, or StandardStream; empty with outputDirectory
    std::string outputDirectory;  // --output-dir as given
    // The chosen coordinate format, whose formatter shows the centre in the closing line.
    const geodesy::PositionFormat* format = nullptr;
};

// The arguments after the program's name. Throws BadArgument; touches no file.
RingCommand parseRingCommand(const std::vector<std::string_view>& arguments);

// Reads the centre file, if any, writes the file or files (or the help text)
// and one line on `out`, or the failure on `err`. A progress line goes to
// `err` for more than 1000 rings when `err` is a terminal.
// Returns the exit status: 0 written, 1 input/output failure, 2 a centre
// file that cannot be read as one (nothing written then).
int executeRingCommand(const RingCommand& command, std::FILE* out, std::FILE* err);

// Both: 0 written, 1 input/output failure, 2 bad argument.
int runRingCommand(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err);

}  // namespace cli
