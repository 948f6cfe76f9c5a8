// The track file writer: one range ring (or two) as an OziExplorer track file.
//
// The file has six header lines, then one line per point; every line ends in
// CR LF. Numbers always use "." as the decimal separator, whatever the locale:
// a comma would split the comma-separated point lines into the wrong fields.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/file_sink.h"
#include "rtl/number_format.h"
#include "rtl/ordered_work.h"

namespace {

constexpr std::string_view HeaderLines[] = {
    "OziExplorer Track Point File Version 2.1",
    "WGS 84",  // always, whatever ellipsoid the points were computed on
    "Altitude is in Feet",
    "Reserved 3",
};

// The point count line: these values, although 361 or 722 point lines follow.
constexpr std::string_view OneRingPointCount = "360";
constexpr std::string_view TwoRingsPointCount = "720";

// Pieces of the track line: 0, line width 1, colour, description, 0, track
// type 10 (closed polygon), fill style, colour.
constexpr std::string_view TrackLineStart = "0,1,";
constexpr std::string_view FieldSeparator = ",";
constexpr std::string_view TrackLineMiddle = ",0,10,";

constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t MaxLineLength = 250;
constexpr std::size_t ColourTextLength = 8;
constexpr int LastAzimuth = 360;                  // degrees; closes the ring on azimuth 0

// A point line's latitude and longitude fields and the separator after them.
std::string positionText(rtl::Extended latitude, rtl::Extended longitude)
{
    std::string text = rtl::formatFixed(latitude, 11, 6);
    text += FieldSeparator;
    text += rtl::formatFixed(longitude, 11, 6);
    text += FieldSeparator;
    return text;
}

bool sameSecond(const rtl::LocalDateTime& a, const rtl::LocalDateTime& b)
{
    return a.second == b.second && a.minute == b.minute && a.hour == b.hour && a.day == b.day &&
           a.month == b.month && a.year == b.year;
}

class TrackWriter {
public:
    TrackWriter(rtl::FileSink& sink, const rtl::LocalClock& clock) : file_(sink), clock_(clock) {}

    void writeLine(std::string line)
    {
        if (line.size() > MaxLineLength)
            line.resize(MaxLineLength);
        line.append(LineEnd);
        file_.write(line);
    }

    // One point: latitude, longitude, point code 0, altitude 0, then the
    // moment as a day count and as text, each from its own clock reading.
    void writePoint(rtl::Extended latitude, rtl::Extended longitude, int pointCode = 0)
    {
        writePoint(positionText(latitude, longitude), pointCode);
    }

    // The same with the position's fields already formatted by positionText.
    void writePoint(std::string_view position, int pointCode)
    {
        std::string line;
        line.reserve(80);
        line += position;
        line += rtl::formatInteger(pointCode, 1);
        line += FieldSeparator;
        line += rtl::formatInteger(0, 7);
        line += FieldSeparator;
        line += dayCountText(clock_());
        line += FieldSeparator;
        line += dateTimeText(clock_());
        writeLine(std::move(line));
    }

    // A whole ring takes about a millisecond, so most lines read the moment
    // of the line before; its texts are reused rather than formed again.
    const std::string& dayCountText(const rtl::LocalDateTime& moment)
    {
        if (!dayCountMoment_ || moment != *dayCountMoment_) {
            dayCountMoment_ = moment;
            dayCountText_ = rtl::formatFixed(rtl::dayCount(moment), 13, 7);
        }
        return dayCountText_;
    }

    // The text shows the moment to the second.
    const std::string& dateTimeText(const rtl::LocalDateTime& moment)
    {
        if (!dateTimeMoment_ || !sameSecond(moment, *dateTimeMoment_)) {
            dateTimeMoment_ = moment;
            dateTimeText_ = rtl::dateTimeText(moment);
        }
        return dateTimeText_;
    }

