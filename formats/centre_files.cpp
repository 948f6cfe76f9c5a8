// What the centre readers share: the table of centre formats, the error,
// the range checks, the recognition of a format by its start, reading a
// file or standard input with the line limit, and the lines of a text.
#include <array>
#include <cmath>

#include "formats/centre_reading.h"
#include "geodesy/DS02GEO.h"

namespace formats {

namespace {

// The entries stand in the order of CentreFormat's values, because centreFormatInfo indexes this
// table by the enum's value. The flag is false for GPX alone, so scanLines applies the line limit
// to waypoint and CSV files only.
constexpr std::array<CentreFormatInfo, 3> CentreFormats{{
    {CentreFormat::Gpx, "gpx", ".gpx", "GPX waypoints", false, readGpxCentres},
    {CentreFormat::OziWaypoints, "wpt", ".wpt", "OziExplorer waypoint file", true, readOziCentres},
    {CentreFormat::Csv, "csv", ".csv", "CSV: columns by their header", true, readCsvCentres},
}};

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Enough of the start to tell the formats apart: the mark, blanks, and the
// waypoint file's first words.
constexpr std::size_t RecognitionBytes = 512;
// readCentreFile reads its input in pieces of this many bytes, 64 KiB, and hands each piece to the
// collector.
constexpr std::size_t ReadPiece = 64 * 1024;

}  // namespace

InputError::InputError(const std::string& path, std::size_t line, const std::string& reason)
    : rtl::Exception(path + ":" + std::to_string(line) + ": " + reason), line_(line)
{
}

std::span<const CentreFormatInfo> centreFormats() noexcept { return CentreFormats; }

const CentreFormatInfo& centreFormatInfo(CentreFormat format) noexcept
{
    // The format must be one of the table's values; no bounds check is made here.
    return CentreFormats[static_cast<std::size_t>(format)];
}

const CentreFormatInfo* centreFormatNamed(std::string_view name) noexcept
{
    // The first entry whose name matches wins, and names are compared case-sensitively.
    for (const CentreFormatInfo& info : CentreFormats)
        if (info.name == name)
            return &info;
    return nullptr;
}

const CentreFormatInfo* centreFormatOfPath(std::string_view path) noexcept
{
    // The extension is matched ignoring case, so "TRACK.GPX" gives the GPX entry.
    for (const CentreFormatInfo& info : CentreFormats)
        if (support::endsWithIgnoringCase(path, info.extension))
            return &info;
    return nullptr;
}

std::string notACentreFileText()
{
    std::string text = "not a ";
    // For three formats this gives "not a .gpx, .wpt or .csv file": i=1 adds ", " and i=2, the
    // last, adds " or ".
    for (std::size_t i = 0; i < CentreFormats.size(); ++i) {
        if (i > 0)
            text += i + 1 == CentreFormats.size() ? " or " : ", ";
        text += CentreFormats[i].extension;
    }
    return text + " file";
}

CentreFormat recognisedCentreFormat(std::string_view start) noexcept
{
    // The mark is dropped first so that a marked waypoint file still matches its first words.
    start = support::withoutByteOrderMark(start).text;
    // The waypoint start must stand at the very beginning; leading blanks are not skipped for it.
    if (start.starts_with(support::OziWaypointFileStart))
        return CentreFormat::OziWaypoints;
    // Blanks are skipped before looking for '<'. Any other text, including empty text, is taken as
    // CSV.
    const std::size_t first = start.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && start[first] == '<')
        return CentreFormat::Gpx;
    return CentreFormat::Csv;
}

CentreFile readCentreText(std::string_view text, const std::string& name, CentreFormat format)
{
    return centreFormatInfo(format).read(text, name);
}

CentreFile readCentreFile(rtl::InputFile& input, std::optional<CentreFormat> format)
{
    support::CentreTextCollector collector(input.name(), format);
    std::string piece(ReadPiece, '\0');
    // The loop ends when read returns 0 bytes. Every byte is kept in the collector, so the whole
    // text is in memory before any parsing.
    while (const std::size_t got = input.read(piece.data(), piece.size()))
        collector.add(std::string_view(piece).substr(0, got));
    // A text shorter than RecognitionBytes is recognised only here.
    const CentreFormat found = collector.finish();
    return readCentreText(collector.text(), collector.name(), found);
}

