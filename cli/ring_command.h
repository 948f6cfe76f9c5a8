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
    // The centre of --lat and --lon (unnamed); empty when the centres come
    // from centresFile, which is read when the command runs.
    std::vector<formats::Centre> centres;
    std::string centresFile;  // the path as given, or StandardStream; empty for --lat and --lon
    // --centres-format; without it the extension tells, or for standard
    // input the content.
    std::optional<formats::CentreFormat> centresFormat;
    std::vector<ring::Radius> radii;  // at least one, in the order given
    int points = ring::DefaultRingPoints;
    std::int32_t ellipsoid = ring::CreateEllipsoid;
    std::int32_t fillStyle = ring::CreateFillStyle;  // plt only
    std::optional<std::int32_t> colour;              // plt and kml; the format's default when none
    int lineWidth = formats::DefaultLineWidth;       // kml only
    int radials = 0;                                 // spokes a centre
    rtl::Extended radialStart = 0;                   // degrees clockwise from north, -360..360
    // --rings and --interval, when they gave the radii.
    std::optional<std::int32_t> ringCount;
    std::optional<ring::Radius> ringInterval;
    std::optional<std::string> description;          // plt only, Windows-1252
    formats::FileFormat to = formats::FileFormat::Plt;
    bool polygons = false;    // geojson only
    unsigned threads = rtl::machineThreads();  // --threads, 1..MaxThreads of argument_checks.h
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
