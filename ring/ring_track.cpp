// The track file writer: one range ring (or two) as an OziExplorer track file.
//
// The file has six header lines, then one line per point; every line ends in
// CR LF. Numbers always use "." as the decimal separator, whatever the locale:
// a comma would split the comma-separated point lines into the wrong fields.

#include <optional>
#include <string>

#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/file_io.h"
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
constexpr int DescriptionWidth = 35;
constexpr std::size_t ColourTextLength = 8;
constexpr std::int32_t UnfilledStyle = 1;
constexpr std::int32_t SecondRingEllipsoid = 26;  // WGS_84
constexpr int LastAzimuth = 360;                  // degrees; closes the ring on azimuth 0

bool sameSecond(const rtl::LocalDateTime& a, const rtl::LocalDateTime& b)
{
    return a.second == b.second && a.minute == b.minute && a.hour == b.hour && a.day == b.day &&
           a.month == b.month && a.year == b.year;
}

class TrackWriter {
public:
    TrackWriter(const std::string& fileName, const rtl::LocalClock& clock) : file_(fileName), clock_(clock) {}

    void writeLine(std::string line)
    {
        if (line.size() > MaxLineLength)
            line.resize(MaxLineLength);
        line.append(LineEnd);
        file_.write(line);
    }

    // One point: latitude, longitude, point code 0, altitude 0, then the
    // moment as a day count and as text, each from its own clock reading.
    void writePoint(rtl::Extended latitude, rtl::Extended longitude)
    {
        std::string line;
        line.reserve(80);
        line += rtl::formatFixed(latitude, 11, 6);
        line += FieldSeparator;
        line += rtl::formatFixed(longitude, 11, 6);
        line += FieldSeparator;
        line += rtl::formatInteger(0, 1);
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

    void commit() { file_.commit(); }

private:
    rtl::ReplacingFile file_;
    const rtl::LocalClock& clock_;
    std::optional<rtl::LocalDateTime> dayCountMoment_;  // the moment dayCountText_ shows
    std::string dayCountText_;
    std::optional<rtl::LocalDateTime> dateTimeMoment_;  // the moment dateTimeText_ shows
    std::string dateTimeText_;
};

}  // namespace

std::string CommaToBar(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c == ',')
            c = '|';
    return result;
}

void WriteRingTrack(TGeoPosition centre, std::int32_t firstRadius, std::int32_t secondRadius,
                    std::int32_t ellipsoid, std::int32_t fillStyle, std::int32_t colour,
                    std::string_view description, const std::string& fileName,
                    const rtl::LocalClock& clock)
{
    const std::string descriptionField =
        rtl::formatText(CommaToBar(description), DescriptionWidth).substr(0, DescriptionWidth);
    const std::string colourText = std::to_string(colour).substr(0, ColourTextLength);
    const bool oneRing = firstRadius == secondRadius;
    if (oneRing)
        fillStyle = UnfilledStyle;

    // Written beside the target and moved over it only once complete: a
    // failure leaves no half-written track and the replaced file as it was.
    TrackWriter writer(fileName, clock);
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
    writer.writeLine(std::string(oneRing ? OneRingPointCount : TwoRingsPointCount));

    writer.writeRing(centre, firstRadius, ellipsoid, true);
    if (!oneRing)
        writer.writeRing(centre, secondRadius, SecondRingEllipsoid, false);
    writer.commit();
}
