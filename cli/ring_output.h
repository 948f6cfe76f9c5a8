// Writing what a halomark-ring command asks for: the rings around a list of
// centres as one file of the chosen format, and the progress line.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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
// and each format's fields, without a progress. The centres move into the
// set, which holds the one list of them.
formats::RingSet ringSetOf(const RingCommand& command, std::vector<formats::Centre> centres);

// What set.progress is for writing a file of `ringsBefore` rings into the
// run: tells `progress` (which must outlive the writing) the run's rings
// written so far.
std::function<void(std::size_t, std::size_t)> progressOfFile(ProgressLine& progress, std::size_t ringsBefore);

// Writes `set` (at least one centre) to `path` in the command's format.
// Throws rtl::InOutError.
void writeRingsFile(const RingCommand& command, const formats::RingSet& set, const std::string& path);
// The same into `sink` (a file or standard output), committed when complete.
void writeRingsFile(const RingCommand& command, const formats::RingSet& set, rtl::FileSink& sink);

}  // namespace cli
