// The track file writer: one range ring (or two) as an OziExplorer track file.
//
// The file has six header lines, then one line per point; every line ends in
// CR LF. Numbers always use "." as the decimal separator, whatever the locale:
// a comma would split the comma-separated point lines into the wrong fields.

#include <optional>
#include <string>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/file_sink.h"
#include "rtl/number_format.h"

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
        std::string line;
        line.reserve(80);
        line += rtl::formatFixed(latitude, 11, 6);
        line += FieldSeparator;
        line += rtl::formatFixed(longitude, 11, 6);
        line += FieldSeparator;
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
        TDirectProblem problem;
        problem.Ellipsoid = ellipsoid;
        problem.StartLat = centre.Latitude;
        problem.StartLon = centre.Longitude;
        problem.Distance = radius;
        for (int step = 0; step <= LastAzimuth; ++step) {
            problem.Azimuth = rising ? step : LastAzimuth - step;
            GeodeticDirect(problem);
            writePoint(problem.EndLat, problem.EndLon);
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
                     const rtl::LocalClock& clock)
{
    writeRingsTrack(rings, {}, points, ellipsoid, fillStyle, colour, description, sink, clock);
}

void writeRingsTrack(std::span<const TrackRing> rings, std::span<const RadialPath> spokes, int points,
                     std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                     std::string_view description, rtl::FileSink& sink, const rtl::LocalClock& clock)
{
    if (spokes.empty() && isOneOrTwoRingForm(rings, points)) {
        const auto first = static_cast<std::int32_t>(rings.front().radius.metres);
        const auto second = static_cast<std::int32_t>(rings.back().radius.metres);
        writeRingTrackTo(sink, rings.front().centre, first, second, ellipsoid, fillStyle, colour, description, clock);
        return;
    }
    if (rings.size() == 1)
        fillStyle = ring::UnfilledStyle;
    TrackWriter writer(sink, clock);
    std::size_t pointLines = rings.size() * static_cast<std::size_t>(points);
    for (const RadialPath& spoke : spokes)
        pointLines += spoke.points.size();
    writeHeader(writer, fillStyle, colour, description, std::to_string(pointLines));
    bool firstRing = true;
    for (const TrackRing& ring : rings) {
        bool firstPoint = true;
        for (const TGeoPosition& point : ringPoints(ring.centre, ring.radius.metres, ellipsoid, points)) {
            writer.writePoint(point.Latitude, point.Longitude, firstPoint && !firstRing ? BreakFlag : 0);
            firstPoint = false;
        }
        firstRing = false;
    }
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
