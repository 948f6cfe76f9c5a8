// Writing what a halomark-ring command asks for: the rings around a list of
// centres as one file of the chosen format, and the progress line.
#pragma once

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>

#include "cli/ring_command.h"
#include "formats/formats.h"

namespace cli {

// A progress line on a terminal: "halomark-ring: 1200 of 3000 rings",
// rewritten in place, shown only for more than ProgressFrom rings and only
// when the stream is a terminal; finish() ends it with a line break.
class ProgressLine {
public:
    static constexpr std::size_t ProgressFrom = 1000;  // rings

    // `stream` the terminal's stream (stderr); `ringsInAll` from 0.
    ProgressLine(std::FILE* stream, std::size_t ringsInAll);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // `done` rings of all written, 0..ringsInAll, counted through every file.
    void show(std::size_t done);
    void finish();

private:
    std::FILE* stream_;
    std::size_t inAll_;
    bool shown_ = false;
    std::size_t lastShown_ = 0;
};

// The ring set the command asks for around `centres`: its rings, radials
// and each format's fields, without a progress.
formats::RingSet ringSetOf(const RingCommand& command, std::span<const formats::Centre> centres);

// Writes the command's rings around `centres` (at least one) to `path` in
// the command's format; `ringsBefore` rings of the run were written before
// this file, for the progress line. Throws rtl::InOutError.
void writeRingsFile(const RingCommand& command, std::span<const formats::Centre> centres, const std::string& path,
                    ProgressLine& progress, std::size_t ringsBefore);
// The same into `sink` (a file or standard output), committed when complete.
void writeRingsFile(const RingCommand& command, std::span<const formats::Centre> centres, rtl::FileSink& sink,
                    ProgressLine& progress, std::size_t ringsBefore);

}  // namespace cli