    // The 361 points of one ring, azimuth rising from 0 or falling from 360.
    void writeRing(TGeoPosition centre, std::int32_t radius, std::int32_t ellipsoid, bool rising)
    {
        const geodesy::DirectFromStart start(ellipsoid, centre.Latitude, centre.Longitude);
        for (int step = 0; step <= LastAzimuth; ++step) {
            rtl::Extended latitude, longitude;
            start.solve(rising ? step : LastAzimuth - step, radius, latitude, longitude);
            writePoint(latitude, longitude);
        }
    }

private:
    rtl::FileSink& file_;
    const rtl::LocalClock& clock_;
    std::optional<rtl::LocalDateTime> dayCountMoment_;  // the moment dayCountText_ shows
    std::string dayCountText_;
    std::optional<rtl::LocalDateTime> dateTimeMoment_;  // the moment dateTimeText_ shows
    std::string dateTimeText_;
};

// Lines 1 to 6: the four fixed lines, the track line and the point count.
void writeHeader(TrackWriter& writer, std::int32_t fillStyle, std::int32_t colour, std::string_view description,
                 std::string_view pointCount)
{
    const std::string descriptionField =
        rtl::formatText(CommaToBar(description), ring::TrackDescriptionWidth).substr(0, ring::TrackDescriptionWidth);
    const std::string colourText = std::to_string(colour).substr(0, ColourTextLength);
    for (const std::string_view header : HeaderLines)
        writer.writeLine(std::string(header));

    std::string trackLine(TrackLineStart);
    trackLine += colourText;
    trackLine += FieldSeparator;
    trackLine += descriptionField;
    trackLine += TrackLineMiddle;
    trackLine += rtl::formatInteger(fillStyle, 1);
    trackLine += FieldSeparator;
    trackLine += colourText;
    writer.writeLine(std::move(trackLine));
    writer.writeLine(std::string(pointCount));
}

}  // namespace

std::string CommaToBar(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c == ',')
            c = '|';
    return result;
}

namespace {

// WriteRingTrack's lines, into `sink`, which the caller commits.
void writeRingTrackTo(rtl::FileSink& sink, TGeoPosition centre, std::int32_t firstRadius, std::int32_t secondRadius,
                      std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                      std::string_view description, const rtl::LocalClock& clock)
{
    const bool oneRing = firstRadius == secondRadius;
    if (oneRing)
        fillStyle = ring::UnfilledStyle;

    TrackWriter writer(sink, clock);
    writeHeader(writer, fillStyle, colour, description, oneRing ? OneRingPointCount : TwoRingsPointCount);
    writer.writeRing(centre, firstRadius, ellipsoid, true);
    if (!oneRing)
        writer.writeRing(centre, secondRadius, geodesy::Wgs84EllipsoidCode, false);
}

}  // namespace

void WriteRingTrack(TGeoPosition centre, std::int32_t firstRadius, std::int32_t secondRadius,
                    std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                    std::string_view description, const std::string& fileName,
                    const rtl::LocalClock& clock)
{
    // Written beside the target and moved over it only once complete: a
    // failure leaves no half-written track and the replaced file as it was.
    rtl::FileSink sink(fileName);
    writeRingTrackTo(sink, centre, firstRadius, secondRadius, ellipsoid, fillStyle, colour, description, clock);
    sink.commit();
}

namespace ring {

namespace {

constexpr int BreakFlag = 1;  // field 3 of a point line: no line from the point before

// A ring's position fields, one a point, as positionText formats them.
struct RingPositions {
    std::size_t index = 0;  // the ring's index in the track
    std::string texts;
    std::vector<std::size_t> ends;  // where each point's text ends in `texts`

