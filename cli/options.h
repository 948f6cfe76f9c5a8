// halomark-ring's options, declared once: each option's name, its value,
// the rules on its presence and its help. The collector, the presence
// checks, --help and the manual page's option list are all made from this
// table, and code names an option only by its OptionId, so that a misspelt
// option is a compile error rather than an option that reads as absent.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/formats.h"

namespace cli {

enum class OptionId : std::uint8_t {
    Lat,
    Lon,
    Format,
    Centres,
    CentresFormat,
    Radius,
    Rings,
    Interval,
    Radius2,
    Points,
    Ellipsoid,
    Radials,
    RadialStart,
    Output,
    OutputDir,
    To,
    Polygon,
    Threads,
    Colour,
    Width,
    Fill,
    Description,
    Help,
    Version,
};

// What follows an option's name.
enum class OptionKind : std::uint8_t {
    Value,   // a value, as the next argument or after "="
    Flag,    // nothing; given at most once
    Action,  // nothing; asks for something other than rings (--help), may repeat
};

// The heading an option stands under in the help and the manual page.
enum class OptionGroup : std::uint8_t { Centre, Rings, Output, Track, Program };

// A list made from another table, shown inside an option's help.
enum class OptionListing : std::uint8_t { None, PositionFormats, CentreFormats, LengthUnits, Ellipsoids, FileFormats };

// An option that only one or two file formats have.
struct FormatOnly {
    formats::FileFormat format;
    std::optional<formats::FileFormat> alsoFormat;
    // The refusal reads "OPTION: only " + holder + " (--to NAME[ or NAME])" + after.
    std::string_view holder;
    std::string_view after;
    bool holds(formats::FileFormat to) const noexcept { return to == format || (alsoFormat && to == *alsoFormat); }
};

struct OptionRow {
    OptionId id;
    std::string_view name;       // "--lat"
    std::string_view shortName;  // "-h", or empty
    OptionKind kind;
    std::string_view value;      // what the value is, for the help: "TEXT"; empty for a flag
    OptionGroup group;

    // Presence rules, checked before any value is read.
    std::optional<OptionId> requiredUnless;  // must be given unless this one is
    std::optional<OptionId> instead[2];      // not together with these
    std::optional<OptionId> with;            // only together with this one
    std::optional<FormatOnly> formatOnly;    // only when the file format is this one
    std::optional<OptionId> streamWith;      // given as StandardStream, only together with this one

    // The help: lines of at most 56 characters (the help's second column),
    // which the manual page refills; `listing` stands between `help` and
    // `helpAfter`. `manual` is said in the manual page only.
    std::string (*help)();
    OptionListing listing = OptionListing::None;
    std::string (*helpAfter)() = nullptr;
    std::string (*manual)() = nullptr;
};

// The value that names standard input or output instead of a file.
inline constexpr std::string_view StandardStream = "-";

// Every option, in the order of the help.
std::span<const OptionRow> optionRows() noexcept;
const OptionRow& optionRow(OptionId id) noexcept;

// "--lat"
std::string optionName(OptionId id);

// The option an argument names, by its name or its short name.
const OptionRow* optionNamed(std::string_view name) noexcept;

// The heading of a group: "Centre", ... ; empty for Program.
std::string_view groupHeading(OptionGroup group) noexcept;

// One choice the command must make, read from the presence rules: the
// options required unless `instead` is given (--lat and --lon), or `instead`
// with the option it goes with (--centres; --rings and --interval).
struct UsageChoice {
    std::vector<OptionId> required;
    std::vector<OptionId> instead;
};
std::vector<UsageChoice> usageChoices();

}  // namespace cli
