// Helpers of the centre readers. Not part of the unit's interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/text_support.h"

namespace formats::support {

// How an OziExplorer waypoint file's first line begins.
inline constexpr std::string_view OziWaypointFileStart = "OziExplorer Waypoint File";

// Why a position cannot be a centre (latitude beyond -90..90, longitude
// beyond -180..180, or not a number), or nothing when it can.
std::optional<std::string> positionFault(rtl::Extended latitude, rtl::Extended longitude);

// The values a centre may carry in its file, by the names of CSV columns
// and of GPX extension elements, read by ring::setRingValue as every front
// end reads them: "radius" (a list of distances separated by commas),
// "rings" (a count, 1..ring::MaxRings), "interval" (a distance), "radials"
// (0..ring::MaxRadials). Whether `name` is one of them.
bool isCentreValueName(std::string_view name) noexcept;
// The name of the value that sets `field` ("rings"), empty for a field no
// centre file gives.
std::string_view centreValueName(ring::RingField field) noexcept;
// "radius, rings, interval, radials", for messages.
std::string centreValueNames();
// Sets the value `name` of `centre`'s own values from `text` (blanks alone
// set nothing); why it cannot, quoting the text, or nothing when it can.
std::optional<std::string> setCentreValue(Centre& centre, std::string_view name, std::string_view text);
// Why a centre's values do not go together: a radius list with a count or
// an interval, or a count times an interval too long; nothing when they do.
std::optional<std::string> centreValuesFault(const Centre& centre);

// A text without the UTF-8 byte-order mark it may start with, and whether
// it had one.
struct UnmarkedText {
    std::string_view text;
    bool marked = false;
};
UnmarkedText withoutByteOrderMark(std::string_view text) noexcept;

// The lines of a centre file's text, each without its line end: CR LF, LF
// or CR (as a Mac's spreadsheet saves); the last line may have none.
std::vector<std::string_view> centreFileLines(std::string_view text);
// The length of the line end at `at` of `text` (CR LF 2; LF or CR 1; 0 for
// none), as centreFileLines and the line limit count them.
std::size_t lineEndAt(std::string_view text, std::size_t at) noexcept;

// `text` with its ASCII letters in lower case, as names are compared.
std::string asciiLowerCase(std::string_view text);

// A centre file's text collected piece by piece as it is read: the format is
// recognised once enough of the start has come (unless it was given), and a
// line of a line-based format longer than MaxLineBytes is refused as soon as
// it has grown past the limit, so that memory stays bounded by the lines
// kept.
class CentreTextCollector {
public:
    // `name` for the errors; `format` the file's, or nothing to recognise it.
    CentreTextCollector(std::string name, std::optional<CentreFormat> format);

    // Appends the next bytes. Throws InputError for a line too long.
    void add(std::string_view bytes);
    // Ends the text: the format, given or recognised. Throws InputError for
    // a last line too long.
    CentreFormat finish();

    const std::string& text() const noexcept { return text_; }
    const std::string& name() const noexcept { return name_; }

private:
    void recognise();
    void scanLines(bool atEnd);

    std::string name_;
    std::optional<CentreFormat> format_;
    std::string text_;
    std::size_t scanned_ = 0;    // bytes of text_ whose line ends have been looked at
    std::size_t lineStart_ = 0;  // where the line being read starts
    std::size_t line_ = 1;       // its number, from 1
};

}  // namespace formats::support
