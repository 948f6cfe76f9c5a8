// The file halomark-ring writes: an OziExplorer track through ring/, the
// other formats through formats/, with the same rings in each.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/ring_output.h"

#include "cli/program.h"

#include "ring/DS04RING.h"
#include "rtl/terminal.h"

namespace cli {

namespace {

constexpr std::size_t ShowEvery = 100;  // rings between two redrawings of the progress line

void writeTrack(const RingCommand& command, std::span<const formats::Centre> centres, const std::string& path)
{
    std::vector<ring::TrackRing> rings;
    for (const formats::Centre& centre : centres)
        for (const ring::Radius& radius : command.radii)
            rings.push_back({centre.position, radius});
    const std::string description =
        command.description ? *command.description : ring::tracksDescription(command.radii);
    ring::writeRingsTrack(rings, command.points, command.ellipsoid, command.fillStyle, command.colour, description,
                          path);
}

}  // namespace

ProgressLine::ProgressLine(std::FILE* stream, std::size_t ringsInAll)
    : stream_(ringsInAll > ProgressFrom && rtl::isTerminal(stream) ? stream : nullptr), inAll_(ringsInAll)
{
}

ProgressLine::~ProgressLine() { finish(); }

void ProgressLine::show(std::size_t done)
{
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
    if (shown_)
        std::fputc('\n', stream_);
    shown_ = false;
}

void writeRingsFile(const RingCommand& command, std::span<const formats::Centre> centres, const std::string& path,
                    ProgressLine& progress, std::size_t ringsBefore)
{
    if (command.to == formats::FileFormat::Plt) {
        writeTrack(command, centres, path);
        progress.show(ringsBefore + centres.size() * command.radii.size());
        return;
    }
    formats::RingSet set;
    set.centres.assign(centres.begin(), centres.end());
    set.radii = command.radii;
    set.points = command.points;
    set.ellipsoid = command.ellipsoid;
    set.polygons = command.polygons;
    set.progress = [&progress, ringsBefore](std::size_t done, std::size_t) { progress.show(ringsBefore + done); };
    switch (command.to) {
    case formats::FileFormat::Gpx: formats::writeGpx(set, path); break;
    case formats::FileFormat::Kml: formats::writeKml(set, path); break;
    case formats::FileFormat::GeoJson: formats::writeGeoJson(set, path); break;
    case formats::FileFormat::Csv: formats::writeCsv(set, path); break;
    case formats::FileFormat::Plt: break;
    }
}

}  // namespace cli
