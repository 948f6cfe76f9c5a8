// The file halomark-ring writes: an OziExplorer track through ring/, the
// other formats through formats/, with the same rings in each.
#include <cstdio>
#include <string>

#include "cli/ring_output.h"

#include "cli/program.h"

#include "rtl/terminal.h"

namespace cli {

namespace {

// The final count is drawn even when fewer rings than this have passed since the last drawing.
constexpr std::size_t ShowEvery = 100;  // rings between two redrawings of the progress line

}  // namespace

// A null stream_ turns the line off. It is set only for more than ProgressFrom rings on a
// terminal, so 1000 rings show nothing and 1001 do.
ProgressLine::ProgressLine(std::FILE* stream, std::size_t ringsInAll)
    : stream_(ringsInAll > ProgressFrom && rtl::isTerminal(stream) ? stream : nullptr), inAll_(ringsInAll)
{
}

ProgressLine::~ProgressLine() { finish(); }

void ProgressLine::show(std::size_t done)
{
    // The first call always draws; after that a call draws only 100 or more rings on, or at the
    // total. Example: after a drawing at 100, the next is at 200 or at the total.
    if (stream_ == nullptr || (shown_ && done < lastShown_ + ShowEvery && done != inAll_))
        return;
    std::fprintf(stream_, "\r%.*s: %zu of %zu rings", static_cast<int>(ProgramName.size()), ProgramName.data(), done,
                 inAll_);
    std::fflush(stream_);
    shown_ = true;
    lastShown_ = done;
}

void ProgressLine::finish()
{
    // The line break follows only a drawing, and shown_ is reset, so a second call, as from the
    // destructor, adds nothing.
    if (shown_)
        std::fputc('\n', stream_);
    shown_ = false;
}

formats::RingSet ringSetOf(const RingCommand& command, std::vector<formats::Centre> centres)
{
    formats::RingSet set = command.request;
    set.centres = std::move(centres);
    return set;
}

std::function<void(std::size_t, std::size_t)> progressOfFile(ProgressLine& progress, std::size_t ringsBefore)
{
    // The file's own count is offset by the rings of the files before it; the second argument is
    // ignored.
    return [&progress, ringsBefore](std::size_t done, std::size_t) { progress.show(ringsBefore + done); };
}

void writeRingsFile(const RingCommand& command, const formats::RingSet& set, rtl::FileSink& sink)
{
    formats::writeRingFile(command.to, set, sink);
}

void writeRingsFile(const RingCommand& command, const formats::RingSet& set, const std::string& path)
{
    rtl::FileSink sink(path);
    writeRingsFile(command, set, sink);
}

}  // namespace cli