    RingPositions(std::size_t ringIndex, const std::vector<TGeoPosition>& points) : index(ringIndex)
    {
        ends.reserve(points.size());
        for (const TGeoPosition& point : points) {
            texts += positionText(point.Latitude, point.Longitude);
            ends.push_back(texts.size());
        }
    }
    std::size_t count() const noexcept { return ends.size(); }
    std::string_view position(std::size_t k) const
    {
        const std::size_t start = k == 0 ? 0 : ends[k - 1];
        return std::string_view(texts).substr(start, ends[k] - start);
    }
};

// The set WriteRingTrack writes: one ring, or two of different radii around
// one centre, whole metres, one point a degree.
bool isOneOrTwoRingForm(std::span<const TrackRing> rings, int points)
{
    if (points != DefaultRingPoints || rings.empty() || rings.size() > 2)
        return false;
    for (const TrackRing& ring : rings)
        if (!ring.radius.wholeMetres())
            return false;
    if (rings.size() == 1)
        return true;
    return rings[0].centre.Latitude == rings[1].centre.Latitude &&
           rings[0].centre.Longitude == rings[1].centre.Longitude && rings[0].radius.metres != rings[1].radius.metres;
}

}  // namespace

void writeRingsTrack(std::span<const TrackRing> rings, int points, std::int32_t ellipsoid, std::int32_t fillStyle,
                     std::int32_t colour, std::string_view description, rtl::FileSink& sink,
                     const rtl::LocalClock& clock, const RingWork& work)
{
    writeRingsTrack(rings, {}, points, ellipsoid, fillStyle, colour, description, sink, clock, work);
}

void writeRingsTrack(std::span<const TrackRing> rings, std::span<const RadialPath> spokes, int points,
                     std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                     std::string_view description, rtl::FileSink& sink, const rtl::LocalClock& clock,
                     const RingWork& work)
{
    const auto told = [&work](std::size_t done, std::size_t inAll) {
        if (work.progress)
            work.progress(done, inAll);
    };
    if (spokes.empty() && isOneOrTwoRingForm(rings, points)) {
        const auto first = static_cast<std::int32_t>(rings.front().radius.metres);
        const auto second = static_cast<std::int32_t>(rings.back().radius.metres);
        writeRingTrackTo(sink, rings.front().centre, first, second, ellipsoid, fillStyle, colour, description, clock);
        told(rings.size(), rings.size());
        return;
    }
    if (rings.size() == 1)
        fillStyle = ring::UnfilledStyle;
    TrackWriter writer(sink, clock);
    std::size_t pointLines = rings.size() * static_cast<std::size_t>(points);
    for (const RadialPath& spoke : spokes)
        pointLines += spoke.points.size();
    writeHeader(writer, fillStyle, colour, description, std::to_string(pointLines));
    // The workers compute a ring and format its positions; the moments, read
    // from the clock, are added as each line is written.
    std::size_t next = 0;
    std::size_t done = 0;
    rtl::computeInOrder<std::size_t, RingPositions>(
        static_cast<unsigned>(std::min<std::size_t>(std::max(work.threads, 1U), rings.size())),
        [&]() -> std::optional<std::size_t> {
            if (next == rings.size())
                return std::nullopt;
            return next++;
        },
        [&](const std::size_t& index) {
            const TrackRing& ring = rings[index];
            return RingPositions(index, ringPoints(ring.centre, ring.radius.metres, ellipsoid, points));
        },
        [&](RingPositions&& ring) {
            for (std::size_t k = 0; k < ring.count(); ++k)
                writer.writePoint(ring.position(k), k == 0 && ring.index > 0 ? BreakFlag : 0);
            told(++done, rings.size());
        });
    // Each spoke a segment of its own, from the centre outward.
    for (const RadialPath& spoke : spokes) {
        bool firstPoint = true;
        for (const TGeoPosition& point : spoke.points) {
            writer.writePoint(point.Latitude, point.Longitude, firstPoint ? BreakFlag : 0);
            firstPoint = false;
        }
    }
}

void writeRingsTrack(std::span<const TrackRing> rings, int points, std::int32_t ellipsoid, std::int32_t fillStyle,
                     std::int32_t colour, std::string_view description, const std::string& fileName,
                     const rtl::LocalClock& clock)
{
    rtl::FileSink sink(fileName);
    writeRingsTrack(rings, points, ellipsoid, fillStyle, colour, description, sink, clock);
    sink.commit();
}

}  // namespace ring