CentreFile readCentreFile(const std::string& path)
{
    const CentreFormatInfo* format = centreFormatOfPath(path);
    // An unknown extension throws before the file is opened.
    if (format == nullptr)
        throw InputError(path, 0, notACentreFileText());
    rtl::InputFile input(path);
    return readCentreFile(input, format->format);
}

std::vector<Centre> readCentres(rtl::InputFile& input, std::optional<CentreFormat> format)
{
    return readCentreFile(input, format).centres;
}

std::vector<Centre> readCentres(const std::string& path) { return readCentreFile(path).centres; }

namespace support {

std::optional<std::string> positionFault(rtl::Extended latitude, rtl::Extended longitude)
{
    const auto outside = [](const char* what, int limit) {
        return std::string(what) + " outside -" + std::to_string(limit) + ".." + std::to_string(limit);
    };
    // Written as !(x <= limit) so that a NaN also fails, because every comparison with NaN is
    // false.
    if (!(std::fabs(latitude) <= geodesy::LatitudeLimit))
        return outside("latitude", geodesy::LatitudeLimit);
    if (!(std::fabs(longitude) <= geodesy::LongitudeLimit))
        return outside("longitude", geodesy::LongitudeLimit);
    return std::nullopt;
}

UnmarkedText withoutByteOrderMark(std::string_view text) noexcept
{
    if (!text.starts_with(ByteOrderMark))
        return {text, false};
    return {text.substr(ByteOrderMark.size()), true};
}

CentreTextCollector::CentreTextCollector(std::string name, std::optional<CentreFormat> format)
    : name_(std::move(name)), format_(format)
{
}

void CentreTextCollector::add(std::string_view bytes)
{
    text_.append(bytes);
    // Recognition waits until 512 bytes have come; after that, format_ is set and every add scans
    // the new lines.
    if (!format_ && text_.size() >= RecognitionBytes)
        recognise();
    if (format_)
        scanLines(false);
}

CentreFormat CentreTextCollector::finish()
{
    if (!format_)
        recognise();
    // With atEnd true, a CR at the very end counts as a line end.
    scanLines(true);
    return *format_;
}

void CentreTextCollector::recognise() { format_ = recognisedCentreFormat(text_); }

void CentreTextCollector::scanLines(bool atEnd)
{
    if (!centreFormatInfo(*format_).lineLimited)
        return;
    // A line's length leaves out its line end, CR LF, LF or CR.
    const auto refuseBeyond = [&](std::size_t end) {
        // The length runs from lineStart_ to end, which leaves out the line end itself.
        if (end - lineStart_ > MaxLineBytes)
            throw InputError(name_, line_, "a line longer than " + std::to_string(MaxLineBytes) + " bytes");
    };
    while (scanned_ < text_.size()) {
        const std::size_t at = text_.find_first_of("\r\n", scanned_);
        // With no line end in the rest, scanned_ moves to the end but lineStart_ stays, so the
        // next add goes on measuring the same line.
        if (at == std::string::npos) {
            scanned_ = text_.size();
            break;
        }
        refuseBeyond(at);
        // A CR at the end of the bytes so far may be the first half of a CR LF.
        if (text_[at] == '\r' && at + 1 == text_.size() && !atEnd) {
            scanned_ = at;
            return;
        }
        lineStart_ = scanned_ = at + lineEndAt(text_, at);
        ++line_;
    }
    // The unfinished last line is checked too, so a long line with no line end throws during add
    // rather than only at finish.
    refuseBeyond(text_.size());
}

std::size_t lineEndAt(std::string_view text, std::size_t at) noexcept
{
    if (at >= text.size())
        return 0;
    if (text[at] == '\n')
        return 1;
    if (text[at] != '\r')
        return 0;
    // CR LF gives 2 and a lone CR gives 1.
    return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

std::vector<std::string_view> centreFileLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Empty lines are kept: "a\r\n\r\nb" gives "a", "", "b".
    for (std::size_t at; (at = text.find_first_of("\r\n", start)) != std::string_view::npos;) {
        lines.push_back(text.substr(start, at - start));
        start = at + lineEndAt(text, at);
    }
    // A final line end adds no empty line ("a\n" gives just "a"), and empty text gives no lines.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string asciiLowerCase(std::string_view text)
{
    std::string lower(text);
    // Only A to Z change; the bytes of multi-byte UTF-8 characters are left as they are.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace support

}  // namespace formats
