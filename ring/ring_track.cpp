// The track file writer: one range ring (or two) as an OziExplorer track file.
//
// The file has six header lines, then one line per point; every line ends in
// CR LF. Numbers always use "." as the decimal separator, whatever the locale:
// a comma would split the comma-separated point lines into the wrong fields.

#include <charconv>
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
constexpr std::string_view ZeroAltitude = "      0";  // "%7d" of altitude 0
constexpr std::size_t MaxLineLength = 250;
constexpr std::size_t ColourTextLength = 8;
constexpr int PositionWidth = 11;                 // a latitude or longitude: "%11.6f"
constexpr int PositionDecimals = 6;
constexpr int LastAzimuth = 360;                  // degrees; closes the ring on azimuth 0

bool sameSecond(const rtl::LocalDateTime& a, const rtl::LocalDateTime& b)
{
    return a.second == b.second && a.minute == b.minute && a.hour == b.hour && a.day == b.day &&
           a.month == b.month && a.year == b.year;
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

namespace ring {

TrackLines::TrackLines(rtl::FileSink& sink, const rtl::LocalClock& clock) : sink_(sink), clock_(clock) {}

void TrackLines::writeLine(std::string line)
{
    if (line.size() > MaxLineLength)
        line.resize(MaxLineLength);
    line.append(LineEnd);
    sink_.write(line);
}

void TrackLines::appendPosition(std::string& text, rtl::Extended latitude, rtl::Extended longitude)
{
    rtl::appendFixed(text, latitude, PositionWidth, PositionDecimals);
    text += FieldSeparator;
    rtl::appendFixed(text, longitude, PositionWidth, PositionDecimals);
    text += FieldSeparator;
}

void TrackLines::writePoint(const TGeoPosition& point, int pointCode)
{
    std::string position;
    appendPosition(position, point.Latitude, point.Longitude);
    writePoint(position, pointCode);
}

void TrackLines::writePoint(std::string_view position, int pointCode)
{
    // One buffer for every line: a point's line is made without a string of its own.
    std::string& line = pointLine_;
    line.assign(position);
    char code[16];
    line.append(code, std::to_chars(code, code + sizeof code, pointCode).ptr);
    line += FieldSeparator;
    line += ZeroAltitude;
    line += FieldSeparator;
    line += dayCountText(clock_());
    line += FieldSeparator;
    line += dateTimeText(clock_());
    if (line.size() > MaxLineLength)
        line.resize(MaxLineLength);
    line += LineEnd;
    sink_.write(line);
}

// A whole ring takes about a millisecond, so most lines read the moment of
// the line before; its texts are reused rather than formed again.
const std::string& TrackLines::dayCountText(const rtl::LocalDateTime& moment)
{
    if (!dayCountMoment_ || moment != *dayCountMoment_) {
        dayCountMoment_ = moment;
        dayCountText_ = rtl::formatFixed(rtl::dayCount(moment), 13, 7);
    }
    return dayCountText_;
}

// The text shows the moment to the second.
const std::string& TrackLines::dateTimeText(const rtl::LocalDateTime& moment)
{
    if (!dateTimeMoment_ || !sameSecond(moment, *dateTimeMoment_)) {
        dateTimeMoment_ = moment;
        dateTimeText_ = rtl::dateTimeText(moment);
    }
    return dateTimeText_;
}

void TrackLines::writeHeader(std::int32_t fillStyle, std::int32_t colour, std::string_view description,
                             std::string_view pointCount)
{
    const std::string descriptionField =
        rtl::formatText(CommaToBar(description), TrackDescriptionWidth).substr(0, TrackDescriptionWidth);
    const std::string colourText = std::to_string(colour).substr(0, ColourTextLength);
    for (const std::string_view header : HeaderLines)
        writeLine(std::string(header));

    std::string trackLine(TrackLineStart);
    trackLine += colourText;
    trackLine += FieldSeparator;
    trackLine += descriptionField;
    trackLine += TrackLineMiddle;
    trackLine += rtl::formatInteger(fillStyle, 1);
    trackLine += FieldSeparator;
    trackLine += colourText;
    writeLine(std::move(trackLine));
    writeLine(std::string(pointCount));
}

namespace {

// The 361 points of one ring, azimuth rising from 0 or falling from 360.
void writeDesignedRing(TrackLines& lines, TGeoPosition centre, std::int32_t radius, std::int32_t ellipsoid,
                       bool rising)
{
    const geodesy::DirectFromStart start(ellipsoid, centre.Latitude, centre.Longitude);
    for (int step = 0; step <= LastAzimuth; ++step) {
        TGeoPosition point;
        start.solve(rising ? step : LastAzimuth - step, radius, point.Latitude, point.Longitude);
        lines.writePoint(point);
    }
}

}  // namespace

void writeRingTrack(rtl::FileSink& sink, TGeoPosition centre, std::int32_t firstRadius, std::int32_t secondRadius,
                    std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                    std::string_view description, const rtl::LocalClock& clock)
{
    const bool oneRing = firstRadius == secondRadius;
    if (oneRing)
        fillStyle = UnfilledStyle;

    TrackLines lines(sink, clock);
    lines.writeHeader(fillStyle, colour, description, oneRing ? OneRingPointCount : TwoRingsPointCount);
    writeDesignedRing(lines, centre, firstRadius, ellipsoid, true);
    if (!oneRing)
        writeDesignedRing(lines, centre, secondRadius, geodesy::Wgs84EllipsoidCode, false);
}

}  // namespace ring

void WriteRingTrack(TGeoPosition centre, std::int32_t firstRadius, std::int32_t secondRadius,
                    std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                    std::string_view description, const std::string& fileName,
                    const rtl::LocalClock& clock)
{
    // Written beside the target and moved over it only once complete: a
    // failure leaves no half-written track and the replaced file as it was.
    rtl::FileSink sink(fileName);
    ring::writeRingTrack(sink, centre, firstRadius, secondRadius, ellipsoid, fillStyle, colour, description, clock);
    sink.commit();
}
