// The table of ring-file formats with their writers, and the names of rings.
#include <array>

#include "formats/text_support.h"

namespace formats {

namespace {

// fileFormatInfo indexes this array by the enum's value, so the entries must stay in FileFormat's
// order (Plt, Gpx, Kml, GeoJson, Csv).
constexpr std::array<FileFormatInfo, 5> Formats{{
    {FileFormat::Plt, "plt", ".plt", "OziExplorer track", writePlt},
    {FileFormat::Gpx, "gpx", ".gpx", "GPX 1.1, a track a ring or radial", writeGpx},
    {FileFormat::Kml, "kml", ".kml", "KML 2.2, a folder a centre", writeKml},
    {FileFormat::GeoJson, "geojson", ".geojson", "GeoJSON, a feature a ring or radial", writeGeoJson},
    {FileFormat::Csv, "csv", ".csv", "CSV: a row a point, named in full", writeCsv},
}};

}  // namespace

std::span<const FileFormatInfo> fileFormats() noexcept { return Formats; }

const FileFormatInfo& fileFormatInfo(FileFormat format) noexcept
{
    return Formats[static_cast<std::size_t>(format)];
}

const FileFormatInfo* fileFormatNamed(std::string_view name) noexcept
{
    // --to names are matched exactly, case included, and the first match is returned.
    for (const FileFormatInfo& info : Formats)
        if (info.name == name)
            return &info;
    return nullptr;
}

const FileFormatInfo* fileFormatOfPath(std::string_view path) noexcept
{
    // The table's extensions are tried first. ".json" belongs to no entry, so it is checked only
    // afterwards, as a second name for GeoJSON.
    for (const FileFormatInfo& info : Formats)
        if (support::endsWithIgnoringCase(path, info.extension))
            return &info;
    if (support::endsWithIgnoringCase(path, ".json"))
        return &fileFormatInfo(FileFormat::GeoJson);
    return nullptr;
}

void writeRingFile(FileFormat format, const RingSet& set, rtl::FileSink& sink)
{
    fileFormatInfo(format).write(set, sink);
    // Commit runs only after the writer has returned, so a writer that throws leaves the sink
    // uncommitted.
    sink.commit();
}

void writeRingFile(FileFormat format, const RingSet& set, const std::string& path)
{
    rtl::FileSink sink(path);
    writeRingFile(format, set, sink);
}

std::string ringName(const Centre& centre, const ring::Radius& radius)
{
    std::string name = ring::ringDescription(radius);
    if (!centre.name.empty()) {
        // With a named centre, "Range ring at 1.5km." loses its full stop and becomes "Range ring
        // at 1.5km around Harbour.". An unnamed centre keeps the description as it is.
        name.pop_back();  // the full stop, which comes after the centre
        name += " around " + centre.name + ".";
    }
    return name;
}

}  // namespace formats
